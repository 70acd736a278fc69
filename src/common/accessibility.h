// What screen readers and keyboard users need of the windows: controls named after the captions
// beside them, result labels named after their headings, clickable labels that the keyboard and
// assistive tools can press, and the order in which Tab visits the controls.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QLabel;
class QWidget;

namespace quorvel {

class Label;

// Puts the program's accessible interfaces in place of the toolkit's, once (later calls do
// nothing). Among them: a table, a list or a tab bar reports its current cell, row or tab
// "focused" only while it has the keyboard focus itself (the toolkit reports it so whatever has
// the focus). A window calls it before its tables are built (ChildForm does); the helpers below
// call it too.
void UseProgramAccessibleInterfaces();

// The visible caption of a label, frame or button, without the "&" that marks an access key.
// Returns an empty text for any other widget.
QString CaptionOf(const QWidget *captioned);

// Gives each control the accessible name of the caption that labels it on screen ("House Price: $"
// for the house price box). A caption label beside the control becomes its buddy too, so assistive
// tools also see it as the control's label. A list is named so as well, where the toolkit on Linux
// would name it by its entry; its entry is its value (its edit field, if it has one, stays
// unnamed). Call again after a caption's text changes.
void NameAfterCaptions(std::initializer_list<std::pair<QWidget *, QWidget *>> pairs);

// A result label whose text changes: assistive tools know it by the heading that stands above or
// beside it (a label or a frame, read when asked, so a heading that changes is followed) and read
// its current text as its description.
void NameAfterHeading(QLabel *result, const QWidget *heading);

// A label whose click runs a command: Tab reaches it, Space runs the click, a dotted frame shows
// the focus, and assistive tools see a link with a press action. Enter and Esc stay the window's.
void MakeKeyboardLink(Label *label);

// The keyboard's way to a command that the mouse gives with a double-click: Enter on the focused,
// enabled control runs it (and goes no further, to the window's default button).
void RunOnEnter(QWidget *control, std::function<void()> command);

// A window of its own that is no dialog (the toolkit announces a plain widget as a filler):
// assistive tools see it as a window.
void AnnounceAsWindow(QWidget *window);

// Tab visits the controls in this order; Shift+Tab goes back.
void SetTabChain(const QList<QWidget *> &controls);

}  // namespace quorvel
