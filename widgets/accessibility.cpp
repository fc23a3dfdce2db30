#include "widgets/accessibility.h"

#include "widgets/accessible_combo_box.h"
#include "widgets/accessible_entry.h"
#include "widgets/accessible_screen_tabs.h"
#include "widgets/screen_tabs.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

// A screen's panel, which reports the focus only when it has it itself, not when the control its
// focus goes to has it: Qt 6.4's QAccessibleWidget reports a widget focused whenever its focus
// proxy is.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(QWidget* panel)
        : QAccessibleWidget(panel)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = has_keyboard_focus(widget());
        return state;
    }
};

// Asked for each class of an object from the most derived up, before Qt's own interfaces.
QAccessibleInterface* program_interface(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("QLineEdit"))
        return new AccessibleEntry(static_cast<QLineEdit*>(object));
    if (class_name == QLatin1String("QComboBox"))
        return new AccessibleComboBox(static_cast<QComboBox*>(object));
    if (class_name == QLatin1String("ScreenTab"))
        return new AccessibleScreenTab(static_cast<ScreenTab*>(object));
    if (class_name == QLatin1String("ScreenTabList"))
        return new AccessibleScreenTabList(static_cast<ScreenTabList*>(object));
    if (class_name == QLatin1String("ScreenPanel"))
        return new AccessiblePanel(static_cast<QWidget*>(object));
    if (class_name == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void install_accessibility()
{
    QAccessible::installFactory(program_interface);
}

void name_widget(QWidget* widget, const char* object_name, const QString& accessible_name)
{
    widget->setObjectName(QString::fromLatin1(object_name));
    widget->setAccessibleName(accessible_name);
}

bool has_keyboard_focus(const QWidget* widget)
{
    return QApplication::focusWidget() == widget;
}
