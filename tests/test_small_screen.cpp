#include "test_support.h"

#include <QScreen>
#include <QTest>

// Runs on a 1366x768 laptop screen (see tests/screens/laptop.json): the 1150x800 window does not
// fit, so it opens maximised within the screen's available area, and every button and entry of
// every screen lies inside it.
class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void window_and_every_control_fit_the_screen();
};

void TestSmallScreen::window_and_every_control_fit_the_screen()
{
    TempHome home;
    auto app = start_app();
    const QRect area = app->screen()->availableGeometry();
    QCOMPARE(area.size(), QSize(1366, 768));
    QTRY_VERIFY(area.contains(app->frameGeometry()));
    QVERIFY(app->isMaximized());

    const QRect window = app->rect();
    for (const char* screen : {"billing", "menu", "history", "settings"}) {
        click(named<QFrame>(*app, "sidebar_frame")
                  ->findChild<QPushButton*>(QStringLiteral("nav_") + QLatin1String(screen)));
        QApplication::processEvents();
        int checked = 0;
        for (QWidget* control : app->findChildren<QWidget*>()) {
            const bool is_control =
                qobject_cast<QPushButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                qobject_cast<QComboBox*>(control) || qobject_cast<QTableView*>(control);
            if (!is_control || !control->isVisible())
                continue;
            const QRect where(control->mapTo(app.get(), QPoint(0, 0)), control->size());
            QVERIFY2(window.contains(where),
                     qPrintable(QStringLiteral("%1 on %2 lies at %3,%4 %5x%6")
                                    .arg(control->objectName(), QLatin1String(screen))
                                    .arg(where.x())
                                    .arg(where.y())
                                    .arg(where.width())
                                    .arg(where.height())));
            QVERIFY(!control->visibleRegion().isEmpty());
            ++checked;
        }
        QVERIFY(checked >= 5); // the four screen buttons and the screen's own
    }
}

QTEST_MAIN(TestSmallScreen)
#include "test_small_screen.moc"
