/*
 * Copies seeded bills into a new folder through a modal folder chooser, then checks the message,
 * the status line and the copied database. The chooser holds up the code that opened it, so a
 * timer started before the click answers it, and a MessageBoxWatcher answers the message that
 * follows. Both must stand before the button is clicked.
 */
#include "test_support.h"
#include "x_desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <SQLiteCpp/Database.h>

// The bills copied to a stick through the desktop's real folder chooser: the button clicked, the
// stick's name typed into the chooser and Enter pressed, all through the X server.
class TestCopyAway : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void bills_go_to_the_folder_chosen();
};

void TestCopyAway::bills_go_to_the_folder_chosen()
{
    // Declared first, so it is destroyed after the window that works in it.
    TempHome home;
    seed_menu({{"Tea", 10}});
    // Twenty-five bills of three lines each give the 75 rows counted in the copy.
    seed_bills(25, 3);
    auto app = start_app();
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    XDesktop desktop;
    const QString stick = home.path() + QStringLiteral("/USB stick");
    QVERIFY(QDir().mkpath(stick));
    desktop.key("4", false, true);
    QTRY_COMPARE(app->focusWidget(), named<QLineEdit>(*app, "s_name"));

    bool answered = false;
    QTimer chooser;
    connect(&chooser, &QTimer::timeout, &chooser, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Each tick does nothing until the chooser is the active window, because keys go to
        // whichever window has the keyboard.
        if (answered || !dialog || !dialog->isActiveWindow())
            return;
        // Set before the keys are sent, so that a later tick cannot type the name again.
        answered = true;
        desktop.send_at_once([&] {
            desktop.type(QStringLiteral("USB stick"));
            desktop.key("Return");
        });
    });
    chooser.start(10);
    // Told in a dialog once the copy stands, which Enter closes.
    MessageBoxWatcher told;
    answer_by_return(told, desktop);
    desktop.click(button(app.get(), QStringLiteral("Copy the bills to\u2026")));
    QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(told.shown, 1, 10000);
    QCOMPARE(told.text, QStringLiteral("The bills are copied."));
    QVERIFY2(told.details.startsWith(QStringLiteral("25 bills, up to 17-12-2026")),
             qPrintable(told.details));
    QTRY_VERIFY(!QApplication::activeModalWidget());

    const QString copy =
        stick + QStringLiteral("/business_data-%1.db")
                    .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QTRY_VERIFY_WITH_TIMEOUT(status_line_text(*app).startsWith(QStringLiteral("Copied")), 10000);
    QVERIFY2(status_line_text(*app).startsWith(QStringLiteral("Copied the bills to ") + copy +
                                               QStringLiteral(" (")),
             qPrintable(status_line_text(*app)));
    // Opened read-only, so that the check can neither create nor change the file.
    SQLite::Database copied(copy.toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(copied.execAndGet("SELECT count(*) FROM bill_items").getInt(), 75);
    // The keyboard is back in the window.
    QTRY_VERIFY(app->isActiveWindow());
}

QTEST_MAIN(TestCopyAway)
#include "test_copy_away.moc"
