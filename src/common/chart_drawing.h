// The drawing the program's charts share: each series told apart by a pattern as well as by its
// colour (a dash pattern and a dot for a line, a hatching for a bar), so a page printed in grey or a
// reader who tells no red from green keeps them apart; its sample in a legend; and a value axis in
// round steps.
#pragma once

#include <QColor>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QFontMetricsF;
class QPen;

namespace quorvel {

struct ChartSeries {
    enum class Mark { Line, Bar };
    enum class Dot { None, Circle, Square, Triangle };
    QColor colour;
    QString name;
    Mark mark = Mark::Line;
    Qt::PenStyle dash = Qt::SolidLine;  // a line's
    Dot dot = Dot::None;  // a line's, at each of its points
    Qt::BrushStyle hatching = Qt::NoBrush;  // a bar's, in white over its colour: BDiag, FDiag or DiagCross
};

// The pen of a line series, width wide (in the painter's units), with its colour and dash pattern.
QPen ChartLinePen(const ChartSeries &series, qreal width);

// The series' dot (if it has one) centred at centre, size across, filled with its colour.
void PaintChartDot(QPainter &painter, const ChartSeries &series, const QPointF &centre, qreal size);

// A bar of the series: its colour, and its hatching over it, its lines spacing apart (in the
// painter's units).
void FillChartBar(QPainter &painter, const ChartSeries &series, const QRectF &bar, qreal spacing);

// The series' sample in a legend, inside box (as high as a line of text): a short stretch of its
// line with its dash pattern and its dot, or a square of its bar.
void PaintChartSample(QPainter &painter, const ChartSeries &series, const QRectF &box);

// The width of a sample, for a legend's line of text height lineHeight.
inline qreal ChartSampleWidth(const ChartSeries &series, qreal lineHeight)
{
    return series.mark == ChartSeries::Mark::Line ? lineHeight * 2 : lineHeight * 0.6;
}

// Which of count points step apart along an axis get a label labelWidth wide: every first, second,
// fifth, tenth ... from the first, as often as they have room, and the last where it has room
// beside the one before it.
QList<int> LabelledChartPoints(int count, qreal step, qreal labelWidth);

// A value axis in round steps (1, 2, 2.5, 3, 4 or 5 times a power of ten): from at most low to at least high,
// in no more than most steps (at least one). low may be above zero or high below it.
struct ChartAxis {
    double low = 0, high = 1, step = 1;
    QList<double> values() const;  // low, low + step, ... high
    // Where value stands between bottom (at low) and top (at high).
    double place(double value, double bottom, double top) const
    {
        return bottom + (top - bottom) * (value - low) / (high - low);
    }
};
ChartAxis RoundChartAxis(double low, double high, int most);

// The labels of an axis's values, as label writes them, right-aligned in the margin left of plot
// (as wide as the widest of them, which ChartAxisWidth tells), each beside a faint line across
// plot, in painter's font; text is their colour, grid the lines'.
void PaintChartAxis(QPainter &painter, const QRectF &plot, const ChartAxis &axis,
    const std::function<QString(double)> &label, const QColor &text, const QColor &grid);
qreal ChartAxisWidth(const QFontMetricsF &metrics, const ChartAxis &axis, const std::function<QString(double)> &label);

// A money axis's label: an amount in cents as whole dollars in the locale's style ("$120,000").
QString ChartMoneyLabel(double cents, const QLocale &locale);

}  // namespace quorvel
