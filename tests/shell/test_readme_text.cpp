// The Read Me document's lines, its paragraphs and the help window's layout while it shows it.
#include <QTest>

#include "shell/readme_text.h"

using namespace quorvel;
using namespace quorvel::modVOZORURErazgage;

namespace {

// A renamed program run from the root folder, so neither value can come from the build.
AppIdentity testIdentity()
{
    AppIdentity id;
    id.title = "Quorvel Mortgage Calculator";
    // Neither productName nor companyName turns up in the fixed lines or the caption expected
    // below; those take title, so mixing up the fields makes a row fail.
    id.productName = "VOZORURERAZ";
    id.companyName = "Tellamor Razididevuve";
    id.comments = "quorvel@example.org";
    id.major = 2;
    id.minor = 0;
    id.revision = 0;
    id.executableName = "mycalc";
    id.location = "/";
    return id;
}

// The text split at its CR LF breaks; the element after the final break is dropped.
QStringList readMeLines(const AppIdentity &id)
{
    QStringList lines = BuildReadMeText(id).split("\r\n");
    lines.removeLast();
    return lines;
}

}  // namespace

// Qt Test runs a slot once for each row its _data partner adds. The rows of fixedLines and
// paragraphs together cover each of the 33 lines exactly once, so moving a line means renumbering
// both tables.
class TestReadMeText : public QObject {
    Q_OBJECT
private slots:
    void fixedLines_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << 1 << "Quorvel Mortgage Calculator";
        QTest::newRow("version with colons") << 3 << "Version: 2:0:0";
        QTest::newRow("renamed executable") << 5 << "mycalc";
        QTest::newRow("comments") << 7 << "quorvel@example.org";
        QTest::newRow("location at a root keeps its separator") << 9 << "Location on this Computer: /";
        QTest::newRow("commentary heading") << 11 << "COMMENATRY";
        QTest::newRow("software heading") << 21 << "ABOUT THIS SOFTWARE";
        QTest::newRow("good luck") << 28 << "Good Luck.";
        QTest::newRow("signature") << 30 << "Quorvel, December 2008";
        // A null QString compares equal to the empty string that the split leaves between two
        // adjacent breaks.
        for (const int blank : {2, 4, 6, 8, 10, 13, 15, 18, 20, 23, 25, 27, 29, 31, 33})
            QTest::newRow(qPrintable(QString("blank line %1").arg(blank))) << blank << QString();
    }
    void fixedLines()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList lines = readMeLines(testIdentity());
        // A failed comparison leaves the slot, so the index below stays in range. Rows count lines
        // from 1, the list from 0.
        QCOMPARE(lines.size(), 33);
        QCOMPARE(lines[line - 1], text);
    }

    // Each paragraph is one line of prose near its intended length.
    void paragraphs_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("length");
        QTest::newRow("1 the humble mortgage") << 12 << 516;
        QTest::newRow("2 rules and principles") << 14 << 170;
        QTest::newRow("3 lending 1999 to 2008") << 16 << 295;
        QTest::newRow("4 who is to blame") << 17 << 156;
        QTest::newRow("5 two windows") << 19 << 507;
        QTest::newRow("6 cash flows") << 22 << 136;
        QTest::newRow("7 debt and income") << 24 << 423;
        QTest::newRow("8 control") << 26 << 292;
        QTest::newRow("9 contact") << 32 << 140;
    }
    void paragraphs()
    {
        QFETCH(int, line);
        QFETCH(int, length);
        // value() gives an empty string when the line is missing, which then fails the length
        // check instead of reading past the list.
        const QString paragraph = readMeLines(testIdentity()).value(line - 1);
        // Ten percent either way, in whole numbers: for 516, a difference of 51 passes (510 <=
        // 516) and 52 fails (520).
        QVERIFY2(qAbs(paragraph.size() - length) * 10 <= length,
            qPrintable(QString("%1 characters instead of about %2").arg(paragraph.size()).arg(length)));
        QVERIFY(!paragraph.contains('\r') && !paragraph.contains('\n'));
        QVERIFY(!paragraph.startsWith(' ') && !paragraph.endsWith(' '));
    }

    void contactParagraphNamesTheCommentsAddress()
    {
        AppIdentity id = testIdentity();
        // Differs from the shared identity's address, so a text with that address written in would
        // fail.
        id.comments = "someone@example.net";
        const QStringList lines = readMeLines(id);
        QCOMPARE(lines[6], QString("someone@example.net"));
        QVERIFY(lines[31].contains("Quorvel"));
        QVERIFY(lines[31].contains("someone@example.net"));
    }

    void versionNumbersInPlainDecimal()
    {
        AppIdentity id = testIdentity();
        id.major = 12;
        id.minor = 3;
        id.revision = 40;
        QCOMPARE(readMeLines(id)[2], QString("Version: 12:3:40"));
    }

    void endsWithTwoLineBreaksAfterTheLastParagraph()
    {
        const QString text = BuildReadMeText(testIdentity());
        QVERIFY(text.endsWith(readMeLines(testIdentity())[31] + "\r\n\r\n"));
        // The check above would also accept a third break, as it looks only at the end of the
        // text.
        QVERIFY(!text.endsWith("\r\n\r\n\r\n"));
        // Every break is a CR LF pair.
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        // Both counts are needed: a lone LF fails only the comparison above, a lone CR only this
        // one.
        QCOMPARE(text.count('\r'), text.count("\r\n"));
    }

    void caption()
    {
        QCOMPARE(ReadMeCaption(testIdentity()), QString("Quorvel Mortgage Calculator Readme Documentation"));
    }

    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("buttonLeft");
        QTest::addColumn<int>("buttonTop");
        QTest::newRow("maximised at the top") << 15360 << 9600 << 0 << 15120 << 8400 << 13940 << 640;
        // The text box is the width less 240 and the height less 1200, with top not deducted:
        // 12000 gives 11760 and 8000 gives 6800. The button sits at width less 1420 and top plus
        // 640, here 10580 and 940.
        QTest::newRow("below a menu bar") << 12000 << 8000 << 300 << 11760 << 6800 << 10580 << 940;
        // 200 - 240 and 1000 - 1200 are negative, so both text sizes stop at 0; the button's left
        // is not limited and goes to 200 - 1420 = -1220.
        QTest::newRow("tiny window: empty text box") << 200 << 1000 << 0 << 0 << 0 << -1220 << 640;
    }
    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, top);
        QFETCH(int, textWidth);
        QFETCH(int, textHeight);
        QFETCH(int, buttonLeft);
        QFETCH(int, buttonTop);
        // The first two values stay the same in every row, even when top is 300.
        const ReadMeLayout expected {120, 240, textWidth, textHeight, buttonLeft, buttonTop};
        QCOMPARE(ReadMeLayoutFor(width, height, top), expected);
    }
};

// No window is created here, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestReadMeText)
#include "test_readme_text.moc"
