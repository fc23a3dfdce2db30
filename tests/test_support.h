#pragma once

#include "app/billing_app.h"
#include "billing/bill_lines_model.h"
#include "billing/billing_screen.h"
#include "billing/receipt_preview.h"
#include "screens/history_screen.h"
#include "screens/items_screen.h"
#include "screens/record_table_model.h"
#include "screens/settings_screen.h"
#include "store_support.h"
#include "widget_support.h"

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractItemModel;

// The program's window on the test home's shop file, made as the program makes it (the process
// prepared first), not yet shown.
std::unique_ptr<BillingApp> new_app(BillingAppOptions options = {});
// The program as a user starts it: constructed, shown, and its first preview drawn, and where
// it makes daily copies, the day's copy made. Tests that count every read and write of the file
// do without the copies.
std::unique_ptr<BillingApp> start_app(BillingAppOptions options = {});
inline const BillingAppOptions no_daily_copies{.makes_daily_copies = false};

// The window's screens, found in it as a user finds them.
BillingScreen& billing_screen(const QWidget& window);
ItemsScreen& items_screen(const QWidget& window);
HistoryScreen& history_screen(const QWidget& window);
SettingsScreen& settings_screen(const QWidget& window);

// What heads the receipt preview, and the currency of its total: the shop's settings the window
// holds, shown, the same as receipt_heading gives for those settings.
QStringList shown_heading(const BillingApp& app);
QStringList receipt_heading(const BusinessInfo& business);

// What the window's status line says, when the eye and a screen reader find the same; otherwise
// both, so that a comparison fails.
QString status_line_text(const BillingApp& app);

// Rings up lines through the real widgets: item name and quantity typed, "Add" pressed.
void ring_up(BillingApp& app, const QString& name, const QString& qty);
