// Qt GUI in the text layer.
#include <QtGui/QColor>
