// SharedPaletteStyle: the style that the program's style wraps, drawing every control with one
// palette per set of colours.
#pragma once

#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <vector>

namespace quorvel {

// The wrapped style keeps pictures of drawn combo boxes, spin boxes, table headers, arrows and
// more, named after the palette they were drawn with: its copy, which is new for every control
// of every window opened anew (each control resolves its own). Left so, every opening adds
// pictures that are never found again, and their names stay for the rest of the run. This style
// hands the wrapped style a palette with the same colours from a store of one per set of colours,
// so a window opened again finds the pictures drawn for the last one.
class SharedPaletteStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the given style (and takes it over).
    explicit SharedPaletteStyle(QStyle *style);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

    // The stored palette with the colours of the given one (stored first when new).
    const QPalette &shared(const QPalette &palette) const;

private:
    mutable std::vector<QPalette> store_;
    // Which stored palette a palette seen lately has; forgotten when it grows large.
    mutable QHash<qint64, size_t> seen_;
};

}  // namespace quorvel
