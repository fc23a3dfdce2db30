// A text of the program's own that the shipped translation lacks.
#include <QObject>

QString greeting()
{
    return QObject::tr("Welcome to the shop");
}
