/*
 * Runs the storage code against a real SQLite file and checks what ends up on disk. Apart from the
 * test of how the home folder is found, every test begins with a TempHome, since DB_PATH and
 * shop_file() are expected to lie under it, and then usually lets init_db set up the file. The
 * results are read back through a separate connection, through get_business_settings or from the
 * file system. A second init_db on the same file plays the part of the program's next start. The
 * folder tests differ by platform: Unix checks modes and HOME, Windows checks the hidden
 * attribute.
 */
#include "store/business_info.h"
#include "store/data_path.h"
#include "store/database.h"
#include "store/path_text.h"
#include "store/schema.h"
#include "store_support.h"

#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

class TestStorage : public QObject {
    Q_OBJECT

private slots:
    // The folder is looked at before init_db runs, so it has to exist by then already; the tables
    // and the settings row are looked at only afterwards.
    void first_start_creates_folder_tables_and_default_settings();
    void second_start_keeps_data_and_adds_no_settings_row();
    void settings_without_row_one_are_left_alone();
    void stored_texts_come_back_as_they_are();
    void file_at_folder_path_fails_when_opened();
#ifdef Q_OS_UNIX
    void existing_folder_keeps_its_mode();
    // Qt Test calls a slot ending in _data to fill the table for the slot of the same name without
    // the ending, so the two names must change together.
    void home_comes_from_home_or_the_account_database_data();
    void home_comes_from_home_or_the_account_database();
#endif
#ifdef Q_OS_WIN
    void the_data_folder_is_hidden_as_a_dot_folder_is_on_linux();
#endif
};

void TestStorage::first_start_creates_folder_tables_and_default_settings()
{
    TempHome home;
    QCOMPARE(path_text(DB_PATH),
             QDir::toNativeSeparators(home.path() + QStringLiteral("/.tillvane/business_data.db")));
    QVERIFY(QFileInfo(home.path() + QStringLiteral("/.tillvane")).isDir());
#ifdef Q_OS_UNIX
    // Closed to every other account, where the system keeps modes.
    QCOMPARE(std::filesystem::status(DB_PATH.parent_path()).permissions(),
             std::filesystem::perms::owner_all);
#endif

    init_db(shop_file());

    // A connection opened after init_db sees only what was committed to the file.
    auto db = fresh_connection();
    // No WHERE here: a second row, whatever its id, would be found by the last executeStep below.
    SQLite::Statement row(db, "SELECT id, name, phone, gst, currency FROM settings");
    QVERIFY(row.executeStep());
    QCOMPARE(row.getColumn(0).getInt64(), 1);
    QCOMPARE(QString::fromUtf8(row.getColumn(1).getText()), QStringLiteral("My Business"));
    QCOMPARE(QString::fromUtf8(row.getColumn(2).getText()), QString());
    QCOMPARE(QString::fromUtf8(row.getColumn(3).getText()), QString());
    QCOMPARE(QString::fromUtf8(row.getColumn(4).getText()), QStringLiteral("\u20B9"));
    QVERIFY(!row.executeStep());
    for (const char* table : {"menu", "bills", "bill_items"})
        QCOMPARE(count_rows(table), 0);

    // Column for column, with no index of our own.
    const auto columns = [&](const char* table) {
        SQLite::Statement info(db, std::string("PRAGMA table_info(") + table + ")");
        QStringList described;
        while (info.executeStep())
            described << QStringLiteral("%1 %2 pk%3")
                             .arg(info.getColumn(1).getText(), info.getColumn(2).getText(),
                                  info.getColumn(5).getText());
        return described.join(QStringLiteral(", "));
    };
    QCOMPARE(columns("settings"), QStringLiteral("id INTEGER pk1, name TEXT pk0, phone TEXT pk0, "
                                                 "gst TEXT pk0, currency TEXT pk0"));
    QCOMPARE(columns("menu"), QStringLiteral("id INTEGER pk1, item_name TEXT pk0, price REAL pk0"));
    QCOMPARE(columns("bills"), QStringLiteral("bill_id INTEGER pk1, date TEXT pk0, time TEXT pk0, "
                                              "total REAL pk0"));
    QCOMPARE(columns("bill_items"),
             QStringLiteral("id INTEGER pk1, bill_id INTEGER pk0, item_name TEXT pk0, "
                            "price REAL pk0, qty INTEGER pk0, subtotal REAL pk0"));
    // Indexes SQLite makes by itself for UNIQUE columns are listed in sqlite_master too, so 0
    // rules those out as well. An INTEGER PRIMARY KEY is the rowid itself and needs none.
    QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'").getInt(), 0);
}

void TestStorage::second_start_keeps_data_and_adds_no_settings_row()
{
    TempHome home;
    init_db(shop_file());
    {
        // The inner block closes this connection before init_db opens the file again, as one run
        // of the program ends before the next begins.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("UPDATE settings SET name = 'Corner Shop' WHERE id = 1");
        db.exec("INSERT INTO menu (item_name, price) VALUES ('Tea', 10)");
    }
    init_db(shop_file());
    QCOMPARE(count_rows("settings"), 1);
    QCOMPARE(count_rows("menu"), 1);
    // Had the second start written the default row again, the name would be back to "My Business".
    QCOMPARE(get_business_settings(shop_file()).name, QStringLiteral("Corner Shop"));
}

void TestStorage::settings_without_row_one_are_left_alone()
{
    TempHome home;
    init_db(shop_file());
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        // The table now holds one row, but none with id 1. A start that looked for row 1 instead
        // of an empty table would add a second row, and the count below would be 2.
        db.exec("UPDATE settings SET id = 7, name = 'Elsewhere' WHERE id = 1");
    }
    init_db(shop_file());
    QCOMPARE(count_rows("settings"), 1);
    // With no row 1 to read, the defaults of BusinessInfo come back, not the values of row 7.
    QCOMPARE(get_business_settings(shop_file()), BusinessInfo{});
}

void TestStorage::stored_texts_come_back_as_they_are()
{
    TempHome home;
    init_db(shop_file());
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("UPDATE settings SET name = '', currency = '' WHERE id = 1");
    }
    // Four explicit empty values override whatever defaults BusinessInfo has, so an emptied name
    // must stay empty and not turn back into a default.
    QCOMPARE(get_business_settings(shop_file()), (BusinessInfo{{}, {}, {}, {}}));

    // Every code point comes back as stored, a leading U+FEFF included.
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        // 65279 is 0xFEFF, the byte order mark, which a text decoder may drop at the start. The
        // phone would then come back empty, and the gst with one character instead of two.
        db.exec("UPDATE settings SET name = char(65279) || 'Shop', phone = char(65279), "
                "gst = char(65279, 65279), currency = char(65279) || '$' WHERE id = 1");
    }
    QCOMPARE(get_business_settings(shop_file()),
             (BusinessInfo{QStringLiteral("\uFEFFShop"), QStringLiteral("\uFEFF"),
                           QStringLiteral("\uFEFF\uFEFF"), QStringLiteral("\uFEFF$")}));

    // Without the database at all, the read fails: the defaults are never taken for settings
    // that could not be read.
    QVERIFY(QFile::remove(QString::fromStdString(DB_PATH.string())));
    QVERIFY_THROWS_EXCEPTION(std::exception, get_business_settings(shop_file()));
}

void TestStorage::file_at_folder_path_fails_when_opened()
{
    TempHome home;
    const QString folder = home.path() + QStringLiteral("/.tillvane");
    // The folder is already there at this point, so it has to go before a plain file can take its
    // name.
    QVERIFY(QDir(folder).removeRecursively());
    QFile file(folder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Asking for the path neither throws nor replaces the file in the way. The failure comes
    // later, from init_db, as a SQLite::Exception.
    QCOMPARE(path_text(get_data_path("business_data.db")),
             QDir::toNativeSeparators(folder + QStringLiteral("/business_data.db")));
    QVERIFY(QFileInfo(folder).isFile());
    QVERIFY_THROWS_EXCEPTION(SQLite::Exception, init_db(shop_file()));
}

#ifdef Q_OS_UNIX
// Windows keeps no modes.
void TestStorage::existing_folder_keeps_its_mode()
{
    TempHome home;
    const auto folder = DB_PATH.parent_path();
    // Mode 0750, which differs from the 0700 a new folder gets, so a start that set the mode again
    // would be noticed.
    const auto shared = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                        std::filesystem::perms::group_exec;
    std::filesystem::permissions(folder, shared);
    QCOMPARE(get_data_path("business_data.db"), DB_PATH);
    init_db(shop_file());
    QCOMPARE(std::filesystem::status(folder).permissions(), shared);
}

void TestStorage::home_comes_from_home_or_the_account_database_data()
{
    QTest::addColumn<QByteArray>("home"); // the value of HOME, or "unset"
    QTest::addColumn<bool>("from_account");
    QTest::newRow("HOME set") << QByteArray("/srv/shop/counter") << false;
    QTest::newRow("HOME with non-ASCII letters") << QByteArray("/home/kāmākṣī") << false;
    // Latin-1 "café", as an older system may have named it: no UTF-8.
    QTest::newRow("HOME not UTF-8") << QByteArray("/home/caf\xe9") << false;
    // On Unix this sets HOME to an empty value, which is not the same as removing it; both have to
    // lead to the account's folder.
    QTest::newRow("HOME empty") << QByteArray() << true;
    QTest::newRow("HOME unset") << QByteArray("unset") << true;
}

void TestStorage::home_comes_from_home_or_the_account_database()
{
    QFETCH(QByteArray, home);
    QFETCH(bool, from_account);
    // Declared outside the block, so that the result outlives the guard on HOME.
    std::filesystem::path resolved;
    {
        const EnvironmentGuard saved_home("HOME");
        if (home == "unset")
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        resolved = home_directory();
    }

    // Looks the account up by its user id, without regard to HOME.
    const passwd* account = getpwuid(getuid());
    QVERIFY(account);
    // Byte for byte, as the system gave it.
    const std::string expected = from_account ? std::string(account->pw_dir) : home.toStdString();
    // Compared as bytes, because a lone 0xE9 is no valid UTF-8 and would be replaced on its way
    // through a QString.
    QCOMPARE(QByteArray::fromStdString(resolved.native()), QByteArray::fromStdString(expected));
    QVERIFY(resolved != std::filesystem::path("/") || expected == "/");
}
#endif

#ifdef Q_OS_WIN
void TestStorage::the_data_folder_is_hidden_as_a_dot_folder_is_on_linux()
{
    TempHome home;
    const auto folder = DB_PATH.parent_path();
    QCOMPARE(QString::fromStdWString(folder.filename().wstring()), QStringLiteral(".tillvane"));
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    // This has to come first: INVALID_FILE_ATTRIBUTES has all bits set, so both bit tests below
    // would pass for a folder that does not exist.
    QVERIFY(attributes != INVALID_FILE_ATTRIBUTES);
    QVERIFY(attributes & FILE_ATTRIBUTE_DIRECTORY);
    QVERIFY(attributes & FILE_ATTRIBUTE_HIDDEN);
    // The shop's file inside it is not hidden: a shopkeeper who opens the folder sees it.
    init_db(shop_file());
    // A missing file fails here too, as the error value includes the hidden bit.
    QVERIFY(!(GetFileAttributesW(DB_PATH.c_str()) & FILE_ATTRIBUTE_HIDDEN));
}
#endif

QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
