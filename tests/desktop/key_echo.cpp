/*
 * Times keys by acting as the person at the keyboard: it starts the program as a child process,
 * sends it keys through XTEST and takes the X server's damage reports as the moments its window
 * changed. Keys go out and reports come back over one X connection, read by one thread, so each
 * wait for a change also empties that connection's event queue. The catalogue has to be filled in
 * the same home before the program starts, and no key is sent until the window has the keyboard
 * and the process has gone quiet.
 */
#include "key_echo.h"

#include "store/data_path.h"
#include "store/database.h"
#include "store/schema.h"
#include "x_server.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>

// Xlib's macros clash with Qt's names: its headers come after Qt's.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace {

// Monotonic, so setting the system's clock during a run cannot bend a measurement. The zero point
// is arbitrary: only differences mean anything.
double now_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void sleep_ms(int milliseconds)
{
    // The nanoseconds must stay below one billion, hence the split: 1250 ms becomes 1 s and
    // 250,000,000 ns.
    const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
    nanosleep(&pause, nullptr);
}

// The processor time `pid` has used, in clock ticks; -1 once it has ended.
long long processor_ticks(long long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return -1;
    // The fields after the command's name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    // The first field read here is number 3 of the line; 14 and 15 are the time spent in user mode
    // and in the kernel, and their sum is returned.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14)
            ticks += std::stoll(field);
    }
    return ticks;
}

// Waits until `pid` has used no processor time for half a second: its catalogue read and its
// names indexed.
bool wait_until_idle(long long pid)
{
    const double given_up = now_ms() + 180'000;
    long long before = processor_ticks(pid);
    int quiet_rounds = 0;
    while (quiet_rounds < 5 && now_ms() < given_up) {
        sleep_ms(100);
        const long long ticks = processor_ticks(pid);
        if (ticks < 0)
            return false;
        // A single tick used starts the count again, so the five quiet rounds of 100 ms are
        // consecutive.
        quiet_rounds = ticks == before ? quiet_rounds + 1 : 0;
        before = ticks;
    }
    return quiet_rounds == 5;
}

// The DAMAGE reports of one window, as the X server sends them.
class WindowChanges {
public:
    WindowChanges(Display* display, Window window)
        : display_(display)
    {
        int error_base = 0;
        if (!XDamageQueryExtension(display_, &event_base_, &error_base))
            return;
        // Raw rectangles are reported for every change, with no need to subtract the damage
        // already seen. Without the extension damage_ stays 0, which watching() tells the caller.
        damage_ = XDamageCreate(display_, window, XDamageReportRawRectangles);
        XSync(display_, False);
    }
    ~WindowChanges()
    {
        if (damage_)
            XDamageDestroy(display_, damage_);
    }
    WindowChanges(const WindowChanges&) = delete;
    WindowChanges& operator=(const WindowChanges&) = delete;

    bool watching() const { return damage_ != 0; }

    // Forgets the changes reported so far.
    void forget()
    {
        // After the round trip, every report the server sent before answering is in the queue, so
        // the loop leaves none of them behind.
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    // Waits up to `milliseconds` for a change, and returns when it was reported. The text
    // cursor's blink, a strip a few pixels wide, is no change of what the window shows.
    std::optional<double> next(double milliseconds)
    {
        const double until = now_ms() + milliseconds;
        for (;;) {
            // The queue is emptied before polling: Xlib may already have read events off the
            // socket, and poll would not wake for those.
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != event_base_ + XDamageNotify)
                    continue;
                const auto& change = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (change.area.width > 4)
                    return now_ms();
            }
            const double left = until - now_ms();
            if (left <= 0)
                return std::nullopt;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            // Rounded up, since a remainder of 0.4 ms cut to 0 would make the loop spin until the
            // time is over.
            poll(&connection, 1, static_cast<int>(std::ceil(left)));
        }
    }

private:
    Display* display_;
    int event_base_ = 0;
    Damage damage_ = 0;
};

} // namespace

void fill_catalogue(const QString& home, std::int64_t count)
{
    const std::filesystem::path folder = std::filesystem::path(home.toStdString()) / ".tillvane";
    std::filesystem::create_directories(folder);
    const ShopFile shop(folder / "business_data.db");
    init_db(shop);
    SQLite::Database db(shop.DB_PATH.string(), SQLite::OPEN_READWRITE);
    // One transaction for all the rows spares a commit to disk for each.
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, ?)");
    for (std::int64_t item = 0; item < count; ++item) {
        const std::string number = std::to_string(item);
        insert.bind(1, item % 7 == 0 ? "Masala tea " + number : "Item " + number + " special");
        // Prices run from 10.00 to 259.75 in steps of 0.25 and repeat every 1000 items: item 1001
        // costs 10.25, as item 1 does.
        insert.bind(2, 10.0 + static_cast<double>(item % 1000) / 4);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

KeyEchoTimes time_key_echo(const QString& program, const QString& home, int rounds)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, {});
    if (!process.waitForStarted())
        return {};
    // Every return after a successful start goes through this: a polite request first, and a kill
    // if the program still runs after five seconds.
    const auto end_program = [&process] {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    };

    XServer server;
    unsigned long window = 0;
    // At 50 ms a try, this waits at least 30 seconds before giving up.
    for (int tries = 0; tries < 600 && !(window && server.has_keyboard(window)); ++tries) {
        sleep_ms(50);
        window = server.window_of(process.processId());
    }
    if (!window || !server.has_keyboard(window) || !wait_until_idle(process.processId())) {
        end_program();
        return {};
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        end_program();
        return {};
    }
    KeyEchoTimes times;
    {
        // Lives in a block of its own because its destructor still uses the display, which is
        // closed right after.
        WindowChanges changes(display, window);
        // The three BackSpaces take back the three letters, so each round starts from the same
        // text.
        const char* keys[] = {"t", "e", "a", "BackSpace", "BackSpace", "BackSpace"};
        bool failed = !changes.watching();
        for (int round = 0; round < rounds && !failed; ++round) {
            for (const char* key : keys) {
                const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key));
                // A late change from the key before would otherwise be taken for this key's echo.
                changes.forget();
                XTestFakeKeyEvent(display, code, True, CurrentTime);
                XFlush(display);
                const double pressed = now_ms();
                const std::optional<double> echo = changes.next(1000);
                // Released whether or not an echo came, so that no key stays held down on the
                // server.
                XTestFakeKeyEvent(display, code, False, CurrentTime);
                XFlush(display);
                if (!echo) {
                    failed = true;
                    break;
                }
                // The key has settled once nothing changes for 80 ms; a cashier's next key comes
                // a fifth of a second after this one at the soonest.
                double settled = *echo;
                // Each change starts the 80 ms again: with changes 12, 30 and 95 ms after the
                // press, the echo is 12, the settling 95, and the wait ends near 175.
                while (const std::optional<double> change = changes.next(80))
                    settled = *change;
                times.echo_ms.push_back(*echo - pressed);
                times.settled_ms.push_back(settled - pressed);
                const double next_key = pressed + 200;
                if (now_ms() < next_key)
                    sleep_ms(static_cast<int>(next_key - now_ms()));
            }
        }
        // One key without an echo discards the rounds before it too, so the caller never gets a
        // partial set.
        if (failed)
            times = {};
    }
    XCloseDisplay(display);
    end_program();
    return times;
}

double percentile(std::vector<double> times, double fraction)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    // Of 10 times, 0.5 gives rank 5 and 0.95 gives 9.5, rounded up to rank 10. The clamp keeps a
    // fraction of 0 at the smallest time, and needs the list not to be empty.
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(times.size())));
    return times[std::clamp<std::size_t>(rank, 1, times.size()) - 1];
}
