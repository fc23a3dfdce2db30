/*
 * Runs rounds against one database file that lives through the whole test: start the child, wait
 * for its first output, kill it after a random delay, then compare what it printed with what the
 * file holds. The map of acknowledged bills grows across rounds, so bills saved early are checked
 * again after later kills. After the last round a slower walk over the stored bills also covers
 * those that were never acknowledged.
 */
#include "store/data_path.h"
#include "store/database.h"
#include "store/path_text.h"
#include "store/schema.h"
#include "store_support.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <map>
#include <random>

// A child saves bills in a loop and is killed with SIGKILL at random moments. Whatever moment
// the kill lands on, the file must stay sound, every bill the child acknowledged as saved must
// be there with all its lines, and no bill may be there in part.
class TestCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void killed_while_saving_loses_no_acknowledged_bill();
};

void TestCrashSafety::killed_while_saving_loses_no_acknowledged_bill()
{
    TempHome home;
    init_db(shop_file());
    // Unset, not a number, zero or negative all give 100 rounds.
    const int rounds = qEnvironmentVariableIntValue("TILLVANE_CRASH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("TILLVANE_CRASH_ROUNDS")
                           : 100;
    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delay_ms(0, 60);

    std::map<std::int64_t, int> acknowledged; // bill number and its line count
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        // Only standard error is passed through; standard output stays readable here, as it
        // carries the acknowledgements.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(BILL_SAVER_CHILD),
                    {path_text(DB_PATH), QString::number(round + 1)});
        QVERIFY(child.waitForStarted());
        // Killed only once it has saved a bill, so that every round adds to the file.
        QVERIFY(child.waitForReadyRead(30000));
        QTest::qSleep(delay_ms(random));
        child.kill(); // SIGKILL; on Windows, TerminateProcess

        QVERIFY(child.waitForFinished());
        // A child that ended by itself would give NormalExit, and the round would have tested no
        // kill.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> acks = child.readAllStandardOutput().split('\n');
        for (const QByteArray& ack : acks) {
            const QList<QByteArray> fields = ack.split(' ');
            // "saved 12 5" records bill 12 with 5 lines. The empty piece after the last newline
            // has one field and is skipped.
            if (fields.size() == 3 && fields[0] == "saved")
                acknowledged[static_cast<std::int64_t>(fields[1].toLongLong())] = fields[2].toInt();
        }

        // Opening the file rolls back whatever transaction the kill interrupted.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        QCOMPARE(QString::fromUtf8(db.execAndGet("PRAGMA integrity_check").getText()),
                 QStringLiteral("ok"));
        struct StoredBill {
            int lines = 0;
            double line_sum = 0.0;
            double total = 0.0;
        };
        std::map<std::int64_t, StoredBill> stored;
        SQLite::Statement bills(db, "SELECT bill_id, total FROM bills");
        while (bills.executeStep())
            stored[bills.getColumn(0).getInt64()].total = bills.getColumn(1).getDouble();
        SQLite::Statement lines(db, "SELECT bill_id, COUNT(*), SUM(subtotal) FROM bill_items "
                                    "GROUP BY bill_id");
        while (lines.executeStep()) {
            // A bill with no lines gets no row from this query and keeps its count of 0, which
            // then fails against the acknowledged count.
            StoredBill& bill = stored[lines.getColumn(0).getInt64()];
            bill.lines = lines.getColumn(1).getInt();
            bill.line_sum = lines.getColumn(2).getDouble();
        }
        for (const auto& [bill_id, line_count] : acknowledged) {
            const QByteArray which = "acknowledged bill " + QByteArray::number(qint64(bill_id));
            const auto found = stored.find(bill_id);
            QVERIFY2(found != stored.end(), which + " is gone");
            QVERIFY2(found->second.lines == line_count, which + " lost lines");
            QVERIFY2(found->second.line_sum == found->second.total,
                     which + " has a total that is not the sum of its lines");
        }
    }

    auto db = fresh_connection();
    // Lines without a bill need their own query, because the walk below starts from the bills.
    QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM bill_items WHERE bill_id NOT IN "
                           "(SELECT bill_id FROM bills)")
                 .getInt64(),
             0);
    SQLite::Statement bills(db, "SELECT bill_id, total FROM bills ORDER BY bill_id");
    SQLite::Statement lines(db, "SELECT subtotal FROM bill_items WHERE bill_id = ? ORDER BY id");
    qint64 checked = 0;
    while (bills.executeStep()) {
        lines.bind(1, bills.getColumn(0).getInt64());
        double sum = 0.0;
        int count = 0;
        while (lines.executeStep()) {
            sum += lines.getColumn(0).getDouble();
            ++count;
        }
        // SQLite refuses a new binding on a statement that has been stepped and not reset.
        lines.reset();
        QVERIFY2(count > 0, "a bill without its lines");
        QCOMPARE(bills.getColumn(1).getDouble(), sum);
        ++checked;
    }
    // Not an equality: a kill between the commit and the acknowledgement leaves a stored bill that
    // the map lacks, such as 12 stored for 11 acknowledged.
    QVERIFY(checked >= static_cast<qint64>(acknowledged.size()));
    qInfo("%d kills, %zu acknowledged bills found whole after every kill, %lld bills checked",
          rounds, acknowledged.size(), checked);
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "test_crash_safety.moc"
