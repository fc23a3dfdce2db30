// Starts like the program and prints, on standard output, what was asked for:
//   tillvane       the monotonic clock in nanoseconds when the first receipt preview is drawn
//   window         the same, for a bare Qt main window of the same size once it has been shown
//   window-timer   the same window, once a 200 ms timer set at start-up has fired
//   catalogue      with a large catalogue: the longest the window leaves input waiting after its
//                  first paint, while the drop-down fills and the names are indexed, in
//                  nanoseconds; then the resident memory at the first paint and once the
//                  suggestions and the drop-down's list have been opened, in bytes
//   history        with many bills: the resident memory once History shows them all, and the
//                  highest it reached, in bytes

#include "app/billing_app.h"
#include "app/prepare_process.h"
#include "billing/receipt_preview.h"
#include "store/data_path.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

namespace {

long long monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

void print_clock_and_quit()
{
    std::printf("%lld\n", monotonic_ns());
    std::fflush(stdout);
    QCoreApplication::quit();
}

// A line of /proc/self/status such as "VmRSS:", in bytes.
long long status_bytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::strlen(field))) * 1024;
    }
    return -1;
}

void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// Watches the event loop from the first paint on: a timer that should fire every 5 ms records
// the longest it was kept waiting.
class InputWatch : public QObject {
public:
    explicit InputWatch(BillingApp* window)
        : window_(window)
    {
        qApp->installEventFilter(this);
        connect(&tick_, &QTimer::timeout, this, &InputWatch::tick);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && first_paint_ == 0) {
            first_paint_ = monotonic_ns();
            last_tick_ = first_paint_;
            rss_at_first_paint_ = status_bytes("VmRSS:");
            tick_.start(5);
        }
        return false;
    }

private:
    void tick()
    {
        const long long now = monotonic_ns();
        longest_wait_ = std::max(longest_wait_, now - last_tick_);
        last_tick_ = now;
        // Two seconds after the first paint, the drop-down is filled and the names indexed.
        if (now - first_paint_ < 2'000'000'000LL)
            return;
        tick_.stop();
        qApp->removeEventFilter(this);
        use_every_list();
        std::printf("%lld %lld %lld\n", longest_wait_, rss_at_first_paint_, status_bytes("VmRSS:"));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    // One key into the item box opens the suggestions, and the arrow opens the drop-down.
    void use_every_list()
    {
        auto* item_box = window_->findChild<QComboBox*>(QStringLiteral("item_dropdown"));
        QLineEdit* box = item_box->lineEdit();
        box->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QStringLiteral("I"));
        QApplication::sendEvent(box, &press);
        settle();
        item_box->showPopup();
        settle();
    }

    BillingApp* window_;
    QTimer tick_;
    long long first_paint_ = 0;
    long long last_tick_ = 0;
    long long longest_wait_ = 0;
    long long rss_at_first_paint_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const char* mode = argv[1];
    QApplication application(argc, argv);

    if (std::strcmp(mode, "tillvane") == 0 || std::strcmp(mode, "catalogue") == 0 ||
        std::strcmp(mode, "history") == 0) {
        prepare_process();
        BillingApp window(ShopFile(get_data_path("business_data.db")));
        if (std::strcmp(mode, "tillvane") == 0) {
            auto* preview = window.findChild<QPlainTextEdit*>(QStringLiteral("preview_box"));
            QObject::connect(preview, &QPlainTextEdit::textChanged, &window, [preview] {
                if (!preview->toPlainText().isEmpty())
                    print_clock_and_quit();
            });
        } else if (std::strcmp(mode, "history") == 0) {
            QTimer::singleShot(0, &window, [&window] {
                window.select_frame(QStringLiteral("history"));
                settle();
                std::printf("%lld %lld\n", status_bytes("VmRSS:"), status_bytes("VmHWM:"));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        std::optional<InputWatch> watch;
        if (std::strcmp(mode, "catalogue") == 0)
            watch.emplace(&window);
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
