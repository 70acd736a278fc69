// The letters box's puzzle: everything its window shows (LettersBoxView), its state, and one
// operation per window event. The window draws the view and forwards its events; nothing here
// needs a window.
#pragma once

#include <QLatin1String>
#include <QString>
#include <array>
#include <functional>

#include "common/messages.h"
#include "common/platform.h"

namespace quorvel::modLettersFromTheBox {

// The puzzle state, kept as text like the window's tag: "0" while the first code word is entered,
// "1" while the second is, "2" once the letters can be read. Other windows read it as a number.
using LettersBoxState = QString;
inline constexpr QLatin1String EnteringFirstWord {"0"};
inline constexpr QLatin1String EnteringSecondWord {"1"};
inline constexpr QLatin1String ReadingLetters {"2"};

inline constexpr int CodePositionCount = 8;
inline constexpr QLatin1String StoryFontName {"Old English Text MT"};
inline constexpr QLatin1String FirstHint {"...What's in a name?"};
inline constexpr QLatin1String SecondHint {"...written upon the tree..."};

// What the window shows at one position i: the code box txtCODE(i), the button cmdCODE(i) and the
// tick and cross below them. A hidden or disabled control takes no click.
struct CodePosition {
    QString boxText;
    bool boxVisible = false;
    bool boxEnabled = true;
    bool buttonVisible = false;
    bool buttonEnabled = true;
    QString buttonCaption;
    bool tickVisible = true;
    bool crossVisible = true;
    friend bool operator==(const CodePosition &, const CodePosition &) = default;
};

// Everything the letters box window shows. Default-constructed it is the window's design: only
// box 0 and button "1" shown, the unlock button and the paw hidden, the marks still showing until
// OpenLettersBox hides them, and the design text in the letters text.
struct LettersBoxView {
    LettersBoxView();

    std::array<CodePosition, CodePositionCount> positions;
    bool unlockVisible = false;
    bool unlockEnabled = true;
    bool pawVisible = false;
    QString lettersText = QStringLiteral("Text1");
    bool lettersEnabled = false;  // only an enabled letters text takes the double-click
    QString lettersFont = StoryFontName;
    bool windowVisible = true;
    friend bool operator==(const LettersBoxView &, const LettersBoxView &) = default;
};

// The puzzle while its window is open: what it shows and where the user is.
struct LettersBox {
    LettersBoxView view;
    LettersBoxState state = EnteringFirstWord;
};

// The window opens: the design view with the first hint and no marks, state "0".
void OpenLettersBox(LettersBox &box);

// Button i (0 to 7) is clicked. Does nothing while that button is hidden or disabled. In state "0"
// and "1" it checks the letter in box i against the state's code word and shows the marks and the
// next box; in state "2" it writes letter i + 1 into the letters text (a failed write is reported
// through messages) and enables the next button. Throws AppError 9 for i outside 0 to 7.
void CheckCodePosition(LettersBox &box, int i, Messages &messages);

// The unlock button is clicked. Does nothing while it is hidden or disabled. From state "0" it
// starts the second word (state "1"); from state "1" it writes the introduction into the letters
// text, captions the buttons with the second code word and goes to state "2".
void UnlockLetters(LettersBox &box, Messages &messages);

// A click into box i: boxes 0 and 1 are emptied and lose their marks while they wait for their
// letter (visible and enabled); other boxes keep their text. Throws AppError 9 for i outside 0 to 7.
void ClearCodePosition(LettersBox &box, int i);

// Box i loses the focus: its text is put in upper case. Throws AppError 9 for i outside 0 to 7.
void UpperCaseCodePosition(LettersBox &box, int i);

// A double-click on the letters text: switches it to "MS Sans Serif" once it is enabled (from the
// introduction on); before that the text takes no mouse events and nothing changes.
void UsePlainLettersFont(LettersBox &box);

// The OK button: hides the box (the window's hideWindow runs at once, so the box is gone before the
// message), sets state "0", shows the closing message through messages and then ends the whole
// program through platform.
void QuitFromLettersBox(
    LettersBox &box, Messages &messages, Platform &platform, const std::function<void()> &hideWindow = {});

// The window closes, whatever the cause: state "0". The view goes with the window.
void ResetLettersBox(LettersBox &box);

}  // namespace quorvel::modLettersFromTheBox
