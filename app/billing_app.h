#pragma once

#include "app/screen.h"
#include "store/business_info.h"
#include "store/shop_file.h"
#include "widgets/actions.h"

#include <QDate>
#include <QMainWindow>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class ActionRunner;
class Announcer;
class BillingScreen;
class HistoryScreen;
class ItemsScreen;
class SettingsScreen;
struct BillsHeld;
struct CheckedCopy;
struct Recovery;
class ScreenTab;
class QFrame;
class QLabel;

// What the window takes from whoever makes it, beyond the shop's file. The defaults are the
// program's own.
struct BillingAppOptions {
    // Today's date, as the History screen's takings and the daily copies have it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // Whether the daily copies are made.
    bool makes_daily_copies = true;
};

// The application: the main window, the cached business settings, the sidebar and the four
// screens, each a class of its own in the folder of its layer, composed here. The window makes
// and checks the copies of the shop's file.
class BillingApp : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BillingApp)

public:
    // Runs init_db on `shop` and builds every screen. Throws when the database cannot be set up;
    // the window is not shown by then.
    explicit BillingApp(ShopFile shop, BillingAppOptions options = {}, QWidget* parent = nullptr);
    ~BillingApp() override;

    // Shows the screen named "billing", "menu", "history" or "settings"; any other name shows
    // none.
    void select_frame(const QString& name);
    void quit_app();
    // What going on from a copy brought back, in a dialog.
    void tell_recovery(const Recovery& recovery);

signals:
    // The day's checked copy of the file stands in the folder of copies: made now, or found
    // there from an earlier start.
    void day_copied(QDate day);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const ShopFile shop_;
    const BillingAppOptions options_;
    std::shared_ptr<ShopSettings> business_info = std::make_shared<ShopSettings>();

    void show_main_app();
    void setup_layout();
    // The sidebar of screen tabs, one a screen.
    QFrame* make_sidebar(QWidget* content);
    // Where the screens are shown, one at a time.
    QWidget* make_screen_area(QWidget* content);
    void setup_billing_frame();
    void setup_menu_frame();
    void setup_history_frame();
    void setup_settings_frame();
    QWidget* frame_of(app::Screen screen) const;
    // Shows `screen`, or none.
    void show_screen(std::optional<app::Screen> screen);
    // Writes a checked, dated copy of the shop's file into `folder`, on the copies' thread, and
    // says where it went.
    void copy_bills_into(const std::filesystem::path& folder);

    // The shop's file kept safe (app/)
    // Once a day, at the first start or the first save of the day, a checked copy of the file
    // goes into the folder of copies, made on a thread of its own. The copy's check is the day's
    // check of the file.
    void make_daily_copy_if_due();
    // Says `words` in the status line with where the newest good copy is, and, once, in a
    // dialog that the file is damaged, offering to go on from that copy.
    void tell_damaged_file(const QString& words);

    // The widgets, which tests and tools find by their object names.
    // Tells a screen reader what changed away from the keyboard focus.
    Announcer* announcer = nullptr;
    // Runs every action of the screens and the window, and says what the last came to.
    ActionRunner* actions = nullptr;

    std::array<ScreenTab*, app::all_screens.size()> tabs_{};
    BillingScreen* billing_frame = nullptr;
    ItemsScreen* menu_frame = nullptr;
    HistoryScreen* history_frame = nullptr;
    SettingsScreen* settings_frame = nullptr;

    // Runs an action's handler, the one way every button, shortcut and timer runs one: a failure
    // becomes one line on standard error and in the status line, where it stays until an action
    // succeeds or another screen is shown.
    void run_action(Action action, const std::function<void()>& handler);
    // Says what an action came to, in the status line and to a screen reader, as the screens
    // say it through the action runner.
    void show_status(const QString& line);
    void show_status_line(const QString& line);
    // 1150 by 800, or maximised where that does not fit the screen's available area with the
    // window's frame.
    void size_to_screen();
    // Makes the window, frame and all, no larger than the screen's available area, and moves it
    // into it.
    void fit_into_screen();

    // The copies of the shop's file, made one after the other on a thread of their own, so
    // that no key waits for one.
    QThreadPool copy_thread_;
    // Set, it stops the copies of the file as it is now: the copy under way leaves no copy, and
    // those waiting and their results are dropped. Each file put in the shop file's place gets a
    // stop of its own.
    std::shared_ptr<std::atomic<bool>> copy_stop_ = std::make_shared<std::atomic<bool>>(false);
    // Lives while what is read of the shop's file as it is now is wanted: each file put in the
    // shop file's place gets a guard of its own.
    std::unique_ptr<QObject> file_guard_ = std::make_unique<QObject>();
    QDate copied_on_;
    bool daily_copy_under_way_ = false;
    bool told_damage_ = false;
    bool told_copies_unlisted_ = false;
    // That the shop's file is damaged and the shop goes on in it, while it does.
    QString damaged_file_words_;
    // Makes `copy` on the copies' thread, and hands what it made to `take` on the window's;
    // "stopped" when the copies were stopped meanwhile.
    void queue_copy(std::function<CheckedCopy(const std::atomic<bool>&)> copy,
                    std::function<void(const CheckedCopy&)> take);
    // Stops the copies of the file as it is now, and waits until none is under way.
    void stop_copies();
    void take_daily_copy(QDate day, const CheckedCopy& made);
    // Bills saved in this run, and how many of them the newest good copy of the day holds.
    int bills_saved_ = 0;
    int saves_in_copy_ = 0;
    // Makes the day's copy anew when bills were saved since it was made, waiting for it, with
    // its progress shown when it takes longer than half a second.
    void copy_the_day_before_closing();
    void take_copy_to(const CheckedCopy& made, const BillsHeld& held);
    void go_on_from_newest_copy();
    // Reads again all that the window shows of the file, keeping the bill being composed.
    void reload_from_file();
    // Reads the settings from the shop's file for the receipt and the Settings screen; a read
    // that fails is said in the status line, and leaves the settings marked as not read.
    void read_settings();

    static constexpr QSize wanted_size{1150, 800};
    QWidget* screen_area = nullptr;
    QLabel* status_line = nullptr;
    // Why the settings could not be read, while they cannot.
    QString settings_unread_words_;
    bool placed_on_screen_ = false;
    bool asked_for_keyboard_ = false;
};
