// The keyboard focus of the widgets that draw themselves (the charts, the explorer's grid), which
// the style leaves unmarked there: a frame in the palette's highlight.
#pragma once

class QWidget;

namespace quorvel {

// Marks the widget's keyboard focus with a frame two pixels wide in the palette's highlight (which
// the desktop's light and dark palettes alike set off from the ground), just inside its edge, or
// inside the frame of a table or other scrolled view. It is drawn over the widget's own drawing,
// only while the widget has the focus, and comes and goes with it. What the widget paints on paper
// or into a picture through its own painting functions carries no frame.
void ShowFocusFrame(QWidget *widget);

}  // namespace quorvel
