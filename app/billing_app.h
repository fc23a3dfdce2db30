#pragma once

#include "screens/day_takings.h"
#include "store/bill_line.h"
#include "store/business_info.h"
#include "store/menu_store.h"
#include "store/stored_rows.h"

#include <QDate>
#include <QMainWindow>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class Announcer;
class CopyQueue;
struct BillsHeld;
struct CheckedCopy;
struct Recovery;
class BillLinesModel;
class CatalogueNamesModel;
class ItemSuggestions;
class ReceiptPreview;
class RowTable;
class RecordTableModel;
class SuggestionsModel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The application: the main window, the bill being composed, the cached business settings, the
// sidebar and the four screens. The operations of each screen live in that screen's folder.
class BillingApp : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BillingApp)

public:
    // Runs init_db and builds every screen. Throws when the database cannot be set up; the
    // window is not shown by then.
    explicit BillingApp(QWidget* parent = nullptr);
    ~BillingApp() override;

    // Shell (app/)
    void show_main_app();
    void setup_layout();
    void select_frame(const QString& name);
    void quit_app();

    // Billing screen (billing/)
    void setup_billing_frame();
    void refresh_dropdown();
    void delayed_init();
    void update_bill_preview();
    void add_item_to_bill();
    void clear_bill();
    void save_and_print();
    QString bill_item_var() const;

    // Items screen (screens/)
    void setup_menu_frame();
    void refresh_menu_table();
    void save_menu_item();

    // History screen (screens/)
    void setup_history_frame();
    void refresh_history_table();

    // Settings screen (screens/)
    void setup_settings_frame();
    void update_settings();
    // Fills the form with the settings as stored, so that saving after changing one box keeps
    // the others.
    void show_stored_settings();
    // Asks for a folder (a USB stick) and writes a checked, dated copy of the shop's file there.
    void copy_bills_to();
    // Writes that copy into `folder`, on the copies' thread, and says where it went.
    void copy_bills_into(const std::filesystem::path& folder);

    // The shop's file kept safe (app/)
    // Once a day, at the first start or the first save of the day, a checked copy of the file
    // goes into the folder of copies, made on a thread of its own. The copy's check is the day's
    // check of the file.
    void make_daily_copy_if_due();
    // Says `words` in the status line with where the newest good copy is, and, once, in a
    // dialog that the file is damaged, offering to go on from that copy.
    void tell_damaged_file(const QString& words);
    // What going on from a copy brought back, in a dialog.
    void tell_recovery(const Recovery& recovery);

    // The bill being composed, as its table holds it.
    const BillLines& current_bill_items() const;
    BusinessInfo business_info;
    // Today's date, as the History screen's takings and the daily copies have it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // Whether the daily copies are made; tests that count the file's every read and write turn
    // them off.
    bool makes_daily_copies = true;

signals:
    // An item was stored on the Items screen.
    void menu_item_saved(const QString& name, double price);
    // The day's checked copy of the file stands in the folder of copies: made now, or found
    // there from an earlier start.
    void day_copied(QDate day);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The widgets, which tests and tools find by their object names.
    // Tells a screen reader what changed away from the keyboard focus.
    Announcer* announcer = nullptr;

    QFrame* sidebar_frame = nullptr;
    QWidget* billing_frame = nullptr;
    QWidget* menu_frame = nullptr;
    QWidget* history_frame = nullptr;
    QWidget* settings_frame = nullptr;

    QComboBox* item_dropdown = nullptr;
    CatalogueNamesModel* catalogue_names = nullptr;
    SuggestionsModel* suggestions = nullptr;
    ItemSuggestions* item_suggestions = nullptr;
    QLineEdit* bill_qty_entry = nullptr;
    // Says under the item row why the last Add added nothing.
    QLabel* bill_message = nullptr;
    RowTable* bill_tree = nullptr;
    BillLinesModel* bill_model = nullptr;
    ReceiptPreview* preview_box = nullptr;
    QLabel* total_label = nullptr;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_price = nullptr;
    // Says under the form why the last save stored nothing.
    QLabel* menu_message = nullptr;
    QTableView* menu_tree = nullptr;
    RecordTableModel* menu_model = nullptr;

    QTableView* history_tree = nullptr;
    RecordTableModel* history_model = nullptr;
    QLabel* today_takings = nullptr;
    QLabel* day_takings = nullptr;
    TakingsByDay takings_by_day; // of the bills History lists

    QLineEdit* s_name = nullptr;
    QLineEdit* s_phone = nullptr;
    QLineEdit* s_gst = nullptr;
    QComboBox* s_curr = nullptr;

    // The parts of the Billing screen.
    QWidget* build_bill_side(QWidget* parent);
    QWidget* build_item_row(QWidget* parent);
    void build_item_box(QWidget* parent);
    QWidget* build_receipt_side(QWidget* parent);
    // Adds the line typed in the item row; whether it did.
    bool add_line();
    // Says why a line was not added, or the bill not saved, under the item row and as the
    // action's outcome, and puts the cursor into `field` with its text selected, so that the
    // cashier can mend it. False: nothing was done.
    bool refuse_at(QWidget* field, const QString& reason);
    // The same on the screen's own `message_line`.
    bool refuse_in(QLabel* message_line, QWidget* field, const QString& reason);
    void show_bill_message(const QString& text);
    void select_item_text();
    // Reads how often each item was sold lately, so that the suggestions put those first.
    void count_recent_sales();
    // A name of the catalogue other than `name` that differs from it only in case, white space
    // and Unicode form.
    std::optional<QString> catalogue_name_alike(const QString& name);
    // Whether `name` at `price` may be stored: a name in the catalogue changes its price, and a
    // name that only looks like one there is saved as an item of its own, each once asked.
    bool may_store_item(const QString& name, double price);
    // The takings of today, and of the day of the bill selected when that is another day.
    void show_todays_takings();
    void show_takings_of_row(int row);
    // The catalogue's names, read at start-up on a thread of their own, so that a million of
    // them never hold up the window; the read is joined when it is done, or when a name is
    // entered before.
    std::future<CatalogueRows> catalogue_read;
    std::vector<std::pair<QString, double>> saved_while_reading_; // items saved during the read
    void take_catalogue();
    void show_catalogue(CatalogueRows catalogue);
    // Whether the catalogue has been read, so that an empty one is known to be empty.
    bool catalogue_known_ = false;
    // Adds a name stored since to the item box's list.
    void add_to_dropdown(const QString& name, double price);
    void show_catalogue_hint();
    // Takes back what the Billing screen said of a line once it no longer holds.
    void withdraw_bill_message();

    // Runs an action's handler, the one way every button, shortcut and timer runs one: a failure
    // becomes one line on standard error and in the status line, where it stays until an action
    // succeeds or another screen is shown.
    void run_action(const char* handler_name, const std::function<void()>& handler);
    // A push button whose click runs `handler` as the action `handler_name`.
    QPushButton* new_action_button(const QString& text, QWidget* parent, const char* handler_name,
                                   void (BillingApp::*handler)());
    // Says what an action came to, in the status line and to a screen reader.
    void show_status(const QString& line);
    // 1150 by 800, or maximised where that does not fit the screen's available area with the
    // window's frame.
    void size_to_screen();
    // Makes the window, frame and all, no larger than the screen's available area, and moves it
    // into it.
    void fit_into_screen();

    // The copies of the shop's file, made on a thread of their own.
    std::unique_ptr<CopyQueue> copies;
    QDate copied_on_;
    bool daily_copy_under_way_ = false;
    bool told_damage_ = false;
    // Counts the files put in the shop file's place: a copy's result from before is dropped.
    int file_generation_ = 0;
    // Makes `copy` on the copies' thread, and hands what it made to `take` on the window's.
    void queue_copy(std::function<CheckedCopy(const std::atomic<bool>&)> copy,
                    std::function<void(const CheckedCopy&)> take);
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

    static constexpr QSize wanted_size{1150, 800};
    QWidget* screen_area = nullptr;
    QLabel* status_line = nullptr;
    bool placed_on_screen_ = false;
    bool asked_for_keyboard_ = false;
};
