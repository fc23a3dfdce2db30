#include "test_support.h"

#include "app/prepare_process.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

std::unique_ptr<BillingApp> new_app()
{
    prepare_process();
    return std::make_unique<BillingApp>();
}

std::unique_ptr<BillingApp> start_app(DailyCopy copy)
{
    auto app = new_app();
    app->makes_daily_copies = copy == DailyCopy::made;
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
    if (copy == DailyCopy::made && !QTest::qWaitFor([&] { return !copied.isEmpty(); }, 10000))
        qFatal("the day's copy was not made");
    return app;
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
