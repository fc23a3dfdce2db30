#pragma once

#include "app/billing_app.h"
#include "billing/bill_lines_model.h"
#include "billing/receipt_preview.h"
#include "screens/record_table_model.h"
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

// The program's window, made as the program makes it (the process prepared first), not yet
// shown.
std::unique_ptr<BillingApp> new_app();
// The program as a user starts it: constructed, shown, and its first preview drawn.
// Whether the window makes its daily copy of the file; tests that count every read and write of
// the file do without.
enum class DailyCopy { made, not_made };
std::unique_ptr<BillingApp> start_app(DailyCopy copy = DailyCopy::made);

// What the window's status line says, when the eye and a screen reader find the same; otherwise
// both, so that a comparison fails.
QString status_line_text(const BillingApp& app);

// Rings up lines through the real widgets: item name and quantity typed, "Add" pressed.
void ring_up(BillingApp& app, const QString& name, const QString& qty);
