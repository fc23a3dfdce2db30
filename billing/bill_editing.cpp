#include "app/billing_app.h"
#include "billing/bill_lines_model.h"
#include "billing/receipt_text.h"
#include "billing/suggestions_model.h"
#include "store/bill_store.h"
#include "store/menu_store.h"
#include "text/amount_text.h"
#include "text/quantity_input.h"
#include "text/shown_text.h"
#include "widgets/announcer.h"
#include "widgets/confirmation.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <cmath>
#include <exception>

namespace {

// What the cashier typed, quoted in a message: shown, never obeyed, and kept to itself.
QString quoted(const QString& text)
{
    return u'"' + isolated(with_visible_formatting(text)) + u'"';
}

QString not_a_whole_number(const QString& qty_text)
{
    return QStringLiteral("Not added: the quantity ") + quoted(qty_text) +
           QStringLiteral(" is not a whole number.");
}

} // namespace

void BillingApp::add_item_to_bill()
{
    const QString name = bill_item_var();
    const QString qty_text = bill_qty_entry->text();
    if (name.isEmpty())
        return refuse_line(QStringLiteral("Not added: no item name typed."), item_dropdown);
    if (qty_text.isEmpty())
        return refuse_line(QStringLiteral("Not added: no quantity typed."), bill_qty_entry);
    if (!is_quantity_text(qty_text))
        return refuse_line(not_a_whole_number(qty_text), bill_qty_entry);

    std::optional<double> price;
    try {
        price = find_menu_price(name);
    } catch (const std::exception& failure) {
        show_bill_message(QStringLiteral("Not added: ") + QString::fromUtf8(failure.what()));
        throw;
    }
    if (!price) {
        QString reason = QStringLiteral("Not added: no item is named ") + quoted(name) + u'.';
        if (const std::optional<QString> alike = suggestions->alike(name))
            reason += QStringLiteral(" Did you mean ") + quoted(*alike) + u'?';
        return refuse_line(reason, item_dropdown);
    }

    const QuantityValue qty = read_quantity_value(qty_text);
    if (qty.kind == QuantityValue::Kind::not_decimal)
        return refuse_line(not_a_whole_number(qty_text), bill_qty_entry);
    if (qty.kind == QuantityValue::Kind::out_of_range) {
        return refuse_line(QStringLiteral("Not added: the quantity ") + quoted(qty_text) +
                               QStringLiteral(" is too large."),
                           bill_qty_entry);
    }
    // A line whose subtotal or the bill's new total would be no number is not added. The total
    // adds the new line last, as the bill will.
    const double subtotal = *price * static_cast<double>(qty.value);
    if (!std::isfinite(subtotal) || !std::isfinite(bill_total(current_bill_items) + subtotal)) {
        return refuse_line(QStringLiteral("Not added: the amount would be too large."),
                           bill_qty_entry);
    }

    const BillLine line{name, *price, qty.value, subtotal};
    current_bill_items.push_back(line);
    bill_model->append_line(line);
    bill_tree->scrollToBottom();
    update_bill_preview();
    show_bill_message({});
    // Heard without leaving the item box.
    announcer->announce(isolated(with_visible_formatting(name)) + QStringLiteral(", quantity ") +
                        QString::number(qty.value) + QStringLiteral(", ") +
                        isolated(with_visible_formatting(business_info.currency)) +
                        format_amount(subtotal) + QStringLiteral(". ") +
                        total_label_text(business_info, current_bill_items));
}

void BillingApp::clear_bill()
{
    current_bill_items = {};
    bill_model->clear();
    update_bill_preview();
    show_bill_message({});
    announcer->announce(total_label_text(business_info, current_bill_items));
    select_item_text();
}

void BillingApp::refuse_line(const QString& reason, QWidget* field)
{
    show_bill_message(reason);
    refuse(reason);
    if (field == item_dropdown) {
        select_item_text();
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    if (auto* entry = qobject_cast<QLineEdit*>(field))
        entry->selectAll();
}

void BillingApp::show_bill_message(const QString& text)
{
    bill_message->setText(text);
    bill_message->setVisible(!text.isEmpty());
}

void BillingApp::select_item_text()
{
    // The old name is selected so that typing replaces it, also when the box had the focus
    // already.
    billing_frame->setFocus(Qt::OtherFocusReason);
    item_dropdown->lineEdit()->selectAll();
}

void BillingApp::save_and_print()
{
    if (current_bill_items.empty())
        return refuse_line(QStringLiteral("Not saved: the bill has no lines."), item_dropdown);
    store_bill(current_bill_items, QDateTime::currentDateTime());
    suggestions->count_sales(current_bill_items);
    make_daily_copy_if_due();
    // The bill stays on screen until the cashier has seen the confirmation.
    confirm(this, QStringLiteral("Bill Saved"));
    clear_bill();
}
