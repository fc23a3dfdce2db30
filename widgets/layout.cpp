/*
 * Small helpers that build padded containers, set bold text and run a form's message line, which
 * is created hidden and shown only while it has text.
 */
#include "widgets/layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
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

QLabel* new_message_line(QWidget* parent, const char* object_name)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(object_name));
    // It quotes what was typed: shown as it is, never read as markup.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    // Keeps the label's own size, and must come before the height below, which is measured from
    // the bold font.
    make_bold(line, line->font().pointSize());
    line->setMinimumHeight(QFontMetrics(line->font()).lineSpacing());
    QSizePolicy policy = line->sizePolicy();
    // Without this the layout would give the hidden label's space away, and the widgets below
    // would jump when a message appears.
    policy.setRetainSizeWhenHidden(true);
    line->setSizePolicy(policy);
    line->hide();
    return line;
}

void show_message(QLabel* line, const QString& text)
{
    line->setText(text);
    line->setVisible(!text.isEmpty());
}
