#include "screens/layout_helpers.h"

#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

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

void keep_text_exact(QComboBox* box)
{
    box->setInsertPolicy(QComboBox::NoInsert);
    // The default completer matches regardless of case, and on Enter or focus loss the box then
    // jumps to the listed name: "tea" would become "Tea" and price a different item.
    if (QCompleter* completer = box->completer())
        completer->setCaseSensitivity(Qt::CaseSensitive);
}

void set_up_table_view(QTableView* table)
{
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}
