#include "test_support.h"

#include "app/prepare_process.h"
#include "receipt/receipt_text.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

std::unique_ptr<BillingApp> new_app(BillingAppOptions options)
{
    prepare_process();
    return std::make_unique<BillingApp>(shop_file(), std::move(options));
}

std::unique_ptr<BillingApp> start_app(BillingAppOptions options)
{
    const bool copies = options.makes_daily_copies;
    auto app = new_app(std::move(options));
    QSignalSpy copied(app.get(), &BillingApp::day_copied);
    app->show();
    if (!QTest::qWaitFor(
            [&] { return !named<ReceiptPreview>(*app, "preview_box")->toPlainText().isEmpty(); },
            5000))
        qFatal("the first receipt preview was not drawn");
    // The day's copy is made on a thread of its own as the window starts; the test begins once
    // it is there, as a cashier's first sale comes a while after the program is up.
    // Waited for by polling: a window closed earlier in the process ended the event loop, and
    // Qt 6.4 then returns from every new QEventLoop at once (QSignalSpy::wait among them).
    if (copies && !QTest::qWaitFor([&] { return !copied.isEmpty(); }, 10000))
        qFatal("the day's copy was not made");
    return app;
}

namespace {

template <typename Screen> Screen& screen_in(const QWidget& window)
{
    auto* screen = window.findChild<Screen*>();
    if (!screen)
        qFatal("the window has no such screen");
    return *screen;
}

} // namespace

BillingScreen& billing_screen(const QWidget& window)
{
    return screen_in<BillingScreen>(window);
}

ItemsScreen& items_screen(const QWidget& window)
{
    return screen_in<ItemsScreen>(window);
}

HistoryScreen& history_screen(const QWidget& window)
{
    return screen_in<HistoryScreen>(window);
}

SettingsScreen& settings_screen(const QWidget& window)
{
    return screen_in<SettingsScreen>(window);
}

namespace {

QStringList heading_of(const QString& receipt)
{
    const QStringList lines = receipt.trimmed().split(QLatin1Char('\n'));
    // The total line with its currency, its amount left out.
    QString total = lines.last();
    total.remove(QRegularExpression(QStringLiteral("[0-9.,]+$")));
    return lines.mid(0, 3) << total;
}

} // namespace

QStringList shown_heading(const BillingApp& app)
{
    return heading_of(named<ReceiptPreview>(app, "preview_box")->toPlainText());
}

QStringList receipt_heading(const BusinessInfo& business)
{
    return heading_of(receipt_text(business, {}, QDateTime::currentDateTime()));
}

QString status_line_text(const BillingApp& app)
{
    auto* line = app.findChild<QLabel*>(QStringLiteral("status_line"));
    if (!line)
        qFatal("the window has no status line");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    const QString heard = accessible ? accessible->text(QAccessible::Name) : QString();
    if (!line->isVisible() || heard != line->text())
        return QStringLiteral("shown: %1, heard: %2")
            .arg(line->isVisible() ? line->text() : "-", heard);
    return line->text();
}

void ring_up(BillingApp& app, const QString& name, const QString& qty)
{
    type_into(named<QComboBox>(app, "item_dropdown"), name);
    type_into(named<QLineEdit>(app, "bill_qty_entry"), qty);
    // Found by its object name, which is the same in every language.
    click(named<QPushButton>(app, "add_button"));
}
