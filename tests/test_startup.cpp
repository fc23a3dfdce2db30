#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

// Ends a program a test started: SIGTERM, as the desktop ends it. On Windows the program runs
// on Qt's offscreen platform, which has no window for the system to close, and is killed.
void end(QProcess& program)
{
#ifdef Q_OS_WIN
    program.kill();
#else
    program.terminate();
#endif
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void qt_options_on_the_command_line_change_nothing();
#ifdef Q_OS_UNIX
    void data_folder_is_made_before_a_display_is_needed();
    void home_that_is_not_utf8_is_used_byte_for_byte();
#else
    void profile_folder_named_in_another_script_is_used();
#endif
};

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
    environment.insert(QString::fromLatin1(home_variable), QDir::toNativeSeparators(home.path()));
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
    end(program);
    QVERIFY(program.waitForFinished(5000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!errors.contains(QStringLiteral("no-such-platform")), qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("style")), qPrintable(errors));
}

#ifdef Q_OS_UNIX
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
#else
void TestStartup::profile_folder_named_in_another_script_is_used()
{
    // A shopkeeper whose Windows account, and so its profile folder, is named in Devanagari.
    QTemporaryDir parent;
    const QString profile = QDir::toNativeSeparators(parent.filePath(QStringLiteral("रवि कुमार")));
    QVERIFY(QDir().mkpath(profile));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("USERPROFILE"), profile);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TILLVANE_BINARY), {});
    QVERIFY(program.waitForStarted());
    const QString database = profile + QStringLiteral("\\.tillvane\\business_data.db");
    // The shop's file in that folder, its tables written.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(database).size() > 0, 10000);
    end(program);
    QVERIFY(program.waitForFinished(5000));

    // Nothing was made beside it under another name.
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("रवि कुमार")});
}
#endif

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
