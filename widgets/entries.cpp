#include "widgets/entries.h"

#include "widgets/layout.h"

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
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason)
            static_cast<QLineEdit*>(watched)->selectAll();
        return false;
    }
};

} // namespace

void select_text_when_focused_by_program(QLineEdit* entry)
{
    entry->installEventFilter(new SelectOnProgramFocus(entry));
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
