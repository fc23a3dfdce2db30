#include "screens/layout_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

QWidget* padded(QWidget* parent, QWidget* child, QMargins padding)
{
    auto* container = new QWidget(parent);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(padding);
    layout->setSpacing(0);
    layout->addWidget(child);
    return container;
}

void name_widget(QWidget* widget, const char* object_name, const QString& accessible_name)
{
    widget->setObjectName(QString::fromLatin1(object_name));
    widget->setAccessibleName(accessible_name);
}

namespace {

void take_any_length(QLineEdit* entry)
{
    entry->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace

QLineEdit* new_entry(QWidget* parent, const char* object_name, const QString& accessible_name)
{
    auto* entry = new QLineEdit(parent);
    name_widget(entry, object_name, accessible_name);
    take_any_length(entry);
    return entry;
}

void keep_text_exact(QComboBox* box)
{
    box->setInsertPolicy(QComboBox::NoInsert);
    take_any_length(box->lineEdit());
    // The default completer writes the first listed name that starts with the typed text into
    // the box, so "Tea" would bill "Tea Special". Without a completer the box also matches a
    // listed name case for case when editing ends, so "tea" never turns into "Tea".
    box->setCompleter(nullptr);
}

QVariant cell_alignment(bool is_number)
{
    const Qt::Alignment alignment = (is_number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    return QVariant::fromValue(alignment.toInt());
}

void set_up_table_view(QTableView* table)
{
    // Tab and Shift+Tab leave the table; the arrow keys move within it.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void give_shortcut(QAbstractButton* button, const QString& label, const QKeySequence& keys)
{
    button->setShortcut(keys);
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(label, keys.toString(QKeySequence::NativeText)));
}

void fill_with(QPushButton* button, const char* fill)
{
    // The fill is the button's colour in any desktop palette, so its text is dark whatever the
    // palette's own text colour: black reads at 5.5:1 on the red and 10:1 on the green. A style
    // sheet replaces the style's focus frame, so keyboard focus gets a frame of its own, drawn
    // inside the same outer size.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: #000000; "
                                         "border: 1px solid #000000; border-radius: 3px; "
                                         "padding: 6px; }"
                                         "QPushButton:focus { border: 3px solid #000000; "
                                         "padding: 4px; }")
                              .arg(QLatin1String(fill)));
}
