#include "test_support.h"

#include "store/data_path.h"
#include "store/init_db.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

TempHome::TempHome()
    : old_home_(qgetenv("HOME"))
{
    if (!dir_.isValid())
        qFatal("cannot create a temporary home folder");
    qputenv("HOME", dir_.path().toUtf8());
    DB_PATH = get_data_path("business_data.db");
}

TempHome::~TempHome()
{
    qputenv("HOME", old_home_);
    DB_PATH.clear();
}

std::unique_ptr<BillingApp> start_app()
{
    auto app = std::make_unique<BillingApp>();
    app->show();
    if (!QTest::qWaitFor([&] { return !app->preview_box->toPlainText().isEmpty(); }, 5000))
        qWarning("the first receipt preview was not drawn");
    return app;
}

QPushButton* button(QWidget* root, const QString& text)
{
    for (auto* candidate : root->findChildren<QPushButton*>()) {
        if (candidate->accessibleName() == text)
            return candidate;
    }
    qFatal("no button \"%s\"", qPrintable(text));
}

void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void click(QWidget* root, const QString& button_text)
{
    click(button(root, button_text));
}

void type_into(QWidget* widget, const QString& text)
{
    QLineEdit* entry = qobject_cast<QLineEdit*>(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        entry = box->lineEdit();
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    for (const uint code_point : text.toUcs4()) {
        const QString key_text =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&code_point), 1);
        QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, key_text, Qt::NoModifier);
    }
}

namespace {

QWindow* keyboard_window()
{
    if (QWindow* focus = QGuiApplication::focusWindow())
        return focus;
    QWidget* active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
}

} // namespace

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = keyboard_window();
    if (!window)
        qFatal("no window has the keyboard focus");
    QTest::keyClick(window, key, modifiers);
}

void type_keys(const QString& text)
{
    for (const uint code_point : text.toUcs4()) {
        QWindow* window = keyboard_window();
        if (!window)
            qFatal("no window has the keyboard focus");
        const QString key_text =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&code_point), 1);
        const auto key =
            code_point < 0x80 ? QTest::asciiToKey(static_cast<char>(code_point)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, key, key_text, Qt::NoModifier);
    }
}

QString cell(const QAbstractItemModel* model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

SQLite::Database fresh_connection(int flags)
{
    return SQLite::Database(DB_PATH, flags);
}

long long count_rows(const char* table)
{
    auto db = fresh_connection();
    return db.execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt64();
}

MessageBoxWatcher::MessageBoxWatcher(std::function<void()> on_shown)
    : on_shown_(std::move(on_shown))
{
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    timer_.start(10);
}

void MessageBoxWatcher::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    ++shown;
    title = box->windowTitle();
    text = box->text();
    if (on_shown_)
        on_shown_();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    saved_fd_ = dup(fileno(stderr));
    file_ = std::tmpfile();
    dup2(fileno(file_), fileno(stderr));
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    dup2(saved_fd_, fileno(stderr));
    close(saved_fd_);
    std::fclose(file_);
}

QString StderrCapture::text()
{
    std::fflush(stderr);
    std::rewind(file_);
    QByteArray bytes;
    char chunk[4096];
    while (const std::size_t read = std::fread(chunk, 1, sizeof chunk, file_))
        bytes.append(chunk, static_cast<qsizetype>(read));
    return QString::fromUtf8(bytes);
}

ReadOnlyFile::ReadOnlyFile(std::filesystem::path path)
    : path_(std::move(path))
{
    old_perms_ = std::filesystem::status(path_).permissions();
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    active_ = geteuid() != 0 || (immutable_ = set_immutable(true));
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (immutable_)
        set_immutable(false);
    std::filesystem::permissions(path_, old_perms_);
}

bool ReadOnlyFile::set_immutable(bool on)
{
    const int fd = open(path_.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

void seed_menu(const std::vector<std::pair<const char*, double>>& items)
{
    init_db();
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, ?)");
    for (const auto& [name, price] : items) {
        insert.bind(1, name);
        insert.bind(2, price);
        insert.exec();
        insert.reset();
    }
}

void ring_up(BillingApp& app, const QString& name, const QString& qty)
{
    type_into(app.item_dropdown, name);
    type_into(app.bill_qty_entry, qty);
    click(&app, QStringLiteral("Add"));
}
