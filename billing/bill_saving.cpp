#include "app/billing_app.h"
#include "billing/suggestions_model.h"
#include "store/bill_store.h"
#include "widgets/confirmation.h"

#include <QComboBox>
#include <QDateTime>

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
