// The program's icon and its other pictures, drawn from the SVG files compiled into the program.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quorvel {

QIcon ProgramIcon();

// A picture of the program (":/pictures/<name>.svg") drawn at the given size in the windows' pixels,
// with the screen's pixel ratio, so it is sharp at every scale.
QPixmap PicturePixmap(const QString &name, QSize size);

}  // namespace quorvel
