#include "app/billing_app.h"
#include "store/bill_store.h"

#include <QDateTime>
#include <QMessageBox>

void BillingApp::save_and_print()
{
    if (current_bill_items.empty())
        return;
    store_bill(current_bill_items, QDateTime::currentDateTime());
    // The bill stays on screen until the cashier has seen the confirmation.
    QMessageBox::information(this, QStringLiteral("Success"), QStringLiteral("Bill Saved"));
    clear_bill();
    focus_work_start(billing_frame);
}
