// Makes the README's and the store's picture of Tillvane: the Billing screen at the window's own
// size, holding the worked sale of two lines, drawn by the program's own code on Qt's offscreen
// platform. Run it through scripts/screenshot.

#include "app/billing_app.h"
#include "app/prepare_process.h"
#include "billing/billing_screen.h"
#include "billing/receipt_preview.h"
#include "store/data_path.h"
#include "store/database.h"
#include "store/menu_store.h"
#include "store/schema.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void ring_up(BillingApp& window, const QString& item, const QString& quantity)
{
    window.findChild<QComboBox*>(QStringLiteral("item_dropdown"))->setEditText(item);
    window.findChild<QLineEdit*>(QStringLiteral("bill_qty_entry"))->setText(quantity);
    window.findChild<BillingScreen*>()->add_item_to_bill();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tillvane_screenshot OUTPUT.png\n");
        return 2;
    }
    QApplication application(argc, argv);

    // A shop of its own, in a home that goes away afterwards.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const ShopFile shop(get_data_path("business_data.db"));
    init_db(shop);
    insert_menu_item(shop, QStringLiteral("Masala Dosa Special"), 120.5);
    insert_menu_item(shop, QStringLiteral("Tea"), 10);

    prepare_process();
    BillingApp window(shop);
    window.show();
    while (
        window.findChild<QPlainTextEdit*>(QStringLiteral("preview_box"))->toPlainText().isEmpty())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ring_up(window, QStringLiteral("Masala Dosa Special"), QStringLiteral("1"));
    ring_up(window, QStringLiteral("Tea"), QStringLiteral("12"));
    QApplication::processEvents();

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "tillvane_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
