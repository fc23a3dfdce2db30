#pragma once

#include "store/shop_file.h"
#include "widgets/screen_tabs.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ActionRunner;
class QLabel;
class QLineEdit;
class QTableView;
class RecordTableModel;
struct ShopSettings;

// The Items screen: the form that stores an item with its price, and the table of the
// catalogue's rows. It tells the window of each item it stored.
class ItemsScreen : public ScreenPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemsScreen)

public:
    // A name of the catalogue other than the one given that differs from it only in case, white
    // space and Unicode form.
    using NameAlike = std::function<std::optional<QString>(const QString& name)>;

    // `settings` gives the currency the screen's questions quote prices in.
    ItemsScreen(ShopFile shop, ActionRunner& actions, std::shared_ptr<const ShopSettings> settings,
                NameAlike name_alike, QWidget* parent);

    void refresh_menu_table();
    void save_menu_item();
    // Takes back what the form said of the last save.
    void withdraw_message();

signals:
    // An item was stored: it bills at `price` from now on.
    void menu_item_saved(const QString& name, double price);

private:
    // Whether `name` at `price` may be stored: a name in the catalogue changes its price, and a
    // name that only looks like one there is saved as an item of its own, each once asked.
    bool may_store_item(const QString& name, double price);

    ActionRunner& actions_;
    const ShopFile shop_;
    std::shared_ptr<const ShopSettings> settings_;
    NameAlike name_alike_;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_price = nullptr;
    // Says under the form why the last save stored nothing.
    QLabel* menu_message = nullptr;
    QTableView* menu_tree = nullptr;
    RecordTableModel* menu_model = nullptr;
};
