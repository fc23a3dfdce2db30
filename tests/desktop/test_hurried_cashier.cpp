#include "billing/billing_screen.h"
#include "store/business_info.h"
#include "test_support.h"
#include "x_desktop.h"

#include <QApplication>
#include <QTest>

#include <SQLiteCpp/Statement.h>

// A cashier in a hurry at the Billing screen, by real keys and clicks through the X server: a
// name and Enter, Enter for one of it; a quantity typed only when it is more than one, never a
// look at the quantity box; the confirmation closed by Enter or by the mouse, and a click into the
// item box after it; a wrong bill cleared and rung up again. Every stored line must be the one
// meant.
namespace {

struct Line {
    QString name;
    int qty;
};
using Sale = std::vector<Line>;

// How the cashier ends a bill.
enum class Ending { saved_closed_by_enter, saved_closed_by_mouse, cleared };

class Cashier {
public:
    Cashier(XDesktop& desktop, BillingScreen& screen)
        : desktop_(desktop)
        , screen_(screen)
        , box_(named<QComboBox>(screen, "item_dropdown"))
        , qty_(named<QLineEdit>(screen, "bill_qty_entry"))
    {
    }

    void ring_up(const Line& line)
    {
        QTRY_VERIFY(box_->hasFocus());
        const std::size_t lines = screen_.current_bill_items().size();
        desktop_.type(line.name);
        desktop_.key("Return");
        QTRY_VERIFY(qty_->hasFocus());
        if (line.qty != 1)
            desktop_.type(QString::number(line.qty));
        desktop_.key("Return");
        QTRY_COMPARE(screen_.current_bill_items().size(), lines + 1);
    }

    // "Add" clicked again, for one more line like the last.
    void add_again()
    {
        const std::size_t lines = screen_.current_bill_items().size();
        desktop_.click(named<QPushButton>(screen_, "add_button"));
        QTRY_COMPARE(screen_.current_bill_items().size(), lines + 1);
    }

    void end(Ending ending)
    {
        if (ending == Ending::cleared) {
            desktop_.click(named<QPushButton>(screen_, "clear_button"));
            QTRY_VERIFY(screen_.current_bill_items().empty());
            return;
        }
        MessageBoxWatcher confirmation;
        if (ending == Ending::saved_closed_by_enter)
            answer_by_return(confirmation, desktop_);
        else
            confirmation.respond = [this](QMessageBox* box) {
                desktop_.click(box->button(QMessageBox::Ok));
            };
        desktop_.key("s", false, true);
        QTRY_COMPARE(confirmation.shown, 1);
        QTRY_VERIFY(screen_.current_bill_items().empty());
        // After the mouse, the cashier clicks into the item box before typing on.
        if (ending == Ending::saved_closed_by_mouse) {
            QTRY_VERIFY(!QApplication::activeModalWidget());
            desktop_.click(box_);
        }
    }

private:
    XDesktop& desktop_;
    BillingScreen& screen_;
    QComboBox* box_;
    QLineEdit* qty_;
};

std::vector<Sale> stored_sales()
{
    auto db = fresh_connection();
    SQLite::Statement lines(db, "SELECT bill_id, item_name, qty FROM bill_items ORDER BY id");
    std::vector<Sale> sales;
    long long bill = 0;
    while (lines.executeStep()) {
        if (lines.getColumn(0).getInt64() != bill) {
            bill = lines.getColumn(0).getInt64();
            sales.emplace_back();
        }
        sales.back().push_back(
            {QString::fromUtf8(lines.getColumn(1).getText()), lines.getColumn(2).getInt()});
    }
    return sales;
}

} // namespace

class TestHurriedCashier : public QObject {
    Q_OBJECT

private slots:
    void every_line_bills_what_was_typed_for_it();
};

void TestHurriedCashier::every_line_bills_what_was_typed_for_it()
{
    ScreenHost around;
    seed_menu({{"Good Day", 10},
               {"Britannia Bread White", 45},
               {"Nescafe Classic 50g", 175},
               {"Rin Bar", 12},
               {"Tata Salt", 28},
               {"Parle G", 5},
               {"Anda", 7},
               {"Atta", 52},
               {"Amul Butter 100g", 58},
               {"Toor Dal", 160}});
    const auto business = settings_as_stored();
    XDesktop desktop;
    around.window.resize(1100, 700);
    auto* screen = around.show(
        new BillingScreen(shop_file(), around.actions, around.announcer, business, &around.window));
    screen->refresh_dropdown();
    screen->update_bill_preview();
    // As the program's window does, the host asks for the keyboard: without a window manager
    // nothing else gives it.
    around.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&around.window));
    screen->setFocus();
    Cashier cashier(desktop, *screen);

    struct Bill {
        Sale rung_up;
        Ending ending;
    };
    const std::vector<Bill> day{
        {{{"Good Day", 3}, {"Britannia Bread White", 1}}, Ending::saved_closed_by_enter},
        {{{"Nescafe Classic 50g", 1}, {"Rin Bar", 5}, {"Good Day", 1}},
         Ending::saved_closed_by_mouse},
        {{{"Atta", 1}, {"Anda", 2}}, Ending::saved_closed_by_mouse},
        {{{"Tata Salt", 2}, {"Parle G", 4}}, Ending::cleared},
        {{{"Parle G", 2}, {"Tata Salt", 1}, {"Anda", 1}}, Ending::saved_closed_by_enter},
        {{{"Amul Butter 100g", 1}, {"Toor Dal", 1}}, Ending::saved_closed_by_enter},
    };
    std::vector<Sale> meant;
    for (const Bill& bill : day) {
        for (const Line& line : bill.rung_up) {
            cashier.ring_up(line);
            if (QTest::currentTestFailed())
                return;
        }
        cashier.end(bill.ending);
        if (bill.ending != Ending::cleared)
            meant.push_back(bill.rung_up);
    }
    // "Add" again bills the same line again; the next name typed is one of it.
    cashier.ring_up({QStringLiteral("Anda"), 6});
    cashier.add_again();
    cashier.ring_up({QStringLiteral("Atta"), 1});
    cashier.end(Ending::saved_closed_by_enter);
    meant.push_back({{"Anda", 6}, {"Anda", 6}, {"Atta", 1}});

    const std::vector<Sale> stored = stored_sales();
    QCOMPARE(stored.size(), meant.size());
    for (std::size_t bill = 0; bill < meant.size(); ++bill) {
        QCOMPARE(stored[bill].size(), meant[bill].size());
        for (std::size_t line = 0; line < meant[bill].size(); ++line) {
            QCOMPARE(stored[bill][line].name, meant[bill][line].name);
            QCOMPARE(stored[bill][line].qty, meant[bill][line].qty);
        }
    }
}

QTEST_MAIN(TestHurriedCashier)
#include "test_hurried_cashier.moc"
