/*
 * Drives the program's start-up against shops that cannot be opened, or that have bills still to
 * read back from a damaged file, and checks what the shopkeeper is told and what is left on the
 * disk. Each test lays out a shop in its own temporary home, breaks or blocks it, and then takes
 * the two steps of a start: choose_shop_file, whose result goes to open_window. A
 * MessageBoxWatcher made before those steps answers the dialogs and records their texts. Row
 * counts and file hashes then show which bills were kept and that the damaged file was not
 * altered.
 */
#include "app/billing_app.h"
#include "app/prepare_process.h"
#include "app/start_up.h"
#include "simulated_disk.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "store/database.h"
#include "store/path_text.h"
#include "store/recovery.h"
#include "store/schema.h"
#include "test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The shop file's path as text, to be looked for in a dialog's details.
QString shop_file_text()
{
    return path_text(DB_PATH);
}

// The number, counted from 1, of the first write to the disk that opening a new shop makes.
std::size_t first_write_of_a_new_shop()
{
    // The disk is shared by the whole process and goes on counting from one test to the next, so
    // only the calls made after this point belong to the new shop.
    SimulatedDisk& disk = SimulatedDisk::installed();
    TempHome home;
    // Calls are indexed from 0, so this count is also the index of the next call. With 40 calls
    // made before and the first write at index 43, the result is 43 - 40 + 1 = 4.
    const std::size_t before = disk.calls();
    init_db(shop_file());
    for (std::size_t call = before; call < disk.calls(); ++call) {
        if (disk.call(call) == SimulatedDisk::Call::write)
            return call - before + 1;
    }
    // Ends the process, so no path leaves the function without a number.
    qFatal("a new shop writes nothing");
}

// A shop of ten bills with a copy of yesterday, and five bills since.
void shop_with_a_copy()
{
    // These ten are in both the copy and the shop's file, and their date is the day the copy is
    // made for.
    seed_bills(10, 2, "2026-12-16");
    // The copy takes a flag that can stop it; here it stays false, so the copy runs to its end.
    const std::atomic<bool> never = false;
    QCOMPARE(int(make_daily_copy(shop_file(), QDate(2026, 12, 16), never).result),
             int(CheckedCopy::Result::good));
    // Sold after the copy, so only the shop's file holds them: 5 bills of 2 lines, the 10 lines
    // the dialogs speak of. A test that ends with 10 bills has the copy alone, one with 15 has
    // these as well.
    seed_bills(5, 2);
}

} // namespace

// The tests share nothing but the process and its simulated disk. A test that sets a fault on that
// disk must clear it, or the next one meets it.
class TestStartupDialog : public QObject {
    Q_OBJECT

private slots:
    // As the program does before it opens its window.
    void initTestCase() { prepare_process(); }
    // QtTest feeds a test from the slot of the same name ending in _data, once for each row, so
    // the two names must change together.
    void failure_is_told_in_a_dialog_data();
    void failure_is_told_in_a_dialog();
    void damaged_file_goes_on_from_the_newest_copy_data();
    void damaged_file_goes_on_from_the_newest_copy();
    void damaged_file_stays_as_it_is_when_the_shopkeeper_closes();
    void read_back_left_to_do_is_asked_about_at_start_data();
    void read_back_left_to_do_is_asked_about_at_start();
    void a_damaged_file_left_is_asked_about_no_more();
    void only_a_copy_that_passes_its_check_is_offered_data();
    void only_a_copy_that_passes_its_check_is_offered();
};

void TestStartupDialog::failure_is_told_in_a_dialog_data()
{
    // Picks the set-up in the test by its exact text, except that every key beginning with
    // "read-only" shares one branch. A misspelt key would break nothing, and the test would fail
    // because a window opens.
    QTest::addColumn<QString>("case_name");
    QTest::addColumn<QString>("text");
    // SQLite's or the system's, in English: on standard error, never in the shop's dialog.
    QTest::addColumn<QString>("reason");

    const QString damaged =
        QStringLiteral("The shop's file is damaged, and Tillvane cannot open it.");
    QTest::newRow("a file where the data folder goes")
        << "folder" << QStringLiteral("Tillvane cannot make its data folder.")
        << QStringLiteral("unable to open database file");
    // SQLite keeps its header in the first page, so a file of plain text and a shop with that page
    // damaged fail alike and are told alike.
    QTest::newRow("a text file at the shop file's path")
        << "text" << damaged << QStringLiteral("file is not a database");
    QTest::newRow("a damaged header")
        << "header" << damaged << QStringLiteral("file is not a database");
    QTest::newRow("a disk that is full") << "full"
                                         << QStringLiteral("The disk is full, and Tillvane cannot "
                                                           "open the shop's file.")
                                         << QStringLiteral("database or disk is full");
    QTest::newRow("a data folder that may not be written")
        << "read-only folder" << QStringLiteral("Tillvane may not write to the shop's file.")
        << QStringLiteral("cannot write in the data folder");
    QTest::newRow("a shop in a data folder that may not be written")
        << "read-only shop" << QStringLiteral("Tillvane may not write to the shop's file.")
        << QStringLiteral("cannot write in the data folder");
}

void TestStartupDialog::failure_is_told_in_a_dialog()
{
    QFETCH(QString, case_name);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    // The trial shop is made and gone before this test's home exists. The other rows get 0, which
    // can't be a real call since the numbers begin at 1.
    const std::size_t first_write =
        case_name == QLatin1String("full") ? first_write_of_a_new_shop() : 0;
    TempHome home;
    const QString folder = QDir::toNativeSeparators(home.path() + QStringLiteral("/.tillvane"));
    // Filled only by the read-only rows. Declared after home, it is destroyed before it, and it
    // lasts through the start and the checks.
    std::optional<ReadOnlyFile> read_only;
    if (case_name == QLatin1String("folder")) {
        // A plain file can take the folder's path only once the folder is gone.
        QVERIFY(QDir(folder).removeRecursively());
        write_file(folder, "not a folder");
    } else if (case_name == QLatin1String("text")) {
        write_file(shop_file_text(), "Shopping list: tea, sugar, milk\n");
    } else if (case_name == QLatin1String("header")) {
        seed_bills(3, 1);
        damage_page(1);
    } else if (case_name.startsWith(QLatin1String("read-only"))) {
        if (case_name == QLatin1String("read-only shop"))
            seed_bills(3, 1);
        // The shop has to be seeded before this, as nothing can be written in the folder
        // afterwards. Permissions don't hold back an administrator such as root, hence the skip.
        read_only.emplace(DB_PATH.parent_path());
        if (!read_only->active())
            QSKIP("a folder cannot be made read-only here");
    }
    // On the full disk there is no shop's file yet, and an empty one may be left behind, so the
    // comparison below counts on file_hash giving the same for both.
    const QByteArray before = file_hash(DB_PATH);
    if (first_write)
        SimulatedDisk::installed().fail_call(first_write, SimulatedDisk::Fault::disk_full);

    // Both must be in place before the start: the capture to catch the line on standard error, the
    // watcher to close the dialog that would otherwise wait for a person.
    StderrCapture errors;
    MessageBoxWatcher dialog;
    const auto folder_failure = choose_shop_file();
    const std::unique_ptr<BillingApp> window = open_window(folder_failure);
    // Cleared before the checks, so that a failing check can't leave the fault to the next test.
    SimulatedDisk::installed().clear_fault();

    QVERIFY(!window);
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(dialog.title, QStringLiteral("Tillvane"));
    QCOMPARE(dialog.text, text);
    QVERIFY2(!dialog.details.contains(reason), qPrintable(dialog.details));
    // Only where the folder itself could not be made do the details name it; in the other rows
    // they name the shop's file.
    QVERIFY2(
        dialog.details.contains(case_name == QLatin1String("folder") ? folder : shop_file_text()),
        qPrintable(dialog.details));
    const QStringList lines = errors.text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("tillvane: ")) &&
                 lines.first().contains(reason),
             qPrintable(lines.first()));
    // Nothing was changed (a new shop's file may stand empty), and no copy taken for a good one.
    QCOMPARE(file_hash(DB_PATH), before);
    QVERIFY(dated_copies(shop_file().copies_folder).empty());
}

void TestStartupDialog::damaged_file_goes_on_from_the_newest_copy_data()
{
    // SQLite takes a file of no bytes for a valid, empty database, so this row gives no error on
    // opening, unlike a damaged header.
    QTest::addColumn<bool>("emptied"); // else its first page damaged
    // Order matters: the details must begin with the first entry, while the others may stand
    // anywhere in them.
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("bills");
    // Its header gone, its pages whole: with the copy's first page, every later bill is read.
    QTest::newRow("a damaged header")
        << false
        << QStringList{"5 later bills were read back, with 10 lines.",
                       "The damaged file's first page could not be read, and the copy's was "
                       "read in its place."}
        << 15;
    // Emptied, it is no new shop while a copy holds bills.
    QTest::newRow("a file emptied to nothing")
        << true << QStringList{"Nothing could be read from the damaged file"} << 10;
}

void TestStartupDialog::damaged_file_goes_on_from_the_newest_copy()
{
    QFETCH(bool, emptied);
    QFETCH(QStringList, told);
    QFETCH(int, bills);
    TempHome home;
    shop_with_a_copy();
    if (emptied)
        std::filesystem::resize_file(DB_PATH, 0);
    else
        damage_page(1);
    // Taken after the damage and before the start, to be compared with the file that is set aside.
    const QByteArray damaged = file_hash(DB_PATH);

    MessageBoxWatcher dialog;
    dialog.answer = QStringLiteral("Go on from the copy");
    const std::unique_ptr<BillingApp> window = open_window(choose_shop_file(), no_daily_copies);

    QVERIFY(window);
    // The second dialog may come only after open_window has returned, so the test lets events run
    // until it does.
    QTRY_COMPARE(dialog.shown, 2);
    QCOMPARE(dialog.texts.first(),
             QStringLiteral("The shop's file is damaged, and Tillvane cannot open it."));
    QCOMPARE(dialog.texts.last(),
             QStringLiteral("Tillvane has gone on from the copy of 16-12-2026."));
    QVERIFY2(dialog.details.startsWith(told.first()), qPrintable(dialog.details));
    for (const QString& words : told)
        QVERIFY2(dialog.details.contains(words), qPrintable(dialog.details));
    QCOMPARE(count_rows("bills"), bills);
    // The damaged file is kept beside, as it was.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DB_PATH.parent_path())) {
        if (entry.path().filename().string().starts_with("business_data-damaged-")) {
            QCOMPARE(file_hash(entry.path()), damaged);
            ++kept;
        }
    }
    // Without this count the loop would also pass if no damaged file had been kept.
    QCOMPARE(kept, 1);
}

void TestStartupDialog::read_back_left_to_do_is_asked_about_at_start_data()
{
    QTest::addColumn<bool>("record_lost"); // else the read-back was cut short
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("details");
    // Cut short: the copy's 10 and the 5 read back make 15. Record lost: the copy's 10, the one
    // sold since and the 5 make 16. The bill sold since takes number 11, which the first of the
    // five also had, so that one gets a new number.
    QTest::addColumn<int>("bills");
    QTest::newRow("a read-back cut short")
        << false
        << QStringLiteral("Tillvane stopped before it had read back the bills from the damaged "
                          "file.")
        << QStringLiteral("Tillvane has gone on from the copy of 16-12-2026.")
        << QStringList{QStringLiteral("5 later bills were read back, with 10 lines.")} << 15;
    // What is read back is what the shop's file lacks: its own bills are passed over, and one
    // sold since keeps its number.
    QTest::newRow("a damaged file kept with its record lost, a bill sold since")
        << true
        << QStringLiteral("A damaged file beside the shop's file holds bills the shop's file "
                          "does not.")
        << QStringLiteral("Tillvane has read back the bills of a damaged file.")
        << QStringList{QStringLiteral("5 later bills were read back, with 10 lines. 1 of them "
                                      "has a new number"),
                       QStringLiteral("10 bills the shop's file already held were passed over.")}
        << 16;
}

void TestStartupDialog::read_back_left_to_do_is_asked_about_at_start()
{
    QFETCH(bool, record_lost);
    QFETCH(QString, question);
    QFETCH(QString, told);
    QFETCH(QStringList, details);
    QFETCH(int, bills);
    TempHome home;
    shop_with_a_copy();
    // A damaged file found with no record must read from its own first page.
    if (!record_lost)
        damage_page(1);
    // The copy stood in place, and the program was ended before it had read anything back.
    {
        // The copy is dereferenced unchecked; shop_with_a_copy has just made one.
        const ReadBack begun =
            put_copy_in_place(shop_file(), *newest_copy(shop_file().copies_folder),
                              QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        // Raised before the read-back begins, so it gives up with ReadBackCutShort and leaves its
        // work to the next start.
        const std::atomic<bool> stop = true;
        QVERIFY_THROWS_EXCEPTION(ReadBackCutShort,
                                 read_back(shop_file(), begun, stop, std::chrono::hours(1)));
    }
    // Only the copy's bills are there, so any more found at the end were read back by the start
    // under test.
    QCOMPARE(count_rows("bills"), 10);
    if (record_lost) {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        // With the record gone, the start can learn of the damaged file only by finding it in the
        // folder.
        db.exec("DELETE FROM read_backs_begun");
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-12-17', '09:10:00', 5)");
    }

    MessageBoxWatcher dialog;
    dialog.answer = QStringLiteral("Read them back");
    const std::unique_ptr<BillingApp> window = open_window(choose_shop_file(), no_daily_copies);

    QVERIFY(window);
    QTRY_COMPARE(dialog.shown, 2);
    QCOMPARE(dialog.texts.first(), question);
    QCOMPARE(dialog.texts.last(), told);
    QVERIFY2(dialog.details.startsWith(details.first()), qPrintable(dialog.details));
    for (const QString& words : details)
        QVERIFY2(dialog.details.contains(words), qPrintable(dialog.details));
    QCOMPARE(count_rows("bills"), bills);
    // Nothing is left for a later start to ask about.
    QVERIFY(unfinished_read_backs(shop_file()).empty());
}

void TestStartupDialog::damaged_file_stays_as_it_is_when_the_shopkeeper_closes()
{
    TempHome home;
    shop_with_a_copy();
    damage_page(1);
    const QByteArray damaged = file_hash(DB_PATH);

    MessageBoxWatcher dialog;
    // Escape stands for closing the dialog without choosing, which must count as a refusal and not
    // as going on from the copy.
    dialog.dismiss_key = Qt::Key_Escape;
    const std::unique_ptr<BillingApp> window = open_window(choose_shop_file());

    QVERIFY(!window);
    QCOMPARE(dialog.shown, 1);
    QVERIFY2(dialog.details.contains(QStringLiteral("The newest good copy is from 16-12-2026")),
             qPrintable(dialog.details));
    QCOMPARE(file_hash(DB_PATH), damaged);
    // Two entries also mean that no damaged file was set aside and no other file left behind.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(DB_PATH.parent_path()),
                           std::filesystem::directory_iterator()),
             2); // the file and the folder of copies
}

void TestStartupDialog::a_damaged_file_left_is_asked_about_no_more()
{
    TempHome home;
    shop_with_a_copy();
    damage_page(1);
    const ReadBack begun = put_copy_in_place(shop_file(), *newest_copy(shop_file().copies_folder),
                                             QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    const QByteArray damaged = file_hash(begun.damaged_file);

    MessageBoxWatcher dialog;
    dialog.answer = QStringLiteral("Leave them out");
    std::unique_ptr<BillingApp> window = open_window(choose_shop_file(), no_daily_copies);
    QVERIFY(window);
    QCOMPARE(dialog.shown, 1);
    QVERIFY2(dialog.details.contains(path_text(begun.damaged_file)), qPrintable(dialog.details));
    // The first window is gone before the second start, as when the program is closed and opened
    // again.
    window.reset();

    // The next start asks nothing; the damaged file stays where it was, as it was.
    MessageBoxWatcher next;
    window = open_window(choose_shop_file(), no_daily_copies);
    QVERIFY(window);
    QCOMPARE(next.shown, 0);
    // The five later bills stay out, and the second start has not read them back unasked.
    QCOMPARE(count_rows("bills"), 10);
    QCOMPARE(file_hash(begun.damaged_file), damaged);
}

void TestStartupDialog::only_a_copy_that_passes_its_check_is_offered_data()
{
    QTest::addColumn<bool>("every_copy_damaged");
    QTest::newRow("the newest copy damaged") << false;
    QTest::newRow("every copy damaged") << true;
}

void TestStartupDialog::only_a_copy_that_passes_its_check_is_offered()
{
    QFETCH(bool, every_copy_damaged);
    TempHome home;
    // The copy of the 15th holds these 200 bills. The copy of the 16th, made after ten more, holds
    // 210, and the shop's file ends with 215.
    seed_bills(200, 2, "2026-12-15");
    const std::atomic<bool> never = false;
    QCOMPARE(int(make_daily_copy(shop_file(), QDate(2026, 12, 15), never).result),
             int(CheckedCopy::Result::good));
    shop_with_a_copy();
    damage_page(1);
    // The damage lies away from the start of the file, so it takes a check of the whole copy to
    // find it, not just opening it.
    damage_middle_of(dated_copy_path(shop_file().copies_folder, QDate(2026, 12, 16)));
    if (every_copy_damaged)
        damage_middle_of(dated_copy_path(shop_file().copies_folder, QDate(2026, 12, 15)));
    const QByteArray before = file_hash(DB_PATH);

    MessageBoxWatcher dialog;
    dialog.answer = QStringLiteral("Go on from the copy");
    const std::unique_ptr<BillingApp> window = open_window(choose_shop_file(), no_daily_copies);
    if (every_copy_damaged) {
        QVERIFY(!window);
        QCOMPARE(dialog.shown, 1);
        QVERIFY2(dialog.details.contains(QStringLiteral("There is no good copy of it to go on "
                                                        "from.")),
                 qPrintable(dialog.details));
        QCOMPARE(file_hash(DB_PATH), before);
        return;
    }
    QVERIFY(window);
    QTRY_COMPARE(dialog.shown, 2);
    QCOMPARE(dialog.texts.last(),
             QStringLiteral("Tillvane has gone on from the copy of 15-12-2026."));
    // The older copy's 200 and the 15 sold after it, all read back from the damaged file: the ten
    // that only the damaged copy held are not lost.
    QCOMPARE(count_rows("bills"), 215);
}

// Makes a full QApplication, which the message boxes and the window need; the slots run inside it.
QTEST_MAIN(TestStartupDialog)
#include "test_startup_dialog.moc"
