#include "app/prepare_process.h"

#include "widgets/accessibility.h"
#include "widgets/latin_shortcuts.h"
#include "widgets/readable_palette.h"
#include "widgets/readable_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

namespace {

// The program's words, and Qt's own standard texts, in the desktop's language where there is a
// translation of them; English where there is none. QLocale::system() follows LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as every desktop program does.
void install_translations()
{
    const auto install = [](const QString& name, const QString& folder) {
        auto* translator = new QTranslator(qApp);
        if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    install(QStringLiteral("tillvane"), QStringLiteral(":/i18n"));
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

void prepare_process()
{
    if (qApp->findChild<ReadablePalette*>(QString(), Qt::FindDirectChildrenOnly))
        return;
#ifdef Q_OS_UNIX
    // A write past the file-size limit (ulimit -f) would end the program with SIGXFSZ, and the
    // bill on screen with it. Ignored, the write fails as on a full disk, and the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    install_translations();
    install_accessibility();
    // The application takes the style over.
    QApplication::setStyle(new ReadableStyle);
    new ReadablePalette(qApp);
    new LatinShortcuts(qApp);
}
