#include "billing/bill_lines_model.h"
#include "billing/billing_screen.h"
#include "billing/billing_tr.h"
#include "billing/receipt_preview.h"
#include "billing/suggestions_model.h"
#include "receipt/receipt_text.h"
#include "store/bill_store.h"
#include "store/business_info.h"
#include "store/menu_store.h"
#include "text/amount_text.h"
#include "text/quantity_input.h"
#include "text/shown_text.h"
#include "widgets/action_runner.h"
#include "widgets/announcer.h"
#include "widgets/confirmation.h"
#include "widgets/failure_words.h"
#include "widgets/layout.h"
#include "widgets/row_table.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <cmath>
#include <exception>

namespace {

QString not_a_whole_number(const QString& qty_text)
{
    return billing::Tr::tr("Not added: the quantity %1 is not a whole number.")
        .arg(quoted(qty_text));
}

} // namespace

QString BillingScreen::bill_item_var() const
{
    return item_dropdown->currentText();
}

const BillLines& BillingScreen::current_bill_items() const
{
    return bill_model->lines();
}

void BillingScreen::add_item_to_bill()
{
    // Clicked or pressed, Add leaves the cursor in the item box for the next line.
    if (add_line())
        select_item_text();
}

bool BillingScreen::add_line()
{
    const QString name = bill_item_var();
    const QString qty_text = bill_qty_entry->text();
    if (name.isEmpty())
        return refuse_at(item_dropdown, billing::Tr::tr("Not added: no item name typed."));
    if (qty_text.isEmpty())
        return refuse_at(bill_qty_entry, billing::Tr::tr("Not added: no quantity typed."));
    if (!is_quantity_text(qty_text))
        return refuse_at(bill_qty_entry, not_a_whole_number(qty_text));

    std::optional<double> price;
    try {
        price = find_menu_price(shop_, name);
    } catch (const std::exception& failure) {
        show_bill_message(failure_words(Action::add_item_to_bill, failure));
        throw;
    }
    if (!price) {
        QString reason = billing::Tr::tr("Not added: no item is named %1.").arg(quoted(name));
        if (const std::optional<QString> alike = suggestions->alike(name))
            //: After "no item is named …": the stored name nearest to what was typed.
            reason += u' ' + billing::Tr::tr("Did you mean %1?").arg(quoted(*alike));
        return refuse_at(item_dropdown, reason);
    }

    const QuantityValue qty = read_quantity_value(qty_text);
    if (qty.kind == QuantityValue::Kind::not_decimal)
        return refuse_at(bill_qty_entry, not_a_whole_number(qty_text));
    if (qty.kind == QuantityValue::Kind::out_of_range) {
        return refuse_at(
            bill_qty_entry,
            billing::Tr::tr("Not added: the quantity %1 is too large.").arg(quoted(qty_text)));
    }
    // A line whose subtotal or the bill's new total would be no number is not added. The total
    // adds the new line last, as the bill will.
    const double subtotal = *price * static_cast<double>(qty.value);
    if (!std::isfinite(subtotal) || !std::isfinite(bill_total(current_bill_items()) + subtotal)) {
        return refuse_at(bill_qty_entry,
                         billing::Tr::tr("Not added: the amount would be too large."));
    }

    bill_model->append_line({name, *price, qty.value, subtotal});
    qty_of_last_line_ = true;
    bill_tree->scrollToBottom();
    update_bill_preview();
    show_bill_message({});
    // Heard without leaving the item box.
    //: Heard as a line joins the bill: the item, its quantity, the currency and the subtotal.
    announcer_.announce(billing::Tr::tr("%1, quantity %2, %3%4.")
                            .arg(isolated(with_visible_formatting(name)),
                                 QString::number(qty.value),
                                 isolated(with_visible_formatting(settings_->info.currency)),
                                 format_amount(subtotal)) +
                        u' ' + total_label_text(settings_->info, current_bill_items()));
    return true;
}

void BillingScreen::clear_bill()
{
    bill_model->clear();
    update_bill_preview();
    show_bill_message({});
    announcer_.announce(total_label_text(settings_->info, current_bill_items()));
    empty_item_row();
}

void BillingScreen::empty_item_row()
{
    item_dropdown->clearEditText();
    bill_qty_entry->setText(QStringLiteral("1"));
    qty_of_last_line_ = false;
    setFocus(Qt::OtherFocusReason);
}

void BillingScreen::start_next_line()
{
    if (!qty_of_last_line_)
        return;
    qty_of_last_line_ = false;
    bill_qty_entry->setText(QStringLiteral("1"));
    bill_qty_entry->selectAll();
}

bool BillingScreen::refuse_at(QWidget* field, const QString& reason)
{
    return actions_.refuse(bill_message, field, reason);
}

void BillingScreen::withdraw_bill_message()
{
    if (!bill_message->isVisible())
        return;
    // The spoken message is withdrawn only if it is still this one; something said since then is
    // left alone.
    if (actions_.last_said() == bill_message->text())
        actions_.say({});
    show_bill_message({});
}

void BillingScreen::show_bill_message(const QString& text)
{
    show_message(bill_message, text);
}

void BillingScreen::select_item_text()
{
    // The old name is selected so that typing replaces it, also when the box had the focus
    // already.
    setFocus(Qt::OtherFocusReason);
    item_dropdown->lineEdit()->selectAll();
}

void BillingScreen::save_and_print()
{
    if (current_bill_items().empty()) {
        refuse_at(item_dropdown, billing::Tr::tr("Not saved: the bill has no lines."));
        return;
    }
    store_bill(shop_, current_bill_items(), QDateTime::currentDateTime());
    suggestions->count_sales(current_bill_items());
    emit bill_saved();
    // The bill stays on screen until the cashier has seen the confirmation.
    //: The message box that confirms a bill was stored.
    confirm(window(), billing::Tr::tr("Bill Saved"));
    clear_bill();
}

void BillingScreen::update_bill_preview()
{
    suggestions->set_currency(settings_->info.currency);
    preview_box->show_receipt(
        receipt_text(settings_->info, current_bill_items(), QDateTime::currentDateTime()));
    total_label->setText(total_label_text(settings_->info, current_bill_items()));
}
