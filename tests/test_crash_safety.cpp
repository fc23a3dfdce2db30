#include "store/data_path.h"
#include "store/init_db.h"
#include "test_support.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <random>

// A child saves bills in a loop and is killed with SIGKILL at random moments. Whatever moment
// the kill lands on, the file must stay sound and hold only whole bills.
class TestCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void killed_while_saving_loses_nothing_saved();
};

void TestCrashSafety::killed_while_saving_loses_nothing_saved()
{
    TempHome home;
    init_db();
    const int rounds = qEnvironmentVariableIntValue("TILLVANE_CRASH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("TILLVANE_CRASH_ROUNDS")
                           : 100;
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delay_ms(0, 60);

    qint64 bills_before = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(BILL_SAVER_CHILD),
                    {QString::fromStdString(DB_PATH.string()), QString::number(round + 1)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(30000));
        QTest::qSleep(delay_ms(random));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Opening the file rolls back whatever transaction the kill interrupted.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        QCOMPARE(QString::fromUtf8(db.execAndGet("PRAGMA integrity_check").getText()),
                 QStringLiteral("ok"));
        const qint64 bills = db.execAndGet("SELECT COUNT(*) FROM bills").getInt64();
        QVERIFY2(bills > bills_before, "a saved bill was lost, or none was saved");
        bills_before = bills;
    }

    auto db = fresh_connection();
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
        lines.reset();
        QVERIFY2(count > 0, "a bill without its lines");
        QCOMPARE(bills.getColumn(1).getDouble(), sum);
        ++checked;
    }
    qInfo("%d kills, %lld bills checked", rounds, checked);
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "test_crash_safety.moc"
