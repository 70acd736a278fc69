// The program's icon and its other pictures, compiled into the program.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quorvel {

// The program's icon at 16, 32 and 64 pixels, drawn at build time. One icon serves every
// window: it is the application's window icon from the first call on. An icon whose pixels are
// missing has fewer sizes; it never fails.
QIcon ProgramIcon();

// A picture of the program (":/pictures/<name>.svg") drawn at the given size in the windows' pixels,
// with the screen's pixel ratio, so it is sharp at every scale. The SVG image plugin that draws it
// is loaded with the first picture.
QPixmap PicturePixmap(const QString &name, QSize size);

}  // namespace quorvel
