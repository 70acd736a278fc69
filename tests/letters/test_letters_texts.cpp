// The story texts' layout and header lines, and the writer that puts them into a text box.
#include <QRegularExpression>
#include <QTest>
#include <vector>

#include "common/app_error.h"
#include "common/app_identity.h"
#include "letters/code_words.h"
#include "letters/letters_texts.h"
#include "recording_messages.h"

using namespace quorvel;
using namespace quorvel::modLettersFromTheBox;

namespace {

// Both bounds are inclusive: layout() accepts a piece whose size equals min or max.
struct Range {
    int min;
    int max;
};
// "About n characters": within a tenth either way.
Range About(int n)
{
    // The tenth is an integer division, so About(30) gives 27 to 33 and About(260) gives 234 to
    // 286. Below 10 the tenth is 0 and the range shrinks to n itself.
    return {n - n / 10, n + n / 10};
}
Range Exactly(int n)
{
    // For lines whose wording is fixed, where one character more or less is an error.
    return {n, n};
}

// One piece of a text and the number of CR LF that follow it (0 after the last piece).
struct Piece {
    Range length;
    // A count of CR LF pairs, not of empty lines: 2 leaves one empty line between two pieces.
    int breaksAfter;
};

// The layout is kept apart from the texts, so a paragraph that is lost, merged or cut short shows
// up as a wrong count, length or break. Text 0 is the introduction and has no header; texts 1 to 8
// open with one and end with the editor's note. The positions in these lists are the same ones
// that layout() uses to pick pieces by index.
std::vector<Piece> ExpectedLayout(int n)
{
    // Each name stands for a number of CR LF pairs: line just starts a new line, blank leaves one
    // empty line and twoBlank leaves two.
    const int line = 1, blank = 2, twoBlank = 3, end = 0;
    // Every header has 18 characters, because the number is written with two digits: "Letter 8 (D
    // or 04)" is as long as "Letter 1 (13 or M)".
    const Piece header {Exactly(18), blank};
    switch (n) {
    case 0:
        return {{About(30), blank}, {About(260), blank}, {About(320), blank}, {About(570), blank}, {About(510), blank},
            {About(130), blank}, {Exactly(24), end}};
    case 1: {
        std::vector<Piece> layout {header};
        // Letter 1 gives 14 pieces: the header, twelve passages and the note. The passages vary
        // too much for a length each, so they share one wide range; after the twelfth there are
        // two empty lines instead of one.
        for (int passage = 1; passage <= 12; ++passage)
            layout.push_back({Range {14, 220}, passage < 12 ? blank : twoBlank});
        layout.push_back({About(200), end});
        return layout;
    }
    case 2: return {header, {Exactly(13), line}, {About(640), blank}, {About(200), end}};
    case 3: return {header, {About(440), blank}, {About(230), end}};
    case 4: return {header, {About(560), blank}, {About(240), end}};
    case 5: return {header, {About(360), blank}, {About(520), blank}, {About(150), end}};
    case 6:
        return {header, {About(60), line}, {About(70), blank}, {About(390), blank}, {About(110), blank},
            {About(50), blank}, {About(30), blank}, {About(40), blank}, {About(730), blank}, {About(190), blank},
            {About(190), end}};
    case 7:
        return {header, {Exactly(12), line}, {Exactly(16), blank}, {Exactly(10), blank}, {About(420), blank},
            {About(480), blank}, {Exactly(15), blank}, {Range {2, 30}, blank}, {About(410), end}};
    case 8: return {header, {About(80), blank}, {Exactly(17), blank}, {About(640), blank}, {About(280), end}};
    }
    // A number without a case gets an empty layout. SplitAtBreaks returns at least one piece, so
    // the size comparison in layout() then fails instead of passing unnoticed.
    return {};
}

// The text cut at every run of line breaks: the pieces and the length of each run.
struct Split {
    QStringList pieces;
    QList<int> breaks;
};
// Both lists come back with the same length. For example "a\r\n\r\nb" gives the pieces "a" and "b"
// with the breaks 2 and 0. An empty text gives one empty piece, a break at the start gives an
// empty first piece, and breaks at the end give the last piece a count above 0. A lone CR or LF is
// not a break and stays inside its piece, where layout() looks for it.
Split SplitAtBreaks(const QString &text)
{
    Split split;
    QString piece;
    int breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // At the last character mid() returns just that one character, so the comparison fails
        // without reading past the end.
        if (text.mid(i, 2) == QLatin1String("\r\n")) {
            ++breaks;
            // Steps over the LF; the loop's own increment then moves past the pair.
            ++i;
            continue;
        }
        // A piece is closed when the next ordinary character arrives, not at its first break,
        // because only then is the length of the run known.
        if (breaks > 0) {
            split.pieces.append(piece);
            split.breaks.append(breaks);
            piece.clear();
            breaks = 0;
        }
        piece.append(text[i]);
    }
    // No character follows the last piece, so the loop cannot close it.
    split.pieces.append(piece);
    split.breaks.append(breaks);
    return split;
}

// A text box that records what was done to it and can fail at one of the writer's steps.
class RecordingTarget : public LetterTarget {
public:
    // None matches no step, so a target left at its default does not fail. Setting the font has no
    // entry here because the writer does that on its failure path.
    enum Step { None, Enable, Clear, Write };
    void enable() override
    {
        // The failure comes before the state changes, so steps lists completed calls only and a
        // failed call leaves the target as it was.
        failAt(Enable);
        enabled = true;
        steps.append(QStringLiteral("enable"));
    }
    void setText(const QString &newText) override
    {
        // The writer empties and fills the box through the same call, so an empty text is what
        // tells the Clear step from the Write step.
        failAt(newText.isEmpty() ? Clear : Write);
        text = newText;
        steps.append(newText.isEmpty() ? QStringLiteral("clear") : QStringLiteral("write"));
    }
    void setFontName(const QString &name) override
    {
        font = name;
        steps.append(QStringLiteral("font"));
    }

    Step failing = None;
    bool enabled = false;
    QString text;
    // Differs from the font that a failed write sets, so a test can see whether the writer touched
    // it.
    QString font = QStringLiteral("Old English Text MT");
    QStringList steps;

private:
    void failAt(Step step)
    {
        if (step == failing)
            RaiseError(ErrorNumber::Overflow);
    }
};

}  // namespace

class TestLettersTexts : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<int>("n");
        // ExpectedLayout has cases for 0 to 8; a further text needs a case there too.
        for (int n = 0; n < StoryTextCount; ++n)
            QTest::addRow("text %d", n) << n;
    }
    void layout()
    {
        QFETCH(int, n);
        const QString text = StoryText(n);
        QVERIFY(!text.startsWith(QLatin1Char('\r')) && !text.startsWith(QLatin1Char('\n')));
        QVERIFY(!text.endsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\n')));

        const Split split = SplitAtBreaks(text);
        const std::vector<Piece> expected = ExpectedLayout(n);
        // This has to come before the loop: QCOMPARE leaves the test on a mismatch, which keeps
        // the indexing into expected, and the fixed piece numbers further down, within bounds.
        QCOMPARE(split.pieces.size(), qsizetype(expected.size()));
        for (qsizetype p = 0; p < split.pieces.size(); ++p) {
            const QString &piece = split.pieces[p];
            // The position and the first 40 characters identify the paragraph in a failure
            // message.
            const QByteArray where = QByteArray("piece ") + QByteArray::number(p) + ": " + piece.left(40).toUtf8();
            // SplitAtBreaks removed the complete pairs, so a CR or LF found here is half a break.
            QVERIFY2(!piece.contains(QLatin1Char('\r')) && !piece.contains(QLatin1Char('\n')), where);
            QVERIFY2(piece.size() >= expected[size_t(p)].length.min, where + " is too short");
            QVERIFY2(piece.size() <= expected[size_t(p)].length.max, where + " is too long");
            QVERIFY2(split.breaks[p] == expected[size_t(p)].breaksAfter, where + " has the wrong breaks after it");
        }

        // The introduction ends with a dated signature instead of an editor's note, so it returns
        // before the checks on the note.
        if (n == 0) {
            QVERIFY(split.pieces.last().startsWith(QLatin1String("quorvel.  ")));
            QVERIFY(split.pieces.last().contains(QLatin1String(" June 2009")));
            const QString word = QString::fromLatin1(SecondCodeWord.data(), qsizetype(SecondCodeWord.size()));
            // Piece 4 is the fifth paragraph, the one of about 510 characters.
            QCOMPARE(split.pieces[4].count(word), 2);
            return;
        }

        // The editor's note closes every letter; letters 6 and 7 write "note" with a small n.
        const QString note = split.pieces.last();
        QVERIFY(
            note.startsWith(n == 6 || n == 7 ? QLatin1String("[Quorvel note: ") : QLatin1String("[Quorvel Note: ")));
        QVERIFY(note.endsWith(QLatin1Char(']')));
        // With the check on the start of the last piece, this rules out a second note further up
        // in the text.
        QCOMPARE(text.count(QLatin1String("[Quorvel")), 1);
        if (n == 6) {
            // Pieces 4 to 8 are the run from about 110 to about 730 characters. The two checks
            // after the loop make sure that the "[]" marks do not spill over into the pieces on
            // either side.
            for (int fragment = 4; fragment <= 8; ++fragment)
                QVERIFY2(split.pieces[fragment].contains(QLatin1String("[]")), qPrintable(split.pieces[fragment]));
            QVERIFY(!split.pieces[3].contains(QLatin1String("[]")));
            QVERIFY(!split.pieces[9].contains(QLatin1String("[]")));
        }
        // Piece 7 stands just before the note. Its minimum of two characters in ExpectedLayout
        // keeps this from passing on an empty string, which every text contains.
        if (n == 7)
            QVERIFY(note.contains(split.pieces[7]));  // the writer's surname comes back in the note
        if (n == 8) {
            QCOMPARE(split.pieces[2], QString("From: [illegible]"));
            QVERIFY(split.pieces[3].endsWith(QLatin1String(" []")));
        }
    }

    void headerLines_data()
    {
        QTest::addColumn<int>("k");
        // Starts at 1 because text 0 has no header line.
        for (int k = 1; k < StoryTextCount; ++k)
            QTest::addRow("letter %d", k) << k;
    }
    void headerLines()
    {
        QFETCH(int, k);
        const QString header = StoryText(k).section(QStringLiteral("\r\n"), 0, 0);
        QCOMPARE(header.size(), 18);
        // Ties the line stored in the text to the one HeaderLine builds, so tests that use
        // HeaderLine alone also hold for the texts.
        QCOMPARE(header, HeaderLine(k));
        // The number comes first in letters 1 to 6, the capital first in letters 7 and 8.
        const QRegularExpression rule(k <= 6 ? QStringLiteral("^Letter %1 \\((\\d\\d) or ([A-Z])\\)$").arg(k)
                                             : QStringLiteral("^Letter %1 \\(([A-Z]) or (\\d\\d)\\)$").arg(k));
        const QRegularExpressionMatch match = rule.match(header);
        QVERIFY2(match.hasMatch(), qPrintable(header));
        // The two patterns capture in opposite order, so the group numbers swap between letters 6
        // and 7.
        const QChar capital = match.captured(k <= 6 ? 2 : 1).at(0);
        const int place = match.captured(k <= 6 ? 1 : 2).toInt();
        // Letters count from 1 and the word's characters from 0: letter 1 takes character 0.
        QCOMPARE(capital, QChar(QLatin1Char(SecondCodeWord[size_t(k - 1)])));
        // The number is the capital's place in the alphabet: M gives 77 - 65 + 1 = 13. For D,
        // toInt() reads "04" as decimal 4.
        QCOMPARE(place, capital.unicode() - 'A' + 1);
    }

    void headerCapitalsSpellTheSecondWord()
    {
        QString capitals;
        for (int k = 1; k < StoryTextCount; ++k) {
            const QString header = HeaderLine(k);
            // The capital's column follows from the fixed form: in "Letter 1 (13 or M)" M is at
            // index 16, in "Letter 7 (L or 12)" L is at index 10.
            capitals += k <= 6 ? header.at(16) : header.at(10);
        }
        // This also requires as many letters as the word has characters.
        QCOMPARE(capitals, QString::fromLatin1(SecondCodeWord.data(), qsizetype(SecondCodeWord.size())));
        // Written out in full because the comparison above follows SecondCodeWord, whatever it
        // holds. The three lines cover both orders and the leading zero.
        QCOMPARE(HeaderLine(1), QString("Letter 1 (13 or M)"));  // the word the story was written for
        QCOMPARE(HeaderLine(7), QString("Letter 7 (L or 12)"));
        QCOMPARE(HeaderLine(8), QString("Letter 8 (D or 04)"));
    }

    void textsOutOfRange_data()
    {
        // The nearest invalid number on either side: valid texts run from 0 to StoryTextCount - 1.
        QTest::addColumn<int>("n");
        QTest::newRow("below") << -1;
        QTest::newRow("above") << StoryTextCount;
    }
    void textsOutOfRange()
    {
        QFETCH(int, n);
        try {
            StoryText(n);
            QFAIL("no error");
        } catch (const AppError &error) {
            QCOMPARE(error.number, ErrorNumber::SubscriptOutOfRange);
        }
    }

    void writingReplacesTheWholeText()
    {
        RecordingMessages messages;
        RecordingTarget target;
        // Letter 5 goes in first so that the second write has something to replace. The steps and
        // the enabled flag are then reset, but not the text, so what is checked below comes from
        // the second call.
        WriteLetterText(target, 5, messages);
        target.steps.clear();
        target.enabled = false;

        WriteLetterText(target, 3, messages);
        QCOMPARE(target.text, StoryText(3));
        QVERIFY(target.text.startsWith(HeaderLine(3) + QStringLiteral("\r\n")));
        QVERIFY(!target.text.contains(HeaderLine(5)));
        QVERIFY(target.enabled);
        // The order matters: the box is enabled before it is changed, and emptied before the new
        // text goes in.
        QCOMPARE(target.steps, QStringList({"enable", "clear", "write"}));
        QCOMPARE(target.font, QString("Old English Text MT"));  // the target keeps its font
        QVERIFY(messages.shown.isEmpty());
    }

    void failedWrites_data()
    {
        QTest::addColumn<int>("n");
        // The step travels as an int to match the column's type; failedWrites() casts it back to
        // Step.
        QTest::addColumn<int>("failing");
        QTest::addColumn<QString>("titleEnd");
        QTest::addColumn<QString>("prompt");
        // The steps completed before the failure, followed by "font", which the writer sets after
        // any failure.
        QTest::addColumn<QStringList>("steps");
        const QString overflow = ErrorDescription(ErrorNumber::Overflow);
        QTest::newRow("introduction, enabling")
            << 0 << int(RecordingTarget::Enable) << " Letter00 Header " << overflow << QStringList {"font"};
        QTest::newRow("letter 3, emptying")
            << 3 << int(RecordingTarget::Clear) << " Letter03 " << overflow << QStringList {"enable", "font"};
        QTest::newRow("letter 8, writing")
            << 8 << int(RecordingTarget::Write) << " Letter08 " << overflow << QStringList {"enable", "clear", "font"};
        // No step of the target is set to fail here; the error comes from looking up text 9.
        // "clear" is among the steps, so the box has been emptied by the time the lookup fails.
        QTest::newRow("no such text") << 9 << int(RecordingTarget::None) << " Letter09 "
                                      << ErrorDescription(ErrorNumber::SubscriptOutOfRange)
                                      << QStringList {"enable", "clear", "font"};
    }
    void failedWrites()
    {
        QFETCH(int, n);
        QFETCH(int, failing);
        QFETCH(QString, titleEnd);
        QFETCH(QString, prompt);
        QFETCH(QStringList, steps);
        RecordingMessages messages;
        RecordingTarget target;
        target.failing = RecordingTarget::Step(failing);
        target.text = QStringLiteral("before");

        WriteLetterText(target, n, messages);
        // One failure gives one message, and the error does not escape from WriteLetterText.
        QCOMPARE(messages.shown.size(), qsizetype(1));
        QCOMPARE(messages.shown[0].title, appIdentity().executableName + titleEnd);
        QCOMPARE(messages.shown[0].prompt, prompt);
        QCOMPARE(messages.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(target.steps, steps);
        // Checked against the different font the target starts with, so this proves that the
        // failure path set it.
        QCOMPARE(target.font, QString("MS Sans Serif"));
    }
};

// No GUI application is needed, because the text box and the message boxes are replaced by
// recording objects.
QTEST_GUILESS_MAIN(TestLettersTexts)
#include "test_letters_texts.moc"
