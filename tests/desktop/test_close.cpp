#include "test_support.h"
#include "x_server.h"

#include <QProcess>
#include <QTest>

// The program as a user starts it, closed the way a window manager closes a window when its
// close box is clicked: the WM_DELETE_WINDOW message of the ICCCM. Every request must end the
// program, whenever after start-up it comes.

class TestClose : public QObject {
    Q_OBJECT

private slots:
    void every_close_request_ends_the_program();
};

void TestClose::every_close_request_ends_the_program()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    XServer display;
    constexpr int tries = 50;
    int still_running = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        QProcess program;
        program.setProgram(QStringLiteral(TILLVANE_BINARY));
        program.start();
        QVERIFY(program.waitForStarted());
        unsigned long window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = display.window_of(program.processId())) != 0, 20000);
        // Each try at another moment: at once, while the first preview is drawn, and later; in
        // every third, after a line typed in.
        QTest::qWait(attempt * 23 % 700);
        if (attempt % 3 == 1) {
            display.type("tea\n2\n");
            QTest::qWait(attempt * 7 % 200);
        }
        display.ask_to_close(window);
        if (!program.waitForFinished(5000)) {
            ++still_running;
            program.kill();
            program.waitForFinished();
            continue;
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
    QCOMPARE(still_running, 0);
}

QTEST_MAIN(TestClose)
#include "test_close.moc"
