// Ringing up and saving: suggesting names and adding a line against a large catalogue, redrawing
// a long preview, and storing a 100-line bill beside the same inserts through plain SQLite.

#include "bench_support.h"
#include "billing/bill_lines_model.h"
#include "store/bill_store.h"
#include "store/menu_store.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

BillLines bill_of(int lines)
{
    BillLines bill;
    for (int line = 0; line < lines; ++line) {
        const double price = 10.0 + line * 0.25;
        bill.push_back(
            {QStringLiteral("Item %1 special").arg(line), price, line % 7, price * (line % 7)});
    }
    return bill;
}

// Puts `bill` on the Billing screen as the bill being composed, without the lookups of adding
// each line.
void put_on_screen(BillingApp& app, const BillLines& bill)
{
    billing_of(app).clear_bill();
    auto* lines = app.findChild<BillLinesModel*>();
    for (const BillLine& line : bill)
        lines->append_line(line);
}

const std::int64_t catalogue_size = sized(100'000);

BillingApp& billing_screen()
{
    return *bench_program("billing", [] { fill_menu(catalogue_size); }).app;
}

// What the cashier types, one key press at a time ("Item 9999 sp"): the first key matches every
// name, the last ones a handful.
const QString typed_name = QStringLiteral("Item %1 sp").arg(catalogue_size / 10 - 1);

void press_key(QLineEdit* box, QChar key)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(key));
    QApplication::sendEvent(box, &release);
}

QAbstractItemView* suggestion_list(const BillingApp& app)
{
    return app.findChild<QAbstractItemView*>(QStringLiteral("item_suggestions"));
}

// Empties the box as the cashier would, which closes the suggestions.
void empty_item_box(QLineEdit* box)
{
    box->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    settle();
}

// One key press into the item box, its suggestions ranked and the list laid out and drawn.
// `keys` is how much of the name each round types.
void suggest_while_typing(benchmark::State& state, qsizetype keys)
{
    BillingApp& app = billing_screen();
    QLineEdit* box = item_box(app)->lineEdit();
    box->setFocus();
    qsizetype typed = keys;
    for (auto _ : state) {
        if (typed == keys) {
            state.PauseTiming();
            empty_item_box(box);
            typed = 0;
            state.ResumeTiming();
        }
        press_key(box, typed_name.at(typed++));
        settle();
    }
    if (!suggestion_list(app)->isVisible())
        state.SkipWithError("no suggestions were shown");
    empty_item_box(box);
}

void BM_Suggest_first_key(benchmark::State& state)
{
    suggest_while_typing(state, 1);
}

void BM_Suggest_typing(benchmark::State& state)
{
    suggest_while_typing(state, typed_name.size());
}

// A ten-letter name typed again and again, a key at a time: the median and the worst of the
// keys, each timed from the press until its ranked list is laid out and drawn.
void BM_Suggest_keys(benchmark::State& state)
{
    BillingApp& app = billing_screen();
    QLineEdit* box = item_box(app)->lineEdit();
    box->setFocus();
    const QString name = QStringLiteral("Item %1").arg(catalogue_size - 1);
    std::vector<double> key_ms;
    qsizetype typed = name.size();
    for (auto _ : state) {
        if (typed == name.size()) {
            state.PauseTiming();
            empty_item_box(box);
            typed = 0;
            state.ResumeTiming();
        }
        const auto pressed = std::chrono::steady_clock::now();
        press_key(box, name.at(typed++));
        settle();
        key_ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed)
                .count());
    }
    empty_item_box(box);
    std::sort(key_ms.begin(), key_ms.end());
    state.counters["suggest_key_median_ms"] = key_ms[key_ms.size() / 2];
    state.counters["suggest_key_worst_ms"] = key_ms.back();
}

// The floor: a plain case-insensitive substring scan of the same names for the same texts.
void scan_names(benchmark::State& state, qsizetype keys)
{
    billing_screen();
    const TextRows rows = load_catalogue_rows(shop_file()).names;
    QStringList names;
    for (std::size_t row = 0; row < rows.size(); ++row)
        names.append(rows.text(row));
    qsizetype typed = 0;
    for (auto _ : state) {
        typed = typed % keys + 1;
        const QString text = typed_name.left(typed);
        int matches = 0;
        for (const QString& name : names)
            matches += name.contains(text, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(matches);
    }
}

void BM_Suggest_first_key_floor(benchmark::State& state)
{
    scan_names(state, 1);
}

void BM_Suggest_typing_floor(benchmark::State& state)
{
    scan_names(state, typed_name.size());
}

void BM_Add_line_100k_catalogue(benchmark::State& state)
{
    BillingApp& app = billing_screen();
    // The last item: the lookup scans the whole catalogue. Clearing the bill empties the item row,
    // so the line is typed again each time.
    const auto type_line = [&app] {
        item_box(app)->setEditText(QStringLiteral("Item %1 special").arg(catalogue_size - 1));
        app.findChild<QLineEdit*>(QStringLiteral("bill_qty_entry"))->setText(QStringLiteral("3"));
    };
    type_line();
    for (auto _ : state) {
        billing_of(app).add_item_to_bill();
        settle();
        state.PauseTiming();
        if (billing_of(app).current_bill_items().size() != 1) {
            state.SkipWithError("no line was added");
            break;
        }
        billing_of(app).clear_bill();
        type_line();
        settle();
        state.ResumeTiming();
    }
}

void BM_Preview_1000_lines(benchmark::State& state)
{
    BillingApp& app = billing_screen();
    put_on_screen(app, bill_of(1000));
    for (auto _ : state) {
        billing_of(app).update_bill_preview();
        settle();
    }
    billing_of(app).clear_bill();
}

void BM_Save_100_lines(benchmark::State& state)
{
    billing_screen();
    const BillLines bill = bill_of(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(store_bill(shop_file(), bill, QDateTime::currentDateTime()));
}

// The same inserts through SQLite's own interface, on a connection that syncs as `synchronous`
// says: SQLite's default FULL, or EXTRA as the program's connections do.
void save_floor(benchmark::State& state, const char* synchronous)
{
    billing_screen();
    const BillLines bill = bill_of(100);
    const std::string pragma = std::string("PRAGMA synchronous = ") + synchronous;
    for (auto _ : state) {
        PlainSqlite db;
        db.exec(pragma.c_str());
        db.exec("BEGIN");
        sqlite3_stmt* head = nullptr;
        sqlite3_prepare_v2(db.handle(), "INSERT INTO bills (date, time, total) VALUES (?, ?, ?)",
                           -1, &head, nullptr);
        sqlite3_bind_text(head, 1, "2026-12-16", -1, SQLITE_STATIC);
        sqlite3_bind_text(head, 2, "12:34:56", -1, SQLITE_STATIC);
        sqlite3_bind_double(head, 3, bill_total(bill));
        sqlite3_step(head);
        sqlite3_finalize(head);
        const sqlite3_int64 bill_id = sqlite3_last_insert_rowid(db.handle());
        sqlite3_stmt* line_insert = nullptr;
        sqlite3_prepare_v2(db.handle(),
                           "INSERT INTO bill_items (bill_id, item_name, price, qty, subtotal) "
                           "VALUES (?, ?, ?, ?, ?)",
                           -1, &line_insert, nullptr);
        for (const auto& line : bill) {
            const QByteArray name = line.name.toUtf8();
            sqlite3_bind_int64(line_insert, 1, bill_id);
            sqlite3_bind_text(line_insert, 2, name.constData(), static_cast<int>(name.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_double(line_insert, 3, line.price);
            sqlite3_bind_int64(line_insert, 4, line.qty);
            sqlite3_bind_double(line_insert, 5, line.subtotal);
            sqlite3_step(line_insert);
            sqlite3_reset(line_insert);
        }
        sqlite3_finalize(line_insert);
        db.exec("COMMIT");
    }
}

void BM_Save_100_lines_floor(benchmark::State& state)
{
    save_floor(state, "FULL");
}

void BM_Save_100_lines_floor_extra(benchmark::State& state)
{
    save_floor(state, "EXTRA");
}

// The whole "Print & Save" handler, its confirmation accepted as soon as it is up. Not held to
// the floor: the dialog is the cashier's time.
void BM_Print_and_save_handler(benchmark::State& state)
{
    BillingApp& app = billing_screen();
    const BillLines bill = bill_of(100);
    for (auto _ : state) {
        state.PauseTiming();
        put_on_screen(app, bill);
        state.ResumeTiming();
        QTimer::singleShot(0, &app, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        billing_of(app).save_and_print();
        settle();
    }
}

} // namespace

BENCHMARK(BM_Suggest_first_key)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
BENCHMARK(BM_Suggest_first_key_floor)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
BENCHMARK(BM_Suggest_typing)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
BENCHMARK(BM_Suggest_typing_floor)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
BENCHMARK(BM_Suggest_keys)->Unit(benchmark::kMillisecond)->MinTime(min_time(2.0));
BENCHMARK(BM_Add_line_100k_catalogue)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
BENCHMARK(BM_Preview_1000_lines)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
BENCHMARK(BM_Save_100_lines)->Unit(benchmark::kMillisecond)->MinTime(min_time(2.0));
BENCHMARK(BM_Save_100_lines_floor)->Unit(benchmark::kMillisecond)->MinTime(min_time(2.0));
BENCHMARK(BM_Save_100_lines_floor_extra)->Unit(benchmark::kMillisecond)->MinTime(min_time(2.0));
BENCHMARK(BM_Print_and_save_handler)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
