// The charts' shared drawing.
#include "common/chart_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "common/format_value.h"

namespace quorvel {

QPen ChartLinePen(const ChartSeries &series, qreal width)
{
    // Dash lengths count in pen widths, and the flat cap ends each dash at its exact length; a
    // square or round cap would lengthen the dashes and narrow the gaps.
    QPen pen(series.colour, width, series.dash, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

void PaintChartDot(QPainter &painter, const ChartSeries &series, const QPointF &centre, qreal size)
{
    if (series.dot == ChartSeries::Dot::None)
        return;
    painter.save();
    // The outline straddles the shape's edge, so a circle of size 6 gets a pen 1 wide and covers 7
    // across.
    painter.setPen(QPen(series.colour, std::max<qreal>(size / 6, 0.5)));
    painter.setBrush(series.colour);
    const qreal r = size / 2;
    switch (series.dot) {
    case ChartSeries::Dot::Circle: painter.drawEllipse(centre, r, r); break;
    case ChartSeries::Dot::Square: painter.drawRect(QRectF(centre.x() - r, centre.y() - r, size, size)); break;
    case ChartSeries::Dot::Triangle:
        painter.drawPolygon(QPolygonF({QPointF(centre.x(), centre.y() - r), QPointF(centre.x() + r, centre.y() + r),
            QPointF(centre.x() - r, centre.y() + r)}));
        break;
    case ChartSeries::Dot::None: break;
    }
    painter.restore();
}

void FillChartBar(QPainter &painter, const ChartSeries &series, const QRectF &bar, qreal spacing)
{
    if (bar.height() <= 0 || bar.width() <= 0)
        return;
    painter.fillRect(bar, series.colour);
    const bool rising = series.hatching == Qt::BDiagPattern || series.hatching == Qt::DiagCrossPattern;
    const bool falling = series.hatching == Qt::FDiagPattern || series.hatching == Qt::DiagCrossPattern;
    // The plain colour is already down, so a bar without hatching is finished here. A spacing of
    // zero would also keep the loop below from ever advancing.
    if ((!rising && !falling) || spacing <= 0)
        return;
    // Drawn as lines rather than as the toolkit's pattern brush, whose lines are a device's pixels
    // apart: a hair on a printer's page.
    painter.save();
    // The hatch lines overshoot the bar on both sides and are cut here; intersecting keeps a clip
    // that the caller has set in force.
    painter.setClipRect(bar, Qt::IntersectClip);
    painter.setPen(QPen(Qt::white, spacing / 4));
    // Each line runs as far sideways as the bar is high, so it slants at 45 degrees. Starting one
    // height left of the bar covers its left corners: a bar 10 wide and 30 high at x 0 with
    // spacing 10 gets lines from x -30 to 30.
    const qreal reach = bar.height();
    for (qreal x = bar.left() - reach; x < bar.right() + reach; x += spacing) {
        if (rising)
            painter.drawLine(QPointF(x, bar.bottom()), QPointF(x + reach, bar.top()));
        if (falling)
            painter.drawLine(QPointF(x, bar.top()), QPointF(x + reach, bar.bottom()));
    }
    painter.restore();
}

void PaintChartSample(QPainter &painter, const ChartSeries &series, const QRectF &box)
{
    painter.save();
    if (series.mark == ChartSeries::Mark::Bar) {
        const qreal side = box.height() * 0.6;
        const QRectF square(box.left(), box.center().y() - side / 2, side, side);
        FillChartBar(painter, series, square, side / 3);
    } else {
        const qreal y = box.center().y();
        painter.setPen(ChartLinePen(series, std::max<qreal>(box.height() / 7, 1)));
        painter.drawLine(QPointF(box.left(), y), QPointF(box.left() + ChartSampleWidth(series, box.height()), y));
        PaintChartDot(
            painter, series, QPointF(box.left() + ChartSampleWidth(series, box.height()) / 2, y), box.height() * 0.4);
    }
    painter.restore();
}

QList<int> LabelledChartPoints(int count, qreal step, qreal labelWidth)
{
    QList<int> labelled;
    if (count <= 0)
        return labelled;
    int every = 1;
    for (const int candidate : {1, 2, 5, 10, 20, 50, 100}) {
        // Stays at 100 when even that interval is narrower than a label.
        every = candidate;
        if (step * candidate >= labelWidth)
            break;
    }
    for (int i = 0; i < count; i += every)
        labelled << i;
    if (labelled.last() != count - 1) {
        // The last point takes the place of a label it would crowd. With step 10 and labels 35
        // wide, every fifth point is labelled: 30 points keep 25 and add 29 (40 apart), while 28
        // points drop 25 for 27 (20 apart). The size test keeps the first label.
        if ((count - 1 - labelled.last()) * step < labelWidth && labelled.size() > 1)
            labelled.removeLast();
        labelled << count - 1;
    }
    return labelled;
}

QList<double> ChartAxis::values() const
{
    QList<double> values;
    // Rounded, not truncated, because a quotient such as 0.3 / 0.1 falls just under 3 and would
    // lose the top value.
    const int steps = int(std::lround((high - low) / step));
    for (int i = 0; i <= steps; ++i)
        values << low + step * i;
    return values;
}

ChartAxis RoundChartAxis(double low, double high, int most)
{
    most = std::max(1, most);
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    if (high < low)
        std::swap(low, high);
    // A zero range would give log10 a zero and leave place() dividing by zero.
    if (high == low)
        high = low + 1;
    const double rough = (high - low) / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    ChartAxis axis;
    // Tries ever coarser steps, since rounding both ends outward can add steps. For 0 to 870 with
    // most 5, power is 100: step 100 needs 9 steps, step 200 reaches 1000 in 5 and is taken.
    for (const double factor : {1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 10.0}) {
        axis.step = factor * power;
        axis.low = std::floor(low / axis.step) * axis.step;
        axis.high = std::ceil(high / axis.step) * axis.step;
        if ((axis.high - axis.low) / axis.step <= most + 1e-9)
            break;
    }
    return axis;
}

qreal ChartAxisWidth(const QFontMetricsF &metrics, const ChartAxis &axis, const std::function<QString(double)> &label)
{
    qreal widest = 0;
    for (const double value : axis.values())
        widest = std::max(widest, metrics.horizontalAdvance(label(value)));
    return widest;
}

void PaintChartAxis(QPainter &painter, const QRectF &plot, const ChartAxis &axis,
    const std::function<QString(double)> &label, const QColor &text, const QColor &grid)
{
    // Measured for the painter's own device, so the label widths also fit a printer's resolution.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal width = ChartAxisWidth(metrics, axis, label);
    const qreal gap = metrics.averageCharWidth() / 2;
    painter.save();
    for (const double value : axis.values()) {
        // Bottom goes first because y grows downwards: on an axis of 0 to 1000 over a plot from y
        // 200 up to 0, 250 lands at y 150.
        const qreal y = axis.place(value, plot.bottom(), plot.top());
        // Width 0 makes a cosmetic pen, one device pixel wide at whatever scale the painter has.
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(plot.left() - gap - width, y - metrics.height() / 2, width, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, label(value));
    }
    painter.restore();
}

QString ChartMoneyLabel(double cents, const QLocale &locale)
{
    return FormatValue(cents / 100, QStringLiteral("$###,##0"), locale);
}

}  // namespace quorvel
