#include "app/billing_app.h"
#include "store/data_path.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <exception>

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
    // Tillvane takes no options, and neither does Qt on its behalf: -stylesheet, -reverse or
    // -qwindowtitle on the command line change nothing.
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    QApplication::setApplicationName(QStringLiteral("Tillvane"));
    QApplication::setDesktopFileName(QStringLiteral("tillvane"));
    QApplication::setWindowIcon(program_icon());

    try {
        DB_PATH = get_data_path("business_data.db");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tillvane: cannot prepare the data folder: %s\n", failure.what());
        return 1;
    }

    try {
        BillingApp window;
        window.show();
        return QApplication::exec();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tillvane: cannot open the database %s: %s\n", DB_PATH.c_str(),
                     failure.what());
        return 1;
    }
}
