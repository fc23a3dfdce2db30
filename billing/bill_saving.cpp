#include "app/billing_app.h"
#include "store/bill_store.h"
#include "widgets/confirmation.h"

#include <QDateTime>

void BillingApp::save_and_print()
{
    if (current_bill_items.empty())
        return;
    store_bill(current_bill_items, QDateTime::currentDateTime());
    // The bill stays on screen until the cashier has seen the confirmation.
    confirm(this, QStringLiteral("Bill Saved"));
    clear_bill();
}
