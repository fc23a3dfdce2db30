#include "billing/billing_screen.h"

#include "billing/bill_lines_model.h"
#include "billing/billing_tr.h"
#include "billing/catalogue_names_model.h"
#include "billing/item_suggestions.h"
#include "billing/receipt_preview.h"
#include "billing/suggestions_model.h"
#include "widgets/accessibility.h"
#include "widgets/action_runner.h"
#include "widgets/buttons.h"
#include "widgets/entries.h"
#include "widgets/layout.h"
#include "widgets/row_table.h"
#include "widgets/screen_tabs.h"
#include "widgets/scroll_end.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

BillingScreen::BillingScreen(ShopFile shop, ActionRunner& actions, Announcer& announcer,
                             std::shared_ptr<const ShopSettings> settings, QWidget* parent)
    //: The billing screen's name, as a screen reader says it.
    : ScreenPanel("billing_frame", billing::Tr::tr("Billing"), parent)
    , actions_(actions)
    , announcer_(announcer)
    , shop_(std::move(shop))
    , settings_(std::move(settings))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    // Only the columns grow: both panels keep the height of the taller one's contents.
    grid->setRowStretch(1, 1);
    grid->addWidget(build_bill_side(this), 0, 0);
    grid->addWidget(build_receipt_side(this), 0, 1);
    // The screen's work starts in the item box.
    setFocusProxy(item_dropdown);
}

QWidget* BillingScreen::build_bill_side(QWidget* parent)
{
    // The total and "Print & Save" beside it stay where they are, and in view, however long a
    // refusal under the item row: its lines come out of the bill's table.
    auto* side = new_panel_of_row_height(parent);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(build_item_row(side));

    // The message line stands where the padding between the item row and the bill was.
    bill_message = new_message_line(side, "bill_message");
    take_lines_from_stretch(bill_message);
    layout->addWidget(padded(side, bill_message, {15, 0, 15, 0}));

    bill_tree = new RowTable(0, side);
    //: The table of the lines of the bill being rung up.
    name_widget(bill_tree, "bill_tree", billing::Tr::tr("Bill lines"));
    bill_model = new BillLinesModel(bill_tree);
    bill_tree->setModel(bill_model);
    keep_at_end(bill_tree);
    layout->addWidget(padded(side, bill_tree, {10, 5, 10, 10}), 1);
    return side;
}

QWidget* BillingScreen::build_item_row(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(15, 10, 15, 0);
    layout->setSpacing(10);

    build_item_box(row);
    layout->addWidget(item_dropdown, 100);

    //: The box for how many of the item go on the bill: short, the box is narrow.
    bill_qty_entry = new_entry(row, "bill_qty_entry", billing::Tr::tr("Qty"));
    bill_qty_entry->setText(QStringLiteral("1"));
    bill_qty_entry->setFixedWidth(70);
    layout->addWidget(bill_qty_entry);

    //: The button that puts the typed item on the bill.
    auto* add_button = actions_.new_button(billing::Tr::tr("Add"), row, Action::add_item_to_bill,
                                           [this] { add_item_to_bill(); });
    add_button->setObjectName(QStringLiteral("add_button"));
    add_button->setFixedWidth(80);
    keep_keyboard_on_click(add_button);
    layout->addWidget(add_button);
    layout->addStretch(1);

    // At the counter: type the item, Enter, type the quantity, Enter adds the line.
    connect(item_dropdown->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        bill_qty_entry->setFocus(Qt::OtherFocusReason);
        bill_qty_entry->selectAll();
    });
    // What was said of the line no longer holds once the line is edited.
    connect(item_dropdown->lineEdit(), &QLineEdit::textEdited, this,
            &BillingScreen::withdraw_bill_message);
    connect(bill_qty_entry, &QLineEdit::textEdited, this, &BillingScreen::withdraw_bill_message);
    // The quantity of the line just added is kept for "Add" again, never for another item: the
    // cashier's first edit of the item box after a line (a key, or a name picked from the
    // drop-down) brings the quantity back to 1, unless a quantity was typed for it first.
    connect(item_dropdown->lineEdit(), &QLineEdit::textEdited, this,
            &BillingScreen::start_next_line);
    // The box also reports the name standing in it as activated when Enter is pressed there,
    // which changes nothing.
    connect(item_dropdown, &QComboBox::textActivated, this, [this](const QString& name) {
        if (current_bill_items().empty() || current_bill_items().back().name != name)
            start_next_line();
    });
    connect(bill_qty_entry, &QLineEdit::textEdited, this, [this] { qty_of_last_line_ = false; });
    // Enter adds the line and goes back to the item box for the next; a line not added leaves
    // the cursor where the mistake is.
    connect(bill_qty_entry, &QLineEdit::returnPressed, this, [this] {
        actions_.run(Action::add_item_to_bill, [this] {
            if (add_line())
                select_item_text();
        });
    });
    return row;
}

void BillingScreen::build_item_box(QWidget* parent)
{
    item_dropdown = new QComboBox(parent);
    //: The box where the cashier types the item's name.
    name_widget(item_dropdown, "item_dropdown", billing::Tr::tr("Item"));
    item_dropdown->setEditable(true);
    keep_text_exact(item_dropdown);
    select_text_when_focused_by_program(item_dropdown);
    catalogue_names = new CatalogueNamesModel(item_dropdown);
    item_dropdown->setModel(catalogue_names);
    // The drop-down lists the whole catalogue: its rows are all one height, and the box's width
    // is never measured from a million names.
    if (auto* list = qobject_cast<QListView*>(item_dropdown->view())) {
        list->setUniformItemSizes(true);
        list->setLayoutMode(QListView::Batched);
    }
    item_dropdown->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    suggestions = new SuggestionsModel(shop_, catalogue_names, item_dropdown);
    item_suggestions = new ItemSuggestions(item_dropdown, suggestions, &announcer_);
    // 250 pixels, and down to 140 where a small screen or a large scale leaves no more room:
    // at 200% on a 1920x1080 screen the Billing screen then fits whole.
    item_dropdown->setMinimumWidth(140);
    item_dropdown->setMaximumWidth(250);
    item_dropdown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QWidget* BillingScreen::build_receipt_side(QWidget* parent)
{
    auto* side = new QWidget(parent);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    preview_box = new ReceiptPreview(side);
    //: The receipt as it will be printed, beside the bill.
    name_widget(preview_box, "preview_box", billing::Tr::tr("Receipt preview"));
    keep_at_end(preview_box);
    layout->addWidget(padded(side, preview_box, {10, 10, 10, 10}), 1);

    // Without an accessible name of its own, the label is named by its text: a screen reader
    // reads the amount, and hears of each change.
    total_label = new QLabel(QStringLiteral("Total: 0.00"), side);
    total_label->setObjectName(QStringLiteral("total_label"));
    // The currency is the user's text: it is shown, never read as markup.
    total_label->setTextFormat(Qt::PlainText);
    // A Tab stop of its own, so that a screen reader can hear the total again at any time.
    total_label->setFocusPolicy(Qt::TabFocus);
    make_bold(total_label, 24);
    total_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(padded(side, total_label, {0, 10, 0, 10}));

    //: The button that stores the bill (and will print it).
    auto* save_button = actions_.new_button(billing::Tr::tr("Print & Save"), side,
                                            Action::save_and_print, [this] { save_and_print(); });
    fill_with(save_button, "#2ECC71");
    give_shortcut(save_button, billing::Tr::tr("Print & Save"), QKeySequence::Save);
    save_button->setObjectName(QStringLiteral("print_save_button"));
    keep_keyboard_on_click(save_button);
    layout->addWidget(padded(side, save_button, {20, 5, 20, 5}));

    // No shortcut: it throws the bill away unasked, and a stray key must not do that.
    //: The button that throws the bill on screen away.
    auto* clear_button = actions_.new_button(billing::Tr::tr("Clear"), side, Action::clear_bill,
                                             [this] { clear_bill(); });
    fill_with(clear_button, "#E74C3C");
    clear_button->setObjectName(QStringLiteral("clear_button"));
    keep_keyboard_on_click(clear_button);
    layout->addWidget(padded(side, clear_button, {20, 5, 20, 5}));
    return side;
}

void BillingScreen::add_menu_item(const QString& name, double price)
{
    // The suggestions follow the drop-down's list.
    add_to_dropdown(name, price);
    // A name not found may be found now.
    withdraw_bill_message();
}

void BillingScreen::read_catalogue_after(int delay_ms)
{
    auto* read_later = new QTimer(this);
    read_later->setSingleShot(true);
    connect(read_later, &QTimer::timeout, this,
            [this] { actions_.run(Action::delayed_init, [this] { delayed_init(); }); });
    connect(suggestions, &SuggestionsModel::catalogue_wanted, this, [this, read_later] {
        const bool not_started = read_later->isActive();
        read_later->stop();
        if (not_started || catalogue_read) {
            actions_.run(Action::delayed_init, [this, not_started] {
                if (not_started)
                    delayed_init();
                wait_for_catalogue();
            });
        }
    });
    read_later->start(delay_ms);
}
