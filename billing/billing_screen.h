#pragma once

#include "billing/catalogue_names_model.h"
#include "store/bill_line.h"
#include "store/menu_store.h"
#include "store/shop_file.h"
#include "widgets/background_work.h"
#include "widgets/screen_tabs.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ActionRunner;
class Announcer;
class BillLinesModel;
class CatalogueNamesModel;
class ItemSuggestions;
class QComboBox;
class QLabel;
class QLineEdit;
class ReceiptPreview;
class RowTable;
class SuggestionsModel;
struct ShopSettings;

// The Billing screen: the item row where a line is typed, the bill's lines, the receipt preview
// headed by the business's details, and the buttons that save or clear the bill. It holds the
// bill being composed, and tells the window when a bill was stored and when the catalogue has
// been read.
class BillingScreen : public ScreenPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BillingScreen)

public:
    // The receipt is headed by the shop's settings as they stand when it is drawn.
    BillingScreen(ShopFile shop, ActionRunner& actions, Announcer& announcer,
                  std::shared_ptr<const ShopSettings> settings, QWidget* parent);
    // A read of the catalogue still under way ends first.
    ~BillingScreen() override;

    void refresh_dropdown();
    // Reads the recent sales, and starts reading the catalogue's names on a thread of their own.
    void delayed_init();
    // Reads the catalogue once `delay_ms` have passed, or at once when a name is entered sooner,
    // and takes it as soon as it has been read.
    void read_catalogue_after(int delay_ms);
    void update_bill_preview();
    void add_item_to_bill();
    void clear_bill();
    void save_and_print();
    QString bill_item_var() const;
    // The bill being composed, as its table holds it.
    const BillLines& current_bill_items() const;
    // Reads how often each item was sold lately, so that the suggestions put those first.
    void count_recent_sales();
    // A name stored since start joins the item box's list and the suggestions.
    void add_menu_item(const QString& name, double price);
    // A name of the catalogue other than `name` that differs from it only in case, white space
    // and Unicode form.
    std::optional<QString> catalogue_name_alike(const QString& name) const;
    // Takes back what the screen said of a line once it no longer holds.
    void withdraw_bill_message();
    // Says `text` under the item row; empty: says nothing there.
    void show_bill_message(const QString& text);

signals:
    // A bill was stored in the shop's file.
    void bill_saved();
    // The catalogue's names have been read, whatever the read found.
    void catalogue_read_done();

private:
    QWidget* build_bill_side(QWidget* parent);
    QWidget* build_item_row(QWidget* parent);
    void build_item_box(QWidget* parent);
    QWidget* build_receipt_side(QWidget* parent);
    // Adds the line typed in the item row; whether it did.
    bool add_line();
    // Says why a line was not added, or the bill not saved, under the item row and as the
    // action's outcome, and puts the cursor into `field` with its text selected. False.
    bool refuse_at(QWidget* field, const QString& reason);
    void select_item_text();
    // Shows the quantity 1, selected, where the last line's quantity still stands.
    void start_next_line();
    // Empties the item row for the next customer, and puts the cursor into the item box.
    void empty_item_row();
    // Waits for the read of the catalogue under way, and takes what it read.
    void wait_for_catalogue();
    void take_catalogue(Outcome<CatalogueRows>& read);
    // Stops waiting for the read under way: what it reads is not taken.
    void drop_catalogue_read();
    void show_catalogue(CatalogueRows catalogue, CatalogueNamesModel::NamesAdded added);
    void add_to_dropdown(const QString& name, double price);
    void show_catalogue_hint();

    ActionRunner& actions_;
    Announcer& announcer_;
    const ShopFile shop_;
    std::shared_ptr<const ShopSettings> settings_;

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

    // The catalogue's names, read at start-up on a thread of their own, so that a million of
    // them never hold up the window; taken when the read is done, or waited for when a name is
    // entered before. Empty once taken.
    std::optional<QFuture<Outcome<CatalogueRows>>> catalogue_read;
    // The prices of a catalogue whose names are listed already, being read.
    std::optional<QFuture<Outcome<std::vector<double>>>> prices_read_;
    // Lives while the read under way is wanted.
    std::unique_ptr<QObject> catalogue_guard_;
    // Whether the catalogue has been read, so that an empty one is known to be empty.
    bool catalogue_known_ = false;
    // Whether the quantity box still holds the quantity of the line last added, untouched since.
    bool qty_of_last_line_ = false;
};
