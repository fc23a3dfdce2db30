#include "widgets/entries.h"

#include "widgets/accessibility.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include <limits>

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

namespace {

class SelectOnProgramFocus : public QObject {
public:
    SelectOnProgramFocus(QWidget* control, QLineEdit* text)
        : QObject(control)
        , text_(text)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason)
            text_->selectAll();
        return false;
    }

private:
    QLineEdit* text_;
};

} // namespace

void select_text_when_focused_by_program(QComboBox* box)
{
    // The box takes the focus and hands its events to its text field, past the field's filters.
    new SelectOnProgramFocus(box, box->lineEdit());
}

void select_text_when_focused_by_program(QLineEdit* entry)
{
    new SelectOnProgramFocus(entry, entry);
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
