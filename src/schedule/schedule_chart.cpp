// The schedule's chart: two panels over one axis of calendar years.
#include "schedule/schedule_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QtMath>
#include <algorithm>

#include "common/chart_drawing.h"
#include "common/chart_keys.h"
#include "common/focus_frame.h"
#include "schedule/schedule_texts.h"

namespace quorvel {

namespace {

const QColor kPlainColour(0x1f, 0x4e, 0x9c);  // dark blue
const QColor kChosenColour(0xd0, 0x5a, 0x00);  // dark orange
const QColor kInterestColour(0xb0, 0x30, 0x30);  // dark red
const QColor kPrincipalColour(0x3a, 0x8a, 0x3a);  // green
const QColor kExtraColour(0x9c, 0xd0, 0x8c);  // light green, above the principal it adds to

constexpr int kMargin = 6;

const QString kChartName = QStringLiteral("Chart of the balance and of each year's interest and principal");

// Each series by its colour and by a pattern of its own, so a page printed in grey keeps them apart.
const ChartSeries kPlainBalance {kPlainColour, QStringLiteral("Balance")};
const ChartSeries kInterestBars {kInterestColour, QStringLiteral("Interest"), ChartSeries::Mark::Bar};
const ChartSeries kPrincipalBars {kPrincipalColour, QStringLiteral("Principal"), ChartSeries::Mark::Bar, Qt::SolidLine,
    ChartSeries::Dot::None, Qt::BDiagPattern};
const ChartSeries kExtraBars {kExtraColour, QStringLiteral("Extra"), ChartSeries::Mark::Bar, Qt::SolidLine,
    ChartSeries::Dot::None, Qt::FDiagPattern};

ChartSeries chosenBalance(ScheduleKind kind)
{
    return {kChosenColour,
        kind == ScheduleKind::WithExtras ? QStringLiteral("With the extra payments")
                                         : QStringLiteral("Every two weeks"),
        ChartSeries::Mark::Line, Qt::DashLine};
}

}  // namespace

ScheduleChart::ScheduleChart(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , locale_(locale)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ShowFocusFrame(this);
    setAccessibleName(kChartName);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ScheduleChart::setPlan(const SchedulePlan &plan)
{
    years_ = ChartYears(plan);
    kind_ = plan.kind;
    principal_ = plan.loan.principal;
    picked_ = -1;
    setAccessibleName(kChartName);
    setAccessibleDescription(ChartDescription(plan, locale_));
    forgetLayout();
    update();
}

void ScheduleChart::clear()
{
    years_.clear();
    picked_ = -1;
    setAccessibleName(kChartName);
    setAccessibleDescription(QString());
    forgetLayout();
    update();
}

QString ScheduleChart::pickedText() const
{
    return picked_ < 0 ? QString() : ChartYearText(years_[static_cast<std::size_t>(picked_)], kind_, locale_);
}

std::vector<ScheduleChart::LegendEntry> ScheduleChart::legend(int chartWidth) const
{
    std::vector<ChartSeries> entries {kPlainBalance};
    if (kind_ != ScheduleKind::Plain)
        entries.push_back(chosenBalance(kind_));
    entries.push_back(kInterestBars);
    entries.push_back(kPrincipalBars);
    if (kind_ == ScheduleKind::WithExtras)
        entries.push_back(kExtraBars);
    // Side by side, on as many lines as the chart's width needs.
    const int line = fontMetrics().height();
    std::vector<LegendEntry> placed;
    QPointF at(kMargin, kMargin);
    for (const ChartSeries &series : entries) {
        const qreal entryWidth
            = ChartSampleWidth(series, line) + line * 0.25 + fontMetrics().horizontalAdvance(series.name);
        if (at.x() > kMargin && at.x() + entryWidth > chartWidth - kMargin)
            at = QPointF(kMargin, at.y() + line);
        placed.push_back({series, at});
        at.rx() += entryWidth + line;
    }
    return placed;
}

ChartAxis ScheduleChart::balanceAxis(qreal height) const
{
    return RoundChartAxis(0, double(std::max<Cents>(principal_, 1)), axisSteps(height, 4));
}

ChartAxis ScheduleChart::paymentAxis(qreal height) const
{
    return RoundChartAxis(0, double(largestYear()), axisSteps(height, 3));
}

int ScheduleChart::axisSteps(qreal height, int most) const
{
    // Each amount a line and a half from the next, so they never run into each other.
    return std::clamp(int(height / (fontMetrics().height() * 1.5)), 1, most);
}

QSize ScheduleChart::minimumSizeHint() const
{
    if (leastSize_.isValid())
        return leastSize_;
    // At its least width: the legend and the readout as they wrap there, the years, and both
    // panels at least two lines high each.
    const int line = fontMetrics().height();
    const int least = 45 * fontMetrics().averageCharWidth();
    const qreal legendHeight = legend(least).back().at.y() + line - kMargin;
    const qreal panels = 5 * line;
    const int height
        = qCeil(kMargin + legendHeight + 4 + panels + 2 + line + 4 + readoutRect(0, least).height() + kMargin);
    leastSize_ = QSize(least, height);
    return leastSize_;
}

void ScheduleChart::forgetLayout()
{
    readoutCache_ = {};
    leastSize_ = QSize();
    updateGeometry();  // the legend's and the readout's lines, and so the least height, may change
}

void ScheduleChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        forgetLayout();
    QWidget::changeEvent(event);
}

QString ScheduleChart::readoutText() const
{
    if (picked_ >= 0)
        return pickedText();
    return pickingHintShown_ ? QStringLiteral("Point at a year, or use the arrow keys, to see its figures.")
                             : QString();
}

QRectF ScheduleChart::readoutRect(qreal top, int chartWidth) const
{
    // As tall as the longest of the lines it may show needs, wrapped at the chart's width, so the
    // whole line shows and the panels above keep their place whichever year is picked.
    const int textWidth = std::max(1, chartWidth - 2 * kMargin);
    // Laying the texts out takes time, and layouts and paints ask often: kept for a width and a pick.
    if (readoutCache_.width != chartWidth || readoutCache_.picked != picked_) {
        QStringList texts {readoutText()};
        if (!years_.empty()) {
            texts << ChartYearText(years_.front(), kind_, locale_) << ChartYearText(years_.back(), kind_, locale_);
            if (picked_ >= 0)
                texts << pickedText();
        }
        int height = fontMetrics().height();
        for (const QString &text : texts)
            height = std::max(height, fontMetrics().boundingRect(0, 0, textWidth, 0, Qt::TextWordWrap, text).height());
        readoutCache_ = {chartWidth, picked_, height};
    }
    return QRectF(kMargin, top, textWidth, readoutCache_.height);
}

Cents ScheduleChart::largestYear() const
{
    Cents largest = 1;
    for (const ChartYear &year : years_)
        largest = std::max(largest, year.interest + year.principal + year.extra);
    return largest;
}

QRect ScheduleChart::readoutGeometry() const
{
    return readoutRect(plotArea().bottom() + fontMetrics().height() + 6, width()).toAlignedRect();
}

QRectF ScheduleChart::plotArea() const
{
    const int line = fontMetrics().height();
    // A legend line above; the scale's amounts in a margin of their own at the left, so they cover
    // no bar and no line; the years and the picked year's figures below.
    const QFontMetricsF metrics(font());
    const auto amount = [this](double cents) { return ChartMoneyLabel(cents, locale_); };
    qreal widest = 0;  // of the amounts of either scale, at any number of steps
    for (const qreal height : {0.0, 1e9})
        widest = std::max({widest, ChartAxisWidth(metrics, balanceAxis(height), amount),
            ChartAxisWidth(metrics, paymentAxis(height), amount)});
    const int scale = qCeil(widest) + 6;
    const qreal readout = readoutRect(0, width()).height();
    const qreal top = legend(width()).back().at.y() + line + 4;
    return QRectF(kMargin + scale, top, width() - 2 * kMargin - scale, height() - kMargin - top - line - readout - 8);
}

void ScheduleChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter);
}

void ScheduleChart::paint(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette colours = palette();
    painter.setPen(colours.color(QPalette::Text));
    const int line = fontMetrics().height();
    if (years_.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No schedule to chart."));
        return;
    }

    for (const LegendEntry &entry : legend(width())) {
        PaintChartSample(painter, entry.series, QRectF(entry.at, QSizeF(line * 2, line)));
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QPointF(entry.at.x() + ChartSampleWidth(entry.series, line) + line * 0.25,
                             entry.at.y() + fontMetrics().ascent()),
            entry.series.name);
    }

    const QRectF area = plotArea();
    if (area.height() < 2 * line || area.width() < years_.size())
        return;
    const QRectF balanceArea(area.left(), area.top(), area.width(), area.height() * 0.55 - 4);
    // A line between the panels, so the scales' amounts at their edges stand apart.
    const QRectF barArea(
        area.left(), balanceArea.bottom() + line, area.width(), area.bottom() - balanceArea.bottom() - line);
    const qreal step = area.width() / static_cast<qreal>(years_.size());
    const auto centre = [&](std::size_t i) { return area.left() + step * (static_cast<qreal>(i) + 0.5); };

    // The amounts of each panel's scale beside it, on faint lines across it.
    const auto amount = [this](double cents) { return ChartMoneyLabel(cents, locale_); };
    const ChartAxis balances = balanceAxis(balanceArea.height()), payments = paymentAxis(barArea.height());
    PaintChartAxis(
        painter, balanceArea, balances, amount, colours.color(QPalette::Text), colours.color(QPalette::Midlight));
    PaintChartAxis(
        painter, barArea, payments, amount, colours.color(QPalette::Text), colours.color(QPalette::Midlight));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(balanceArea);
    painter.drawRect(barArea);

    if (picked_ >= 0)
        painter.fillRect(QRectF(area.left() + step * picked_, area.top(), step, area.height()),
            colours.color(QPalette::AlternateBase));

    // Balances: from the loan at the left edge through each year's end.
    const auto balanceY = [&](Cents balance) {
        return balances.place(static_cast<double>(balance), balanceArea.bottom(), balanceArea.top());
    };
    const auto drawBalance = [&](Cents ChartYear::*field, const ChartSeries &series) {
        QPainterPath path(QPointF(area.left(), balanceY(principal_)));
        for (std::size_t i = 0; i < years_.size(); ++i)
            path.lineTo(area.left() + step * static_cast<qreal>(i + 1), balanceY(years_[i].*field));
        painter.setPen(ChartLinePen(series, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    painter.save();
    painter.setClipRect(balanceArea);  // the line's width stays inside the frame at the top and bottom
    drawBalance(&ChartYear::plainBalance, kPlainBalance);
    if (kind_ != ScheduleKind::Plain)
        drawBalance(&ChartYear::chosenBalance, chosenBalance(kind_));
    painter.restore();

    // Each year's payments: interest at the bottom, principal on it, the extras on top.
    const qreal scale = barArea.height() / payments.high;
    const qreal hatch = line / 3.0;
    const qreal barWidth = std::max<qreal>(1, step * 0.7);
    for (std::size_t i = 0; i < years_.size(); ++i) {
        const qreal interest = static_cast<qreal>(years_[i].interest) * scale;
        const qreal principal = static_cast<qreal>(years_[i].principal) * scale;
        const qreal extra = static_cast<qreal>(years_[i].extra) * scale;
        const qreal left = centre(i) - barWidth / 2;
        FillChartBar(painter, kInterestBars, QRectF(left, barArea.bottom() - interest, barWidth, interest), hatch);
        FillChartBar(
            painter, kPrincipalBars, QRectF(left, barArea.bottom() - interest - principal, barWidth, principal), hatch);
        FillChartBar(
            painter, kExtraBars, QRectF(left, barArea.bottom() - interest - principal - extra, barWidth, extra), hatch);
    }

    // The years at both ends, then the picked year's figures.
    painter.setPen(colours.color(QPalette::Text));
    const qreal yearWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + line;
    for (const int i : LabelledChartPoints(int(years_.size()), step, yearWidth)) {
        const QRectF place(centre(std::size_t(i)) - yearWidth, area.bottom() + 2, 2 * yearWidth, line);
        painter.drawText(place, Qt::AlignHCenter, QString::number(years_[std::size_t(i)].year));
    }
    painter.drawText(readoutGeometry(), Qt::AlignLeft | Qt::TextWordWrap, readoutText());
}

void ScheduleChart::pick(int index)
{
    if (years_.empty())
        index = -1;
    else
        index = std::clamp(index, -1, static_cast<int>(years_.size()) - 1);
    if (index == picked_)
        return;
    picked_ = index;
    // A screen reader says the picked year's figures as the chart's name.
    setAccessibleName(picked_ >= 0 ? pickedText() : kChartName);
    update();
}

void ScheduleChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF area = plotArea();
    if (years_.empty() || !area.contains(event->position())) {
        pick(-1);
        QToolTip::hideText();
        return;
    }
    const qreal step = area.width() / static_cast<qreal>(years_.size());
    pick(static_cast<int>((event->position().x() - area.left()) / step));
    QToolTip::showText(event->globalPosition().toPoint(), pickedText(), this);
}

void ScheduleChart::leaveEvent(QEvent *event)
{
    pick(-1);
    QWidget::leaveEvent(event);
}

void ScheduleChart::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<int> year = YearForKey(event->key(), picked_, static_cast<int>(years_.size())))
        pick(*year);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace quorvel
