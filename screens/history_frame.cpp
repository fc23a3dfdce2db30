/*
 * Builds the table of stored bills inside its panel and fills it again on request, where
 * setup_history_frame has to run first because refresh_history_table works on the model created
 * there.
 */
#include "app/billing_app.h"
#include "screens/record_table_model.h"
#include "store/bill_store.h"
#include "widgets/layout.h"
#include "widgets/tables.h"

#include <QTableView>
#include <QVBoxLayout>

void BillingApp::setup_history_frame()
{
    history_frame = new_screen_panel(screen_area, "history_frame", QStringLiteral("History"));
    auto* layout = new QVBoxLayout(history_frame);
    layout->setContentsMargins(0, 0, 0, 0);

    history_tree = new ReadOnlyTable(history_frame);
    name_widget(history_tree, "history_tree", QStringLiteral("Bills"));
    // Focus given to the panel lands in the table, so the keyboard can move through the bills at
    // once.
    history_frame->setFocusProxy(history_tree);
    history_model = new RecordTableModel(
        {QStringLiteral("Bill #"), QStringLiteral("Date"), QStringLiteral("Total")}, history_tree);
    history_tree->setModel(history_model);
    set_up_table_view(history_tree);
    layout->addWidget(history_tree);
}

void BillingApp::refresh_history_table()
{
    // A failing read leaves the table empty until the next showing.
    history_model->clear();
    history_model->replace_rows(load_bill_rows());
}
