// frmCodeBox: the letters box window. It draws the puzzle's view and hands each of its events to
// one puzzle operation; the puzzle itself lives in letters/letters_box.h.
#pragma once

#include <QLabel>
#include <optional>

#include "common/child_form.h"
#include "common/form_controls.h"
#include "letters/letters_box.h"

namespace quorvel {

class WindowHost;

// A command button that shows its picture above its caption.
class GraphicalButton : public CommandButton {
    Q_OBJECT
public:
    explicit GraphicalButton(const QString &text = QString(), QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class frmCodeBox : public ChildForm {
    Q_OBJECT
public:
    explicit frmCodeBox(WindowHost &home);

    // Opening: the window's place inside the main window, then the puzzle's first view.
    void formLoad() override;

    // One handler per window event; each runs its puzzle operation under the standard error
    // message and draws the view again.
    // Button i: checks its letter, or shows letter i + 1 once the letters can be read.
    void cmdCODE_Click(int index);
    // The unlock button: the second code word, then the introduction.
    void cmdReadLetters_Click();
    // A click into box i: empties a box that waits for its letter.
    void txtCODE_Click(int index);
    // Leaving box i: its letter in upper case.
    void txtCODE_LostFocus(int index);
    // A double-click on the letters text: the plain font, once the letters can be read.
    void txtLetters_DblClick();
    // OK: hides the window, says goodbye and ends the program.
    void OKButton_Click();

    // The puzzle state, the window's tag: "0", "1" or "2".
    const modLettersFromTheBox::LettersBoxState &tag() const { return box_.state; }
    const modLettersFromTheBox::LettersBoxView &view() const { return box_.view; }

    RectShape *Shape1;
    MultiLineTextBox *txtLetters;
    Frame *Frame1;
    TextBox *txtCODE[modLettersFromTheBox::CodePositionCount];
    CommandButton *cmdCODE[modLettersFromTheBox::CodePositionCount];
    QLabel *imgCODE_YES[modLettersFromTheBox::CodePositionCount];
    QLabel *imgCODE_NO[modLettersFromTheBox::CodePositionCount];
    GraphicalButton *cmdReadLetters;
    QLabel *imgPaw;
    CommandButton *OKButton;

protected:
    // Closing, whatever the cause: the state goes back to "0".
    void closeSteps() override;

private:
    // Runs one puzzle operation under the standard error message, then draws the view.
    template <typename Operation> void run(Operation &&operation);
    void redraw();

    WindowHost &home_;
    modLettersFromTheBox::LettersBox box_;
    std::optional<QString> drawnLettersText_;  // what the letters text shows, once drawn
};

// The letters box's state as another window reads it: a closed letters box opens first (its
// opening steps run, so a new one reads "0"); it is not shown by the reading.
modLettersFromTheBox::LettersBoxState ReadLettersBoxState(WindowHost &home);

}  // namespace quorvel
