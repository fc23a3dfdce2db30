#include "widgets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

const QString installed_name = QStringLiteral("tillvane_translation");

void install(const QString& file, const QString& folder, const QLocale* language)
{
    auto translator = std::make_unique<QTranslator>();
    translator->setObjectName(installed_name);
    const bool loaded = language ? translator->load(*language, file, QStringLiteral("_"), folder)
                                 : translator->load(file, folder);
    if (!loaded)
        return;
    // The application owns what it translates with, and finds it again to replace it.
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

void install_translations(const QLocale& language)
{
    for (QTranslator* before : QCoreApplication::instance()->findChildren<QTranslator*>(
             installed_name, Qt::FindDirectChildrenOnly)) {
        // Taken back from the application; a translator removes itself from it as it goes.
        before->setParent(nullptr);
        std::unique_ptr<QTranslator> going(before);
    }
    const QString program_words = QStringLiteral(":/i18n");
    // The source texts are English, but a counted one is written once for every count ("%n
    // bill(s)"): its English forms come from a translation of their own, installed first so that
    // the language's own, installed after, is asked before it.
    install(QStringLiteral("tillvane_en"), program_words, nullptr);
    install(QStringLiteral("tillvane"), program_words, &language);
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            &language);
}

int plural_count(std::int64_t count)
{
    return static_cast<int>(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX));
}
