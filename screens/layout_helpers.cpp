#include "screens/layout_helpers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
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
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}
