// Rent or buy's chart: two lines over the years, on a fixed white ground with black text.
#include "whatif/rent_or_buy_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "common/chart_drawing.h"
#include "common/chart_keys.h"
#include "common/focus_frame.h"
#include "schedule/schedule_texts.h"

namespace quorvel {

namespace {

// Draws the net worth of buying and of renting as two lines and lets the mouse or the keys pick
// one year. setResult and clear replace years_ and drop the pick; hover and keys both end in pick,
// which keeps picked_ within years_, renames the chart for a screen reader and asks for a repaint.
// paintChart does the drawing for the widget and for paper alike. plotArea and valueAxis hold the
// geometry, and mouseMoveEvent uses the same plotArea as the painting, so a pointer position maps
// back to the year drawn there.
const QColor kGround(Qt::white);
const QColor kText(Qt::black);
const QColor kGrid(0xd8, 0xd8, 0xd8);
const QColor kBuyColour(0x1f, 0x4e, 0x9c);  // dark blue
const QColor kRentColour(0xb0, 0x30, 0x30);  // dark red
// Also the slack mouseMoveEvent allows to the left and right of the plot.
constexpr int kMargin = 8;

// Each line by its colour, its dash pattern and its dots, so a page printed in grey keeps them apart.
const ChartSeries kBuying {
    kBuyColour, QStringLiteral("buying"), ChartSeries::Mark::Line, Qt::SolidLine, ChartSeries::Dot::Circle};
const ChartSeries kRenting {
    kRentColour, QStringLiteral("renting"), ChartSeries::Mark::Line, Qt::DashLine, ChartSeries::Dot::Square};

const QString kChartName = QStringLiteral("Chart of the net worth of buying and of renting at each year-end");
const QString kPickingHint = QStringLiteral("Point at a year, or use the arrow keys, to see its figures.");

}  // namespace

RentOrBuyChart::RentOrBuyChart(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , locale_(locale)
{
    setObjectName(QStringLiteral("chrRentOrBuy"));
    // Without tracking, Qt sends move events only while a button is held, and hovering would pick
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ShowFocusFrame(this);
    setAccessibleName(kChartName);
}

void RentOrBuyChart::setResult(const scenarios::RentOrBuyResult &result)
{
    years_ = result.years;
    // The old index may lie past the end of the new years, and pickedText reads years_ with no
    // range check of its own.
    picked_ = -1;
    QStringList words;
    for (const scenarios::RentOrBuyYear &year : years_)
        words << scenarios::RentOrBuyYearText(year, locale_);
    // pick may have left the words of a year as the name; with nothing picked the chart's own name
    // returns.
    setAccessibleName(kChartName);
    setAccessibleDescription(words.join(QStringLiteral(". ")));
    update();
}

void RentOrBuyChart::clear()
{
    years_.clear();
    picked_ = -1;
    setAccessibleName(kChartName);
    setAccessibleDescription(QString());
    update();
}

// Relies on picked_ being -1 or a valid index, which pick, setResult and clear keep true between
// them.
QString RentOrBuyChart::pickedText() const
{
    return picked_ >= 0 ? scenarios::RentOrBuyYearText(years_[static_cast<std::size_t>(picked_)], locale_) : QString();
}

ChartAxis RentOrBuyChart::valueAxis(qreal height, qreal line) const
{
    // Starting from 0 and 1 keeps zero in the range, so paintChart can draw its zero line, and
    // keeps the range from being empty when there are no years or each amount is zero.
    Cents low = 0, high = 1;
    for (const scenarios::RentOrBuyYear &year : years_) {
        low = std::min({low, year.buyNetWorth, year.rentNetWorth});
        high = std::max({high, year.buyNetWorth, year.rentNetWorth});
    }
    // Each amount a line and a half from the next, so they never run into each other.
    return RoundChartAxis(double(low), double(high), std::clamp(int(height / (line * 1.5)), 1, 4));
}

// The amounts' width depends on the axis, and the axis on the height still being worked out here.
// So the width is measured for a height of nothing, which gives one step, and for the whole
// height, which allows the most steps, and the wider is kept.
QRectF RentOrBuyChart::plotArea(const QRectF &whole, const QFontMetricsF &metrics, bool onPaper) const
{
    // The legend above; the amounts at the left; the years below and, on screen, the picked year.
    const qreal line = metrics.height();
    const auto amount = [this](double cents) { return ChartMoneyLabel(cents, locale_); };
    const qreal scale = std::max(ChartAxisWidth(metrics, valueAxis(0, line), amount),
                            ChartAxisWidth(metrics, valueAxis(whole.height(), line), amount))
        + metrics.averageCharWidth();
    const qreal below = onPaper ? line * 1.5 + 4 : line * 2.5 + 6;
    // The three characters' width at the right gives room to the last year's label, which is
    // centred on the plot's right edge and so reaches past it.
    return whole.adjusted(
        kMargin + scale, kMargin + line * 1.5, -kMargin - metrics.averageCharWidth() * 3, -(kMargin + below));
}

// Works in the order legend, axis, zero line, the two lines, year labels and, on screen only, the
// picked year. It changes no member, so a printout can call it on a chart that is also on screen.
void RentOrBuyChart::paintChart(QPainter &painter, const QRectF &whole, bool onPaper) const
{
    painter.fillRect(whole, kGround);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal line = metrics.height();
    painter.setPen(kText);
    QPointF at(whole.left() + kMargin, whole.top() + kMargin);
    for (const ChartSeries &series : {kBuying, kRenting}) {
        PaintChartSample(painter, series, QRectF(at, QSizeF(line * 2, line)));
        at.rx() += ChartSampleWidth(series, line) + line * 0.25;
        // Sets black again for the name, whatever pen the sample left on the painter.
        painter.setPen(kText);
        // Drawing text at a point puts its baseline there, so the ascent is added to bring the top
        // of the letters level with the sample.
        painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), series.name);
        at.rx() += metrics.horizontalAdvance(series.name) + line;
    }
    // An empty chart shows its legend alone; the code below reads years_.front() and needs at
    // least one year.
    if (years_.empty())
        return;
    const QRectF area = plotArea(whole, metrics, onPaper);
    const ChartAxis axis = valueAxis(area.height(), line);
    // Ten years have nine gaps, so a plot 450 wide puts them 50 apart. A single year has no gap:
    // the step stays 0 and x centres its point.
    const qreal step = years_.size() > 1 ? area.width() / static_cast<qreal>(years_.size() - 1) : 0;
    const auto x = [&](std::size_t i) {
        return years_.size() > 1 ? area.left() + step * static_cast<qreal>(i) : area.center().x();
    };
    // The bottom goes in before the top because y grows downwards in Qt, while larger amounts
    // belong higher up.
    const auto y = [&](Cents value) { return axis.place(double(value), area.bottom(), area.top()); };
    PaintChartAxis(
        painter, area, axis, [this](double cents) { return ChartMoneyLabel(cents, locale_); }, kText, kGrid);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.drawLine(QPointF(area.left(), y(0)), QPointF(area.right(), y(0)));
    const qreal width = std::max<qreal>(2, line / 7);
    // The pointer to member picks which net worth to draw, so both lines share one routine. With a
    // single year the path has no segment, and the dot alone shows the amount.
    const auto drawLine = [&](Cents scenarios::RentOrBuyYear::*field, const ChartSeries &series) {
        QPainterPath path(QPointF(x(0), y(years_.front().*field)));
        for (std::size_t i = 1; i < years_.size(); ++i)
            path.lineTo(x(i), y(years_[i].*field));
        painter.setPen(ChartLinePen(series, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        for (std::size_t i = 0; i < years_.size(); ++i)
            PaintChartDot(painter, series, QPointF(x(i), y(years_[i].*field)), width * 2.5);
    };
    // Renting is painted second and so lies on top where the lines meet; its dashes let the buying
    // line show through.
    drawLine(&scenarios::RentOrBuyYear::buyNetWorth, kBuying);
    drawLine(&scenarios::RentOrBuyYear::rentNetWorth, kRenting);
    // The years below, as many as have room, the first and the last always.
    painter.setPen(kText);
    // Measured on the longer form, as only the first label carries the word "year". The same width
    // sets the spacing asked of LabelledChartPoints and half the box each label is centred in.
    const qreal label = metrics.horizontalAdvance(QStringLiteral("year 00")) + line;
    for (const int i : LabelledChartPoints(int(years_.size()), step, label)) {
        const QString text = i == 0 ? QStringLiteral("year %1").arg(years_[std::size_t(i)].year)
                                    : QString::number(years_[std::size_t(i)].year);
        painter.drawText(
            QRectF(x(std::size_t(i)) - label, area.bottom() + line / 2 + 2, 2 * label, line), Qt::AlignHCenter, text);
    }
    if (onPaper)
        return;  // nobody can point at paper
    if (picked_ >= 0) {
        painter.setPen(QPen(kText, 1, Qt::DashLine));
        painter.drawLine(QPointF(x(std::size_t(picked_)), area.top()), QPointF(x(std::size_t(picked_)), area.bottom()));
    }
    // With no year picked, the same place tells the user how to pick one.
    const QString picked = picked_ >= 0 ? pickedText() : kPickingHint;
    painter.setPen(kText);
    painter.drawText(QRectF(whole.left() + kMargin, area.bottom() + line * 1.5 + 6, whole.width() - 2 * kMargin, line),
        Qt::AlignLeft, metrics.elidedText(picked, Qt::ElideRight, whole.width() - 2 * kMargin));
}

void RentOrBuyChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(painter, rect());
}

void RentOrBuyChart::pick(int index)
{
    // With ten years, 12 becomes 9 and -5 becomes -1; -1 stands for no pick.
    index = years_.empty() ? -1 : std::clamp(index, -1, static_cast<int>(years_.size()) - 1);
    // Moving the mouse within one year calls this again and again; stopping here spares a repaint
    // and a repeated name change.
    if (index == picked_)
        return;
    picked_ = index;
    // A screen reader says the picked year as the chart's name.
    setAccessibleName(picked_ >= 0 ? pickedText() : kChartName);
    update();
}

void RentOrBuyChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF area = plotArea(rect(), QFontMetricsF(font()), false);
    // At least two years are needed, as the step below divides by the number of gaps. A single
    // year can still be picked by key.
    if (years_.size() < 2 || !area.adjusted(-kMargin, 0, kMargin, 0).contains(event->position())) {
        pick(-1);
        return;
    }
    const qreal step = area.width() / static_cast<qreal>(years_.size() - 1);
    // Adding a half before the cast rounds to the nearest year: with a step of 50, a pointer 130
    // into the plot gives 2.6 + 0.5 = 3.1, so index 3, and one 120 in gives 2.9, so index 2.
    pick(static_cast<int>((event->position().x() - area.left()) / step + 0.5));
}

void RentOrBuyChart::keyPressEvent(QKeyEvent *event)
{
    // A key that yields no year goes to QWidget, which ignores it so that the parent can have it.
    if (const std::optional<int> year = YearForKey(event->key(), picked_, static_cast<int>(years_.size())))
        pick(*year);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace quorvel
