// The window in the desktop's language: run once each on a Hindi, a Tamil and an English (C)
// desktop, as CTest sets LANG.

#include "test_support.h"

#include <QComboBox>
#include <QLocale>
#include <QTest>

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void the_window_speaks_the_desktops_language();
};

void TestTranslations::the_window_speaks_the_desktops_language()
{
    const QString language = QLocale::system().name().section(u'_', 0, 0);
    const QString hint =
        language == u"hi"   ? QStringLiteral("अभी कोई सामान नहीं: सामान वाली स्क्रीन पर जोड़ें, Ctrl+2")
        : language == u"ta" ? QStringLiteral("இன்னும் பொருட்கள் இல்லை: பொருட்கள் திரையில் "
                                             "சேர்க்கவும், Ctrl+2")
                            : QStringLiteral("No items yet: add them on the Items screen, Ctrl+2");
    TempHome home;
    auto app = start_app(DailyCopy::not_made);
    // An empty catalogue says where to begin, in the desktop's language.
    QTRY_COMPARE(named<QComboBox>(*app, "item_dropdown")->accessibleDescription(), hint);
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
