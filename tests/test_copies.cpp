/*
 * Makes copies of a seeded shop database and checks which copies stand afterwards, what they hold,
 * and how the shop's file is rebuilt from them once it is damaged. Apart from the two calendar
 * tests, each test works in its own TempHome, fills the file at DB_PATH, runs the store's
 * functions, and then judges the returned result together with the files on disk. The pruning rule
 * is written a second time here, in a plain and slow form, and the store's answer must equal it.
 * DB_PATH is shared by the tests and their helpers, so a test that points it elsewhere has to put
 * it back before going on.
 */
#include "store/bill_store.h"
#include "store/checked_copy.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "store/database.h"
#include "store/path_text.h"
#include "store/recovery.h"
#include "store/schema.h"
#include "store_support.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTest>

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace {

// A fixed day, so that the rows and row counts below do not shift with the real clock. Lying in
// mid-December, it puts 30 November 17 days back and 31 October 47 days back, which the offsets in
// days_kept_data rely on.
const QDate today(2026, 12, 17);

// Which copies the calendar keeps, read straight from the rule: the newest; any of the last 30
// days or later; the newest of its month, where the month is one of the last twelve.
std::vector<QDate> reference_calendar(const std::vector<QDate>& days, QDate on)
{
    // The set drops repeated days and sorts the rest, so the newest is its last element. With no
    // days the loop below does not run, and rbegin() is never read on an empty set.
    const std::set<QDate> all(days.begin(), days.end());
    std::vector<QDate> kept;
    for (const QDate day : all) {
        const bool newest = day == *all.rbegin();
        // A day after `on` gives a negative count and so passes as recent. A day 29 back passes
        // and a day 30 back does not.
        const bool recent = day.daysTo(on) < 30;
        // Counts calendar months and ignores the day of the month. Seen from December 2026,
        // January 2026 gives 0 * 12 + 12 - 1 = 11 and can still stay as the newest of its month,
        // while December 2025 gives 1 * 12 + 12 - 12 = 12 and falls outside.
        const int months_back = (on.year() - day.year()) * 12 + on.month() - day.month();
        const bool newest_of_month = std::none_of(all.begin(), all.end(), [&](QDate other) {
            // Only a later day of the same year and month takes the place away, so a month with a
            // single copy keeps it.
            return other > day && other.year() == day.year() && other.month() == day.month();
        });
        if (newest || recent || (months_back < 12 && newest_of_month))
            kept.push_back(day);
    }
    // The set was walked oldest first. The callers compare whole vectors, so the order has to
    // match the store's, newest first.
    std::sort(kept.begin(), kept.end(), std::greater<>());
    return kept;
}

// And which copies stand after pruning: those, the one of most bills, and never fewer than 42,
// the latest of the rest making up the number.
std::vector<QDate> reference_days_to_keep(const std::vector<QDate>& days, QDate on,
                                          QDate most_bills = {})
{
    // Kept as a set because the three sources overlap: a day chosen twice counts once towards the
    // 42.
    std::set<QDate> kept;
    for (const QDate day : reference_calendar(days, on))
        kept.insert(day);
    const std::set<QDate> all(days.begin(), days.end());
    // A day that is not among the copies, such as the null default, must not be added, or the
    // result would name a copy that does not exist.
    if (all.count(most_bills))
        kept.insert(most_bills);
    // Walks from the newest day down. Days already kept do not raise the size, so the loop passes
    // over them until the number is made up. With 60 days of which the calendar keeps 31, it adds
    // the 11 latest of the others; with only 20 days the minimum is 20, and all of them stay.
    for (auto day = all.rbegin();
         day != all.rend() && kept.size() < std::min<std::size_t>(42, all.size()); ++day)
        kept.insert(*day);
    return std::vector<QDate>(kept.rbegin(), kept.rend());
}

// Turns offsets into dates before `today`, in the order given and with repeats left in, so that a
// row can hand over unsorted or doubled days.
std::vector<QDate> days_back(std::initializer_list<int> counts)
{
    std::vector<QDate> days;
    for (const int back : counts)
        days.push_back(today.addDays(-back));
    return days;
}

long long count_in(const std::filesystem::path& file, const char* query)
{
    // Opened read-only on a connection of its own, so the check cannot change the file it judges.
    // A missing file throws here instead of being created empty and counted.
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    return db.execAndGet(query).getInt64();
}

// Looks for ".part" anywhere in the path, not just at its end, so a journal left beside an
// unchecked copy is found as well. Folders inside `folder` are not entered.
bool leftovers_in(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().string().find(".part") != std::string::npos)
            return true;
    }
    return false;
}

// A disk that gives back other bytes than it was given, in the middle of `file`.
void give_back_other_bytes(const std::filesystem::path& file)
{
    // Writes over 4096 bytes from the half-way point. The size stays the same as long as the file
    // has at least 8192 bytes, so the damage has to be found by reading the content and not by the
    // length.
    QFile garbled(QString::fromStdString(file.string()));
    if (garbled.open(QIODevice::ReadWrite) && garbled.seek(garbled.size() / 2))
        garbled.write(QByteArray(4096, '\x7f'));
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase before the others, and takes
// a slot ending in _data as the source of rows for the slot named without it. A failed QCOMPARE or
// QVERIFY returns from the function it stands in, which is why threads are joined and locks let go
// before the checks that follow them.
class TestCopies : public QObject {
    Q_OBJECT

private slots:
    // As the program does: a write past the file-size limit fails, and ends nothing.
    void initTestCase()
    {
#ifdef Q_OS_UNIX
        // Unless ignored, this signal ends the process by default, and a run under a file-size
        // limit would stop instead of seeing a failed write.
        std::signal(SIGXFSZ, SIG_IGN);
#endif
    }
    void days_kept_data();
    void days_kept();
    void days_kept_read_as_the_rule_says();
    void copy_holds_what_the_file_holds_data();
    void copy_holds_what_the_file_holds();
    void copy_of_a_damaged_file_is_never_good_data();
    void copy_of_a_damaged_file_is_never_good();
    void saves_go_on_while_a_copy_is_made();
    void killed_copy_never_stands_as_a_good_one();
    void daily_copy_keeps_by_the_calendar();
    void recovery_loses_only_the_damaged_page();
    void recovery_from_a_file_that_is_no_database();
    void the_copy_gone_on_from_is_the_one_holding_most();
    void a_copy_that_fails_its_check_is_passed_over();
    void todays_name_taken_by_no_copy_is_set_aside();
    void a_clock_ahead_keeps_the_copies_data();
    void a_clock_ahead_keeps_the_copies();
    void a_folder_of_copies_that_cannot_be_listed_is_told();
    void a_copy_the_disk_garbles_blames_the_disk();
    void a_check_that_cannot_be_made_is_no_damage_data();
    void a_check_that_cannot_be_made_is_no_damage();
    void a_part_left_on_another_day_goes();
    void two_programs_copying_at_once_both_succeed();
    void a_home_named_in_another_script_keeps_its_copies();
    void a_lock_that_cannot_be_taken_is_given_up_data();
    void a_lock_that_cannot_be_taken_is_given_up();
    void a_place_that_cannot_take_the_copy_is_named_data();
    void a_place_that_cannot_take_the_copy_is_named();
};

void TestCopies::days_kept_data()
{
    QTest::addColumn<std::vector<QDate>>("days");
    QTest::addColumn<std::vector<QDate>>("kept");

    QTest::newRow("none") << std::vector<QDate>{} << std::vector<QDate>{};
    // The newest copy stays whatever its age, so pruning can never leave a folder that had copies
    // with none.
    QTest::newRow("one, years old, the newest") << days_back({900}) << days_back({900});
    QTest::newRow("two years old: the newer") << days_back({800, 900}) << days_back({800});
    QTest::newRow("the last 30 days") << days_back({0, 1, 29}) << days_back({0, 1, 29});
    // 17 November is the 30th day back, and 18 November the newest of its month.
    QTest::newRow("30 days back goes") << days_back({0, 29, 30, 31}) << days_back({0, 29});
    // 40 and 45 days back are 7 and 2 November, 70 and 75 back are 8 and 3 October. All four are
    // past the 30 days, so only the month rule speaks for them, and it takes the later of each
    // pair.
    QTest::newRow("the newest of each month")
        << days_back({0, 40, 45, 70, 75}) << days_back({0, 40, 70});
    // December 2025 is the twelfth month back, and the last to keep.
    QTest::newRow("twelve months, no more")
        << std::vector<QDate>{today, QDate(2026, 1, 31), QDate(2025, 12, 31), QDate(2025, 11, 30)}
        << std::vector<QDate>{today, QDate(2026, 1, 31)};
    // 20 December is kept as the newest and as recent. 400 days back lies in November 2025, 13
    // months away, and goes.
    QTest::newRow("a day after today stays")
        << std::vector<QDate>{today.addDays(3), today.addDays(-400)}
        << std::vector<QDate>{today.addDays(3)};
    QTest::newRow("the same day twice") << days_back({5, 5}) << days_back({5});
}

void TestCopies::days_kept()
{
    QFETCH(std::vector<QDate>, days);
    QFETCH(std::vector<QDate>, kept);
    QCOMPARE(calendar_days_to_keep(days, today), kept);
}

void TestCopies::days_kept_read_as_the_rule_says()
{
    // The seed is fixed, so a failing round comes back on the next run with the same build.
    std::mt19937 random(31);
    for (int round = 0; round < 3000; ++round) {
        const QDate on = QDate(2024, 1, 1).addDays(std::uniform_int_distribution(0, 1000)(random));
        std::vector<QDate> days(std::uniform_int_distribution(0, 90)(random));
        // The spread changes from round to round to reach both crowded and thin calendars. A
        // spread of 1 leaves just five possible days, from one before `on` to three after, so a
        // long list is full of repeats; a spread of 800 reaches past the twelve months.
        const int spread = std::uniform_int_distribution(1, 800)(random);
        for (QDate& day : days)
            day = on.addDays(std::uniform_int_distribution(-spread, 3)(random));
        QCOMPARE(calendar_days_to_keep(days, on), reference_calendar(days, on));
        // An empty list gets the null date. Without that branch, size() - 1 would wrap round to a
        // huge index. In the other case the day is drawn from the list itself, so it may be one
        // that the calendar alone would drop.
        const QDate most_bills =
            days.empty()
                ? QDate()
                : days[std::uniform_int_distribution<std::size_t>(0, days.size() - 1)(random)];
        QCOMPARE(days_to_keep(days, on, most_bills), reference_days_to_keep(days, on, most_bills));
    }
}

void TestCopies::copy_holds_what_the_file_holds_data()
{
    QTest::addColumn<int>("bills");
    QTest::newRow("a new shop") << 0;
    QTest::newRow("one bill") << 1;
    QTest::newRow("two bills") << 2;
    QTest::newRow("some thousands") << 5000;
}

void TestCopies::copy_holds_what_the_file_holds()
{
    QFETCH(int, bills);
    TempHome home;
    seed_menu({{QStringLiteral("Tea"), 10}});
    seed_bills(bills, 3);
    const auto copy = DB_PATH.parent_path() / "copy.db";
    // The flag that asks a copy to stop. Here it stays false, so the copy runs to its end.
    const std::atomic<bool> never = false;

    const CheckedCopy made = make_checked_copy(DB_PATH, copy, never);

    // The result is cast to int so that a failed comparison can print the two values.
    QCOMPARE(int(made.result), int(CheckedCopy::Result::good));
    QCOMPARE(made.file, copy);
    QCOMPARE(made.bytes, std::filesystem::file_size(DB_PATH));
    QCOMPARE(count_in(copy, "SELECT count(*) FROM bills"), bills);
    // Seeded with three lines a bill, so 5000 bills must bring 15000 lines. Counting the lines too
    // shows that the copy is whole beyond the bills table.
    QCOMPARE(count_in(copy, "SELECT count(*) FROM bill_items"), 3 * bills);
    QCOMPARE(count_in(copy, "SELECT count(*) FROM menu"), 1);
    QVERIFY(!leftovers_in(DB_PATH.parent_path()));
}

void TestCopies::copy_of_a_damaged_file_is_never_good_data()
{
    QTest::addColumn<bool>("header");
    QTest::newRow("a damaged page of bill lines") << false;
    QTest::newRow("a damaged header") << true;
}

void TestCopies::copy_of_a_damaged_file_is_never_good()
{
    QFETCH(bool, header);
    TempHome home;
    seed_bills(300, 5);
    const auto pages = leaf_pages("bill_items");
    // Page 1 of an SQLite file carries the header, without which it does not open normally. The
    // other row takes the middle leaf of bill_items, so the file still opens and the damage shows
    // only when the content is read.
    damage_page(header ? 1 : pages[pages.size() / 2].first);
    const auto copy = DB_PATH.parent_path() / "copy.db";
    const std::atomic<bool> never = false;

    const CheckedCopy made = make_checked_copy(DB_PATH, copy, never);

    QCOMPARE(int(made.result), int(CheckedCopy::Result::damaged));
    QCOMPARE(int(made.trouble), int(FileTrouble::damaged));
    QVERIFY(!made.reason.empty());
    // Neither the final name nor an unchecked part may be left, since a file under the final name
    // would later be taken for a copy to go on from.
    QVERIFY(!std::filesystem::exists(copy));
    QVERIFY(!leftovers_in(DB_PATH.parent_path()));
}

void TestCopies::saves_go_on_while_a_copy_is_made()
{
    TempHome home;
    // Large enough for the copy to take some time. The cashier thread has to finish at least one
    // save while it runs, or the check on `saved` fails.
    seed_bills(40'000, 3);
    const long long before = count_rows("bills");
    std::atomic<bool> copying = true;
    std::atomic<int> saved = 0;
    std::atomic<long long> longest_ms = 0;
    std::string save_failure;
    // Saves bills in a loop until `copying` turns false. It is the only writer of longest_ms and
    // save_failure. The latter is a plain string, which is sound because the test reads it only
    // after join().
    std::thread cashier([&] {
        const BillLines lines{{QStringLiteral("Tea"), 10, 2, 20}};
        while (copying) {
            const auto start = std::chrono::steady_clock::now();
            try {
                store_bill(shop_file(), lines, QDateTime(today, QTime(18, 0)));
            } catch (const std::exception& failure) {
                // An exception leaving the thread's function would end the whole program, so its
                // text is kept and compared once the thread has stopped.
                save_failure = failure.what();
                return;
            }
            const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count();
            longest_ms = std::max(longest_ms.load(), ms);
            ++saved;
        }
    });
    const auto copy = DB_PATH.parent_path() / "copy.db";
    const std::atomic<bool> never = false;
    const CheckedCopy made = make_checked_copy(DB_PATH, copy, never);
    // The flag is cleared and the thread joined before the first check. A check that failed
    // earlier would return while the thread was still joinable, and destroying it then ends the
    // program.
    copying = false;
    cashier.join();

    QCOMPARE(save_failure, std::string());
    QVERIFY(saved > 0);
    qInfo("%d saves while copying, the longest %lld ms", saved.load(), longest_ms.load());
    // A save waits for one step of the copy at most; the margin holds on two busy cores.
    QVERIFY2(longest_ms < 1000, qPrintable(QString::number(longest_ms)));
    QCOMPARE(int(made.result), int(CheckedCopy::Result::good));
    // The copy holds the file as it stood at one moment: every bill up to its last, whole.
    const long long copied = count_in(copy, "SELECT count(*) FROM bills");
    // The copy may fall anywhere between the first save and the last, so only a range can be asked
    // for.
    QVERIFY(copied >= before && copied <= before + saved);
    QCOMPARE(count_in(copy, "SELECT max(bill_id) FROM bills"), copied);
    // Seeded bills have three lines and the cashier's have one. If 25 of the new bills were
    // copied, this expects 3 * 40000 + 25 = 120025 lines; a bill copied without its line would
    // break the sum.
    QCOMPARE(count_in(copy, "SELECT count(*) FROM bill_items"), 3 * before + (copied - before));
}

void TestCopies::killed_copy_never_stands_as_a_good_one()
{
    TempHome home;
    seed_bills(20'000, 3);
    const auto folder = DB_PATH.parent_path() / "backups";
    std::filesystem::create_directory(folder);
    const auto copy = dated_copy_path(folder, today);
    // Starts the helper program with the shop's file and the copy's final path. A separate process
    // is needed because killing it gives it no chance to tidy up, which a thread could not
    // imitate.
    const auto start = [&](QProcess& child) {
        child.start(QStringLiteral(COPY_MAKER_CHILD), {QString::fromStdString(DB_PATH.string()),
                                                       QString::fromStdString(copy.string())});
        QVERIFY(child.waitForStarted());
    };
    const auto kill = [](QProcess& child) {
        child.kill();
        QVERIFY(child.waitForFinished());
    };
    // Asks both ways: the listing of dated copies must be empty, and the final name must be free
    // even if the listing would have skipped a file there.
    const auto no_copy_stands = [&] {
        QVERIFY(dated_copies(folder).empty());
        QVERIFY(!std::filesystem::exists(copy));
    };

    // Killed as each stage begins.
    for (int stage = 0; stage < 3; ++stage) {
        QProcess child;
        start(child);
        // The child announces each stage with a line, and is sent a newline to go on. For stage 0
        // one line is read and nothing sent; for stage 2 three lines are read and two newlines
        // sent, so the kill falls on the third stage.
        for (int passed = 0; passed <= stage; ++passed) {
            QVERIFY(child.waitForReadyRead(10000));
            child.readLine();
            if (passed < stage)
                child.write("\n");
        }
        kill(child);
        no_copy_stands();
    }
    // Killed anywhere while pages are copied and checked.
    std::mt19937 random(5);
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        start(child);
        QVERIFY(child.waitForReadyRead(10000));
        // Both newlines go at once, so the child need not wait for the test between stages. The
        // pause of 0 to 60 ms then lets the kill land at a different point in each round.
        child.write("\n\n");
        QThread::usleep(std::uniform_int_distribution(0, 60'000)(random));
        kill(child);
        const auto copies = dated_copies(folder);
        // The copy stands once it was renamed, checked by then.
        if (!copies.empty()) {
            // A copy that got its final name before the kill must be whole. It is then removed, so
            // that the next round starts without one and cannot pass on an old copy.
            QCOMPARE(count_in(copy, "SELECT count(*) FROM bills"), 20'000);
            std::filesystem::remove(copy);
        }
        no_copy_stands();
    }
    // What a killed copy left goes with the next.
    const std::atomic<bool> never = false;
    // Made under the same dated name as the killed ones, so their unchecked file lies exactly
    // where this copy has to be written.
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    QCOMPARE(dated_copies(folder).size(), 1u);
    QVERIFY(!leftovers_in(folder));
}

void TestCopies::daily_copy_keeps_by_the_calendar()
{
    TempHome home;
    seed_bills(3, 1);
    const auto folder = DB_PATH.parent_path() / "backups";
    const std::atomic<bool> never = false;
    QVERIFY(!std::filesystem::exists(folder));
    QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(-700), never).result),
             int(CheckedCopy::Result::good));
    // Other files in the folder are not copies, and stay.
    QFile(QString::fromStdString((folder / "notes.txt").string())).open(QIODevice::WriteOnly);
    // The model of what stands in the folder. It starts with the copy just made, 700 days back.
    std::vector<QDate> days{today.addDays(-700)};
    // A copy every fourth day for two years, made by the clock of each day.
    for (QDate day = today.addDays(-696); day < today; day = day.addDays(4)) {
        // 174 copies are made, from 696 days back to 4 days back. The date is passed in, so two
        // years of pruning run without touching the system clock.
        QCOMPARE(int(make_daily_copy(shop_file(), day, never).result),
                 int(CheckedCopy::Result::good));
        days.push_back(day);
        std::vector<QDate> stored;
        for (const auto& copy : dated_copies(folder))
            stored.push_back(copy.day);
        // Compared after every copy, not only at the end, because pruning builds on itself: a copy
        // removed too early cannot come back. The copies all hold the same three bills, so no day
        // of most bills is passed to the reference.
        QCOMPARE(stored, reference_days_to_keep(days, day));
        // The next round starts from what really stands, since days already pruned can no longer
        // be chosen.
        days = stored;
    }
    // Today's copy, made twice, stands once, holding the file as it is by the second.
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    seed_bills(2, 1);
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    QCOMPARE(newest_copy(folder)->day, today);
    // 3 bills and then 2 more. A count of 3 would mean that the second copy of the day had not
    // replaced the first.
    QCOMPARE(count_in(newest_copy(folder)->file, "SELECT count(*) FROM bills"), 5);
    QVERIFY(std::filesystem::exists(folder / "notes.txt"));
#ifdef Q_OS_UNIX
    // The copies are the owner's alone, where the system keeps modes.
    QCOMPARE(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
             std::filesystem::perms::owner_all);
#endif
}

void TestCopies::recovery_loses_only_the_damaged_page()
{
    TempHome home;
    seed_menu({{QStringLiteral("Tea"), 10}, {QStringLiteral("Coffee"), 15}});
    seed_bills(100, 5, "2026-12-15");
    const std::atomic<bool> never = false;
    const CheckedCopy copy = make_daily_copy(shop_file(), today.addDays(-2), never);
    QCOMPARE(int(copy.result), int(CheckedCopy::Result::good));
    // Two days of sales after the copy, an item added, one repriced and one removed, and new
    // settings.
    seed_bills(200, 5, "2026-12-16");
    {
        // One item added, one repriced and one removed, so that each of the three counters in the
        // result must come to exactly 1. The block closes the connection before the pages are read
        // and damaged directly.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO menu (item_name, price) VALUES ('Samosa', 12)");
        db.exec("UPDATE menu SET price = 11 WHERE item_name = 'Tea'");
        db.exec("DELETE FROM menu WHERE item_name = 'Coffee'");
        db.exec("UPDATE settings SET name = 'Ganesh Stores' WHERE id = 1");
    }
    // A page of lines of the later bills, away from the table's last page.
    const long long lines_in_copy = 500;
    long long first_line = 1;
    std::pair<long long, int> damaged{0, 0};
    for (const auto& page : leaf_pages("bill_items")) {
        if (first_line > lines_in_copy + 200 && damaged.first == 0)
            damaged = page;
        first_line += page.second;
    }
    QVERIFY(damaged.first != 0);
    damage_page(damaged.first);
    // Taken after the damage and before the recovery, to show later that the file set aside is the
    // same byte for byte.
    const QByteArray damaged_bytes = file_hash(DB_PATH);

    const Recovery recovery =
        go_on_from_copy(*newest_copy(shop_file().copies_folder), QDateTime(today, QTime(9, 30)));

    QCOMPARE(recovery.copy_day, today.addDays(-2));
    QVERIFY(recovery.damaged_file_readable);
    QCOMPARE(recovery.bills, std::int64_t{200});
    // The 200 later bills had 1000 lines. If the damaged page held 150 of them, 850 are read back,
    // 150 are reported unreadable, and the shop's file ends with 500 + 850 = 1350 lines.
    QCOMPARE(recovery.lines, std::int64_t{1000 - damaged.second});
    QCOMPARE(recovery.unreadable, std::int64_t{damaged.second});
    QVERIFY(!recovery.uncounted_loss);
    QCOMPARE(recovery.items_added, 1);
    QCOMPARE(recovery.items_changed, 1);
    QCOMPARE(recovery.items_removed, 1);
    QVERIFY(recovery.settings);
    // The damaged file is kept beside, as it was.
    QCOMPARE(recovery.damaged_file,
             DB_PATH.parent_path() / "business_data-damaged-2026-12-17-093000.db");
    QCOMPARE(file_hash(recovery.damaged_file), damaged_bytes);
    // The shop's file: every bill with its own number, every line but the damaged page's.
    QCOMPARE(count_rows("bills"), 300);
    QCOMPARE(stored_text("SELECT group_concat(bill_id) = group_concat(rowid) FROM bills"),
             QStringLiteral("1"));
    QCOMPARE(count_rows("bill_items"), 1500 - damaged.second);
    QCOMPARE(stored_text("PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(stored_text("SELECT group_concat(item_name || '=' || price, ', ') FROM menu"),
             QStringLiteral("Tea=11.0, Samosa=12.0"));
    QCOMPARE(stored_text("SELECT name FROM settings WHERE id = 1"),
             QStringLiteral("Ganesh Stores"));
    // New bills go on from the last number.
    const std::int64_t next = store_bill(shop_file(), {{QStringLiteral("Tea"), 11, 1, 11}},
                                         QDateTime(today, QTime(9, 31)));
    // The 300 bills keep their numbers, so the next must be 301. A lower number would give two
    // different bills the same one.
    QCOMPARE(next, 301);
}

void TestCopies::recovery_from_a_file_that_is_no_database()
{
    TempHome home;
    seed_bills(10, 2);
    const std::atomic<bool> never = false;
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    seed_bills(5, 2);
    // Not a page of it is a database's.
    write_file(QString::fromStdString(DB_PATH.string()), QByteArray(3 * 4096 + 17, 'x'));

    const Recovery recovery =
        go_on_from_copy(*newest_copy(shop_file().copies_folder), QDateTime(today, QTime(10, 0)));

    // With nothing readable in the damaged file, the five bills saved after the copy are lost, and
    // the shop goes on with the copy's 10 bills and 20 lines. The unreadable file is still kept.
    QVERIFY(!recovery.damaged_file_readable);
    QCOMPARE(recovery.bills, std::int64_t{0});
    QVERIFY(std::filesystem::exists(recovery.damaged_file));
    QCOMPARE(count_rows("bills"), 10);
    QCOMPARE(count_rows("bill_items"), 20);
}

void TestCopies::the_copy_gone_on_from_is_the_one_holding_most()
{
    TempHome home;
    const std::atomic<bool> never = false;
    seed_bills(5, 1);
    // Made with the clock a year ahead, it holds 5 bills.
    QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(365), never).result),
             int(CheckedCopy::Result::good));
    // Brings the file to 10 bills, so the copy with the earlier date, made next, holds more than
    // the one dated a year ahead.
    seed_bills(5, 1);
    QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(-3), never).result),
             int(CheckedCopy::Result::good));
    const auto folder = shop_file().copies_folder;
    // Under the names of later days: an empty file, a text, another program's database.
    write_file(QString::fromStdString(dated_copy_path(folder, today.addDays(-1)).string()), {});
    write_file(QString::fromStdString(dated_copy_path(folder, today.addDays(-2)).string()),
               "not a copy\n");
    {
        // A sound SQLite database without the shop's tables. It would pass as a database, so it
        // has to be refused for what it lacks.
        SQLite::Database other(dated_copy_path(folder, today).string(),
                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("CREATE TABLE notes (text TEXT)");
    }

    const auto copies = usable_copies(folder);
    QCOMPARE(copies.size(), std::size_t{2});
    // The order follows the last bill held and not the date: 10 bills dated three days ago come
    // before 5 bills dated next year. The three files that are no copies do not appear at all.
    QCOMPARE(copies[0].day, today.addDays(-3));
    QCOMPARE(copies[0].last_bill, std::int64_t{10});
    QCOMPARE(copies[1].day, today.addDays(365));
    QCOMPARE(newest_copy(folder)->day, today.addDays(-3));
}

void TestCopies::a_copy_that_fails_its_check_is_passed_over()
{
    TempHome home;
    const std::atomic<bool> never = false;
    seed_bills(100, 5);
    QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(-2), never).result),
             int(CheckedCopy::Result::good));
    seed_bills(100, 5);
    QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(-1), never).result),
             int(CheckedCopy::Result::good));
    seed_bills(10, 5);
    // The copy holding most has a damaged page of lines, and the shop's file is damaged too.
    {
        const auto shop = DB_PATH;
        // leaf_pages and damage_page work on the file at DB_PATH, so it points at the copy for a
        // moment. It has to be put back before damage_page(1) below, or that call would hit the
        // copy again and leave the shop's file whole.
        DB_PATH = dated_copy_path(shop_file().copies_folder, today.addDays(-1));
        damage_page(leaf_pages("bill_items")[3].first);
        DB_PATH = shop;
    }
    damage_page(1);

    // The recovery runs in two steps: this one puts a copy in place and returns what read_back
    // needs to fetch the rest from the damaged file.
    const ReadBack begun = put_best_copy_in_place(shop_file(), QDateTime(today, QTime(9, 0)));
    // The copy of yesterday holds 200 bills but fails its check, so the one with 100 is used.
    QCOMPARE(begun.copy_day, today.addDays(-2));
    QCOMPARE(begun.copy_last_bill, std::int64_t{100});
    const std::atomic<bool> go_on = false;
    read_back(shop_file(), begun, go_on, std::chrono::hours(1));
    // 100 bills come from the copy and 110 are read back. The damaged header does not prevent
    // this, because the pages of rows are untouched.
    QCOMPARE(count_rows("bills"), 210);
    QCOMPARE(stored_text("PRAGMA integrity_check"), QStringLiteral("ok"));
    // The damaged copy stays where it was.
    QVERIFY(std::filesystem::exists(dated_copy_path(shop_file().copies_folder, today.addDays(-1))));
}

void TestCopies::todays_name_taken_by_no_copy_is_set_aside()
{
    TempHome home;
    seed_bills(3, 1);
    const std::atomic<bool> never = false;
    QVERIFY(!copy_of_day_stands(shop_file(), today));
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    QVERIFY(copy_of_day_stands(shop_file(), today));
    const auto path = dated_copy_path(shop_file().copies_folder, today);
    std::filesystem::remove(path);
    // A folder, then an empty file, under today's name: each is set aside, and the copy made.
    std::filesystem::create_directory(path);
    // The file inside shows later that the folder was set aside with its content, and not emptied
    // or made anew.
    write_file(QString::fromStdString((path / "inside.txt").string()), "kept\n");
    // A name in the folder is not enough for the day's copy to stand. Were it taken as standing,
    // the day would go without a copy.
    QVERIFY(!copy_of_day_stands(shop_file(), today));
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    QVERIFY(copy_of_day_stands(shop_file(), today));
    std::filesystem::remove(path);
    write_file(QString::fromStdString(path.string()), {});
    QVERIFY(!copy_of_day_stands(shop_file(), today));
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    QCOMPARE(count_in(path, "SELECT count(*) FROM bills"), 3);
    auto folder_aside = path;
    // The suffix is added to the whole file name, after ".db". The folder takes the plain suffix,
    // and the file set aside later finds that name taken and gets "-2", so neither overwrites the
    // other.
    folder_aside += ".set-aside";
    auto file_aside = path;
    file_aside += ".set-aside-2";
    QVERIFY(std::filesystem::exists(folder_aside / "inside.txt"));
    QVERIFY(std::filesystem::is_regular_file(file_aside));
}

void TestCopies::a_clock_ahead_keeps_the_copies_data()
{
    QTest::addColumn<int>("days_ahead");
    QTest::addColumn<bool>("sale_that_day");
    QTest::addColumn<bool>("empty_shop");
    QTest::newRow("a year ahead, no sale") << 365 << false << false;
    QTest::newRow("a year ahead, a sale that day") << 365 << true << false;
    QTest::newRow("40 days ahead, a sale that day") << 40 << true << false;
    QTest::newRow("an empty shop, a year ahead") << 365 << false << true;
}

// Thirty days of copies, and then the clock set ahead for the copy made as the window closes.
void TestCopies::a_clock_ahead_keeps_the_copies()
{
    QFETCH(int, days_ahead);
    QFETCH(bool, sale_that_day);
    QFETCH(bool, empty_shop);
    TempHome home;
    // A shop without bills still needs its tables, or there would be no database to copy.
    if (empty_shop)
        init_db(shop_file());
    else
        seed_bills(3, 1, "2026-12-16");
    const std::atomic<bool> never = false;
    for (int back = 30; back >= 1; --back)
        QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(-back), never).result),
                 int(CheckedCopy::Result::good));
    QCOMPARE(dated_copies(shop_file().copies_folder).size(), std::size_t{30});

    // From a year ahead, the 30 copies are neither recent nor within twelve months, so the
    // calendar alone would drop them all. They stay because the number that must remain is 42, and
    // 30 + 1 = 31 is below it.
    const QDate ahead = today.addDays(days_ahead);
    if (sale_that_day)
        store_bill(shop_file(), {{QStringLiteral("Tea"), 10, 1, 10}},
                   QDateTime(ahead, QTime(10, 0)));
    // Made on the date that the wrong clock gives, so this is the run whose pruning could remove
    // the good copies.
    QCOMPARE(int(make_daily_copy(shop_file(), ahead, never).result),
             int(CheckedCopy::Result::good));
    // Every copy of the last 30 days stands, and the new one.
    QCOMPARE(dated_copies(shop_file().copies_folder).size(), std::size_t{31});
    // And going on starts from a copy that holds the bills, whatever its name says.
    QCOMPARE(usable_copies(shop_file().copies_folder).front().last_bill,
             std::int64_t{empty_shop      ? 0
                          : sale_that_day ? 4
                                          : 3});
}

void TestCopies::a_folder_of_copies_that_cannot_be_listed_is_told()
{
#ifndef Q_OS_LINUX
    QSKIP("made here with Linux's folder modes");
#else
    TempHome home;
    seed_bills(3, 1, "2026-12-16");
    const std::atomic<bool> never = false;
    for (int back = 60; back >= 1; --back)
        QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(-back), never).result),
                 int(CheckedCopy::Result::good));
    const auto folder = shop_file().copies_folder;
    const std::size_t before = dated_copies(folder).size();
    // Of 60 daily copies 42 stand, so the folder is at its limit and the next copy would normally
    // remove one. That makes a skipped pruning visible.
    QCOMPARE(before, std::size_t{42});

    // The folder may be entered and written in, and not listed. Modes do not stop root: as root,
    // this thread acts as an account of no rights for the copy, and the rest of the home lets it.
    const bool as_root = geteuid() == 0;
    const auto home_folder = DB_PATH.parent_path().parent_path();
    if (as_root) {
        // Opens up the whole home first, so that the account without rights can still read the
        // shop's file. The copies' folder is narrowed after this; the other way round, the loop
        // would open it again.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home_folder))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
        std::filesystem::permissions(home_folder, std::filesystem::perms::all);
    }
    using std::filesystem::perms;
    // Write and enter without read: a file can be made or opened by name, but the names cannot be
    // listed. As root the same two rights go to group and others, since the thread will act as
    // neither the owner nor root.
    std::filesystem::permissions(folder, as_root ? perms::owner_all | perms::group_write |
                                                       perms::group_exec | perms::others_write |
                                                       perms::others_exec
                                                 : perms::owner_write | perms::owner_exec);
    // Changes the account used for file access in this thread only, and with it root's power to
    // pass over modes. It is set back right after the copy, because the lines that follow need
    // root's rights again.
    if (as_root)
        setfsuid(65534);
    const CheckedCopy made = make_daily_copy(shop_file(), today, never);
    if (as_root)
        setfsuid(0);
    std::filesystem::permissions(folder, perms::owner_all);

    QCOMPARE(int(made.result), int(CheckedCopy::Result::good));
    // The copy counts as good although the pruning could not be done. The folder is named in the
    // result so that the caller can tell the user.
    QCOMPARE(made.copies_unlisted, folder);
    // Nothing was removed, and the day's copy stands.
    QCOMPARE(dated_copies(folder).size(), before + 1);
    // Listed again, the folder is pruned as ever.
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    QVERIFY(make_daily_copy(shop_file(), today, never).copies_unlisted.empty());
    QCOMPARE(dated_copies(folder).size(), before);
#endif
}

void TestCopies::a_copy_the_disk_garbles_blames_the_disk()
{
    TempHome home;
    seed_bills(200, 5);
    const auto stick = DB_PATH.parent_path().parent_path() / "stick";
    std::filesystem::create_directory(stick);
    const auto to = stick / "business_data-2026-12-17.db";
    auto part = to;
    part += ".part";
    // The stick gives back other bytes than it was given, in the middle of the copy.
    const std::atomic<bool> never = false;
    // An empty return means that the copy was written under its ".part" name and still awaits its
    // check. Splitting the work into two calls gives the test a moment to change the bytes in
    // between.
    QVERIFY(!copy_unchecked(DB_PATH, to, never));
    give_back_other_bytes(part);
    const CheckedCopy made = check_unchecked(DB_PATH, to, never).value();
    QCOMPARE(int(made.result), int(CheckedCopy::Result::failed));
    // The copy fails its check, but the shop's file passes its own, so no trouble with the shop's
    // file is reported. Otherwise a bad stick could send the user into a needless recovery.
    QCOMPARE(int(made.trouble), int(FileTrouble::none));
    QVERIFY2(made.reason.find("the disk or stick there may be failing") != std::string::npos &&
                 made.reason.find("the shop's file checks sound") != std::string::npos,
             made.reason.c_str());
    QVERIFY(!std::filesystem::exists(to));
    QVERIFY(!std::filesystem::exists(part));
}

void TestCopies::a_check_that_cannot_be_made_is_no_damage_data()
{
    // The copy fails its check, and the shop's file is then held by another program's save,
    // past the deadline; or the copy is stopped meanwhile.
    QTest::addColumn<bool>("stopped");
    QTest::newRow("the shop's file held") << false;
    QTest::newRow("stopped while the file is held") << true;
}

void TestCopies::a_check_that_cannot_be_made_is_no_damage()
{
    QFETCH(bool, stopped);
    TempHome home;
    seed_bills(200, 5);
    const auto stick = DB_PATH.parent_path().parent_path() / "stick";
    std::filesystem::create_directory(stick);
    const auto to = stick / "business_data-2026-12-17.db";
    auto part = to;
    part += ".part";
    std::atomic<bool> stop = false;
    std::optional<SQLite::Database> other_program;
    std::thread stopper;
    QElapsedTimer waited;
    QVERIFY(!copy_unchecked(DB_PATH, to, stop));
    give_back_other_bytes(part);
    // Opened only after the copying is done, since a lock on the shop's file would hold up the
    // copying itself. The check then finds the part damaged and cannot look at the shop's file to
    // tell which of the two is at fault.
    other_program.emplace(fresh_connection(SQLite::OPEN_READWRITE));
    other_program->exec("BEGIN EXCLUSIVE");
    waited.start();
    if (stopped)
        stopper = std::thread([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            stop = true;
        });
    const CheckedCopy made = check_unchecked(DB_PATH, to, stop).value();
    const auto elapsed = waited.elapsed();
    // The thread is joined and the other connection dropped before the checks, so a failed one
    // cannot leave a running thread or a lock behind.
    if (stopper.joinable())
        stopper.join();
    other_program.reset();
    QCOMPARE(int(made.result),
             int(stopped ? CheckedCopy::Result::stopped : CheckedCopy::Result::failed));
    // Not being able to read the shop's file proves nothing about it. It must be reported as busy,
    // never as damaged.
    QVERIFY(made.trouble != FileTrouble::damaged);
    if (!stopped)
        QCOMPARE(int(made.trouble), int(FileTrouble::busy));
    // Waited for as a save waits, and no longer.
    QVERIFY2(elapsed >= 4900 && elapsed < 7000, qPrintable(QString::number(elapsed)));
    QVERIFY(!std::filesystem::exists(to));
    QVERIFY(!std::filesystem::exists(part));
}

void TestCopies::a_part_left_on_another_day_goes()
{
    TempHome home;
    seed_bills(3, 1);
    const std::atomic<bool> never = false;
    QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(-7), never).result),
             int(CheckedCopy::Result::good));
    // A copy killed a week ago, on a day that has its own copy, left its unchecked file.
    const auto folder = shop_file().copies_folder;
    const QString part =
        QString::fromStdString(dated_copy_path(folder, today.addDays(-7)).string()) + ".part";
    // The week-old copy has a sound file of its own, and this lies beside it. No later copy would
    // write to that name again, so only a cleaning that looks at other days can remove it.
    write_file(part, QByteArray(69 * 1024, 'p'));
    write_file(part + "-journal", "j");
    // Ends in ".part" too, but the name before it is not that of a dated copy, so it belongs to
    // somebody else and has to stay.
    write_file(QString::fromStdString((folder / "notes.db.part").string()), "mine");

    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
    QVERIFY(!QFile::exists(part));
    QVERIFY(!QFile::exists(part + "-journal"));
    QVERIFY(std::filesystem::exists(folder / "notes.db.part"));
    QCOMPARE(dated_copies(folder).size(), std::size_t{2});
}

void TestCopies::a_place_that_cannot_take_the_copy_is_named_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("words");
    QTest::newRow("no such folder") << "missing"
                                    << "cannot take the copy";
    QTest::newRow("a file where the folder goes") << "file"
                                                  << "cannot take the copy";
    QTest::newRow("a folder under the copy's name") << "named folder"
                                                    << "a folder named";
    QTest::newRow("a read-only folder") << "read-only"
                                        << "may not be written";
}

void TestCopies::a_place_that_cannot_take_the_copy_is_named()
{
    QFETCH(QString, place);
    QFETCH(QString, words);
    TempHome home;
    seed_bills(300, 5);
    const auto stick = DB_PATH.parent_path().parent_path() / "stick";
    const auto to = stick / "business_data-2026-12-17.db";
    std::optional<ReadOnlyFile> read_only;
    // Each place blocks the copy in its own way. For "missing" nothing is created; for "file" the
    // parent of the copy's path is a plain file; the other two need a real folder first.
    if (place == QStringLiteral("file")) {
        write_file(QString::fromStdString(stick.string()), "a file");
    } else if (place != QStringLiteral("missing")) {
        std::filesystem::create_directory(stick);
    }
    if (place == QStringLiteral("named folder"))
        std::filesystem::create_directory(to);
    if (place == QStringLiteral("read-only")) {
        read_only.emplace(stick);
        if (!read_only->active())
            QSKIP("a folder cannot be made read-only here");
    }
    const std::atomic<bool> never = false;
    const CheckedCopy made = make_checked_copy(DB_PATH, to, never);
    // Dropped before the checks, because a failed check returns at once and the home has to be
    // removable afterwards.
    read_only.reset();

    QCOMPARE(int(made.result), int(CheckedCopy::Result::failed));
    QCOMPARE(int(made.trouble), int(FileTrouble::none));
    QVERIFY2(
        QString::fromStdString(made.reason).contains(words) &&
            QString::fromStdString(made.reason).contains(QString::fromStdString(stick.string())),
        made.reason.c_str());
    // The reason must name the place and leave the shop's file out of it, since the file is sound
    // and the user can only act on the place.
    QVERIFY(!QString::fromStdString(made.reason).contains(QStringLiteral("shop's file")));
}

void TestCopies::two_programs_copying_at_once_both_succeed()
{
    TempHome home;
    seed_bills(2000, 5);
    const std::atomic<bool> never = false;
    for (int round = 0; round < 5; ++round) {
        CheckedCopy first;
        // Both calls aim at the same dated name in the same folder at the same time. The thread
        // fills `first`, which is read only after join(). From the second round on, a copy of the
        // day already stands and is replaced by both.
        std::thread other([&] { first = make_daily_copy(shop_file(), today, never); });
        const CheckedCopy second = make_daily_copy(shop_file(), today, never);
        other.join();
        QCOMPARE(int(first.result), int(CheckedCopy::Result::good));
        QCOMPARE(int(second.result), int(CheckedCopy::Result::good));
    }
    QCOMPARE(
        count_in(dated_copy_path(shop_file().copies_folder, today), "SELECT count(*) FROM bills"),
        2000);
}

void TestCopies::a_home_named_in_another_script_keeps_its_copies()
{
    // A shopkeeper whose home folder is named in Devanagari, copying to a stick's folder named
    // in Tamil: every path reaches SQLite and Qt as the same folder.
    TempHome outer;
    const auto home = path_from_text(outer.path()) / u8"दुकान";
    std::filesystem::create_directory(home);
    // Holds the home variable for the length of the test, so that changing it here does not reach
    // the tests after it.
    EnvironmentGuard keep_home(home_variable);
    set_home(home);
    // Worked out again after set_home, because the path follows the home folder. Done the other
    // way round, the bills would be seeded in the outer home.
    DB_PATH = get_data_path("business_data.db");
    seed_bills(20, 2);
    const std::atomic<bool> never = false;
    const CheckedCopy day = make_daily_copy(shop_file(), today, never);
    QCOMPARE(int(day.result), int(CheckedCopy::Result::good));
    QCOMPARE(day.file.parent_path(), home / ".tillvane" / "backups");
    // The path found by listing the folder must equal the one returned when the copy was made.
    // Text converted differently on the two ways would show here.
    QCOMPARE(newest_copy(shop_file().copies_folder)->file, day.file);
    QCOMPARE(count_in(day.file, "SELECT count(*) FROM bills"), 20);

    const auto stick = home / u8"பில்கள்";
    std::filesystem::create_directory(stick);
    const CheckedCopy away = make_checked_copy(DB_PATH, dated_copy_path(stick, today), never);
    QCOMPARE(int(away.result), int(CheckedCopy::Result::good));
    QCOMPARE(count_in(away.file, "SELECT count(*) FROM bills"), 20);
    QCOMPARE(dated_copies(stick).size(), std::size_t{1});
}

void TestCopies::a_lock_that_cannot_be_taken_is_given_up_data()
{
    // A lock left by a copy that was killed, in a folder of copies that became read-only as a
    // disk does after an error; a lock made immutable; a folder named as the lock; and a lock
    // held by another copy that goes on past the deadline.
    QTest::addColumn<QString>("lock");
    QTest::newRow("stale, in a read-only folder") << "stale in read-only folder";
    QTest::newRow("immutable") << "immutable";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("held by another copy") << "held";
}

void TestCopies::a_lock_that_cannot_be_taken_is_given_up()
{
    QFETCH(QString, lock);
    TempHome home;
    seed_bills(10, 2);
    const std::atomic<bool> never = false;
    const auto folder = shop_file().copies_folder;
    // No copy has been made in this home yet, so the folder must be created before a lock can be
    // put in it.
    std::filesystem::create_directories(folder);
    const auto lock_path = folder / "copy.lock";
    std::optional<ReadOnlyFile> read_only;
    std::optional<QLockFile> held;
    if (lock == QLatin1String("folder")) {
        std::filesystem::create_directory(lock_path);
    } else if (lock == QLatin1String("held")) {
        // A second QLockFile on the same path cannot lock while this one holds it, even within one
        // process, so no other program is needed here.
        held.emplace(QString::fromStdString(lock_path.string()));
        QVERIFY(held->tryLock());
    } else {
        leave_stale_lock(lock_path);
        // The two read-only rows differ in what is protected: the lock file itself, or the folder
        // around it. In either case the stale lock is there and cannot be cleared away.
        read_only.emplace(lock == QLatin1String("immutable") ? lock_path : folder);
        if (!read_only->active())
            QSKIP("a file or folder cannot be made read-only here");
    }

    QElapsedTimer waited;
    waited.start();
    const CheckedCopy made = make_daily_copy(shop_file(), today, never);
    const auto elapsed = waited.elapsed();
    read_only.reset();
    QCOMPARE(int(made.result), int(CheckedCopy::Result::failed));
    // The result names the lock, so that a caller can tell this failure from one of the disk or of
    // the shop's file.
    QCOMPARE(made.lock_not_taken, lock_path);
    // The deadline of every action, five seconds, with room for two busy cores.
    QVERIFY2(elapsed >= 4900 && elapsed < 7000, qPrintable(QString::number(elapsed)));
    QVERIFY(!std::filesystem::exists(dated_copy_path(folder, today)));

    // Once the lock can be taken, the copy is made.
    held.reset();
    // The held lock removed its own file when it was let go. The others are still there, and
    // remove_all handles the file and the folder alike.
    if (lock != QLatin1String("held"))
        std::filesystem::remove_all(lock_path);
    QCOMPARE(int(make_daily_copy(shop_file(), today, never).result),
             int(CheckedCopy::Result::good));
}

// Gives the program a main without a graphical session, so the tests also run where there is no
// display. The .moc file is included because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same unit.
QTEST_GUILESS_MAIN(TestCopies)
#include "test_copies.moc"
