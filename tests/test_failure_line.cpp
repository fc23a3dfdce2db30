/*
 * Runs printable_line over a table of byte strings and compares each result byte for byte.
 * Readable text must pass unchanged, valid but invisible or controlling characters become escapes
 * of their code point, and bytes that are not UTF-8 are escaped one by one.
 */
#include "text/shown_text.h"

#include <QTest>

#include <string>

// A failure line can carry anything the user typed or the disk held; none of it may drive the
// terminal it is written to.
class TestFailureLine : public QObject {
    Q_OBJECT

private slots:
    void controls_and_broken_utf8_are_escaped_data();
    void controls_and_broken_utf8_are_escaped();
};

void TestFailureLine::controls_and_broken_utf8_are_escaped_data()
{
    // Names and types here must match the QFETCH lines of the test, which runs once for each row.
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain text") << QByteArray("disk I/O error") << QByteArray("disk I/O error");
    QTest::newRow("C0 controls and DEL")
        << QByteArray("a\x1b[2J\x07\r\n\x7f") << QByteArray("a\\x1b[2J\\x07\\x0d\\x0a\\x7f");
    QTest::newRow("C1 control") << QByteArray("\xc2\x9b"
                                              "31m")
                                << QByteArray("\\u009b31m");
    // U+FFFD in the input is valid text, so it must not be mistaken for a decoding error.
    QTest::newRow("letters, a mark, an emoji and U+FFFD kept")
        << QByteArray("caf\xc3\xa9 \xf0\x9f\x8d\xb5 \xef\xbf\xbd")
        << QByteArray("caf\xc3\xa9 \xf0\x9f\x8d\xb5 \xef\xbf\xbd");
    QTest::newRow("right-to-left override and isolates")
        << QByteArray("Tea\xe2\x80\xae 12.34 \xe2\x81\xa7x\xe2\x81\xa9")
        << QByteArray("Tea\\u202e 12.34 \\u2067x\\u2069");
    // The tag, U+E0001, lies above U+FFFF and so takes the eight-digit form.
    QTest::newRow("zero-width space, byte order mark and a tag")
        << QByteArray("T\xe2\x80\x8b"
                      "ea \xef\xbb\xbf \xf3\xa0\x80\x81")
        << QByteArray("T\\u200bea \\ufeff \\U000e0001");
    QTest::newRow("line and paragraph separators") << QByteArray("a\xe2\x80\xa8TOTAL\xe2\x80\xa9"
                                                                 "b")
                                                   << QByteArray("a\\u2028TOTAL\\u2029b");
    QTest::newRow("stray continuation byte") << QByteArray("a\x80z") << QByteArray("a\\x80z");
    // Decoded leniently, C0 AF would give 2F, a slash.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("\\xc0\\xaf");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\\xed\\xa0\\x80");
    QTest::newRow("cut at the end") << QByteArray("\xe2\x82") << QByteArray("\\xe2\\x82");
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf5\x80\x80\x80") << QByteArray("\\xf5\\x80\\x80\\x80");
}

void TestFailureLine::controls_and_broken_utf8_are_escaped()
{
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, line);
    // Compared as bytes, since decoding to QString would replace broken sequences and hide
    // differences.
    QCOMPARE(QByteArray::fromStdString(printable_line(reason.toStdString())), line);
}

QTEST_APPLESS_MAIN(TestFailureLine)
#include "test_failure_line.moc"
