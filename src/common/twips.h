// Positions and sizes of the window designs are in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvel {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (Qt scales pixels for high-dpi screens).
constexpr int Twips(int twips)
{
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int ToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

inline QSize TwipsSize(int width, int height)
{
    return QSize(Twips(width), Twips(height));
}

inline QPoint TwipsPoint(int left, int top)
{
    return QPoint(Twips(left), Twips(top));
}

}  // namespace quorvel
