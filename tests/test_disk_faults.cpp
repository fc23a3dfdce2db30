#include "simulated_disk.h"
#include "store/data_path.h"
#include "test_support.h"

#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

// A disk that fails one I/O call. For every call that saving a bill, adding an item or saving the
// settings makes, in turn, that call fails: with the I/O error of its kind, and a write also
// with a full disk. Each time the action either fails through the handler guard and stores
// nothing, or it is confirmed and stored whole; once the disk is sound again, the same action
// stores everything once.
namespace {

using Call = SimulatedDisk::Call;
using Fault = SimulatedDisk::Fault;

std::vector<Fault> faults_for(Call call)
{
    if (call == Call::write)
        return {Fault::io_error, Fault::disk_full};
    return {Fault::io_error};
}

// The database as it stands now, put back before every fault, so that each fault meets the same
// file and the same sequence of I/O calls as the action on a sound disk.
class SavedDatabase {
public:
    SavedDatabase()
    {
        std::ifstream file(DB_PATH, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
    }

    void restore() const
    {
        std::filesystem::remove(DB_PATH.string() + "-journal");
        std::ofstream(DB_PATH, std::ios::binary | std::ios::trunc) << bytes_;
    }

private:
    std::string bytes_;
};

// The I/O calls that `action` makes on a sound disk.
std::vector<Call> calls_made_by(const std::function<void()>& action)
{
    SimulatedDisk& disk = SimulatedDisk::installed();
    const std::size_t first = disk.calls();
    action();
    std::vector<Call> calls;
    for (std::size_t call = first; call < disk.calls(); ++call)
        calls.push_back(disk.call(call));
    return calls;
}

// Runs `action` with the `n`-th of its I/O calls failing, the kind of call `expected`, and
// returns what it wrote to standard error.
QString with_failing_call(std::size_t n, Call expected, Fault fault,
                          const std::function<void()>& action)
{
    SimulatedDisk& disk = SimulatedDisk::installed();
    StderrCapture errors;
    disk.fail_call(n, fault);
    action();
    disk.clear_fault();
    if (!disk.fault_hit() || disk.failed_call() != expected)
        qFatal("I/O call %zu was not the one the action makes on a sound disk", n);
    return errors.text();
}

// One line on standard error, from the guard of `handler`.
bool reported_once(const QString& errors, const char* handler)
{
    return errors.count(QLatin1Char('\n')) == 1 &&
           errors.contains(QLatin1String(handler) + QLatin1String(" failed"));
}

struct Tally {
    int failed = 0;    // reported, nothing stored, stored once the disk is sound again
    int confirmed = 0; // the fault did not touch the outcome: confirmed and stored
    int stored_then_reported = 0;

    void print(const char* action, std::size_t calls) const
    {
        qInfo("%s: %zu I/O calls, %d faults: %d failed and stored nothing, %d were confirmed "
              "and stored whole, %d stored it and reported the failure that followed",
              action, calls, failed + confirmed + stored_then_reported, failed, confirmed,
              stored_then_reported);
    }
};

} // namespace

class TestDiskFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SimulatedDisk::installed(); }
    void failing_call_while_saving_a_bill();
    void failing_call_while_adding_an_item();
    void failing_call_while_saving_the_settings();
};

void TestDiskFaults::failing_call_while_saving_a_bill()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}});
    auto app = start_app(no_daily_copies);
    const auto ring_up_forty_lines = [&] {
        type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Masala Dosa Special"));
        for (int line = 0; line < 40; ++line) {
            type_into(named<QLineEdit>(*app, "bill_qty_entry"), QString::number(line % 9 + 1));
            click(app.get(), QStringLiteral("Add"));
        }
    };
    const auto print_and_save = [&] {
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Print & Save"));
        return dialog.shown == 1;
    };
    // The one bill stored, whole: forty lines whose subtotals add up to its total.
    const auto one_whole_bill_stored = [&] {
        if (count_rows("bills") != 1)
            return false;
        auto db = fresh_connection();
        SQLite::Statement lines(db, "SELECT COUNT(*), SUM(subtotal), total FROM bill_items "
                                    "JOIN bills USING (bill_id)");
        lines.executeStep();
        return lines.getColumn(0).getInt() == 40 &&
               lines.getColumn(1).getDouble() == lines.getColumn(2).getDouble() &&
               lines.getColumn(2).getDouble() == 120.5 * 190;
    };

    const SavedDatabase no_bills;
    ring_up_forty_lines();
    const auto calls = calls_made_by([&] { QVERIFY(print_and_save()); });
    QVERIFY(one_whole_bill_stored());

    Tally tally;
    for (std::size_t n = 1; n <= calls.size(); ++n) {
        for (const Fault fault : faults_for(calls[n - 1])) {
            no_bills.restore();
            ring_up_forty_lines();
            const QString preview = named<ReceiptPreview>(*app, "preview_box")->toPlainText();
            bool confirmed = false;
            const QString errors =
                with_failing_call(n, calls[n - 1], fault, [&] { confirmed = print_and_save(); });
            if (confirmed) {
                ++tally.confirmed;
                QVERIFY(errors.isEmpty());
                QVERIFY(one_whole_bill_stored());
                QCOMPARE(model_of(*app, "bill_tree")->rowCount(), 0);
                continue;
            }
            ++tally.failed;
            QVERIFY2(reported_once(errors, "save_and_print"), qPrintable(errors));
            QCOMPARE(count_rows("bills"), 0);
            QCOMPARE(count_rows("bill_items"), 0);
            QCOMPARE(billing_screen(*app).current_bill_items().size(), 40u);
            QCOMPARE(model_of(*app, "bill_tree")->rowCount(), 40);
            QCOMPARE(named<ReceiptPreview>(*app, "preview_box")->toPlainText(), preview);

            QVERIFY(print_and_save());
            QVERIFY(one_whole_bill_stored());
        }
    }
    tally.print("saving a 40-line bill", calls.size());
}

void TestDiskFaults::failing_call_while_adding_an_item()
{
    TempHome home;
    auto app = start_app(no_daily_copies);
    click(app.get(), QStringLiteral("Items"));
    const auto fill_form = [&] {
        type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Samosa"));
        type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("15.5"));
    };

    const SavedDatabase no_items;
    fill_form();
    const auto calls = calls_made_by([&] { click(app.get(), QStringLiteral("Save")); });
    QCOMPARE(count_rows("menu"), 1);

    Tally tally;
    for (std::size_t n = 1; n <= calls.size(); ++n) {
        for (const Fault fault : faults_for(calls[n - 1])) {
            no_items.restore();
            fill_form();
            const QString errors = with_failing_call(
                n, calls[n - 1], fault, [&] { click(app.get(), QStringLiteral("Save")); });
            if (count_rows("menu") == 1) {
                // Stored: the form is emptied, so that the item is not saved twice. A failing
                // reload afterwards is reported and leaves the table to the next showing.
                QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), QString());
                QCOMPARE(named<QLineEdit>(*app, "m_price")->text(), QString());
                if (errors.isEmpty()) {
                    ++tally.confirmed;
                } else {
                    ++tally.stored_then_reported;
                    QVERIFY2(reported_once(errors, "save_menu_item"), qPrintable(errors));
                }
                click(app.get(), QStringLiteral("Items"));
                QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);
                continue;
            }
            ++tally.failed;
            QVERIFY2(reported_once(errors, "save_menu_item"), qPrintable(errors));
            QCOMPARE(count_rows("menu"), 0);
            QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), QStringLiteral("Samosa"));
            QCOMPARE(named<QLineEdit>(*app, "m_price")->text(), QStringLiteral("15.5"));

            click(app.get(), QStringLiteral("Save"));
            QCOMPARE(count_rows("menu"), 1);
            QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);
            QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), QString());
        }
    }
    tally.print("adding an item", calls.size());
}

void TestDiskFaults::failing_call_while_saving_the_settings()
{
    TempHome home;
    auto app = start_app(no_daily_copies);
    click(app.get(), QStringLiteral("Settings"));
    int saves = 0;
    const auto fill_form = [&] {
        type_into(named<QLineEdit>(*app, "s_name"), QStringLiteral("Corner Shop %1").arg(++saves));
        type_into(named<QLineEdit>(*app, "s_phone"), QStringLiteral("+91 98450 12345"));
    };
    const auto stored_name = [] {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        return QString::fromUtf8(db.execAndGet("SELECT name FROM settings WHERE id = 1").getText());
    };
    const auto shown_name = [&] {
        return named<ReceiptPreview>(*app, "preview_box")->toPlainText().section('\n', 0, 0);
    };
    const auto save = [&] {
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Save Settings"));
        return dialog.shown == 1;
    };

    const SavedDatabase default_settings;
    fill_form();
    const auto calls = calls_made_by([&] { QVERIFY(save()); });

    Tally tally;
    for (std::size_t n = 1; n <= calls.size(); ++n) {
        for (const Fault fault : faults_for(calls[n - 1])) {
            default_settings.restore();
            const QStringList shown_before = shown_heading(*app);
            const QString preview = named<ReceiptPreview>(*app, "preview_box")->toPlainText();
            fill_form();
            const QString name = named<QLineEdit>(*app, "s_name")->text();
            const QString upper_name = QStringLiteral("CORNER SHOP %1").arg(saves);
            bool confirmed = false;
            const QString errors =
                with_failing_call(n, calls[n - 1], fault, [&] { confirmed = save(); });
            if (confirmed) {
                // What the preview shows is what is stored.
                ++tally.confirmed;
                QVERIFY(errors.isEmpty());
                QCOMPARE(stored_name(), name);
                QCOMPARE(shown_heading(*app).first(), upper_name);
                QCOMPARE(shown_name(), upper_name);
                continue;
            }
            ++tally.failed;
            QVERIFY2(reported_once(errors, "update_settings"), qPrintable(errors));
            QCOMPARE(stored_name(), QStringLiteral("My Business"));
            QCOMPARE(shown_heading(*app), shown_before);
            QCOMPARE(named<ReceiptPreview>(*app, "preview_box")->toPlainText(), preview);

            QVERIFY(save());
            QCOMPARE(stored_name(), name);
            QCOMPARE(shown_name(), upper_name);
        }
    }
    QCOMPARE(count_rows("settings"), 1);
    tally.print("saving the settings", calls.size());
}

QTEST_MAIN(TestDiskFaults)
#include "test_disk_faults.moc"
