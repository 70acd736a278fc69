// The letters box on arbitrary event sequences, each event one a person can make (a click on a
// shown, enabled control, typing into a box that takes input): the state stays "0", "1" or "2",
// and the view stays one the window can show (the invariants below).
#include "common/app_error.h"
#include "common/platform.h"
#include "fake_platform.h"
#include "fuzz_support.h"
#include "letters/code_words.h"
#include "letters/letters_box.h"
#include "letters/letters_texts.h"
#include "recording_messages.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::fuzzing;
using namespace quorvel::modLettersFromTheBox;

namespace {

// Writes the state and the eight places as one line for a failure message. A group such as "[A 10
// 11 10]" is a box with text A, shown but locked, its button shown and enabled, a tick and no
// cross.
QString viewDump(const LettersBox &box)
{
    QString dump = QStringLiteral("state ") + box.state + QStringLiteral(":");
    // All seven values go into one arg() call, which fills the markers in a single pass: a "%2"
    // typed into a box stays text and can't shift the flags.
    for (const CodePosition &p : box.view.positions)
        dump += QStringLiteral(" [%1 %2%3 %4%5 %6%7]")
                    .arg(p.boxText, QString::number(p.boxVisible), QString::number(p.boxEnabled),
                        QString::number(p.buttonVisible), QString::number(p.buttonEnabled),
                        QString::number(p.tickVisible), QString::number(p.crossVisible));
    return dump;
}

// The letter that place i must hold in this state; any state but the first takes it from the
// second word. It must equal the locked text exactly, case included.
QChar codeLetter(const QString &state, int i)
{
    // The first word's last index is 6, so place 7 is clamped to it instead of reading past the
    // word.
    if (state == EnteringFirstWord)
        return QLatin1Char(FirstCodeWord[static_cast<std::size_t>(std::min(i, 6))]);
    return QLatin1Char(SecondCodeWord[static_cast<std::size_t>(i)]);
}

// Where the user is: the last box that still takes a letter, or in state "2" the last button
// that can be pressed.
int frontier(const LettersBox &box)
{
    // Later matches overwrite earlier ones, so the last one wins: with boxes 0 to 2 locked and box
    // 3 open the result is 3. With no match it stays 0.
    int at = 0;
    for (int i = 0; i < CodePositionCount; ++i) {
        const CodePosition &p = box.view.positions[static_cast<std::size_t>(i)];
        if (box.state == ReadingLetters ? p.buttonEnabled : p.boxVisible && p.boxEnabled)
            at = i;
    }
    return at;
}

// Runs after every event, so a broken rule is reported at the event that broke it, with the view
// as it then stood.
void checkInvariants(const LettersBox &box)
{
    const LettersBoxView &view = box.view;
    const QString dump = viewDump(box);
    const bool entering = box.state == EnteringFirstWord || box.state == EnteringSecondWord;
    Require(entering || box.state == ReadingLetters, "the state is \"0\", \"1\" or \"2\"", dump);

    for (int i = 0; i < CodePositionCount; ++i) {
        const CodePosition &p = view.positions[static_cast<std::size_t>(i)];
        Require(!(p.tickVisible && p.crossVisible), "never a tick and a cross at one place", dump);
        if (entering) {
            Require(
                p.buttonCaption == QString::number(i + 1), "the buttons are numbered while a word is entered", dump);
            Require(p.boxVisible == p.buttonVisible, "a box and its button show together", dump);
            // Only the neighbour is looked at: if box 3 shows, box 2 must be locked and hold its
            // letter. Box 0 has no neighbour and is covered after the loop.
            if (i > 0 && p.boxVisible) {
                const CodePosition &before = view.positions[static_cast<std::size_t>(i - 1)];
                Require(!before.boxEnabled && before.boxText == QString(codeLetter(box.state, i - 1)),
                    "a box opens only behind a locked, right letter", dump);
            }
        } else {
            Require(!p.boxVisible && p.buttonVisible, "reading: eight buttons and no box", dump);
            Require(p.buttonCaption == QString(QLatin1Char(SecondCodeWord[static_cast<std::size_t>(i)])),
                "reading: the buttons spell the second code word", dump);
            Require(!p.tickVisible && !p.crossVisible, "reading: no marks", dump);
        }
    }
    Require(view.positions[0].boxVisible || !entering, "box 0 shows while a word is entered", dump);
    Require(view.positions[0].buttonVisible && view.positions[0].buttonEnabled, "button 1 can always be pressed", dump);
    if (box.state == EnteringFirstWord)
        Require(!view.positions[7].boxVisible && !view.positions[7].buttonVisible,
            "the first word never opens the eighth place", dump);
    // This holds one way only: a paw without a usable unlock button is accepted.
    if (box.state == EnteringSecondWord && view.unlockVisible && view.unlockEnabled)
        Require(view.pawVisible, "the second word unlocks with the paw", dump);
    if (box.state == ReadingLetters)
        Require(!view.unlockVisible && view.lettersEnabled, "reading: the unlock button is gone", dump);

    bool known = view.lettersText == FirstHint || view.lettersText == SecondHint || view.lettersText.isEmpty();
    for (int n = 0; n < StoryTextCount; ++n)
        known = known || view.lettersText == StoryText(n);
    Require(known, "the letters text is a hint, empty or one of the story's texts", dump);
    // A third font name fails here, while the story font may go with a disabled text.
    Require(view.lettersFont == StoryFontName || (view.lettersFont == PlainFontName && view.lettersEnabled),
        "the plain font comes only with an enabled letters text", dump);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    RecordingMessages messages;
    FakePlatform platform;
    LettersBox box;
    OpenLettersBox(box);
    int events = 0;
    // At most 399 events, which bounds the time a long input can take. The box, messages and
    // platform live through all of them, so each event starts from what the earlier ones left.
    while (data.remaining_bytes() > 0 && ++events < 400) {
        // About half the events go to the place where progress is possible; by random places
        // alone, the long run of right letters to state "2" would rarely come about.
        const int i = data.ConsumeBool() ? frontier(box) : data.ConsumeIntegralInRange<int>(0, CodePositionCount - 1);
        CodePosition &position = box.view.positions[static_cast<std::size_t>(i)];
        const bool boxTakesInput = position.boxVisible && position.boxEnabled;
        switch (data.ConsumeIntegralInRange<int>(0, 10)) {
        case 10:  // type the right letter, leave the box and press its button: how a solver goes on
            // In state "2" no box shows, so this event is just the button press.
            if (boxTakesInput) {
                position.boxText = QString(codeLetter(box.state, i));
                UpperCaseCodePosition(box, i);
            }
            CheckCodePosition(box, i, messages);
            break;
        case 0:
        case 1: CheckCodePosition(box, i, messages); break;
        case 2:
        case 3:  // type into the box: mostly the right letter, sometimes in lower case, or anything
            if (boxTakesInput) {
                // Kinds 0 and 1 replace the text with the right letter; 2 and 3 append to it, so a
                // box can hold more than one character. Nothing is upper-cased here, so a button
                // press can also meet a lower-case letter.
                const int kind = data.ConsumeIntegralInRange<int>(0, 3);
                const QChar right = codeLetter(box.state, i);
                position.boxText = kind == 0 ? QString(right)
                    : kind == 1              ? QString(right.toLower())
                                             : position.boxText + TakeText(data, 3);
            }
            break;
        case 4:  // the box loses the focus
            if (boxTakesInput)
                UpperCaseCodePosition(box, i);
            break;
        case 5: ClearCodePosition(box, i); break;
        case 6: UnlockLetters(box, messages); break;
        case 7: UsePlainLettersFont(box); break;
        case 8: {  // close and open again
            ResetLettersBox(box);
            // Checked before the box opens again, so that the reset alone must have restored the
            // state.
            Require(box.state == EnteringFirstWord, "a closed box is back in state \"0\"");
            OpenLettersBox(box);
            break;
        }
        default: {
            // Quitting throws away the letters entered so far, so only one in eight of these
            // draws, about one event in 88, goes through with it.
            if (data.ConsumeIntegralInRange<int>(0, 7) != 0)
                break;
            // The platform counts ends over the whole run, so the check compares with the count
            // just before this quit.
            const int ends = platform.endCount;
            QuitFromLettersBox(box, messages, platform);
            Require(!box.view.windowVisible && box.state == EnteringFirstWord && platform.endCount == ends + 1,
                "OK hides the box, goes back to \"0\" and ends the program once");
            OpenLettersBox(box);
            break;
        }
        }
        checkInvariants(box);
    }
    // Messages pile up over the run and are checked once, here.
    for (const MessageBoxText &shown : messages.shown)
        Require(testing::ProgramMessageFault(shown).isEmpty(), "every message is one of the program's forms",
            shown.title + " | " + shown.prompt);
    // Out-of-range places are refused, never read.
    for (const int outside : {-1, CodePositionCount}) {
        try {
            // Must throw: a normal return runs into the failing Require below, and an AppError
            // with another number fails in the handler. The box is in whatever state the events
            // left it.
            CheckCodePosition(box, outside, messages);
            Require(false, "an index outside 0 to 7 is refused");
        } catch (const AppError &error) {
            Require(error.number == ErrorNumber::SubscriptOutOfRange, "subscript out of range");
        }
    }
    return 0;
}
