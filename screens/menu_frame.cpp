/*
 * Builds the item form with its table and carries a new item from the form through the store back
 * into the table. Setup has to run first, since saving and reloading use the widgets and the model
 * it creates. A save reads both boxes, checks the price, inserts the item, announces it, empties
 * the form and then reloads the table.
 */
#include "app/billing_app.h"
#include "screens/record_table_model.h"
#include "store/menu_store.h"
#include "text/price_input.h"
#include "widgets/accessibility.h"
#include "widgets/buttons.h"
#include "widgets/entries.h"
#include "widgets/row_table.h"
#include "widgets/screen_tabs.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

void BillingApp::setup_menu_frame()
{
    menu_frame = new_screen_panel(screen_area, "menu_frame", QStringLiteral("Items"));
    auto* layout = new QVBoxLayout(menu_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* form = new QWidget(menu_frame);
    auto* form_layout = new QHBoxLayout(form);
    form_layout->setContentsMargins(5, 10, 5, 10);
    form_layout->setSpacing(10);

    m_name = new_entry(form, "m_name", QStringLiteral("Item Name"));
    menu_frame->setFocusProxy(m_name);
    m_name->setPlaceholderText(QStringLiteral("Item Name"));
    form_layout->addWidget(m_name);

    m_price = new_entry(form, "m_price", QStringLiteral("Price"));
    m_price->setPlaceholderText(QStringLiteral("Price"));
    form_layout->addWidget(m_price);

    auto* save_button = new_action_button(QStringLiteral("Save"), form, "save_menu_item",
                                          &BillingApp::save_menu_item);
    save_button->setObjectName(QStringLiteral("menu_save_button"));
    give_shortcut(save_button, QStringLiteral("Save"), QKeySequence::Save);
    form_layout->addWidget(save_button);
    form_layout->addStretch(1);
    layout->addWidget(form);

    connect(m_name, &QLineEdit::returnPressed, this,
            [this] { m_price->setFocus(Qt::OtherFocusReason); });
    connect(m_price, &QLineEdit::returnPressed, save_button, &QPushButton::click);

    menu_tree = new RowTable(1, menu_frame);
    name_widget(menu_tree, "menu_tree", QStringLiteral("Items"));
    // The headings line up with the model's columns 0, 1 and 2: id, text and value. The table is
    // the model's parent and so deletes it; setModel takes no ownership.
    menu_model = new RecordTableModel(
        {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Price")}, menu_tree);
    menu_tree->setModel(menu_model);
    layout->addWidget(menu_tree, 1);
}

void BillingApp::refresh_menu_table()
{
    // A failing read leaves the table empty until the next reload.
    menu_model->clear();
    menu_model->replace_rows(load_menu_rows());
}

void BillingApp::save_menu_item()
{
    const QString name = m_name->text();
    const QString price_text = m_price->text();
    // An empty box ends the save without a message. A box holding only blanks is not empty and
    // goes on.
    if (name.isEmpty() || price_text.isEmpty())
        return;

    // The price is checked before the insert, so text that does not parse throws with nothing
    // stored and both boxes still filled.
    const std::optional<double> price = read_price(price_text);
    if (!price)
        throw std::invalid_argument("price \"" + price_text.toStdString() + "\" is not a number");
    insert_menu_item(name, *price);
    emit menu_item_saved(name);
    // Stored: the form empties even if the reload below fails, so that the item is not saved
    // twice.
    m_name->clear();
    m_price->clear();
    // The panel's focus proxy passes this on to m_name, ready for the next item.
    menu_frame->setFocus(Qt::OtherFocusReason);
    // Covers the reload alone: an exception from the insert has already left the method unwrapped.
    // The read error travels nested inside the new one.
    try {
        refresh_menu_table();
    } catch (const std::exception&) {
        // The failure's words say that the item was saved.
        std::throw_with_nested(
            std::runtime_error("Item saved; the list of items could not be read again"));
    }
}
