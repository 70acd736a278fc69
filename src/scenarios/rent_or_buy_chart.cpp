// Rent or buy's chart: two lines over the years, on a fixed white ground with black text.
#include "scenarios/rent_or_buy_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "common/chart_keys.h"
#include "common/focus_frame.h"
#include "schedule/schedule_texts.h"

namespace quorvel {

namespace {

// Draws two net-worth lines over the years and lets the user pick one year by mouse or keyboard.
// setResult and clear replace the years and drop the pick; mouse and key events both go through
// pick, which stores the index, renames the chart for screen readers and asks for a repaint.
// paintChart then draws everything from those two pieces of state. picked_ is either -1 or a valid
// index into years_, and pickedText relies on that. Painting and pointing share PlotArea, so a
// position under the mouse means the year drawn there.
const QColor kGround(Qt::white);
const QColor kText(Qt::black);
const QColor kBuyColour(0x1f, 0x4e, 0x9c);  // dark blue
const QColor kRentColour(0xb0, 0x30, 0x30);  // dark red
constexpr int kMargin = 8;

const QString kChartName = QStringLiteral("Chart of the net worth of buying and of renting at each year-end");

// Leaves one text row above the plot and two below, for the years and the picked figures. With a
// row of 16 the top inset is 8 + 16 + 4 = 28 and the bottom one 8 + 32 + 6 = 46, so a height of
// 200 leaves 126 for the lines.
QRectF PlotArea(const QRectF &area, int line)
{
    return area.adjusted(kMargin, kMargin + line + 4, -kMargin, -(kMargin + 2 * line + 6));
}

}  // namespace

RentOrBuyChart::RentOrBuyChart(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , locale_(locale)
{
    setObjectName(QStringLiteral("chrRentOrBuy"));
    // Without tracking, Qt sends move events only while a button is held, and pointing alone would
    // pick nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ShowFocusFrame(this);
    setAccessibleName(kChartName);
}

void RentOrBuyChart::setResult(const scenarios::RentOrBuyResult &result)
{
    years_ = result.years;
    // An index from the previous result could lie past the end of a shorter one.
    picked_ = -1;
    QStringList words;
    for (const scenarios::RentOrBuyYear &year : years_)
        words << scenarios::RentOrBuyYearText(year, locale_);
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

QString RentOrBuyChart::pickedText() const
{
    return picked_ >= 0 ? scenarios::RentOrBuyYearText(years_[static_cast<std::size_t>(picked_)], locale_) : QString();
}

void RentOrBuyChart::paintChart(QPainter &painter, const QRectF &whole) const
{
    painter.fillRect(whole, kGround);
    const int line = painter.fontMetrics().height();
    painter.setPen(kText);
    const QRectF legend(whole.left() + kMargin, whole.top() + kMargin, whole.width() - 2 * kMargin, line);
    painter.setPen(kBuyColour);
    painter.drawText(legend, Qt::AlignLeft, QStringLiteral("— buying"));
    painter.setPen(kRentColour);
    painter.drawText(legend, Qt::AlignRight, QStringLiteral("renting —"));
    if (years_.empty())
        return;
    const QRectF area = PlotArea(whole, line);
    // Starting from 0 and 1 keeps the zero line inside the plot and the span at one cent or more,
    // so y never divides by zero even when every net worth is 0.
    Cents low = 0, high = 1;
    for (const scenarios::RentOrBuyYear &year : years_) {
        low = std::min({low, year.buyNetWorth, year.rentNetWorth});
        high = std::max({high, year.buyNetWorth, year.rentNetWorth});
    }
    const qreal span = static_cast<qreal>(high - low);
    // n years have n - 1 gaps: 11 years over a width of 500 are 50 apart. A single year has no gap
    // and is drawn in the centre.
    const qreal step = years_.size() > 1 ? area.width() / static_cast<qreal>(years_.size() - 1) : 0;
    const auto x = [&](std::size_t i) {
        return years_.size() > 1 ? area.left() + step * static_cast<qreal>(i) : area.center().x();
    };
    // Screen y grows downwards, hence the subtraction from the bottom. With low -100 and high 300,
    // zero lies a quarter of the height up.
    const auto y = [&](Cents value) { return area.bottom() - area.height() * static_cast<qreal>(value - low) / span; };
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.drawLine(QPointF(area.left(), y(0)), QPointF(area.right(), y(0)));
    const auto drawLine = [&](Cents scenarios::RentOrBuyYear::*field, const QColor &colour) {
        QPainterPath path(QPointF(x(0), y(years_.front().*field)));
        for (std::size_t i = 1; i < years_.size(); ++i)
            path.lineTo(x(i), y(years_[i].*field));
        painter.setPen(QPen(colour, 2));
        painter.drawPath(path);
        // With a single year the path has no segment, so the dot is all that shows it.
        for (std::size_t i = 0; i < years_.size(); ++i)
            painter.drawEllipse(QPointF(x(i), y(years_[i].*field)), 2, 2);
    };
    drawLine(&scenarios::RentOrBuyYear::buyNetWorth, kBuyColour);
    drawLine(&scenarios::RentOrBuyYear::rentNetWorth, kRentColour);
    painter.setPen(kText);
    // Lands in the legend's row, centred between the two line names.
    painter.drawText(
        QRectF(area.left(), area.top() - line - 2, area.width(), line), Qt::AlignCenter, FormatCents(high, locale_));
    const QRectF yearLine(area.left(), area.bottom() + 2, area.width(), line);
    painter.drawText(yearLine, Qt::AlignLeft, QStringLiteral("year %1").arg(years_.front().year));
    painter.drawText(yearLine, Qt::AlignRight, QStringLiteral("year %1").arg(years_.back().year));
    if (picked_ >= 0) {
        painter.setPen(QPen(kText, 1, Qt::DashLine));
        painter.drawLine(QPointF(x(std::size_t(picked_)), area.top()), QPointF(x(std::size_t(picked_)), area.bottom()));
    }
    const QString picked
        = picked_ >= 0 ? pickedText() : QStringLiteral("Point at a year, or use the arrow keys, to see its figures.");
    painter.setPen(kText);
    painter.drawText(QRectF(whole.left() + kMargin, yearLine.bottom() + 4, whole.width() - 2 * kMargin, line),
        Qt::AlignLeft, painter.fontMetrics().elidedText(picked, Qt::ElideRight, int(whole.width()) - 2 * kMargin));
}

void RentOrBuyChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(painter, rect());
}

void RentOrBuyChart::pick(int index)
{
    // Brings an index past the end back to the last year (12 of 10 years becomes 9) and one below
    // -1 to no pick.
    index = years_.empty() ? -1 : std::clamp(index, -1, static_cast<int>(years_.size()) - 1);
    if (index == picked_)
        return;
    picked_ = index;
    // A screen reader says the picked year as the chart's name.
    setAccessibleName(picked_ >= 0 ? pickedText() : kChartName);
    update();
}

void RentOrBuyChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF area = PlotArea(rect(), fontMetrics().height());
    // The side margins count as plot, so the first and last dots can be pointed at from just
    // outside. Fewer than two years would make the step below divide by zero.
    if (years_.size() < 2 || !area.adjusted(-kMargin, 0, kMargin, 0).contains(event->position())) {
        pick(-1);
        return;
    }
    const qreal step = area.width() / static_cast<qreal>(years_.size() - 1);
    // Adding 0.5 before the cut picks the nearest year: with a step of 50, an offset of 120 gives
    // 2.9 and so 2, while 130 gives 3.1 and so 3.
    pick(static_cast<int>((event->position().x() - area.left()) / step + 0.5));
}

void RentOrBuyChart::keyPressEvent(QKeyEvent *event)
{
    // Tests whether a year came back, not its value, so index 0 counts. Other keys go to QWidget,
    // which lets them travel on to the parent.
    if (const std::optional<int> year = YearForKey(event->key(), picked_, static_cast<int>(years_.size())))
        pick(*year);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace quorvel
