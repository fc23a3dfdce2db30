/*
 * Starts the built program as a child process with a temporary home folder, puts a file in the way
 * of its data, and checks how the start ends. Each test prepares the home, passes it to
 * run_program and checks the Run that comes back: the dialog's title, the exit code and what was
 * written to standard error. The tests then look at the home again, because a failed start must
 * leave the obstacle as it was.
 */
#include "test_support.h"
#include "x_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program started from the menu where it cannot open its file: it says so in a dialog,
// which the test answers from outside as a user would (Return on the X server), and then ends
// with a non-zero status and one line on standard error.
namespace {

// The defaults stand for a run that went wrong: exit_code stays -1 if no dialog came or the
// program had to be killed, so a check for a code above 0 fails then too.
struct Run {
    int exit_code = -1;
    QString error_output;
    QString dialog_title;
};

Run run_program(const QString& home)
{
    XServer display;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in the child's environment only; the test's own HOME stays as it is.
    environment.insert(QStringLiteral("HOME"), home);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TILLVANE_BINARY), {});
    Run run;
    unsigned long dialog = 0;
    // window_of gives 0 until the program has a window, and the last value is kept in dialog. The
    // second wait matters because a Return typed before the dialog has the keyboard would not
    // reach it.
    if (!QTest::qWaitFor([&] { return (dialog = display.window_of(program.processId())) != 0; },
                         20000) ||
        !QTest::qWaitFor([&] { return display.has_keyboard(dialog); }, 10000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    // Read before Return is sent, since the dialog closes on it.
    run.dialog_title = display.title_of(dialog);
    display.type("\n");
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    // exitCode() means something only after a normal exit, so a crash is reported as -1.
    run.exit_code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.error_output = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace

class TestStartupFailure : public QObject {
    Q_OBJECT

private slots:
    void unusable_database_ends_startup_data();
    void unusable_database_ends_startup();
    void startup_failure_line_escapes_control_characters();
};

void TestStartupFailure::unusable_database_ends_startup_data()
{
    QTest::addColumn<QString>("relative_path"); // the file put in the way, inside the home
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");

    QByteArray text("Shopping list: tea, sugar, milk\n");
    QByteArray garbage(8192, '\x5a');
    // The 16-byte signature of an SQLite file, 15 characters and a null byte, then 4080 bytes of
    // filler: 4096 in all.
    QByteArray damaged("SQLite format 3");
    damaged.append('\0').append(QByteArray(4080, '\x7f'));

    QTest::newRow("file at the data folder's path")
        << QStringLiteral(".tillvane") << text << QStringLiteral("unable to open database file");
    QTest::newRow("text file at the database path")
        << QStringLiteral(".tillvane/business_data.db") << text
        << QStringLiteral("file is not a database");
    QTest::newRow("garbage at the database path")
        << QStringLiteral(".tillvane/business_data.db") << garbage
        << QStringLiteral("file is not a database");
    QTest::newRow("damaged database header")
        << QStringLiteral(".tillvane/business_data.db") << damaged << QString();
}

void TestStartupFailure::unusable_database_ends_startup()
{
    QFETCH(QString, relative_path);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);

    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".tillvane")));
    const QString in_the_way = home.filePath(relative_path);
    // The folder made above serves the rows that write inside it; the row that needs a file at
    // that very path has to remove it first.
    if (relative_path == QLatin1String(".tillvane"))
        QVERIFY(QDir(in_the_way).removeRecursively());
    write_file(in_the_way, contents);

    const Run run = run_program(home.path());

    QCOMPARE(run.dialog_title, QStringLiteral("Tillvane"));
    QVERIFY(run.exit_code > 0);
    // Only lines containing the program's prefix count, so other libraries' messages on standard
    // error do not upset the check for a single line.
    const QStringList lines = run.error_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .filter(QStringLiteral("tillvane:"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(home.filePath(QStringLiteral(".tillvane/business_data.db"))),
             qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
    // The file may be the user's own, so it must survive byte for byte.
    QCOMPARE(file_bytes(in_the_way), contents);
    QVERIFY(
        !QFileInfo::exists(home.filePath(QStringLiteral(".tillvane/business_data.db-journal"))));
}

void TestStartupFailure::startup_failure_line_escapes_control_characters()
{
    // A home folder whose name would clear the terminal and ring its bell, and a file where the
    // data folder should be.
    QTemporaryDir parent;
    const QString home = parent.filePath(QStringLiteral("shop\x1b[2J\x07"));
    QVERIFY(QDir().mkpath(home));
    write_file(home + QStringLiteral("/.tillvane"), "not a folder");

    const Run run = run_program(home);

    QVERIFY(run.exit_code > 0);
    QVERIFY2(!run.error_output.contains(QChar(0x1b)) && !run.error_output.contains(QChar(0x07)),
             qPrintable(run.error_output));
    // The doubled backslashes look for the escapes as visible text: a backslash, then x1b or x07.
    QVERIFY2(run.error_output.contains(QStringLiteral("shop\\x1b[2J\\x07/.tillvane")),
             qPrintable(run.error_output));
}

QTEST_MAIN(TestStartupFailure)
#include "test_startup_failure.moc"
