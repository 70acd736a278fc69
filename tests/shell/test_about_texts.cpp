// The About box's texts: caption, version line, labels and the three-paragraph disclaimer.
#include <QTest>

#include "shell/about_texts.h"

using namespace quorvel;

// Builds the About box's texts from a title, three version numbers and a contact text, and checks
// each of them without opening the box. The rows vary the version and the contact text; the title
// is the same throughout. The disclaimer is taken apart by its blank lines and then by the spacing
// between its sentences, so a change in white space fails as surely as a change in structure.
class TestAboutTexts : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QString>("version");
        QTest::newRow("the program's own") << 2 << 0 << 0 << "quorvel@example.org"
                                           << "Version 2.0.0";
        // The numbers are written as they are: 10 stays whole and 3 is not padded.
        QTest::newRow("no leading zeros") << 2 << 10 << 3 << "quorvel@example.org"
                                          << "Version 2.10.3";
        QTest::newRow("empty comments") << 2 << 0 << 0 << ""
                                        << "Version 2.0.0";
    }
    void texts()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, comments);
        QFETCH(QString, version);
        const QString title = QStringLiteral("Quorvel Mortgage Calculator");
        const AboutTexts texts = BuildAboutTexts(title, major, minor, revision, comments);
        QCOMPARE(texts.caption, QString("About Quorvel Mortgage Calculator"));
        QCOMPARE(texts.version, version);
        QCOMPARE(texts.title, title);
        QCOMPARE(texts.description, title);

        const QString &disclaimer = texts.disclaimer;
        QVERIFY(!disclaimer.endsWith(QLatin1Char('\n')) && !disclaimer.endsWith(QLatin1Char('\r')));
        // A blank line separates the paragraphs. A third line break in a row would be left at the
        // start of the next paragraph, where the loop finds it.
        const QStringList paragraphs = disclaimer.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), qsizetype(3));
        for (const QString &paragraph : paragraphs) {
            QVERIFY(!paragraph.isEmpty());
            QVERIFY(!paragraph.contains(QLatin1Char('\r')) && !paragraph.contains(QLatin1Char('\n')));
        }

        // Two sentences with two blanks between them, then sentences with three blanks between them.
        const auto sentences = [](const QString &paragraph, const QString &between) {
            const QStringList parts = paragraph.split(between);
            for (const QString &sentence : parts) {
                // With two blanks expected but three present, the split leaves a part that starts
                // with a blank. With three expected and two present, the text stays unsplit and
                // holds a double blank. Both give -1, which no check accepts.
                if (sentence.contains(QLatin1String("  ")) || sentence.startsWith(QLatin1Char(' ')))
                    return qsizetype(-1);  // some other spacing between sentences
            }
            return parts.size();
        };
        QCOMPARE(sentences(paragraphs[0], QStringLiteral(".  ")), qsizetype(2));
        QVERIFY(sentences(paragraphs[1], QStringLiteral(".   ")) >= 2);
        QVERIFY(paragraphs[0].endsWith(QLatin1Char('.')) && paragraphs[1].endsWith(QLatin1Char('.')));

        // The contact text comes last, with nothing after it.
        QVERIFY(disclaimer.endsWith(QStringLiteral("at: ") + comments));
        QCOMPARE(paragraphs[2].count(QLatin1String("at: ")), 1);
    }
};

QTEST_GUILESS_MAIN(TestAboutTexts)
#include "test_about_texts.moc"
