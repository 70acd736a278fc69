// How the program draws its frames: the etched border and caption of a group box, painted
// directly rather than through the style's scaled border pixmaps.
#pragma once

#include <QRect>

class QGroupBox;
class QPainter;

namespace quorvel {

// Paints the frame's border and caption as the Fusion style draws them, pixel for pixel, with the
// same border geometry at every scale and palette. The border's corners are drawn unscaled, its
// edges as thin strips and its inside as one fill, so a frame costs a few small blits however large
// it is. A frame too small for the border's corners, or a checkable one, is left to the style.
void PaintFrame(QPainter &painter, const QGroupBox &frame);

}  // namespace quorvel
