#include "app/prepare_process.h"

#include "store/sqlite_setup.h"
#include "widgets/accessibility.h"
#include "widgets/latin_shortcuts.h"
#include "widgets/readable_palette.h"
#include "widgets/readable_style.h"
#include "widgets/translations.h"

#include <QApplication>
#include <QLocale>

#include <csignal>

void prepare_process()
{
    if (qApp->findChild<ReadablePalette*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    prepare_sqlite();
#ifdef Q_OS_UNIX
    // A write past the file-size limit (ulimit -f) would end the program with SIGXFSZ, and the
    // bill on screen with it. Ignored, the write fails as on a full disk, and the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The program's words, and Qt's own standard texts, in the desktop's language where there is
    // a translation of them. QLocale::system() follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as
    // every desktop program does.
    install_translations(QLocale::system());
    install_accessibility();
    // The application takes the style over.
    QApplication::setStyle(new ReadableStyle);
    new ReadablePalette(qApp);
    new LatinShortcuts(qApp);
}
