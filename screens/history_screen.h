#pragma once

#include "screens/day_takings.h"
#include "store/shop_file.h"
#include "widgets/screen_tabs.h"

#include <QDate>

#include <functional>
#include <memory>

class ActionRunner;
class Announcer;
class QLabel;
class QTableView;
class RecordTableModel;
struct ShopSettings;

// The History screen: every stored bill, newest first, with today's takings above the table and
// those of the selected bill's day.
class HistoryScreen : public ScreenPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryScreen)

public:
    // The takings are told in the currency of the shop's settings as they stand when they are
    // shown, and today is the day `today` gives.
    HistoryScreen(ShopFile shop, ActionRunner& actions, Announcer& announcer,
                  std::shared_ptr<const ShopSettings> settings, std::function<QDate()> today,
                  QWidget* parent);
    ~HistoryScreen() override;

    void refresh_history_table();

private:
    // The takings of today, and of the day of the bill selected when that is another day.
    void show_todays_takings();
    void show_takings_of_row(int row);

    Announcer& announcer_;
    const ShopFile shop_;
    std::shared_ptr<const ShopSettings> settings_;
    std::function<QDate()> today_;
    QTableView* history_tree = nullptr;
    RecordTableModel* history_model = nullptr;
    QLabel* today_takings = nullptr;
    QLabel* day_takings = nullptr;
    TakingsByDay takings_by_day; // of the bills listed
};
