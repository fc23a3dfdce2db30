#include "test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

struct Run {
    int exit_code = -1;
    QString error_output;
};

// Starts the real program in `home` and waits for it to give up.
Run run_program(const QString& home)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program runs on this test's Qt platform, which it inherits.
    environment.insert(QStringLiteral("HOME"), home);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TILLVANE_BINARY), {});
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void unusable_database_ends_startup_data();
    void unusable_database_ends_startup();
    void qt_options_on_the_command_line_change_nothing();
    void data_folder_is_made_before_a_display_is_needed();
    void startup_failure_line_escapes_control_characters();
    void home_that_is_not_utf8_is_used_byte_for_byte();
};

void TestStartup::unusable_database_ends_startup_data()
{
    QTest::addColumn<QString>("relative_path"); // the file put in the way, inside the home
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");

    QByteArray text("Shopping list: tea, sugar, milk\n");
    QByteArray garbage(8192, '\x5a');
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

void TestStartup::unusable_database_ends_startup()
{
    QFETCH(QString, relative_path);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);

    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".tillvane")));
    const QString in_the_way = home.filePath(relative_path);
    if (relative_path == QLatin1String(".tillvane"))
        QVERIFY(QDir(in_the_way).removeRecursively());
    write_file(in_the_way, contents);

    const Run run = run_program(home.path());

    QVERIFY(run.exit_code > 0);
    const QStringList lines = run.error_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .filter(QStringLiteral("tillvane:"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(home.filePath(QStringLiteral(".tillvane/business_data.db"))),
             qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
    QCOMPARE(file_bytes(in_the_way), contents);
    QVERIFY(
        !QFileInfo::exists(home.filePath(QStringLiteral(".tillvane/business_data.db-journal"))));
}

void TestStartup::qt_options_on_the_command_line_change_nothing()
{
    // Were Qt to read its options, -platform would end the program at once for want of the
    // plugin, and -stylesheet would read the file. The program starts as always instead.
    QTemporaryDir home;
    const QString style_sheet = home.filePath(QStringLiteral("style.qss"));
    write_file(style_sheet, "* { background: red; }");
    QFile::setPermissions(style_sheet, QFileDevice::WriteOwner); // unreadable but by root

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TILLVANE_BINARY),
                  {QStringLiteral("-platform"), QStringLiteral("no-such-platform"),
                   QStringLiteral("-stylesheet"), style_sheet, QStringLiteral("-reverse"),
                   QStringLiteral("-qwindowtitle"), QStringLiteral("Other")});
    QVERIFY(program.waitForStarted());
    const QString database = home.filePath(QStringLiteral(".tillvane/business_data.db"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(database), 10000);
    // Qt reads its options, and would have failed on them, while the application object is made,
    // before the window that creates the database: the program is past them and still running.
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!errors.contains(QStringLiteral("no-such-platform")), qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("style")), qPrintable(errors));
}

void TestStartup::data_folder_is_made_before_a_display_is_needed()
{
    // With no display to show a window on, Qt ends the program; the data folder is there by
    // then, as the first step of start-up.
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TILLVANE_BINARY), {});
    QVERIFY(program.waitForFinished(10000));
    QVERIFY(program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0);
    QVERIFY(QFileInfo(home.filePath(QStringLiteral(".tillvane"))).isDir());
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral(".tillvane/business_data.db"))));
}

void TestStartup::startup_failure_line_escapes_control_characters()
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
    QVERIFY2(run.error_output.contains(QStringLiteral("shop\\x1b[2J\\x07/.tillvane")),
             qPrintable(run.error_output));
}

void TestStartup::home_that_is_not_utf8_is_used_byte_for_byte()
{
    QTemporaryDir parent;
    // Latin-1 "café": the folder's name is no UTF-8.
    const std::filesystem::path home = parent.path().toStdString() + "/caf\xe9";
    std::filesystem::create_directory(home);

    QProcess program;
    {
        // The program inherits this process's HOME, which can hold any bytes.
        const EnvironmentGuard saved_home("HOME");
        qputenv("HOME", QByteArray::fromStdString(home.native()));
        program.start(QStringLiteral(TILLVANE_BINARY), {});
    }
    QVERIFY(program.waitForStarted());
    const std::filesystem::path database = home / ".tillvane" / "business_data.db";
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(database), 10000);
    program.terminate();
    QVERIFY(program.waitForFinished(5000));

    // Nothing was made beside it under another name.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(parent.path().toStdString())) {
        QCOMPARE(QByteArray::fromStdString(entry.path().filename().native()),
                 QByteArray("caf\xe9"));
        ++entries;
    }
    QCOMPARE(entries, 1);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
