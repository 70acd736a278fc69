// The letters box's puzzle driven as a person would: type a letter, leave the box, press its button.
#include <QTest>
#include <algorithm>
#include <functional>
#include <string_view>

#include "common/app_error.h"
#include "common/messages.h"
#include "common/platform.h"
#include "fake_platform.h"
#include "letters/code_words.h"
#include "letters/letters_box.h"
#include "letters/letters_texts.h"
#include "recording_messages.h"

using namespace quorvel;
using namespace quorvel::modLettersFromTheBox;

namespace {

// The length is passed along because a view cut out with substr has no terminating null of its
// own.
QString Word(std::string_view word)
{
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

// Types into box i (only a shown, enabled box takes typing), leaves it and presses button i.
// Returns false when the box could not be typed into.
bool Enter(LettersBox &box, int i, const QString &typed, Messages &messages)
{
    // Works on the view record directly, so the refusal a real widget would give to typing in a
    // hidden or locked box has to be made here.
    CodePosition &position = box.view.positions[size_t(i)];
    if (!position.boxVisible || !position.boxEnabled)
        return false;
    position.boxText = typed;
    // Leaving the box comes before pressing the button, and the order matters: the check compares
    // exactly, so a lower-case letter passes only because it has been upper-cased first.
    UpperCaseCodePosition(box, i);
    CheckCodePosition(box, i, messages);
    return true;
}

// Enters the first `count` letters of a word, typed in lower case.
bool EnterLetters(LettersBox &box, std::string_view word, int count, Messages &messages)
{
    // The count must not exceed the word's length: 7 for the first word, 8 for the second. Stops
    // at the first box that refuses typing, but a wrong letter alone does not stop it, since Enter
    // reports only whether typing was possible.
    for (int i = 0; i < count; ++i) {
        if (!Enter(box, i, Word(word.substr(size_t(i), 1)).toLower(), messages))
            return false;
    }
    return true;
}

// Dirties the state and the text before opening, so tests that start here begin from a box that
// had something to reset.
LettersBox Opened()
{
    LettersBox box;
    box.state = ReadingLetters;  // whatever was left over, opening starts afresh
    box.view.lettersText = QStringLiteral("left over");
    OpenLettersBox(box);
    return box;
}

// An opened box brought to a state: "1" once the first word is solved and unlocked, "2" once both are.
LettersBox InState(const LettersBoxState &state, Messages &messages)
{
    LettersBox box = Opened();
    if (state == EnteringFirstWord)
        return box;
    // Seven right letters bring up the unlock button, and only then does unlocking move the state
    // on. Any state other than "0" or "2" ends up at "1". The results are not checked here, so a
    // test that depends on the state reached has to compare it itself.
    EnterLetters(box, FirstCodeWord, 7, messages);
    UnlockLetters(box, messages);
    if (state == ReadingLetters) {
        // Starts at box 0 again, because unlocking the first word empties the boxes and leaves
        // just the first one shown.
        EnterLetters(box, SecondCodeWord, 8, messages);
        UnlockLetters(box, messages);
    }
    return box;
}

// Gives the ticked positions in ascending order, so one comparison with a list shows both which
// ticks are up and that no others are.
QList<int> Ticks(const LettersBoxView &view)
{
    QList<int> shown;
    for (int i = 0; i < CodePositionCount; ++i) {
        if (view.positions[size_t(i)].tickVisible)
            shown.append(i);
    }
    return shown;
}

// The counterpart of Ticks for crosses; tests usually check both, since a new result must also
// remove the old mark.
QList<int> Crosses(const LettersBoxView &view)
{
    QList<int> shown;
    for (int i = 0; i < CodePositionCount; ++i) {
        if (view.positions[size_t(i)].crossVisible)
            shown.append(i);
    }
    return shown;
}

// How far the boxes and buttons are shown: the number of leading positions whose box is shown.
int ShownBoxes(const LettersBoxView &view)
{
    // Counts shown boxes wherever they stand, so the total equals the number of leading positions
    // only while boxes open from left to right. Buttons are not looked at and need their own
    // check.
    int shown = 0;
    for (const CodePosition &position : view.positions)
        shown += position.boxVisible ? 1 : 0;
    return shown;
}

// The record right after the window opens.
LettersBoxView OpeningView()
{
    // Written out by hand rather than taken from a freshly opened box, so that comparing whole
    // views catches any field that opening leaves behind.
    LettersBoxView view;
    for (int i = 0; i < CodePositionCount; ++i) {
        CodePosition &position = view.positions[size_t(i)];
        position = CodePosition {};
        position.boxVisible = i == 0;
        // Hidden boxes and buttons start out enabled, so showing the next position is enough to
        // make it usable.
        position.boxEnabled = true;
        position.buttonVisible = i == 0;
        position.buttonEnabled = true;
        // Captions count from 1 while positions count from 0: position 0 reads "1" and position 7
        // reads "8".
        position.buttonCaption = QString::number(i + 1);
        position.tickVisible = false;
        position.crossVisible = false;
    }
    view.unlockVisible = false;
    // Hidden but enabled, the reverse of its condition right after the first word is unlocked,
    // when it is shown but disabled.
    view.unlockEnabled = true;
    view.pawVisible = false;
    view.lettersText = QStringLiteral("...What's in a name?");
    view.lettersEnabled = false;
    view.lettersFont = QStringLiteral("Old English Text MT");
    view.windowVisible = true;
    return view;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", where there is one. Each test builds its own box, so no state passes from one to
// the next and their order doesn't matter.
class TestLettersBox : public QObject {
    Q_OBJECT
private slots:
    void openingStartsAfresh()
    {
        const LettersBox box = Opened();
        QCOMPARE(box.state, QString("0"));
        // Comparing the whole record also proves that the leftover text set in Opened is gone.
        QVERIFY(box.view == OpeningView());
    }

    void fullSolve()
    {
        RecordingMessages messages;
        LettersBox box = Opened();

        // The first word: each right letter ticks, locks its box and shows the next box and button.
        for (int i = 0; i < 7; ++i) {
            QVERIFY(Enter(box, i, Word(FirstCodeWord.substr(size_t(i), 1)).toLower(), messages));
            // A single tick is expected even after several right letters: confirming a position
            // removes the tick of the one before.
            QCOMPARE(Ticks(box.view), QList<int> {i});
            QVERIFY(Crosses(box.view).isEmpty());
            QVERIFY(!box.view.positions[size_t(i)].boxEnabled);
            // After the letter at 0 two boxes are shown, after the one at 5 seven. The letter at 6
            // ends the word, so the count stays at 7 and box 7 remains hidden.
            QCOMPARE(ShownBoxes(box.view), i < 6 ? i + 2 : 7);
            QCOMPARE(box.view.positions[size_t(std::min(i + 1, 7))].buttonVisible, i < 6);
            QCOMPARE(box.view.unlockVisible, i == 6);
        }
        QVERIFY(!box.view.positions[7].boxVisible && !box.view.positions[7].buttonVisible);
        // Finishing the first word also disables the hidden eighth box, which began enabled;
        // unlocking has to enable it again for the second word.
        QVERIFY(!box.view.positions[7].boxEnabled);
        QVERIFY(box.view.unlockEnabled);

        UnlockLetters(box, messages);
        QCOMPARE(box.state, QString("1"));
        QCOMPARE(box.view.lettersText, QString("...written upon the tree..."));

        // The second word: its last right letter shows all ticks, the paw and the unlock button.
        for (int i = 0; i < 8; ++i) {
            QVERIFY(Enter(box, i, Word(SecondCodeWord.substr(size_t(i), 1)).toLower(), messages));
            // The first seven letters show one tick at a time, as in the first word; the eighth
            // brings up all eight together.
            QCOMPARE(Ticks(box.view).size(), i < 7 ? 1 : 8);
        }
        QVERIFY(Crosses(box.view).isEmpty());
        QVERIFY(box.view.pawVisible);
        QVERIFY(box.view.unlockVisible && box.view.unlockEnabled);
        // The hint is cleared by the last right letter, before the unlock button is pressed.
        QVERIFY(box.view.lettersText.isEmpty());
        QVERIFY(!box.view.positions[7].boxEnabled);

        UnlockLetters(box, messages);
        QCOMPARE(box.state, QString("2"));
        // Text 0 is the introduction; the buttons then show texts 1 to 8.
        QCOMPARE(box.view.lettersText, StoryText(0));
        QVERIFY(box.view.lettersEnabled);
        QVERIFY(!box.view.unlockVisible);
        QVERIFY(box.view.pawVisible);  // it stays until the window closes
        QVERIFY(Ticks(box.view).isEmpty() && Crosses(box.view).isEmpty());
        // In the reading state the numbered captions are replaced by letters, and joined in order
        // they spell the second word.
        QString captions;
        for (int i = 0; i < CodePositionCount; ++i) {
            const CodePosition &position = box.view.positions[size_t(i)];
            QVERIFY(position.buttonVisible);
            // Only the first button can be pressed at this point, so the letters must be opened in
            // order the first time round.
            QCOMPARE(position.buttonEnabled, i == 0);
            QVERIFY(!position.boxVisible);
            QVERIFY(position.boxText.isEmpty());
            captions += position.buttonCaption;
        }
        QCOMPARE(captions, Word(SecondCodeWord));

        // The letters: button i shows letter i + 1 and opens the next button; the last opens nothing.
        for (int i = 0; i < CodePositionCount; ++i) {
            QVERIFY(box.view.positions[size_t(i)].buttonEnabled);
            CheckCodePosition(box, i, messages);
            QCOMPARE(box.view.lettersText, StoryText(i + 1));
            if (i < 7) {
                QVERIFY(box.view.positions[size_t(i + 1)].buttonEnabled);
                // Looks two buttons ahead to show that a press opens just one more. At i = 5 that
                // is button 7, the last; the guard keeps i = 6 from indexing past the end.
                if (i < 6)
                    QVERIFY(!box.view.positions[size_t(i + 2)].buttonEnabled);
            }
        }
        const LettersBoxView afterLast = box.view;
        CheckCodePosition(box, 0, messages);  // a letter already reached can be shown again
        QCOMPARE(box.view.lettersText, StoryText(1));
        // With the text put back, the records must be equal: showing an earlier letter again
        // changes the text alone and doesn't close the buttons already opened.
        box.view.lettersText = afterLast.lettersText;
        QVERIFY(box.view == afterLast);
        QCOMPARE(box.state, QString("2"));
        // Solving and reading go through without a message box; the recorder is passed along only
        // to prove that.
        QVERIFY(messages.shown.isEmpty());
    }

    void letterMatching_data()
    {
        // The state picks the word and position the box to type into. The test itself enters the
        // right letters before that position, so a row describes only the final entry.
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QString first = Word(FirstCodeWord);
        const QString second = Word(SecondCodeWord);
        QTest::newRow("upper case") << "0" << 0 << first.mid(0, 1) << true;
        QTest::newRow("lower case counts as upper") << "0" << 3 << first.mid(3, 1).toLower() << true;
        // The first letter is right, but a box holding two characters must not match on its
        // beginning.
        QTest::newRow("two characters") << "0" << 0 << first.mid(0, 2) << false;
        QTest::newRow("letter doubled") << "0" << 2 << first.mid(2, 1).repeated(2) << false;
        // Blanks are not trimmed, before or after the letter.
        QTest::newRow("leading blank") << "0" << 1 << " " + first.mid(1, 1) << false;
        QTest::newRow("trailing blank") << "0" << 1 << first.mid(1, 1) + " " << false;
        QTest::newRow("a blank") << "0" << 4 << " " << false;
        QTest::newRow("empty") << "0" << 0 << "" << false;
        // The expected result is computed from the two words, so the row stays correct even if
        // both begin with the same letter.
        QTest::newRow("the other word's letter") << "0" << 0 << second.mid(0, 1) << (second[0] == first[0]);
        QTest::newRow("last of the first word") << "0" << 6 << first.mid(6, 1).toLower() << true;
        QTest::newRow("last of the first word, wrong") << "0" << 6 << "?" << false;
        QTest::newRow("second word") << "1" << 5 << second.mid(5, 1).toLower() << true;
        QTest::newRow("second word, first word's letter") << "1" << 0 << first.mid(0, 1) << (second[0] == first[0]);
        QTest::newRow("second word, empty") << "1" << 6 << "" << false;
    }
    void letterMatching()
    {
        QFETCH(QString, state);
        QFETCH(int, position);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        RecordingMessages messages;
        LettersBox box = InState(state, messages);
        const std::string_view word = state == "0" ? FirstCodeWord : SecondCodeWord;
        // Boxes open one after another, so the letters before the tested position have to be
        // confirmed or its box would refuse typing. For position 3 this enters 0, 1 and 2.
        QVERIFY(EnterLetters(box, word, position, messages));

        QVERIFY(Enter(box, position, typed, messages));
        const CodePosition &at = box.view.positions[size_t(position)];
        // An empty list for a wrong letter also shows that the tick left by the previous right
        // letter is taken away.
        QCOMPARE(Ticks(box.view), right ? QList<int> {position} : QList<int> {});
        QCOMPARE(Crosses(box.view), right ? QList<int> {} : QList<int> {position});
        QCOMPARE(at.boxEnabled, !right);
        // The first word's last box never opens box 7.
        const bool opensNext = right && !(state == "0" && position == 6);
        // At position 3 a right letter gives 5 shown boxes and a wrong one 4. At position 6 of the
        // first word even a right letter leaves 7.
        QCOMPARE(ShownBoxes(box.view), position + (opensNext ? 2 : 1));
        // Reads one position further on, so no row may use position 7; the highest used is 6.
        QCOMPARE(box.view.positions[size_t(position + 1)].buttonVisible, opensNext);
        QCOMPARE(box.state, state);
    }

    void theCheckDistinguishesCase()
    {
        // Only leaving the box upper-cases it; the comparison itself is exact.
        RecordingMessages messages;
        LettersBox box = Opened();
        // Written straight into the record instead of through Enter, which would upper-case it.
        box.view.positions[0].boxText = Word(FirstCodeWord.substr(0, 1)).toLower();
        CheckCodePosition(box, 0, messages);
        QCOMPARE(Crosses(box.view), QList<int> {0});
        QCOMPARE(ShownBoxes(box.view), 1);
    }

    void wrongThenRight()
    {
        RecordingMessages messages;
        LettersBox box = Opened();
        QVERIFY(EnterLetters(box, FirstCodeWord, 2, messages));
        // Works as a wrong letter only as long as the third letter of the first word is not Q,
        // since Enter upper-cases it.
        QVERIFY(Enter(box, 2, QStringLiteral("q"), messages));
        QCOMPARE(Crosses(box.view), QList<int> {2});
        // A wrong letter leaves the box unlocked, which is what makes the second attempt below
        // possible.
        QVERIFY(box.view.positions[2].boxEnabled);
        QCOMPARE(ShownBoxes(box.view), 3);

        QVERIFY(Enter(box, 2, Word(FirstCodeWord.substr(2, 1)), messages));
        QCOMPARE(Ticks(box.view), QList<int> {2});
        QVERIFY(Crosses(box.view).isEmpty());
        QVERIFY(!box.view.positions[2].boxEnabled);
        QCOMPARE(ShownBoxes(box.view), 4);
        QVERIFY(box.view.positions[3].buttonVisible);
    }

    void pressingAConfirmedPositionAgain()
    {
        RecordingMessages messages;
        LettersBox box = Opened();
        QVERIFY(EnterLetters(box, FirstCodeWord, 4, messages));
        QVERIFY(Enter(box, 4, QStringLiteral("?"), messages));  // a cross at 4 as well
        // At this point there is a cross at 4 and no tick, because the wrong letter removed the
        // tick at 3.
        LettersBoxView expected = box.view;
        expected.positions[4].crossVisible = false;
        expected.positions[1].tickVisible = true;

        // Box 1 still holds its right letter, so pressing its button confirms it anew: the tick
        // moves there and the cross at 4 goes. Comparing whole records shows that nothing else
        // changes, including the text waiting in box 4 and the number of boxes shown.
        CheckCodePosition(box, 1, messages);
        QVERIFY(box.view == expected);
    }

    void unlockInTheFirstState()
    {
        RecordingMessages messages;
        LettersBox box = Opened();
        QVERIFY(EnterLetters(box, FirstCodeWord, 7, messages));
        UnlockLetters(box, messages);

        QCOMPARE(box.state, QString("1"));
        QCOMPARE(box.view.lettersText, QString("...written upon the tree..."));
        QVERIFY(box.view.unlockVisible);
        // The button stays in view but disabled while the second word is entered; the eighth right
        // letter enables it.
        QVERIFY(!box.view.unlockEnabled);
        QVERIFY(Ticks(box.view).isEmpty() && Crosses(box.view).isEmpty());
        QCOMPARE(ShownBoxes(box.view), 1);
        for (int i = 0; i < CodePositionCount; ++i) {
            const CodePosition &position = box.view.positions[size_t(i)];
            QVERIFY(position.boxText.isEmpty());
            // The locks set while the first word was entered must be lifted for every position, or
            // the second word could not be typed.
            QVERIFY(position.boxEnabled);
            QCOMPARE(position.buttonVisible, i == 0);
            QCOMPARE(position.buttonCaption, QString::number(i + 1));
        }
        QVERIFY(!box.view.lettersEnabled);

        // The disabled unlock button takes no click.
        const LettersBox before = box;
        UnlockLetters(box, messages);
        QCOMPARE(box.state, before.state);
        QVERIFY(box.view == before.view);
        QVERIFY(messages.shown.isEmpty());
    }

    void wrongEighthLetterHidesTheUnlockButton()
    {
        RecordingMessages messages;
        LettersBox box = InState(EnteringSecondWord, messages);
        // Seven letters finish the first word but not the second, so here they only open box 7.
        QVERIFY(EnterLetters(box, SecondCodeWord, 7, messages));
        QVERIFY(Enter(box, 7, QStringLiteral("?"), messages));
        QCOMPARE(Crosses(box.view), QList<int> {7});
        // The button was shown, disabled, until now; a wrong eighth letter hides it, and the right
        // one below has to show and enable it again.
        QVERIFY(!box.view.unlockVisible);
        QVERIFY(!box.view.pawVisible);
        UnlockLetters(box, messages);  // hidden: nothing happens
        QCOMPARE(box.state, QString("1"));

        QVERIFY(Enter(box, 7, Word(SecondCodeWord.substr(7, 1)), messages));
        QVERIFY(box.view.unlockVisible && box.view.unlockEnabled);
        QCOMPARE(Ticks(box.view).size(), 8);
        QVERIFY(box.view.pawVisible);

        // A wrong eighth letter cannot follow: the box is locked now.
        QVERIFY(!Enter(box, 7, QStringLiteral("?"), messages));
    }

    void hiddenAndDisabledButtonsTakeNoClick()
    {
        // The functions are called directly, with no widget in between to swallow the click, so
        // they must check for themselves whether the button is shown and enabled.
        RecordingMessages messages;
        LettersBox box = Opened();
        QVERIFY(EnterLetters(box, FirstCodeWord, 7, messages));
        LettersBox before = box;
        CheckCodePosition(box, 7, messages);  // the first word never shows button 8
        QVERIFY(box.view == before.view);

        // Right after the second unlock only button 0 is enabled, which makes button 3 one that is
        // shown but out of reach.
        box = InState(ReadingLetters, messages);
        before = box;
        CheckCodePosition(box, 3, messages);  // not reached yet
        QVERIFY(box.view == before.view);
        QVERIFY(messages.shown.isEmpty());
    }

    void clicksIntoBoxes_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("confirmed");  // letters confirmed before the wrong one
        QTest::addColumn<bool>("clears");
        // Where position equals confirmed, the box is the one waiting for a letter and gets a
        // wrong entry first; where it is smaller, the box is already confirmed and locked.
        QTest::newRow("box 0 waiting") << 0 << 0 << true;
        QTest::newRow("box 1 waiting") << 1 << 1 << true;
        QTest::newRow("box 2 waiting keeps its text") << 2 << 2 << false;
        QTest::newRow("box 0 confirmed is locked") << 0 << 3 << false;
    }
    void clicksIntoBoxes()
    {
        QFETCH(int, position);
        QFETCH(int, confirmed);
        QFETCH(bool, clears);
        RecordingMessages messages;
        LettersBox box = Opened();
        QVERIFY(EnterLetters(box, FirstCodeWord, confirmed, messages));
        // Two characters can't match a single letter, so the box is sure to hold text and show a
        // cross. That gives the click something to clear.
        if (position == confirmed)
            QVERIFY(Enter(box, position, QStringLiteral("WX"), messages));
        else
            CheckCodePosition(box, position, messages);  // its tick shows again
        const LettersBoxView before = box.view;

        ClearCodePosition(box, position);
        const CodePosition &at = box.view.positions[size_t(position)];
        if (clears) {
            QVERIFY(at.boxText.isEmpty());
            QVERIFY(!at.tickVisible && !at.crossVisible);
            // Takes over the clicked position as it now is, since its text and marks were checked
            // above, and requires the rest of the record to be as before.
            LettersBoxView expected = before;
            expected.positions[size_t(position)] = at;
            QVERIFY(box.view == expected);  // nothing else changes
        } else {
            // Covers two different reasons for leaving a box alone: box 2 keeps its text though it
            // is unlocked, and box 0 keeps it because it is locked.
            QVERIFY(box.view == before);
        }
    }

    void doubleClickOnTheLettersText_data()
    {
        // The first character of a stage is the state handed to InState; the rest of the name asks
        // for one more step. "1 solved" has the eight letters entered but not yet unlocked, and "2
        // letter" has the first letter open.
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("font");
        QTest::newRow("first hint") << "0"
                                    << "Old English Text MT";
        QTest::newRow("second hint") << "1"
                                     << "Old English Text MT";
        QTest::newRow("after the eighth letter") << "1 solved"
                                                 << "Old English Text MT";
        QTest::newRow("introduction") << "2"
                                      << "MS Sans Serif";
        QTest::newRow("a letter") << "2 letter"
                                  << "MS Sans Serif";
    }
    void doubleClickOnTheLettersText()
    {
        QFETCH(QString, stage);
        QFETCH(QString, font);
        RecordingMessages messages;
        LettersBox box = InState(stage.left(1), messages);
        if (stage == "1 solved")
            QVERIFY(EnterLetters(box, SecondCodeWord, 8, messages));
        if (stage == "2 letter")
            CheckCodePosition(box, 0, messages);

        // The font changes only in the reading state; in the four-letter-word stages before it the
        // call must leave the hint's font alone.
        UsePlainLettersFont(box);
        QCOMPARE(box.view.lettersFont, font);
        if (stage.startsWith(QLatin1Char('2'))) {
            CheckCodePosition(box, 0, messages);  // the plain font stays for the next letter
            QCOMPARE(box.view.lettersFont, font);
        }
    }

    void upperCasingEveryBox()
    {
        LettersBox box = Opened();
        // Includes the seven hidden boxes and text of two characters: upper-casing depends neither
        // on whether the box is shown nor on how much was typed.
        for (int i = 0; i < CodePositionCount; ++i) {
            box.view.positions[size_t(i)].boxText = QStringLiteral("ab");
            UpperCaseCodePosition(box, i);
            QCOMPARE(box.view.positions[size_t(i)].boxText, QString("AB"));
        }
    }

    void quitting_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("state 0") << "0";
        QTest::newRow("state 1") << "1";
        QTest::newRow("state 2") << "2";
    }
    void quitting()
    {
        QFETCH(QString, state);
        RecordingMessages messages;
        FakePlatform platform;
        LettersBox box = InState(state, messages);
        // InState doesn't check its own steps, so this makes sure the row really starts from the
        // state it names.
        QCOMPARE(box.state, state);

        int hidden = 0;
        // A failed check inside the callback returns only from the callback. The flag then stays
        // false, as it also does if no message is shown, so the check after the call catches both.
        bool checkedWhileShown = false;
        messages.onShow = [&](const MessageBoxText &) {
            // While the closing message is up, the box is gone, the state reset and the program alive.
            QCOMPARE(hidden, 1);
            QVERIFY(!box.view.windowVisible);
            QCOMPARE(box.state, QString("0"));
            QCOMPARE(platform.endCount, 0);
            checkedWhileShown = true;
        };
        // The order under test is: hide the window, reset the state, show the message, end the
        // program. The callback sees one hide and no end; after the call the end count is 1.
        QuitFromLettersBox(box, messages, platform, [&] { ++hidden; });

        QVERIFY(checkedWhileShown);
        QCOMPARE(messages.shown.size(), qsizetype(1));
        const MessageBoxText expected {MessageIcon::Critical, QStringLiteral("quorvel"),
            QStringLiteral("Help me...\r\n\r\nGood Luck.  The program will close now.")};
        QVERIFY(messages.shown[0] == expected);
        QCOMPARE(platform.endCount, 1);
    }

    void closingAndOpeningAgain()
    {
        RecordingMessages messages;
        // Starts from the state furthest from a fresh box, with the plain font as well, so that
        // reopening has the old font, captions and hidden boxes to restore.
        LettersBox box = InState(ReadingLetters, messages);
        UsePlainLettersFont(box);
        ResetLettersBox(box);
        QCOMPARE(box.state, QString("0"));
        OpenLettersBox(box);
        QCOMPARE(box.state, QString("0"));
        QVERIFY(box.view == OpeningView());
    }

    void positionsOutsideTheBox_data()
    {
        QTest::addColumn<int>("position");
        // The rows are the nearest values outside the valid range of 0 to CodePositionCount - 1.
        QTest::newRow("below") << -1;
        QTest::newRow("above") << CodePositionCount;
    }
    void positionsOutsideTheBox()
    {
        QFETCH(int, position);
        RecordingMessages messages;
        LettersBox box = Opened();
        const LettersBoxView before = box.view;
        // Held in one array so that the three functions face the same two checks: the error
        // number, and a box left untouched.
        const std::function<void()> operations[] = {
            [&] { CheckCodePosition(box, position, messages); },
            [&] { ClearCodePosition(box, position); },
            [&] { UpperCaseCodePosition(box, position); },
        };
        for (const auto &operation : operations) {
            try {
                operation();
                QFAIL("no error");
            } catch (const AppError &error) {
                QCOMPARE(error.number, ErrorNumber::SubscriptOutOfRange);
            }
        }
        // The range must be checked before anything is written; a function that changed the record
        // and then threw would fail here.
        QVERIFY(box.view == before);
    }
};

// Runs without a GUI application, which is enough because the puzzle lives in plain records, with
// even the font held as a name. The moc file has to be included because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLettersBox)
#include "test_letters_box.moc"
