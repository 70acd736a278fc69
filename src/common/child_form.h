// ChildForm: the base of every child window inside the main window. It gives a form the window
// behaviours the program relies on: a fixed client size in twips, Enter for the default button and
// Esc for the cancel button, close steps on every close, and focus events that follow the form's
// own current control.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

namespace quorvel {

class ChildForm : public QWidget {
    Q_OBJECT
public:
    explicit ChildForm(QWidget *parent = nullptr);
    ~ChildForm() override;

    // The window's client area, in twips; the user cannot resize it.
    void setClientSizeTwips(int width, int height);
    // A window with a fixed border keeps its size: the user can resize neither the form nor the
    // window around it. A form without a fixed client size has a sizeable border.
    bool hasFixedBorder() const { return minimumSize() == maximumSize(); }

    // Enter presses the default button (or the focused button); Esc presses the cancel button.
    // The default button is drawn as such.
    void setDefaultButton(QAbstractButton *button);
    void setCancelButton(QAbstractButton *button) { cancelButton_ = button; }
    QAbstractButton *defaultButton() const { return defaultButton_; }

    // The window around this form inside the main window, once it has been added there.
    QMdiSubWindow *subWindow() const;

    // Place and size of the whole window (border and caption included), in twips.
    void moveToTwips(int left, int top);
    void setOuterSizeTwips(int width, int height);
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    int outerTopTwips() const;
    // For a window the user may resize: placed at `corner` of the main window's area, as large as
    // `wanted` but never past the area's far edges, and never smaller than `smallest`, which also
    // stays the least the user can make it.
    void placeInArea(QPoint corner, QSize wanted, QSize smallest);

    // The form's load steps (Form_Load), run once the window has been placed in the main window.
    virtual void formLoad() { }

    // Closes the window; its close steps run first. When it was the active window, the activation
    // and the keyboard focus go to its return window (below) while that is open, else to the window
    // that was active before it, with the focus in the control that window had last.
    void closeWindow();
    // The window that comes forward when this one closes: the window it serves (the one the help
    // was opened from) or the one its own steps name. Unset, the window active before it does.
    void setReturnWindow(ChildForm *form) { returnWindow_ = form; }
    // True from the moment the window closed; a closed form is never shown again.
    bool isClosed() const { return closed_; }

    // The control that had the focus last inside this form.
    QWidget *activeControl() const { return activeControl_; }
    // The program's own SetFocus: the control becomes the form's current control and is entered
    // (a text box's gotFocus runs) at once, also while the window waits for the desktop to give it
    // the focus back after a message box.
    void enterControl(QWidget *control);
    // Every box of the window that emptied itself on entry and that the user has not changed since
    // gets its earlier text back (TextBox::takeBackUnchangedText). A command that reads the boxes
    // while one of them may still be the one entered (Enter presses it there) runs this first.
    void takeBackUnchangedBoxes();

signals:
    // Raised when a close begins, before the close steps run.
    void formClosing();

protected:
    // The form's close steps (Form_Unload), run on every close whatever its cause.
    virtual void closeSteps() { }
    // Asked first on every close through the window (its button, its close box, Exit, the main
    // window closing): false keeps it open, and the close that asked does not happen.
    virtual bool mayClose() { return true; }

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void focusMoved(QWidget *now);
    QWidget *firstControl() const;
    // Gives the activation away before the window goes, so the area does not pick a window itself.
    void handActivationOver();

    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    QPointer<QWidget> activeControl_;
    QPointer<ChildForm> returnWindow_;
    QMetaObject::Connection focusFollower_;
    bool closed_ = false;
    bool opened_ = false;
};

}  // namespace quorvel
