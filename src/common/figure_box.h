// The boxes of the added windows that take a typed figure, and the line kept beside each for its
// message.
#pragma once

#include <QPointer>

#include "common/form_controls.h"

namespace quorvel {

// A box that takes a typed figure, as every added window's box behaves:
// - entered by the keyboard (Tab, Shift+Tab, an access key), by its window's opening or coming
//   forward, or by the program (enter()), it selects its whole text, so what is typed replaces it;
//   a click puts the caret where it was clicked and selects nothing, and the focus coming back
//   from a menu keeps the caret and selection as they were;
// - its grey hint (the placeholder text) reads on the box at 4.5 : 1 or more in every palette;
// - userChanged is raised for every change of its text that the program did not write with
//   showText: keys, paste, cut, drop, an input method, and an assistive tool's set-text, insert
//   and delete (which change the text without any textEdited).
class FigureBox : public TextBox {
    Q_OBJECT
public:
    explicit FigureBox(QWidget *parent = nullptr);
    // Writes a text as the program does: no userChanged.
    void showText(const QString &text) override;
    // Puts the keyboard into the box with its whole text selected.
    void enter();
signals:
    void userChanged();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void keepHintReadable();
    bool writing_ = false;
};

// The message line of one box: its room is kept whether a message shows or not (a fixed width of
// kWidthInCharacters average characters, or what the layout gives beyond it, and its lines), so
// nothing on the form moves when a message comes or goes. A narrow window may give it less, down
// to kNarrowestInCharacters, before its window scrolls. A longer message ends in "..." on screen
// and is whole in its tool tip and for screen readers.
// A refusal (a text the box did not take) is an alert: while it shows, the line has the alert role,
// the box (if the line has one) carries the message as its accessible description, and each new
// refusal shows the line
// anew, which the accessibility bus reports as its "showing" state change (the toolkit's own alert
// event, sent too, does not reach that bus). A note (a figure's other form) is plain text.
class FieldMessage : public Label {
    Q_OBJECT
public:
    static constexpr int kWidthInCharacters = 28;
    static constexpr int kNarrowestInCharacters = 22;

    // box: the box the messages are about, or none (the line under a table of its own boxes);
    // lines: how many lines of text the line keeps room for.
    FieldMessage(FigureBox *box, QWidget *parent, int lines = 2);
    void showRefusal(const QString &message);
    void showNote(const QString &note);
    // No message: the line's room stays, empty; the box loses its description.
    void clearMessage();
    bool isRefusal() const { return refusal_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void present(const QString &text, bool refusal);
    QPointer<FigureBox> box_;
    int lines_;
    bool refusal_ = false;
};

}  // namespace quorvel
