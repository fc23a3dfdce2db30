// Starts like the program and prints, on standard output, the monotonic clock in nanoseconds at
// the moment of interest:
//   tillvane       the program's own start, until its first receipt preview is drawn
//   window         a bare Qt main window of the same size, until it has been shown
//   window-timer   the same window, until a 200 ms timer set at start-up has fired

#include "app/billing_app.h"
#include "billing/receipt_preview.h"
#include "store/data_path.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

void print_clock_and_quit()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const char* mode = argv[1];
    QApplication application(argc, argv);

    if (std::strcmp(mode, "tillvane") == 0) {
        DB_PATH = get_data_path("business_data.db");
        BillingApp window;
        QObject::connect(window.preview_box, &QPlainTextEdit::textChanged, &window, [&window] {
            if (!window.preview_box->toPlainText().isEmpty())
                print_clock_and_quit();
        });
        window.show();
        return QApplication::exec();
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tillvane"));
    window.resize(1150, 800);
    window.show();
    QTimer::singleShot(std::strcmp(mode, "window-timer") == 0 ? 200 : 0, &window,
                       print_clock_and_quit);
    return QApplication::exec();
}
