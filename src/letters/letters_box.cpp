// The letters box's operations: the two code words letter by letter, the unlock button, the eight
// letters and the way out.
#include "letters/letters_box.h"

#include "common/app_error.h"
#include "common/format_value.h"
#include "letters/code_words.h"
#include "letters/letters_texts.h"

namespace quorvel::modLettersFromTheBox {

namespace {

// The letters text of a view, as a target for WriteLetterText.
class LettersTextTarget : public LetterTarget {
public:
    // The target writes straight into the view it is given, so WriteLetterText changes the
    // puzzle's state without knowing of a window.
    explicit LettersTextTarget(LettersBoxView &view)
        : view_(view)
    {
    }
    // This is the step that sets the flag UsePlainLettersFont waits for, so the first story text
    // written also makes the font change possible.
    void enable() override { view_.lettersEnabled = true; }
    void setText(const QString &text) override { view_.lettersText = text; }
    void setFontName(const QString &fontName) override { view_.lettersFont = fontName; }

private:
    // Not owned: a target is a local of one operation and must not outlive the view it refers to.
    LettersBoxView &view_;
};

// Turns a window's index into its position, raising the error for values such as -1 or 8. The
// check has to come before the cast, which would turn a negative i into a huge unsigned index.
CodePosition &PositionAt(LettersBox &box, int i)
{
    if (i < 0 || i >= CodePositionCount)
        RaiseError(ErrorNumber::SubscriptOutOfRange);
    return box.view.positions[static_cast<std::size_t>(i)];
}

void HideAllMarks(LettersBoxView &view)
{
    for (CodePosition &position : view.positions) {
        position.tickVisible = false;
        position.crossVisible = false;
    }
}

void ShowMark(CodePosition &position, bool right)
{
    position.tickVisible = right;
    position.crossVisible = !right;
}

// The one-letter constant that box i is compared with in the current state.
QLatin1String ExpectedLetter(const LettersBox &box, int i)
{
    // In state "0" i must be at most 6, because the first word's array holds seven letters.
    // CheckCodePosition returns for a larger i before it asks.
    const auto at = static_cast<std::size_t>(i);
    return box.state == EnteringFirstWord ? CodeLetterText(FirstCodeLetters[at])
                                          : CodeLetterText(SecondCodeLetters[at]);
}

}  // namespace

LettersBoxView::LettersBoxView()
{
    for (int i = 0; i < CodePositionCount; ++i) {
        CodePosition &position = positions[static_cast<std::size_t>(i)];
        position.boxVisible = i == 0;
        position.buttonVisible = i == 0;
        position.buttonCaption = QString::number(i + 1);
    }
}

void OpenLettersBox(LettersBox &box)
{
    // Assigning a fresh box drops everything from an earlier opening at once: typed letters,
    // locked boxes, the unlock button and the state. The marks are hidden afterwards because a new
    // position starts with both showing.
    box = LettersBox {};
    box.view.lettersText = FirstHint;
    HideAllMarks(box.view);
}

void CheckCodePosition(LettersBox &box, int i, Messages &messages)
{
    // Looked up before the visibility test, so an index out of range raises the error whatever the
    // view shows.
    CodePosition &position = PositionAt(box, i);
    if (!position.buttonVisible || !position.buttonEnabled)
        return;
    LettersBoxView &view = box.view;
    // Marks of an earlier check go first, so while a word is being entered only the position
    // checked last carries one.
    HideAllMarks(view);

    if (box.state == ReadingLetters) {
        LettersTextTarget letters(view);
        // Story text 0 is the introduction, so button 0 writes text 1 and button 7 writes text 8.
        WriteLetterText(letters, i + 1, messages);
        // Buttons open one after the other and are not disabled again here, so letters already
        // read can be chosen again. Button 7 has no successor.
        if (i + 1 < CodePositionCount)
            view.positions[static_cast<std::size_t>(i + 1)].buttonEnabled = true;
        return;
    }

    const bool firstWord = box.state == EnteringFirstWord;
    if (!firstWord && box.state != EnteringSecondWord)
        return;
    // The first word has seven letters: its last box never opens box 7.
    const int lastPosition = firstWord ? 6 : 7;
    // Keeps ExpectedLetter inside the current word's array.
    if (i > lastPosition)
        return;

    // The comparison is exact: with "A" expected, "a", "AA" and an empty box are all wrong.
    // Lower-case input matches only after UpperCaseCodePosition has changed it.
    const bool right = position.boxText == ExpectedLetter(box, i);
    ShowMark(position, right);
    if (i < lastPosition) {
        CodePosition &next = view.positions[static_cast<std::size_t>(i + 1)];
        // A right letter locks its box and opens the next position; a wrong one hides the next
        // position and leaves this box open for another try.
        if (right)
            position.boxEnabled = false;
        next.boxVisible = right;
        next.buttonVisible = right;
        return;
    }

    if (firstWord) {
        // Box 7 takes no part in the first word, so it stays hidden whether the seventh letter is
        // right or wrong.
        CodePosition &eighth = view.positions[7];
        eighth.boxVisible = false;
        eighth.buttonVisible = false;
        if (right) {
            position.boxEnabled = false;
            view.unlockVisible = true;
            eighth.boxEnabled = false;
        }
        return;
    }

    if (right) {
        // The call to HideAllMarks above removed the earlier ticks, so all eight are set again to
        // show the finished word.
        for (CodePosition &each : view.positions)
            ShowMark(each, true);
        view.lettersText.clear();
        // Both flags are needed: UnlockLetters disabled the button when the second word began, and
        // a wrong last letter may have hidden it since.
        view.unlockVisible = true;
        view.unlockEnabled = true;
        position.boxEnabled = false;
        view.pawVisible = true;
    } else {
        view.unlockVisible = false;
    }
}

void UnlockLetters(LettersBox &box, Messages &messages)
{
    LettersBoxView &view = box.view;
    if (!view.unlockVisible || !view.unlockEnabled)
        return;
    HideAllMarks(view);
    for (int i = 0; i < CodePositionCount; ++i) {
        CodePosition &position = view.positions[static_cast<std::size_t>(i)];
        // Position 0 stays on show, as the starting point of the second word.
        if (i > 0) {
            position.buttonVisible = false;
            position.boxVisible = false;
        }
        position.boxText.clear();
    }
    view.lettersText = SecondHint;

    if (box.state == EnteringFirstWord) {
        // The button stays visible but takes no click until the second word's last letter is
        // right.
        view.unlockEnabled = false;
        box.state = EnteringSecondWord;
        // Right letters locked their boxes during the first word; the second word needs them open
        // again.
        for (CodePosition &position : view.positions)
            position.boxEnabled = true;
        return;
    }
    if (box.state != EnteringSecondWord)
        return;

    view.unlockVisible = false;
    LettersTextTarget letters(view);
    WriteLetterText(letters, 0, messages);
    for (int i = 0; i < CodePositionCount; ++i) {
        CodePosition &position = view.positions[static_cast<std::size_t>(i)];
        position.buttonVisible = true;
        // Only the first button takes a click at first; CheckCodePosition enables the others in
        // turn, so the letters are first opened in order.
        position.buttonEnabled = i == 0;
        position.boxVisible = false;
        position.boxText.clear();
        position.buttonCaption = CodeLetterText(SecondCodeLetters[static_cast<std::size_t>(i)]);
    }
    box.state = ReadingLetters;
}

void ClearCodePosition(LettersBox &box, int i)
{
    CodePosition &position = PositionAt(box, i);
    // A box whose letter was right has been disabled, so a click cannot erase it.
    if (i > 1 || !position.boxVisible || !position.boxEnabled)
        return;
    position.boxText.clear();
    position.tickVisible = false;
    position.crossVisible = false;
}

void UpperCaseCodePosition(LettersBox &box, int i)
{
    CodePosition &position = PositionAt(box, i);
    // Only the stored text changes here; the window's box follows when the view is drawn again.
    position.boxText = FormatValue(position.boxText, QStringLiteral(">"));
}

void UsePlainLettersFont(LettersBox &box)
{
    if (box.view.lettersEnabled)
        box.view.lettersFont = PlainFontName;
}

void QuitFromLettersBox(
    LettersBox &box, Messages &messages, Platform &platform, const std::function<void()> &hideWindow)
{
    box.view.windowVisible = false;
    // The default argument is an empty function, and calling an empty std::function throws.
    if (hideWindow)
        hideWindow();
    box.state = EnteringFirstWord;
    messages.show(MessageBoxText {MessageIcon::Critical, QStringLiteral("quorvel"),
        QStringLiteral("Help me...\r\n\r\nGood Luck.  The program will close now.")});
    platform.endProgram();
}

void ResetLettersBox(LettersBox &box)
{
    box.state = EnteringFirstWord;
}

}  // namespace quorvel::modLettersFromTheBox
