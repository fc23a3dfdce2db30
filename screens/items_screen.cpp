#include "screens/items_screen.h"

#include "screens/record_table_model.h"
#include "screens/screens_tr.h"
#include "store/business_info.h"
#include "store/menu_store.h"
#include "text/amount_text.h"
#include "text/price_input.h"
#include "text/shown_text.h"
#include "widgets/accessibility.h"
#include "widgets/action_runner.h"
#include "widgets/buttons.h"
#include "widgets/confirmation.h"
#include "widgets/entries.h"
#include "widgets/layout.h"
#include "widgets/row_table.h"
#include "widgets/screen_tabs.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>
#include <utility>

ItemsScreen::ItemsScreen(ShopFile shop, ActionRunner& actions,
                         std::shared_ptr<const ShopSettings> settings, NameAlike name_alike,
                         QWidget* parent)
    //: The screen of the catalogue of items and their prices.
    : ScreenPanel("menu_frame", screens::Tr::tr("Items"), parent)
    , actions_(actions)
    , shop_(std::move(shop))
    , settings_(std::move(settings))
    , name_alike_(std::move(name_alike))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* form = new QWidget(this);
    auto* form_layout = new QHBoxLayout(form);
    // The message line under it stands where the form's lower padding was.
    form_layout->setContentsMargins(5, 10, 5, 0);
    form_layout->setSpacing(10);

    //: The box for a new item's name.
    m_name = new_entry(form, "m_name", screens::Tr::tr("Item Name"));
    setFocusProxy(m_name);
    m_name->setPlaceholderText(screens::Tr::tr("Item Name"));
    form_layout->addWidget(m_name);

    //: The box for a new item's price.
    m_price = new_entry(form, "m_price", screens::Tr::tr("Price"));
    m_price->setPlaceholderText(screens::Tr::tr("Price"));
    form_layout->addWidget(m_price);

    //: The button that stores the new item.
    auto* save_button = actions_.new_button(screens::Tr::tr("Save"), form, Action::save_menu_item,
                                            [this] { save_menu_item(); });
    save_button->setObjectName(QStringLiteral("menu_save_button"));
    give_shortcut(save_button, screens::Tr::tr("Save"), QKeySequence::Save);
    form_layout->addWidget(save_button);
    form_layout->addStretch(1);
    layout->addWidget(form);
    menu_message = new_message_line(this, "menu_message");
    layout->addWidget(padded(this, menu_message, {10, 0, 10, 5}));

    // As Tab does, Enter selects the price there, so that the new one replaces it.
    select_text_when_focused_by_program(m_price);
    connect(m_name, &QLineEdit::returnPressed, this,
            [this] { m_price->setFocus(Qt::OtherFocusReason); });
    connect(m_price, &QLineEdit::returnPressed, save_button, &QPushButton::click);
    // What the form said no longer holds once its text is mended.
    for (QLineEdit* entry : {m_name, m_price}) {
        connect(entry, &QLineEdit::textEdited, this, &ItemsScreen::withdraw_message);
    }

    menu_tree = new RowTable(1, this);
    name_widget(menu_tree, "menu_tree", screens::Tr::tr("Items"));
    menu_model = new RecordTableModel(
        {
            //: A column of the catalogue: the item's number.
            screens::Tr::tr("ID"),
            //: A column of the catalogue: the item's name.
            screens::Tr::tr("Name"),
            //: A column of the catalogue: the item's price.
            screens::Tr::tr("Price"),
        },
        menu_tree);
    menu_tree->setModel(menu_model);
    layout->addWidget(menu_tree, 1);
}

void ItemsScreen::withdraw_message()
{
    show_message(menu_message, {});
}

void ItemsScreen::refresh_menu_table()
{
    // A failing read leaves the table empty until the next reload.
    menu_model->clear();
    RecordRows items = load_menu_rows(shop_);
    std::vector<bool> replaced = replaced_rows(items);
    menu_model->replace_rows(std::move(items), std::move(replaced));
}

namespace {

QString not_a_price(const QString& price_text)
{
    QString reason =
        screens::Tr::tr("Not saved: the price %1 is not a number.").arg(quoted(price_text));
    // The decimals are written after a point: "12,50" is 12.50.
    QString with_point = price_text;
    with_point.replace(u',', u'.');
    if (price_text.count(u',') == 1 && read_price(with_point))
        reason += u' ' + screens::Tr::tr("Write it with a point: %1.").arg(with_point.trimmed());
    return reason;
}

} // namespace

void ItemsScreen::save_menu_item()
{
    const QString name = m_name->text();
    const QString price_text = m_price->text();
    if (name.isEmpty()) {
        actions_.refuse(menu_message, m_name, screens::Tr::tr("Not saved: no item name typed."));
        return;
    }
    if (price_text.isEmpty()) {
        actions_.refuse(menu_message, m_price, screens::Tr::tr("Not saved: no price typed."));
        return;
    }
    const std::optional<double> price = read_price(price_text);
    if (!price) {
        actions_.refuse(menu_message, m_price, not_a_price(price_text));
        return;
    }
    show_message(menu_message, {});
    if (!may_store_item(name, *price))
        return;

    insert_menu_item(shop_, name, *price);
    emit menu_item_saved(name, *price);
    // Stored: the form empties even if the reload below fails, so that the item is not saved
    // twice.
    m_name->clear();
    m_price->clear();
    setFocus(Qt::OtherFocusReason);
    try {
        refresh_menu_table();
    } catch (const std::exception&) {
        // The failure's words say that the item was saved.
        std::throw_with_nested(FailureInWords::in<screens::Tr>(
            QT_TRANSLATE_NOOP("Screens", "Item saved; the list of items could not be read again")));
    }
    // The new row, the newest, is the last: in view and selected, as the sign that it is stored.
    const int stored_row = menu_model->rowCount() - 1;
    if (stored_row >= 0) {
        menu_tree->selectRow(stored_row);
        menu_tree->scrollTo(menu_model->index(stored_row, 0));
    }
}

bool ItemsScreen::may_store_item(const QString& name, double price)
{
    // A price in the shop's currency; the currency is the shop's text, shown, never obeyed.
    const QString currency = isolated(with_visible_controls(settings_->info.currency));
    const auto priced = [&currency](double amount) { return currency + format_amount(amount); };
    // The price a stored name bills at, in words.
    const auto price_of = [this, &priced](const QString& stored) {
        try {
            const std::optional<double> billed = find_menu_price(shop_, stored);
            return billed ? priced(*billed) : QString();
        } catch (const PriceNotANumber&) {
            // Any other failure (a lock, a damaged page) fails the save, as what it is.
            return screens::Tr::tr("a price that is no number");
        }
    };
    if (menu_has_name(shop_, name)) {
        const QString shown = isolated(with_visible_formatting(name));
        if (ask(window(),
                screens::Tr::tr("%1 is in the catalogue at %2. Bill %1 at %3 from now on?")
                    .arg(shown, price_of(name), priced(price)),
                //: Bills the item at the new price from now on.
                screens::Tr::tr("Yes"),
                //: Keeps the price in the catalogue.
                screens::Tr::tr("No"), Default::yes))
            return true;
        m_price->setFocus(Qt::OtherFocusReason);
        m_price->selectAll();
        return false;
    }
    if (const std::optional<QString> alike = name_alike_(name)) {
        if (ask(window(),
                screens::Tr::tr(
                    "%1 looks like %2, which is in the catalogue at %3. Save %1 as an item of its "
                    "own?")
                    .arg(quoted(name), quoted(*alike), price_of(*alike)),
                screens::Tr::tr("Save as a new item"),
                //: Answers "save as an item of its own?" with no.
                screens::Tr::tr("Don't save"), Default::no))
            return true;
        m_name->setFocus(Qt::OtherFocusReason);
        m_name->selectAll();
        return false;
    }
    return true;
}
