#include "widgets/layout.h"

#include <QFont>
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

void make_bold(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(true);
    widget->setFont(font);
}
