#include "widgets/confirmation.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A window manager's title bar holds the title beside its own buttons; below this width openbox
// cuts "Success" short.
constexpr int least_width = 240;

} // namespace

void confirm(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Success"), message, QMessageBox::Ok,
                    parent);
    // A message box sizes itself to its text and ignores a minimum width; a spacer across its
    // grid widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(least_width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}
