#include "widgets/accessibility.h"

#include "widgets/accessible_combo_box.h"
#include "widgets/accessible_entry.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Asked for each class of an object from the most derived up, before Qt's own interfaces.
QAccessibleInterface* program_interface(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("QLineEdit"))
        return new AccessibleEntry(static_cast<QLineEdit*>(object));
    if (class_name == QLatin1String("QComboBox"))
        return new AccessibleComboBox(static_cast<QComboBox*>(object));
    if (class_name == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void install_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(program_interface);
        return true;
    }();
    (void)installed;
}
