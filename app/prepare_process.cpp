#include "app/prepare_process.h"

#include "widgets/accessibility.h"
#include "widgets/readable_palette.h"
#include "widgets/readable_style.h"

#include <QApplication>

#include <csignal>

void prepare_process()
{
    if (qApp->findChild<ReadablePalette*>(QString(), Qt::FindDirectChildrenOnly))
        return;
#ifdef Q_OS_UNIX
    // A write past the file-size limit (ulimit -f) would end the program with SIGXFSZ, and the
    // bill on screen with it. Ignored, the write fails as on a full disk, and the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    install_accessibility();
    // The application takes the style over.
    QApplication::setStyle(new ReadableStyle);
    new ReadablePalette(qApp);
}
