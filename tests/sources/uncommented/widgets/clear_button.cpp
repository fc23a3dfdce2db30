// A short text, translated, with no word for its translator of what it clears.
#include <QCoreApplication>

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Widgets)
};

QString clear_button_text()
{
    return Tr::tr("Clear");
}
