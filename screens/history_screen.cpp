#include "screens/history_screen.h"

#include "screens/record_table_model.h"
#include "screens/screens_tr.h"
#include "store/bill_store.h"
#include "store/business_info.h"
#include "text/shown_text.h"
#include "widgets/accessibility.h"
#include "widgets/action_runner.h"
#include "widgets/announcer.h"
#include "widgets/layout.h"
#include "widgets/row_table.h"
#include "widgets/screen_tabs.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

QLabel* new_takings_label(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // It quotes the shop's currency: shown as it is, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(10, 6, 10, 0);
    return label;
}

} // namespace

HistoryScreen::HistoryScreen(ShopFile shop, ActionRunner& actions, Announcer& announcer,
                             std::shared_ptr<const ShopSettings> settings,
                             std::function<QDate()> today, QWidget* parent)
    //: The screen of past bills and the day's takings.
    : ScreenPanel("history_frame", screens::Tr::tr("History"), parent)
    , announcer_(announcer)
    , shop_(std::move(shop))
    , settings_(std::move(settings))
    , today_(std::move(today))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    today_takings = new_takings_label(this, "today_takings");
    make_bold(today_takings, today_takings->font().pointSize());
    layout->addWidget(today_takings);
    day_takings = new_takings_label(this, "day_takings");
    day_takings->hide();
    layout->addWidget(day_takings);

    history_tree = new RowTable(-1, this);
    //: The table of past bills, newest first.
    name_widget(history_tree, "history_tree", screens::Tr::tr("Bills"));
    setFocusProxy(history_tree);
    history_model = new RecordTableModel(
        {
            //: A column of past bills: the bill's number.
            screens::Tr::tr("Bill #"),
            //: A column of past bills: the day and time it was stored.
            screens::Tr::tr("Date"),
            //: A column of past bills: the bill's total.
            screens::Tr::tr("Total"),
        },
        history_tree);
    history_tree->setModel(history_model);
    layout->addWidget(history_tree, 1);
    connect(history_tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, &actions](const QModelIndex& current) {
                actions.run(Action::show_takings_of_row,
                            [this, current] { show_takings_of_row(current.row()); });
            });
}

HistoryScreen::~HistoryScreen()
{
    // The focus leaves the screen's controls only while its widget part is being destroyed, and
    // the table then drops its current row: by then nothing may call back into the screen.
    history_tree->selectionModel()->disconnect(this);
}

void HistoryScreen::refresh_history_table()
{
    // A failing read leaves the table empty until the next showing.
    history_model->clear();
    day_takings->hide();
    today_takings->clear();
    RecordRows bills = load_bill_rows(shop_);
    // Worked out first: the table's current row, set as it fills, shows its day's takings.
    takings_by_day = TakingsByDay(bills);
    history_model->replace_rows(std::move(bills));
    show_todays_takings();
}

void HistoryScreen::show_todays_takings()
{
    const QString stored_date = today_().toString(u"yyyy-MM-dd");
    //: Heads today's takings: %1 the day, 04-01-2027.
    today_takings->setText(takings_line(screens::Tr::tr("Today, %1").arg(shown_day(stored_date)),
                                        takings_by_day.of(stored_date.toStdString()),
                                        isolated(with_visible_controls(settings_->info.currency))));
    // Told with the screen's name: the name's own announcement, a moment before, would be cut
    // short by this one.
    //: Heard as History opens: the screen's name, then today's takings.
    announcer_.announce(screens::Tr::tr("%1. %2").arg(accessibleName(), today_takings->text()));
}

void HistoryScreen::show_takings_of_row(int row)
{
    const RecordRows& bills = history_model->rows();
    if (row < 0 || static_cast<std::size_t>(row) >= bills.size()) {
        day_takings->hide();
        return;
    }
    const QString stored_date = bills.text(static_cast<std::size_t>(row));
    if (stored_date == today_().toString(u"yyyy-MM-dd")) {
        day_takings->hide();
        return;
    }
    const QString shown = day_takings->text();
    day_takings->setText(takings_line(shown_day(stored_date),
                                      takings_by_day.of(bills.bytes(static_cast<std::size_t>(row))),
                                      isolated(with_visible_controls(settings_->info.currency))));
    day_takings->show();
    if (day_takings->text() != shown)
        announcer_.announce(day_takings->text());
}
