#include "matching/matcher_script.h"
#include "test_support.h"
#include "x_desktop.h"

#include <QAbstractItemView>
#include <QTest>

#include <SQLiteCpp/Transaction.h>

#include <cstring>
#include <limits>
#include <numeric>
#include <random>

// What a cashier pays in keys at a busy counter: a tiffin shop's catalogue full of look-alike
// names, its earlier bills, and a run of ordinary sales rung up by keys through the X server the
// quickest way the program allows. Every key is counted, and the stored bills must hold exactly
// the lines meant.
namespace {

// The catalogue, with how well each item sells against the others.
struct Item {
    const char* name;
    double price;
    double sells;
};

// clang-format off
const Item catalogue[] = {
    {"Plain Dosa", 50, 8}, {"Masala Dosa", 70, 20}, {"Onion Dosa", 65, 3},
    {"Ghee Roast Dosa", 90, 5}, {"Rava Dosa", 70, 3}, {"Rava Masala Dosa", 85, 2},
    {"Onion Rava Dosa", 80, 1}, {"Mysore Masala Dosa", 90, 4}, {"Paper Dosa", 80, 1},
    {"Paper Masala Dosa", 95, 1}, {"Set Dosa", 60, 2}, {"Neer Dosa", 60, 1},
    {"Benne Dosa", 75, 2}, {"Cheese Dosa", 90, 1}, {"Paneer Dosa", 95, 1}, {"Egg Dosa", 70, 1},
    {"Podi Dosa", 65, 1}, {"Ghee Podi Dosa", 75, 1}, {"Open Butter Masala Dosa", 100, 1},
    {"Spring Dosa", 90, 0.5}, {"Schezwan Dosa", 95, 0.5}, {"Pesarattu", 70, 1},
    {"Uttapam", 70, 2}, {"Onion Uttapam", 75, 2}, {"Tomato Uttapam", 75, 1},
    {"Mixed Uttapam", 85, 1}, {"Idli", 40, 16}, {"Ghee Idli", 50, 3}, {"Sambar Idli", 50, 4},
    {"Rava Idli", 50, 2}, {"Button Idli", 55, 1}, {"Podi Idli", 50, 1}, {"Fried Idli", 55, 1},
    {"Kanchipuram Idli", 60, 0.5}, {"Thatte Idli", 55, 1}, {"Mini Idli", 50, 1},
    {"Vada", 30, 12}, {"Medu Vada", 35, 4}, {"Dahi Vada", 45, 2}, {"Sambar Vada", 40, 3},
    {"Rasam Vada", 40, 1}, {"Masala Vada", 30, 2}, {"Onion Vada", 30, 1}, {"Poori", 50, 6},
    {"Poori Masala", 60, 3}, {"Chole Poori", 70, 2}, {"Chapati", 30, 3}, {"Parotta", 35, 4},
    {"Kothu Parotta", 90, 2}, {"Veg Parotta", 60, 1}, {"Upma", 40, 4}, {"Rava Upma", 45, 1},
    {"Semiya Upma", 45, 1}, {"Kesari", 40, 2}, {"Rava Kesari", 45, 1}, {"Pongal", 50, 5},
    {"Ven Pongal", 55, 2}, {"Sakkarai Pongal", 55, 1}, {"Bisi Bele Bath", 70, 2},
    {"Curd Rice", 50, 3}, {"Lemon Rice", 50, 2}, {"Tamarind Rice", 55, 1},
    {"Tomato Rice", 55, 1}, {"Coconut Rice", 55, 1}, {"Veg Biryani", 120, 3},
    {"Veg Pulao", 100, 1}, {"Meals", 120, 6}, {"Mini Meals", 90, 3},
    {"South Indian Thali", 150, 2}, {"North Indian Thali", 160, 1}, {"Chapati Kurma", 60, 1},
    {"Idiyappam", 50, 1}, {"Appam", 40, 2}, {"Appam Stew", 80, 1}, {"Puttu", 50, 1},
    {"Kadala Curry", 50, 1}, {"Aloo Paratha", 70, 2}, {"Gobi Paratha", 75, 1},
    {"Paneer Paratha", 85, 1}, {"Gobi Manchurian", 110, 2}, {"Paneer Butter Masala", 160, 2},
    {"Chana Masala", 110, 1}, {"Dal Fry", 100, 1}, {"Jeera Rice", 90, 1}, {"Pav Bhaji", 90, 2},
    {"Vada Pav", 30, 2}, {"Samosa", 20, 5}, {"Kachori", 25, 1}, {"Bajji", 30, 2},
    {"Mirchi Bajji", 35, 1}, {"Onion Pakoda", 40, 2}, {"Bonda", 30, 2}, {"Mysore Bonda", 35, 1},
    {"Aloo Bonda", 30, 1}, {"Bread Omelette", 50, 1}, {"Sandwich", 50, 1},
    {"Veg Sandwich", 60, 1}, {"Cheese Sandwich", 70, 1}, {"Tea", 15, 24},
    {"Masala Tea", 20, 6}, {"Lemon Tea", 20, 3}, {"Ginger Tea", 20, 4}, {"Green Tea", 25, 1},
    {"Black Tea", 15, 1}, {"Coffee", 20, 14}, {"Filter Coffee", 25, 8}, {"Black Coffee", 20, 1},
    {"Cold Coffee", 60, 2}, {"Badam Milk", 40, 2}, {"Rose Milk", 40, 1}, {"Buttermilk", 20, 3},
    {"Lassi", 40, 2}, {"Sweet Lassi", 45, 1}, {"Mango Lassi", 60, 2}, {"Lime Juice", 30, 2},
    {"Lime Soda", 35, 1}, {"Fresh Lime Soda", 40, 1}, {"Orange Juice", 50, 1},
    {"Watermelon Juice", 50, 1}, {"Mosambi Juice", 50, 1}, {"Tender Coconut", 50, 1},
    {"Horlicks", 30, 1}, {"Boost", 30, 1}, {"Gulab Jamun", 40, 3}, {"Rasgulla", 40, 1},
    {"Jangiri", 40, 1}, {"Mysore Pak", 40, 1}, {"Laddu", 30, 1}, {"Halwa", 50, 1},
    {"Carrot Halwa", 60, 1}, {"Payasam", 50, 1}, {"Ice Cream", 50, 2}, {"Kulfi", 40, 1},
};
// clang-format on

struct Line {
    QString name;
    int qty;
};
using Sale = std::vector<Line>;

// Sales as the shop makes them: two to six lines of the items that sell, mostly one of each.
class SaleMaker {
public:
    // A few items make most of the sales, as in Zipf's law: the item that sells best, twice as
    // often as the second, three times as often as the third, and so on.
    explicit SaleMaker(unsigned seed)
        : random_(seed)
    {
        std::vector<std::size_t> by_sales(std::size(catalogue));
        std::iota(by_sales.begin(), by_sales.end(), 0);
        std::stable_sort(by_sales.begin(), by_sales.end(), [](std::size_t a, std::size_t b) {
            return catalogue[a].sells > catalogue[b].sells;
        });
        std::vector<double> weights(std::size(catalogue));
        for (std::size_t rank = 0; rank < by_sales.size(); ++rank)
            weights[by_sales[rank]] = 1.0 / static_cast<double>(rank + 1);
        item_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }

    Sale next()
    {
        Sale sale;
        const int lines = std::uniform_int_distribution<int>(2, 6)(random_);
        while (static_cast<int>(sale.size()) < lines) {
            const QString name = QString::fromLatin1(catalogue[item_(random_)].name);
            // A bill names an item once.
            if (std::any_of(sale.begin(), sale.end(),
                            [&](const Line& l) { return l.name == name; }))
                continue;
            sale.push_back({name, 1 + static_cast<int>(qty_(random_))});
        }
        return sale;
    }

private:
    std::mt19937 random_;
    std::discrete_distribution<std::size_t> item_;
    std::discrete_distribution<int> qty_{70, 20, 7, 3};
};

double price_of(const QString& name)
{
    for (const Item& item : catalogue) {
        if (name == QLatin1String(item.name))
            return item.price;
    }
    qFatal("no such item");
}

// The catalogue and the bills of the weeks before, stored before the program starts. Returns
// what was sold.
std::vector<Line> open_the_shop(int earlier_bills)
{
    std::vector<Line> sold_before;
    std::vector<std::pair<QString, double>> items;
    for (const Item& item : catalogue)
        items.emplace_back(QString::fromLatin1(item.name), item.price);
    seed_menu(items);
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement bill(db, "INSERT INTO bills (date, time, total) VALUES "
                               "('2026-12-01', '12:00:00', 0)");
    SQLite::Statement line(db, "INSERT INTO bill_items (bill_id, item_name, price, qty, subtotal) "
                               "VALUES (?, ?, ?, ?, ?)");
    SaleMaker earlier(1);
    for (int number = 0; number < earlier_bills; ++number) {
        bill.exec();
        bill.reset();
        const std::int64_t bill_id = db.getLastInsertRowid();
        for (const Line& sold : earlier.next()) {
            const double price = price_of(sold.name);
            line.bind(1, bill_id);
            line.bind(2, sold.name.toStdString());
            line.bind(3, price);
            line.bind(4, sold.qty);
            line.bind(5, price * sold.qty);
            line.exec();
            line.reset();
            sold_before.push_back(sold);
        }
    }
    transaction.commit();
    return sold_before;
}

// What the cashier knows of the shop: its names and what sells, and the rules by which the
// suggestions are ordered, worked out plainly and not by the program.
class ShopKnowledge {
public:
    explicit ShopKnowledge(const std::vector<Line>& sold_before)
    {
        for (const Item& item : catalogue)
            names_.emplace_back(item.name);
        for (const Line& line : sold_before)
            sold(line);
    }

    void sold(const Line& line) { sales_.push_back({line.name.toStdString(), 1}); }

    // The quickest thing to type for `name`: its beginning, or the beginnings of some of its
    // words in order ("ma v" for "Masala Vada"), typed until the name is highlighted or one key
    // away.
    QString quickest_typing(const QString& name)
    {
        const QString lower = name.toLower();
        const QStringList words = lower.split(u' ');
        QStringList ways;
        for (qsizetype letters = 1; letters <= lower.size(); ++letters)
            ways << lower.left(letters);
        // Every choice of words, each shortened to one, two or three letters.
        for (int chosen = 1; chosen < (1 << words.size()); ++chosen) {
            QList<QStringList> typings{{}};
            for (qsizetype word = 0; word < words.size(); ++word) {
                if (!(chosen & (1 << word)))
                    continue;
                QList<QStringList> longer;
                for (const QStringList& typing : typings) {
                    for (qsizetype letters = 1;
                         letters <= std::min<qsizetype>(3, words[word].size()); ++letters)
                        longer << (QStringList(typing) << words[word].left(letters));
                }
                typings = longer;
            }
            for (const QStringList& typing : typings)
                ways << typing.join(u' ');
        }
        QString quickest;
        int fewest = std::numeric_limits<int>::max();
        for (const QString& way : ways) {
            const int keys = keys_for(way, name);
            if (keys < fewest) {
                fewest = keys;
                quickest = way;
            }
        }
        return quickest;
    }

private:
    // Letters, and a Down when the name is second.
    int keys_for(const QString& typed, const QString& name)
    {
        const std::vector<QString> ranked = reference_ranking(names_, sales_, typed);
        for (std::size_t place = 0; place < std::min<std::size_t>(2, ranked.size()); ++place) {
            if (ranked[place] == name)
                return static_cast<int>(typed.size() + place);
        }
        return std::numeric_limits<int>::max();
    }

    std::vector<std::string> names_;
    std::vector<NameSale> sales_;
};

// A cashier at the keyboard, counting keys.
class Cashier {
public:
    Cashier(XDesktop& desktop, BillingApp& app, ShopKnowledge& shop)
        : desktop_(desktop)
        , shop_(shop)
        , app_(app)
        , box_(named<QComboBox>(app, "item_dropdown"))
        , qty_(named<QLineEdit>(app, "bill_qty_entry"))
        , suggestions_(named<QAbstractItemView>(app, "item_suggestions"))
    {
    }

    int keys = 0;
    int saving_keys = 0;

    // Types the quickest form of the name a letter at a time until the name is the highlighted
    // suggestion or the one after it, takes it, and gives the quantity only when it is not the
    // one standing there.
    void ring_up(const Line& line)
    {
        QTRY_VERIFY(box_->hasFocus());
        const QString typed = shop_.quickest_typing(line.name);
        QVERIFY2(!typed.isEmpty(), qPrintable(line.name));
        for (qsizetype letters = 1; letters <= typed.size(); ++letters) {
            key_in(typed.sliced(letters - 1, 1));
            const int place = place_of(line.name);
            if (place == 1) {
                key("Down");
                QCOMPARE(suggestions_->currentIndex().row(), 1);
            }
            if (place == 0 || place == 1)
                break;
        }
        key("Return");
        QTRY_COMPARE(billing_screen(app_).bill_item_var(), line.name);
        QTRY_VERIFY(qty_->hasFocus());
        if (qty_->text() != QString::number(line.qty))
            key_in(QString::number(line.qty));
        const std::size_t lines = billing_screen(app_).current_bill_items().size();
        key("Return");
        QTRY_COMPARE(billing_screen(app_).current_bill_items().size(), lines + 1);
    }

    // Ctrl+S, and Enter on "Bill Saved" once it has the keyboard. The confirmation waits inside
    // the key press, so Enter is pressed from the event loop.
    void save()
    {
        MessageBoxWatcher confirmation;
        confirmation.respond = [this](QMessageBox* /*box*/) { key("Return"); };
        const int before = keys;
        key("s", true);
        QTRY_COMPARE(confirmation.shown, 1);
        saving_keys += keys - before;
        QTRY_VERIFY(billing_screen(app_).current_bill_items().empty());
    }

private:
    // Where `name` stands in the list the window shows: 0 when it is highlighted, 1 when it is
    // the one after the highlight, -1 otherwise.
    int place_of(const QString& name) const
    {
        const QModelIndex highlighted = suggestions_->currentIndex();
        if (!suggestions_->isVisible() || !highlighted.isValid())
            return -1;
        for (int place = 0; place < 2; ++place) {
            const QModelIndex row = highlighted.siblingAtRow(highlighted.row() + place);
            if (row.isValid() && row.data().toString() == name)
                return place;
        }
        return -1;
    }

    void key_in(const QString& text)
    {
        desktop_.type(text);
        keys += static_cast<int>(text.size());
    }

    void key(const char* name, bool control = false)
    {
        desktop_.key(name, false, control);
        ++keys;
    }

    XDesktop& desktop_;
    ShopKnowledge& shop_;
    BillingApp& app_;
    QComboBox* box_;
    QLineEdit* qty_;
    QAbstractItemView* suggestions_;
};

} // namespace

class TestCounter : public QObject {
    Q_OBJECT

private slots:
    void a_line_takes_few_keys();
};

void TestCounter::a_line_takes_few_keys()
{
    QVERIFY(std::size(catalogue) >= 100);
    constexpr int earlier_bills = 300;
    constexpr int sales = 20;
    TempHome home;
    ShopKnowledge shop(open_the_shop(earlier_bills));
    XDesktop desktop;
    auto app = start_app();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));

    Cashier cashier(desktop, *app, shop);
    SaleMaker today(2);
    std::vector<Sale> rung_up;
    int lines = 0;
    for (int sale = 0; sale < sales; ++sale) {
        rung_up.push_back(today.next());
        for (const Line& line : rung_up.back()) {
            cashier.ring_up(line);
            if (QTest::currentTestFailed())
                return;
        }
        cashier.save();
        for (const Line& line : rung_up.back())
            shop.sold(line);
        lines += static_cast<int>(rung_up.back().size());
    }

    // Exactly the lines meant, bill by bill.
    auto db = fresh_connection();
    SQLite::Statement stored(db, "SELECT bill_id, item_name, qty FROM bill_items WHERE bill_id "
                                 "> ? ORDER BY id");
    stored.bind(1, earlier_bills);
    std::vector<Sale> found(sales);
    while (stored.executeStep()) {
        const auto bill = static_cast<std::size_t>(stored.getColumn(0).getInt64() - earlier_bills);
        QVERIFY(bill >= 1 && bill <= found.size());
        found[bill - 1].push_back(
            {QString::fromUtf8(stored.getColumn(1).getText()), stored.getColumn(2).getInt()});
    }
    for (int sale = 0; sale < sales; ++sale) {
        QCOMPARE(found[sale].size(), rung_up[sale].size());
        for (std::size_t line = 0; line < found[sale].size(); ++line) {
            QCOMPARE(found[sale][line].name, rung_up[sale][line].name);
            QCOMPARE(found[sale][line].qty, rung_up[sale][line].qty);
        }
    }

    // Every key counts, saving included.
    const double per_line = static_cast<double>(cashier.keys) / lines;
    qInfo("%d keys for %d lines in %d sales: %.2f keys a line, %.2f without saving", cashier.keys,
          lines, sales, per_line, static_cast<double>(cashier.keys - cashier.saving_keys) / lines);
    QVERIFY2(per_line <= 4.8, qPrintable(QString::number(per_line)));
}

QTEST_MAIN(TestCounter)
#include "test_counter.moc"
