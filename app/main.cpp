#include "app/billing_app.h"
#include "app/prepare_process.h"
#include "app/start_up.h"

#include <QApplication>
#include <QIcon>

#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The icon of the menu entry, in the renderings built into the program.
QIcon program_icon()
{
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/tillvane.png").arg(size));
    return icon;
}

} // namespace

int main(int /*argc*/, char* argv[])
{
#ifdef Q_OS_WIN
    // Seen by the setup program and the uninstaller, which ask for Tillvane to be closed first.
    // Windows drops it as the process ends, however it ends.
    CreateMutexW(nullptr, FALSE, L"Tillvane.Running");
#endif
    // The data folder comes first, before anything that may fail for want of a display.
    const std::optional<ShopFile> shop_file = choose_shop_file();

    // Tillvane takes no options, and neither does Qt on its behalf: -stylesheet, -reverse or
    // -qwindowtitle on the command line change nothing.
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    QApplication::setApplicationName(QStringLiteral("Tillvane"));
    QApplication::setDesktopFileName(QStringLiteral("tillvane"));
    QApplication::setWindowIcon(program_icon());
    prepare_process();

    const std::unique_ptr<BillingApp> window = open_window(shop_file);
    if (!window)
        return 1;
    window->show();
    return QApplication::exec();
}
