#include "app/billing_app.h"
#include "app/handler_guard.h"
#include "app/prepare_process.h"
#include "store/data_path.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The icon of the menu entry, in the renderings built into the program.
QIcon program_icon()
{
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/tillvane.png").arg(size));
    return icon;
}

// A start-up failure, as one line on standard error; the path and the reason may hold any bytes.
int fail_to_start(const std::string& what)
{
    std::fprintf(stderr, "tillvane: %s\n", printable_line(what).c_str());
    return 1;
}

} // namespace

int main(int /*argc*/, char* argv[])
{
    // The data folder comes first, before anything that may fail for want of a display.
    try {
        DB_PATH = get_data_path("business_data.db");
    } catch (const std::exception& failure) {
        return fail_to_start(std::string("cannot prepare the data folder: ") + failure.what());
    }

    // Tillvane takes no options, and neither does Qt on its behalf: -stylesheet, -reverse or
    // -qwindowtitle on the command line change nothing.
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    QApplication::setApplicationName(QStringLiteral("Tillvane"));
    QApplication::setDesktopFileName(QStringLiteral("tillvane"));
    QApplication::setWindowIcon(program_icon());
    prepare_process();

    try {
        BillingApp window;
        window.show();
        return QApplication::exec();
    } catch (const std::exception& failure) {
        return fail_to_start("cannot open the database " + DB_PATH.string() + ": " +
                             failure.what());
    }
}
