// The look that the windows added beside the designed ones share: their margins, the spacing
// between their controls and the font of their headings.
#pragma once

#include <QFont>

class QBoxLayout;
class QWidget;

namespace quorvel {

// Room around an added window's contents and between its controls, in pixels at 100 %.
inline constexpr int kAddedWindowMargin = 9;
inline constexpr int kAddedWindowSpacing = 6;

// The font of an added window's headings and message lines: the windows' own font, larger and bold.
QFont HeadingFont();

// Gives an added window its shared look: the margins and spacing of its outer layout, which it
// lays out its controls in, disabled text that reads on its ground, and a mark that it has them
// (HasAddedWindowLook).
void SetAddedWindowLook(QWidget *window, QBoxLayout *layout);

// Whether the window was given the shared look.
bool HasAddedWindowLook(const QWidget *window);

}  // namespace quorvel
