// The toolkit readied in the idle moment after the main window first shows, so the first window a
// person opens does not also pay for the toolkit's first use of its fonts, pictures and code.
#pragma once

class QWidget;

namespace quorvel {

// A moment after the window has shown its first frame, draws off screen, once, a specimen of the
// program's controls in the program's fonts and a window frame (the fonts' glyphs, the style's
// pictures, the window frame's icons), then throws it away. Nothing is shown and no state of the
// program is touched; the program's start and its first frame are not delayed.
void WarmUpToolkitAfterShowing(QWidget &mainWindow);

}  // namespace quorvel
