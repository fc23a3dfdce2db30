#include "widgets/entries.h"

#include "widgets/layout.h"

#include <QComboBox>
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

void keep_text_exact(QComboBox* box)
{
    box->setInsertPolicy(QComboBox::NoInsert);
    take_any_length(box->lineEdit());
    // The default completer writes the first listed name that starts with the typed text into
    // the box, so "Tea" would bill "Tea Special". Without a completer the box also matches a
    // listed name case for case when editing ends, so "tea" never turns into "Tea".
    box->setCompleter(nullptr);
}
