#include "app/billing_app.h"
#include "billing/bill_lines_model.h"
#include "billing/receipt_text.h"
#include "store/menu_store.h"
#include "text/amount_text.h"
#include "text/quantity_input.h"
#include "widgets/announcer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <cmath>
#include <stdexcept>

void BillingApp::add_item_to_bill()
{
    const QString name = bill_item_var();
    const QString qty_text = bill_qty_entry->text();
    if (name.isEmpty() || !is_quantity_text(qty_text))
        return;

    const std::optional<double> price = find_menu_price(name);
    if (!price)
        return;

    const QuantityValue qty = read_quantity_value(qty_text);
    if (qty.kind == QuantityValue::Kind::not_decimal)
        throw std::invalid_argument("quantity \"" + qty_text.toStdString() +
                                    "\" is not a whole number");
    // A line that could never be stored, or whose subtotal or the bill's new total would be no
    // number, is not added. The total adds the new line last, as the bill will.
    const double subtotal = *price * static_cast<double>(qty.value);
    if (qty.kind == QuantityValue::Kind::out_of_range || !std::isfinite(subtotal) ||
        !std::isfinite(bill_total(current_bill_items) + subtotal))
        return;

    const BillLine line{name, *price, qty.value, subtotal};
    current_bill_items.push_back(line);
    bill_model->append_line(line);
    bill_tree->scrollToBottom();
    update_bill_preview();
    // Heard without leaving the item box; a line not added says nothing.
    announcer->announce(QStringLiteral("%1, quantity %2, %3%4. %5")
                            .arg(name)
                            .arg(qty.value)
                            .arg(business_info.currency, format_amount(subtotal),
                                 total_label_text(business_info, current_bill_items)));
}

void BillingApp::clear_bill()
{
    current_bill_items = {};
    bill_model->clear();
    update_bill_preview();
    announcer->announce(total_label_text(business_info, current_bill_items));
    // The next sale starts in the item box, whose old name is selected so that typing replaces
    // it, also when the box had the focus already.
    billing_frame->setFocus(Qt::OtherFocusReason);
    item_dropdown->lineEdit()->selectAll();
}
