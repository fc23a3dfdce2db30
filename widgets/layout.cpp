#include "widgets/layout.h"

#include <QFont>
#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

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

QWidget* new_screen_panel(QWidget* screen_area, const char* object_name,
                          const QString& accessible_name)
{
    auto* panel = new ScreenPanel(screen_area);
    name_widget(panel, object_name, accessible_name);
    panel->hide();
    screen_area->layout()->addWidget(panel);
    return panel;
}

void make_bold(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(true);
    widget->setFont(font);
}
