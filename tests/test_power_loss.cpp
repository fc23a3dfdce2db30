#include "simulated_disk.h"
#include "store/bill_store.h"
#include "store/data_path.h"
#include "store/database.h"
#include "store/schema.h"
#include "store_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <random>

// Bills are saved one after another on a disk that can lose power at any I/O call. For every
// call in turn, the files as they would be after a power cut just before it are rebuilt in a
// fresh folder and opened the ordinary way: a bill whose save had returned must be there,
// whole, and no bill may be there in part.
namespace {

struct SavedBill {
    BillLines lines;
    std::int64_t bill_id = 0;
    std::size_t returned_after_call = 0; // the disk's call count when store_bill returned
};

BillLines random_bill(std::mt19937& random, int line_count)
{
    std::uniform_int_distribution<int> cents(0, 99999);
    std::uniform_int_distribution<std::int64_t> quantity(0, 50);
    BillLines lines;
    for (int line = 0; line < line_count; ++line) {
        const double price = cents(random) / 100.0;
        const std::int64_t qty = quantity(random);
        lines.push_back({QStringLiteral("Item %1 of %2 ✓").arg(line).arg(line_count), price, qty,
                         price * static_cast<double>(qty)});
    }
    return lines;
}

// Writes the surviving files into `folder` under their own names; returns the database's path.
std::string rebuild(const SimulatedDisk::Image& image, const QString& folder)
{
    const std::string database = DB_PATH.filename().string();
    for (const auto& [path, bytes] : image) {
        const auto name = std::filesystem::path(path).filename();
        std::ofstream(std::filesystem::path(folder.toStdString()) / name, std::ios::binary)
            << bytes;
    }
    return (std::filesystem::path(folder.toStdString()) / database).string();
}

} // namespace

class TestPowerLoss : public QObject {
    Q_OBJECT

private slots:
    void confirmed_bills_survive_a_power_cut_at_every_call();
};

// SQLite's own file calls on this system, which the simulated disk stands in front of.
#ifdef Q_OS_WIN
constexpr const char* ordinary_vfs_name = "win32";
#else
constexpr const char* ordinary_vfs_name = "unix";
#endif

void TestPowerLoss::confirmed_bills_survive_a_power_cut_at_every_call()
{
    SimulatedDisk& disk = SimulatedDisk::installed();
    TempHome home;
    disk.record_cut_points();
    init_db(shop_file());

    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> line_count(1, 40);
    std::vector<SavedBill> saved;
    for (int bill = 0; bill < 16; ++bill) {
        const int lines = bill == 0 ? 1 : bill == 1 ? 40 : line_count(random);
        SavedBill saving{random_bill(random, lines)};
        saving.bill_id = store_bill(shop_file(), saving.lines, QDateTime::currentDateTime());
        saving.returned_after_call = disk.calls();
        saved.push_back(saving);
    }

    const auto cut_points = disk.cut_points();
    std::size_t checked = 0;
    for (const SimulatedDisk::CutPoint& cut : cut_points) {
        std::size_t confirmed = 0;
        while (confirmed < saved.size() && saved[confirmed].returned_after_call <= cut.before_call)
            ++confirmed;
        const QByteArray where = QByteArray("power cut before I/O call ") +
                                 QByteArray::number(qulonglong(cut.before_call)) + ", " +
                                 QByteArray::number(qulonglong(confirmed)) + " bills confirmed";
        if (!cut.image->count(DB_PATH.string())) {
            QVERIFY2(confirmed == 0, where.constData());
            continue;
        }

        QTemporaryDir folder;
        // Opened with the ordinary VFS, as the program opens it after the power comes back;
        // a journal left behind is rolled back here.
        SQLite::Database db(rebuild(*cut.image, folder.path()), SQLite::OPEN_READWRITE, 0,
                            ordinary_vfs_name);
        QVERIFY2(QString::fromUtf8(db.execAndGet("PRAGMA integrity_check").getText()) ==
                     QLatin1String("ok"),
                 where.constData());
        const bool has_tables =
            db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE name = 'bill_items'")
                .getInt() == 1;
        if (!has_tables) {
            QVERIFY2(confirmed == 0, where.constData());
            continue;
        }
        QVERIFY2(db.execAndGet("SELECT COUNT(*) FROM bill_items WHERE bill_id NOT IN "
                               "(SELECT bill_id FROM bills)")
                         .getInt64() == 0,
                 where.constData());

        // Every bill on the disk is one that was being saved, with all its lines as they were;
        // every confirmed bill is among them.
        SQLite::Statement bills(db, "SELECT bill_id, total FROM bills ORDER BY bill_id");
        SQLite::Statement lines(db, "SELECT item_name, price, qty, subtotal FROM bill_items "
                                    "WHERE bill_id = ? ORDER BY id");
        std::size_t present = 0;
        while (bills.executeStep()) {
            QVERIFY2(present < saved.size(), where.constData());
            const SavedBill& expected = saved[present];
            QVERIFY2(bills.getColumn(0).getInt64() == expected.bill_id, where.constData());
            QVERIFY2(bills.getColumn(1).getDouble() == bill_total(expected.lines),
                     where.constData());
            lines.bind(1, expected.bill_id);
            BillLines stored;
            while (lines.executeStep())
                stored.push_back({QString::fromUtf8(lines.getColumn(0).getText()),
                                  lines.getColumn(1).getDouble(), lines.getColumn(2).getInt64(),
                                  lines.getColumn(3).getDouble()});
            lines.reset();
            QVERIFY2(stored == expected.lines, where.constData());
            ++present;
        }
        QVERIFY2(present >= confirmed, where.constData());
        QVERIFY2(present <= confirmed + 1, where.constData());
        ++checked;
    }
    qInfo("%zu power cuts, one before every I/O call that can be cut, over %zu saved bills; "
          "%zu found a database to check",
          cut_points.size(), saved.size(), checked);
}

QTEST_GUILESS_MAIN(TestPowerLoss)
#include "test_power_loss.moc"
