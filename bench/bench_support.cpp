/*
 * Sets up what the benchmarks work on: temporary homes with their databases, bulk rows, running
 * program windows, and plain SQLite connections for the floors. DB_PATH ties these together:
 * making a BenchHome points it at a new database, and every PlainSqlite, and so both fill
 * functions, opens whatever it names at that moment. A BenchProgram therefore makes its home
 * first, fills it, and only then starts the window on it. Started programs stay in one map until
 * close_bench_programs. The quick-run switch scales sizes, times and repetitions in one place.
 */
#include "bench_support.h"

#include "app/prepare_process.h"
#include "billing/receipt_preview.h"
#include "store/data_path.h"
#include "store/database.h"
#include "store/schema.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <unistd.h>

BenchHome::BenchHome()
{
    // HOME changes for the whole process and stays changed. DB_PATH must be assigned before
    // init_db, because shop_file() is built from it.
    qputenv("HOME", dir_.path().toUtf8());
    DB_PATH = get_data_path("business_data.db");
    init_db(shop_file());
}

// Built from this home's own directory and not from DB_PATH, which may already name a newer home's
// database. A benchmark returning to an older home assigns this result to DB_PATH.
std::filesystem::path BenchHome::database() const
{
    return std::filesystem::path(dir_.path().toStdString()) / ".tillvane" / "business_data.db";
}

QDate bench_today()
{
    return {2026, 12, 17};
}

void fill_bills(std::int64_t count)
{
    PlainSqlite db;
    db.exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db.handle(), "INSERT INTO bills (date, time, total) VALUES (?, ?, ?)", -1,
                       &insert, nullptr);
    // The fixed seed gives the same totals on each run, so runs stay comparable.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> cents(100, 500000);
    // Three hundred bills a day, the newest on the benchmarks' today.
    const QDate today = bench_today();
    for (std::int64_t bill = 0; bill < count; ++bill) {
        // With 1,000,000 bills, bill 0 falls 999,999 / 300 = 3333 days back, bill 999,699 falls
        // 300 / 300 = 1 day back, and bills 999,700 to 999,999 divide to 0 and land on today.
        const QByteArray date =
            today.addDays(-(count - 1 - bill) / 300).toString(u"yyyy-MM-dd").toLatin1();
        sqlite3_bind_text(insert, 1, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, "12:34:56", -1, SQLITE_STATIC);
        sqlite3_bind_double(insert, 3, cents(random) / 100.0);
        sqlite3_step(insert);
        // A stepped statement must be reset before it can be bound and run again.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    db.exec("COMMIT");
}

void fill_menu(std::int64_t count)
{
    PlainSqlite db;
    db.exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db.handle(), "INSERT INTO menu (item_name, price) VALUES (?, ?)", -1,
                       &insert, nullptr);
    for (std::int64_t item = 0; item < count; ++item) {
        const std::string name = "Item " + std::to_string(item) + " special";
        sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        // Prices run from 10.00 to 259.75 in steps of a quarter and repeat after 1000 items: item
        // 999 costs 10 + 999 / 4 = 259.75.
        sqlite3_bind_double(insert, 2, 10.0 + static_cast<double>(item % 1000) / 4);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    db.exec("COMMIT");
}

// The home member is built before this body runs, so DB_PATH already names its database when
// `fill` writes. It is also declared before the window, so the window is destroyed while its
// directory still exists.
BenchProgram::BenchProgram(void (*fill)(), BillingAppOptions options)
{
    fill();
    prepare_process();
    // Read before the options are moved into the window.
    const bool copies = options.makes_daily_copies;
    app = std::make_unique<BillingApp>(shop_file(), std::move(options));
    bool copied = false;
    // Connected before the window is shown and events run, so that a copy finished early is still
    // noticed by the wait below.
    const QMetaObject::Connection told =
        QObject::connect(app.get(), &BillingApp::day_copied, [&copied] { copied = true; });
    app->show();
    while (
        app->findChild<QPlainTextEdit*>(QStringLiteral("preview_box"))->toPlainText().isEmpty() ||
        (copies && !copied))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The lambda refers to the local `copied`, which ends with this constructor, while the window
    // lives on and may signal again.
    QObject::disconnect(told);
    settle();
}

namespace {

std::map<std::string, std::unique_ptr<BenchProgram>>& programs()
{
    static std::map<std::string, std::unique_ptr<BenchProgram>> started;
    return started;
}

} // namespace

BenchProgram& bench_program(const std::string& name, void (*fill)(), BillingAppOptions options)
{
    // Only the name identifies a program: a later call with the same name ignores `fill` and
    // `options` and leaves DB_PATH as it is. If starting throws, the entry stays null and the next
    // call tries again.
    auto& program = programs()[name];
    if (!program)
        program = std::make_unique<BenchProgram>(fill, std::move(options));
    return *program;
}

namespace {

template <typename Screen> Screen& screen_in(const BillingApp& app)
{
    auto* screen = app.findChild<Screen*>();
    if (!screen)
        throw std::logic_error("the window has no such screen");
    return *screen;
}

} // namespace

BillingScreen& billing_of(const BillingApp& app)
{
    return screen_in<BillingScreen>(app);
}

ItemsScreen& items_of(const BillingApp& app)
{
    return screen_in<ItemsScreen>(app);
}

HistoryScreen& history_of(const BillingApp& app)
{
    return screen_in<HistoryScreen>(app);
}

void close_bench_programs()
{
    programs().clear();
}

bool quick_run()
{
    // Read from the environment once. An unset or non-numeric variable counts as 0, which means a
    // full run.
    static const bool quick = qEnvironmentVariableIntValue("TILLVANE_BENCH_QUICK") != 0;
    return quick;
}

std::int64_t sized(std::int64_t full_size)
{
    // 1,000,000 becomes 10,000. The division drops the remainder, so a full size below 100 would
    // become 0.
    return quick_run() ? full_size / 100 : full_size;
}

double min_time(double seconds)
{
    return quick_run() ? 0.01 : seconds;
}

int iterations(int count)
{
    return quick_run() ? 1 : count;
}

QComboBox* item_box(const BillingApp& app)
{
    return app.findChild<QComboBox*>(QStringLiteral("item_dropdown"));
}

void settle()
{
    // Posted events go first, then whatever else is pending. Neither call waits for a timer that
    // is not yet due.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

PlainSqlite::PlainSqlite()
{
    // Without SQLite's lock around every call, as the program's own connections run.
    if (sqlite3_open_v2(DB_PATH.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    // The program's window may hold the same file open, so a locked database is retried for up to
    // five seconds before a call fails.
    sqlite3_busy_timeout(db_, 5000);
}

PlainSqlite::~PlainSqlite()
{
    // SQLite refuses to close a connection that still has unfinalized statements, so whoever
    // prepares one through handle() must finalize it first.
    sqlite3_close(db_);
}

void PlainSqlite::exec(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
}

RecordRows PlainSqlite::read_rows(const char* sql)
{
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &query, nullptr);
    RecordRows rows;
    while (sqlite3_step(query) == SQLITE_ROW) {
        // The text pointer lasts only until the next step. The byte count is asked for after the
        // text, so that it is the length of the UTF-8 form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        rows.append(sqlite3_column_int64(query, 0), text,
                    static_cast<std::size_t>(sqlite3_column_bytes(query, 1)),
                    sqlite3_column_double(query, 2));
    }
    sqlite3_finalize(query);
    return rows;
}

TextRows PlainSqlite::read_texts(const char* sql)
{
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &query, nullptr);
    TextRows texts;
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        texts.append(text, static_cast<std::size_t>(sqlite3_column_bytes(query, 0)));
    }
    sqlite3_finalize(query);
    return texts;
}

// The second number in statm is the resident size in pages: 25,600 pages of 4096 bytes make
// 104,857,600 bytes, or 100 MB as the benchmarks count it. Where the file cannot be read the
// result is 0.
std::int64_t resident_bytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
