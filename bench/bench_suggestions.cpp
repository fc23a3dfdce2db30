// The suggestions' ranking at a million names, beside the plain search it replaced, and reading
// the recent sales that the ranking puts first.

#include "bench_support.h"
#include "matching/name_matcher.h"
#include "store/bill_store.h"
#include "store/data_path.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <random>

namespace {

std::vector<NameMatcher::Entry> ranked(NameMatcher& matcher, const QString& typed)
{
    std::vector<NameMatcher::Entry> entries;
    matcher.rank(typed, entries);
    return entries;
}

// A million names as the catalogue benchmarks store them, held as the drop-down holds them.
const TextRows& million_names()
{
    static const TextRows rows = [] {
        TextRows names;
        for (std::int64_t item = 0; item < sized(1'000'000); ++item) {
            const std::string name = "Item " + std::to_string(item) + " special";
            names.append(name.data(), name.size());
        }
        return names;
    }();
    return rows;
}

// A million names in Devanagari, as a shop that keeps its names in Hindi stores them.
const TextRows& million_devanagari_names()
{
    static const TextRows rows = [] {
        TextRows names;
        for (std::int64_t item = 0; item < sized(1'000'000); ++item) {
            const std::string name =
                QStringLiteral("सामान %1 ख़ास").arg(item).toUtf8().toStdString();
            names.append(name.data(), name.size());
        }
        return names;
    }();
    return rows;
}

// A ten-letter name, typed a key at a time: the first key matches every name, the last a few.
const QString typed_name = QStringLiteral("Item 12345");
// One of the Devanagari names, typed in Latin letters as it sounds.
const QString typed_in_latin = QStringLiteral("saman 12345");

// The bytes the heap holds now, in its arenas and in blocks of their own.
std::size_t heap_bytes()
{
    const struct mallinfo2 held = mallinfo2();
    return held.uordblks + held.hblkhd;
}

// The matcher over `names`, every name indexed, with a few hundred sold lately, as a shop's last
// bills would have them; and the heap it holds, in MB.
NameMatcher indexed_matcher(const TextRows& names, double& megabytes)
{
    const std::size_t before = heap_bytes();
    NameMatcher indexed;
    indexed.follow(&names);
    indexed.index_more(names.size());
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> row(0, names.size() - 1);
    for (int sold = 0; sold < 500; ++sold)
        indexed.count_sales(names.bytes(row(random)), 1 + static_cast<std::uint32_t>(sold % 7));
    megabytes = static_cast<double>(heap_bytes() - before) / 1e6;
    return indexed;
}

// The search the suggestions made before they were ranked: each distinct name case-folded once
// into one string, scanned for the typed text in catalogue order.
class UnrankedSearch {
public:
    explicit UnrankedSearch(const TextRows& names)
    {
        for (std::size_t row = 0; row < names.size(); ++row) {
            folded_.append(names.text(row).toCaseFolded());
            ends_.push_back(folded_.size());
        }
    }

    std::vector<qsizetype> containing(const QString& typed) const
    {
        const QString needle = typed.toCaseFolded();
        const QStringView folded(folded_);
        std::vector<qsizetype> positions;
        qsizetype begin = 0;
        for (std::size_t position = 0; position < ends_.size(); ++position) {
            const qsizetype end = ends_[position];
            if (folded.sliced(begin, end - begin).contains(needle))
                positions.push_back(static_cast<qsizetype>(position));
            begin = end;
        }
        return positions;
    }

private:
    QString folded_;
    std::vector<qsizetype> ends_;
};

void BM_Rank_1m(benchmark::State& state)
{
    static double megabytes = 0;
    static NameMatcher matcher = indexed_matcher(million_names(), megabytes);
    qsizetype keys = 0;
    for (auto _ : state) {
        keys = keys % typed_name.size() + 1;
        benchmark::DoNotOptimize(ranked(matcher, typed_name.left(keys)));
    }
    state.counters["matcher_MB"] = megabytes;
}

// The Devanagari names found by Latin letters typed a key at a time: each key ranks the names
// as written and then by their Latin keys.
void BM_Rank_1m_devanagari_by_latin(benchmark::State& state)
{
    static double megabytes = 0;
    static NameMatcher matcher = indexed_matcher(million_devanagari_names(), megabytes);
    qsizetype keys = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        keys = keys % typed_in_latin.size() + 1;
        found = ranked(matcher, typed_in_latin.left(keys)).size();
        benchmark::DoNotOptimize(found);
    }
    // The last key finds the name it spells, and the ones it begins.
    if (keys == typed_in_latin.size() && found == 0)
        state.SkipWithError("the Latin spelling found no name");
    state.counters["matcher_MB"] = megabytes;
}

void BM_Rank_1m_unranked(benchmark::State& state)
{
    static const UnrankedSearch search(million_names());
    qsizetype keys = 0;
    for (auto _ : state) {
        keys = keys % typed_name.size() + 1;
        benchmark::DoNotOptimize(search.containing(typed_name.left(keys)));
    }
}

// Five million stored bill lines, of which the suggestions read the newest 20,000 at start-up.
void BM_Recent_sales_5m(benchmark::State& state)
{
    const std::filesystem::path kept = DB_PATH;
    static const BenchHome home;
    static const bool filled = [] {
        PlainSqlite db;
        db.exec("BEGIN");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db.handle(),
                           "INSERT INTO bill_items (bill_id, item_name, price, qty, subtotal) "
                           "VALUES (?, ?, 10, 1, 10)",
                           -1, &insert, nullptr);
        std::mt19937 random(5);
        std::uniform_int_distribution<int> item(0, 299);
        const std::int64_t lines = sized(5'000'000);
        for (std::int64_t line = 0; line < lines; ++line) {
            const std::string name = "Item " + std::to_string(item(random)) + " special";
            sqlite3_bind_int64(insert, 1, 1 + line / 4);
            sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        db.exec("COMMIT");
        return true;
    }();
    (void)filled;
    DB_PATH = home.database();
    for (auto _ : state)
        benchmark::DoNotOptimize(load_recent_sales(shop_file(), 20'000));
    DB_PATH = kept;
}

void send_key(QLineEdit* box, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

// A ten-letter name typed again and again, a key every 100 ms as a quick typist types, from the
// moment a million names are read until they are indexed: the longest a key waited, from when it
// was due until it was answered, its list laid out.
void BM_Key_wait_while_indexing_1m(benchmark::State& state)
{
    BenchProgram& program = bench_program("catalogue 1000000", [] { fill_menu(sized(1'000'000)); });
    BillingApp& app = *program.app;
    const std::filesystem::path kept = DB_PATH;
    DB_PATH = program.home.database();
    QLineEdit* box = item_box(app)->lineEdit();
    box->setFocus();
    constexpr int key_every_ms = 100;
    double worst_ms = 0;
    for (auto _ : state) {
        box->clear();
        billing_of(app).refresh_dropdown();
        QElapsedTimer clock;
        clock.start();
        double due_ms = key_every_ms;
        qsizetype typed = 0;
        QTimer keys;
        keys.setTimerType(Qt::PreciseTimer);
        QObject::connect(&keys, &QTimer::timeout, &keys, [&] {
            if (typed == typed_name.size()) {
                box->selectAll();
                send_key(box, Qt::Key_Backspace, {});
                typed = 0;
            } else {
                send_key(box, Qt::Key_unknown, typed_name.at(typed++));
            }
            QApplication::sendPostedEvents();
            worst_ms = std::max(worst_ms, static_cast<double>(clock.nsecsElapsed()) / 1e6 - due_ms);
            due_ms += key_every_ms;
            const double now_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            keys.start(static_cast<int>(std::max(0.0, due_ms - now_ms)));
        });
        keys.start(key_every_ms);
        QEventLoop loop;
        QTimer::singleShot(quick_run() ? 200 : 2000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    box->clear();
    DB_PATH = kept;
    state.counters["indexing_key_wait_ms"] = worst_ms;
}

} // namespace

BENCHMARK(BM_Key_wait_while_indexing_1m)->Unit(benchmark::kMillisecond)->Iterations(iterations(3));
BENCHMARK(BM_Rank_1m)->Unit(benchmark::kMillisecond)->MinTime(min_time(2.0));
BENCHMARK(BM_Rank_1m_devanagari_by_latin)->Unit(benchmark::kMillisecond)->MinTime(min_time(2.0));
BENCHMARK(BM_Rank_1m_unranked)->Unit(benchmark::kMillisecond)->MinTime(min_time(2.0));
BENCHMARK(BM_Recent_sales_5m)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
