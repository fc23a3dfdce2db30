#include "app/billing_app.h"
#include "store/data_path.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int /*argc*/, char* argv[])
{
    // Tillvane takes no options, and neither does Qt on its behalf: -stylesheet, -reverse or
    // -qwindowtitle on the command line change nothing.
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    QApplication::setApplicationName(QStringLiteral("Tillvane"));
    QApplication::setDesktopFileName(QStringLiteral("tillvane"));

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
