// Controls that behave as the program's windows expect: click and double-click events, list
// positions of -1 for typed texts, Enter and Esc left to the window, design colours and fonts.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace quorvel {

// Creates a control as a child of parent with its design name and place (pixels). The other
// arguments go to the control's constructor, before the parent.
template <typename Control, typename... Args>
Control *AddControl(QWidget *parent, const QString &name, QRect place, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

// A control of a window laid out by layouts (the added windows): named, placed by its layout.
template <typename Control, typename... Args> Control *AddLaidOut(QWidget *parent, const char *name, Args &&...args)
{
    return AddControl<Control>(parent, QString::fromLatin1(name), QRect(), std::forward<Args>(args)...);
}

// The name of one element of a control array: IndexedName("txtPI", 3) is "txtPI(3)".
QString IndexedName(const char *name, int index);

// A colour written as &H00BBGGRR& in the window designs.
QColor BgrColor(quint32 bgr);

// A font by its design name and size in points; the toolkit's substitutes serve for missing ones.
QFont DesignFont(const QString &family, qreal points, bool bold = false, bool italic = false, bool underline = false);
// The windows' own font, "MS Sans Serif" at 8.25 points, in the given style.
QFont WindowFont(bool bold = false, bool italic = false, bool underline = false);
// A frame's font is its caption's only: gives every control under area that is no frame and has no
// font of its own the given font (the window's), whatever the frames around it have.
void SetFrameContentsFont(QWidget *area, const QFont &font);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), as the web's
// accessibility guidelines measure it.
double Contrast(const QColor &a, const QColor &b);

// The text colour itself where it reads on the ground with the needed contrast; else the first of
// twenty steps from it towards black (or white on a dark ground) that does.
QColor ReadableOn(const QColor &text, const QColor &ground, double needed);

// Fills the widget's background with a colour (frames, labels and windows of the designs). The
// text drawn on it goes with it: the desktop's text colour where that reads on the colour, else
// black or white; disabled text keeps 3.5 : 1 on it, and on the boxes and buttons it holds.
void SetBackground(QWidget *widget, const QColor &colour);
// The text colour of the widget and of what it holds that draws on its ground, while enabled;
// disabled text stays greyed. On a ground that a design fixed the colour is kept; on the desktop's
// own ground it is moved towards black or white until it reads (4.5 : 1). A box's colour comes
// with the design's white box.
void SetTextColour(QWidget *widget, const QColor &colour);

// Single-line text box. gotFocus and lostFocus are raised by the window that holds the box (see
// ChildForm): they follow moves of the focus inside the window, not switches between windows.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    void notifyGotFocus() { emit gotFocus(); }
    void notifyLostFocus() { emit lostFocus(); }
    // Why the box last received the focus: a click or a Tab is the user entering it; a window
    // given back the focus, or a program or assistive tool moving it, is not.
    Qt::FocusReason lastFocusReason() const { return lastFocusReason_; }
    // Writes a text as the program does, showing its start (the box scrolls to its first character).
    virtual void showText(const QString &text);
    // Empties the box, as a box that empties itself on entering does. The text it had is kept until
    // the user changes the box's text (a key, paste, cut, drop or undo) or the box gets another text.
    void emptyOnEntry();
    // A box that emptied itself on entry and that the user has not changed since gets its earlier
    // text back; returns whether it did. Any change by the user, even one that leaves the box empty
    // again, keeps what the user made of it (and this returns false).
    bool takeBackUnchangedText();
signals:
    void gotFocus();
    void lostFocus();
    void clicked();
    void doubleClicked();
    void keyDown(int key);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    Qt::FocusReason lastFocusReason_ = Qt::OtherFocusReason;
    QString textBeforeEntry_;
    bool emptiedOnEntry_ = false;
};

// Multi-line text box with word wrap and a vertical scroll bar only. When read-only, Enter and Esc
// go on to the window, so its default and cancel buttons take them.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);
    void setReadOnlyText(bool readOnly);
signals:
    void clicked();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// A list with an edit field. listIndex() is the chosen entry's position, or -1 once the text no
// longer matches the chosen entry (the user typed something else).
class EditableList : public QComboBox {
    Q_OBJECT
public:
    explicit EditableList(QWidget *parent = nullptr);
    int listIndex() const;
    // Chooses an entry by code, as the design's ListIndex does: its text replaces a typed one.
    void chooseEntry(int index);
    void showPopup() override;
    // Raised by the window that holds the list, as for a TextBox: the focus moved from the list to
    // another control of the window.
    void notifyLostFocus() { emit lostFocus(); }
signals:
    void keyDown(int key);
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // An entry selected in the closed list is one an assistive tool chose (the toolkit's only
    // action on a list entry selects it): it is chosen as a click on it would.
    void entrySelected();
    bool openingPopup_ = false;

private:
    bool typed_ = false;  // the user typed into the edit field since an entry was last chosen
};

// Keeps a one-line caption on one line within the label's width: where the toolkit's substitute
// font runs wider than the design font, the caption's font shrinks a little (to 80 % at most).
void FitOnOneLine(QLabel *label);

// A label that wraps its text and reports clicks and double-clicks.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString &text = QString(), QWidget *parent = nullptr);
signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// A label with its design name, place and text alignment (always from the top).
Label *AddLabel(
    QWidget *parent, const QString &name, const QString &text, QRect place, Qt::Alignment align = Qt::AlignLeft);

// A button that takes the focus on a click, so a text box's focus-out runs before its click. A
// caption too wide for the button wraps at word boundaries onto further lines, centred, instead of
// being cut off at both ends.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString &text = QString(), QWidget *parent = nullptr);
    // The mouse press that is on its way to the button, whose focus move the window sent back
    // elsewhere (a failed box check), presses nothing: the button neither stays down nor clicks.
    void cancelPressUnderWay();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool pressCancelled_ = false;
};

// A frame with a caption. Screen readers know it by its own caption, also inside another frame
// (whose caption the toolkit would lend it); setCaption keeps the two together.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString &caption = QString(), QWidget *parent = nullptr);
    void setCaption(const QString &caption);

protected:
    // Drawn with the program's own paint (common/frame_painting.h), the style's look at less cost.
    void paintEvent(QPaintEvent *event) override;
};

// A straight line between two points of its parent, or a rectangle outline.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QPoint from, QPoint to, const QColor &colour, int width, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_, to_;
    QColor colour_;
    int width_;
};

class RectShape : public QWidget {
    Q_OBJECT
public:
    explicit RectShape(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Option buttons of one group. selected(id) runs only when an option becomes selected, by the user
// or by code; selecting the option that is already selected runs nothing.
class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject *parent = nullptr);
    void add(QRadioButton *option, int id);
    QRadioButton *option(int id) const;
    // Selects the option by code (runs selected(id) when it was not selected).
    void select(int id);
    int selectedId() const;
signals:
    void selected(int id);

private:
    QButtonGroup group_;
};

}  // namespace quorvel
