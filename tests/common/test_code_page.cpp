// Text in an 8-bit code page: what it holds as its own bytes, the rest as its likeness or "?".
#include <QTest>

#include "common/code_page.h"

using namespace quorvel;

// Encodes short texts and one long one into a named code set and compares the raw bytes. The rows
// cover characters the set holds, ones it can only imitate or must replace with "?", and a set
// name that is not known, where the text comes out as UTF-8.
class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("codeSet");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Latin-1 letters") << QString::fromUtf8("Zürich ß") << QByteArray("ISO-8859-1")
                                         << QByteArray("Z\xfcrich \xdf");
        QTest::newRow("euro sign in Latin-1")
            << QString::fromUtf8("5 €") << QByteArray("ISO-8859-1") << QByteArray("5 EUR");
        // Latin-9 has a euro sign of its own, so one byte comes out where Latin-1 needs the three
        // letters EUR.
        QTest::newRow("euro sign in Latin-9")
            << QString::fromUtf8("5 €") << QByteArray("ISO-8859-15") << QByteArray("5 \xa4");
        QTest::newRow("no likeness") << QString::fromUtf8("a\u4e2db") << QByteArray("ISO-8859-1") << QByteArray("a?b");
        QTest::newRow("CR LF kept") << QStringLiteral("a\r\nb") << QByteArray("ISO-8859-1") << QByteArray("a\r\nb");
        QTest::newRow("UTF-8 itself") << QString::fromUtf8("€") << QByteArray("UTF-8") << QByteArray("\xe2\x82\xac");
        QTest::newRow("unknown code set")
            << QString::fromUtf8("ü") << QByteArray("NO-SUCH-SET") << QByteArray("\xc3\xbc");
    }
    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, codeSet);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeInCodeSet(text, codeSet), bytes);
    }

    // A long text crosses the converter's chunks whole.
    void longText()
    {
        // 10,000 characters become 20,000 bytes, since each pair turns into one byte and three
        // letters; the output outgrows the input.
        const QString text = QString::fromUtf8("ü€").repeated(5000);
        // The literal is split because E is a hexadecimal digit and would otherwise be read as
        // part of the \xfc escape.
        QCOMPARE(EncodeInCodeSet(text, "ISO-8859-1"),
            QByteArray("\xfc"
                       "EUR")
                .repeated(5000));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "test_code_page.moc"
