// The chart of the scenarios side by side: the monthly payments' bars at the left, the balances'
// lines at the right, each panel with its legend, its scale and its axis.
#include "scenarios/scenarios_chart.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "common/chart_keys.h"
#include "common/focus_frame.h"
#include "scenarios/scenario_texts.h"

namespace quorvel {

using scenarios::ChartedScenario;
using scenarios::PaymentPart;

namespace {

// The chart's accessible name while no scenario is picked; pick() puts the picked scenario's words
// in its place and takes it back for -1.
const QString kChartName = QStringLiteral("Chart of every scenario's monthly payment and balance over the years");

// Light colours for a dark ground, dark ones for a light ground: each reads at 3 : 1 or more
// against its ground, as lines and bars need.
const QColor kPartsOnLight[]
    = {{0x1f, 0x4e, 0x9c}, {0xc0, 0x50, 0x00}, {0x2e, 0x7d, 0x32}, {0xb0, 0x30, 0x30}, {0x6a, 0x3d, 0x9a}};
// The entries stand in the same order as in kPartsOnLight, since partColour() reads either table
// at the same index, the part's kind.
const QColor kPartsOnDark[]
    = {{0x7a, 0xa8, 0xff}, {0xff, 0xa0, 0x4a}, {0x7c, 0xd0, 0x7c}, {0xff, 0x80, 0x80}, {0xc8, 0xa4, 0xf0}};
// A new kind of payment part needs a colour in both tables. This checks only the counts; the order
// has to follow PaymentPart::Kind, which nothing here checks.
static_assert(
    std::size(kPartsOnLight) == scenarios::kPaymentPartKinds && std::size(kPartsOnDark) == std::size(kPartsOnLight));
const QColor kScenariosOnLight[] = {{0x1f, 0x4e, 0x9c}, {0xb0, 0x30, 0x30}, {0x2e, 0x7d, 0x32}, {0xc0, 0x50, 0x00},
    {0x6a, 0x3d, 0x9a}, {0x00, 0x70, 0x78}};
// Must be as long as kScenariosOnLight: scenarioColour() takes the count from the light table for
// both.
const QColor kScenariosOnDark[] = {{0x7a, 0xa8, 0xff}, {0xff, 0x80, 0x80}, {0x7c, 0xd0, 0x7c}, {0xff, 0xa0, 0x4a},
    {0xc8, 0xa4, 0xf0}, {0x5c, 0xd6, 0xdc}};

// A step of 1, 2 or 5 times a power of ten dollars, so that about four steps cover largest.
Cents ScaleStep(Cents largest)
{
    // Tries $1, $2, $5, $10, $20 and so on, in cents, and takes the first of which four steps
    // reach largest. For 178371 a step of 20000 covers only 80000, while 50000 covers 200000, so
    // the step is $500.
    for (Cents power = 100;; power *= 10)
        for (const Cents times : {1, 2, 5})
            if (largest <= power * times * 4)
                return power * times;
}

// A whole amount of the scale: "$2,500".
QString ScaleText(Cents amount, const QLocale &locale)
{
    QString text = scenarios::MoneyText(amount, locale);
    // The steps are whole dollars, so the cents of a scale's amount are zeros and only take up
    // room. A text that does not end with the decimal sign and 00 stays whole.
    const QString cents = locale.decimalPoint() + QStringLiteral("00");
    if (text.endsWith(cents))
        text.chop(cents.size());
    return text;
}

// The amounts of a scale from 0 to top at the left of plot, with a faint line across at each.
void PaintScale(
    QPainter &painter, const QRectF &plot, Cents top, Cents step, const ScenariosChartLook &look, const QLocale &locale)
{
    const QFontMetricsF metrics(painter.font());
    // top is a multiple of step, as TopOf() makes it, so the last line falls exactly on the plot's
    // upper edge. Both must be above zero: top is a divisor and step moves the loop on.
    for (Cents value = 0; value <= top; value += step) {
        const qreal y = plot.bottom() - plot.height() * static_cast<qreal>(value) / static_cast<qreal>(top);
        painter.setPen(QPen(look.grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(look.text);
        const QString text = ScaleText(value, locale);
        // Right-aligned with a gap of 4 before the plot. The baseline is about half the ascent
        // below the line, which centres the figures on it.
        painter.drawText(
            QPointF(plot.left() - 4 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2 - 1), text);
    }
}

// The room to keep at the left of a plot for PaintScale()'s amounts, measured on the top one; the
// 6 covers the gap of 4 that PaintScale() leaves and a little more.
qreal ScaleWidth(const QFontMetricsF &metrics, Cents top, const QLocale &locale)
{
    return metrics.horizontalAdvance(ScaleText(top, locale)) + 6;
}

// Rounds largest up to a whole number of steps and hands the step back through step. For 178371
// the step is 50000 and the top (178371 + 49999) / 50000 * 50000 = 200000. With nothing to show,
// the least value of 100 gives a step and a top of $1, so the painters never divide by a top of
// zero.
Cents TopOf(Cents largest, Cents &step)
{
    step = ScaleStep(std::max<Cents>(largest, 100));
    return std::max<Cents>(step, (largest + step - 1) / step * step);
}

// Needs at least one scenario, as the width is divided by their count; PaintScenariosChart() sees
// to that by returning early. A scenario without parts keeps its slot and name but gets no bar, so
// the slots keep the indexes that picked refers to.
void PaintBars(QPainter &painter, const QRectF &panel, const std::vector<ChartedScenario> &scenarios,
    const ScenariosChartLook &look, const QLocale &locale, int picked)
{
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    painter.setPen(look.text);
    painter.drawText(
        QRectF(panel.left(), panel.top(), panel.width(), line), Qt::AlignLeft, QStringLiteral("Whole monthly payment"));
    std::vector<ChartLegendEntry> legend;
    // Gathers the kinds that occur in at least one scenario, so the legend names each of them
    // once, in the order of the kinds, and leaves out those no bar shows.
    bool shown[scenarios::kPaymentPartKinds] = {};
    Cents largest = 0;
    for (const ChartedScenario &scenario : scenarios) {
        largest = std::max(largest, scenario.monthlyPayment);
        for (const PaymentPart &part : scenario.parts)
            shown[static_cast<std::size_t>(part.kind)] = true;
    }
    for (int kind = 0; kind < scenarios::kPaymentPartKinds; ++kind)
        if (shown[kind])
            legend.push_back(
                {look.partColour(PaymentPart::Kind(kind)), scenarios::PaymentPartName(PaymentPart::Kind(kind))});
    const QRectF legendArea(panel.left(), panel.top() + line, panel.width(), panel.height());
    // The legend has to be painted before the plot is laid out: the number of rows it wraps to
    // decides where the plot begins.
    const qreal legendHeight = PaintChartLegend(painter, legendArea, legend, look);
    Cents step = 0;
    const Cents top = TopOf(largest, step);
    const qreal scale = ScaleWidth(metrics, top, locale);
    // From the panel's height go the title, the legend, half a line of space, and two lines and 6
    // at the bottom for the scenarios' names.
    const QRectF plot(panel.left() + scale, panel.top() + line + legendHeight + line / 2, panel.width() - scale,
        panel.height() - line - legendHeight - line / 2 - 2 * line - 6);
    // In a panel this small only the title and the legend are painted; further down the plot's
    // height could even be negative.
    if (plot.height() < line || plot.width() < line)
        return;
    PaintScale(painter, plot, top, step, look, locale);
    const qreal slot = plot.width() / static_cast<qreal>(scenarios.size());
    const qreal barWidth = std::min(slot * 0.6, line * 4);
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const ChartedScenario &scenario = scenarios[i];
        const qreal left = plot.left() + slot * static_cast<qreal>(i) + (slot - barWidth) / 2;
        // below is the sum of the parts already stacked, so each part starts where the one before
        // ended. With a top of 200000, parts of 150000 and 28371 fill 0 to 75 % and 75 to about 89
        // % of the height. The top comes from monthlyPayment, so parts adding up to more could
        // rise above the plot.
        Cents below = 0;
        for (const PaymentPart &part : scenario.parts) {
            const qreal y0 = plot.bottom() - plot.height() * static_cast<qreal>(below) / static_cast<qreal>(top);
            below += part.amount;
            const qreal y1 = plot.bottom() - plot.height() * static_cast<qreal>(below) / static_cast<qreal>(top);
            painter.fillRect(QRectF(left, y1, barWidth, y0 - y1), look.partColour(part.kind));
        }
        if (static_cast<int>(i) == picked) {
            painter.setPen(QPen(look.text, 1, Qt::DashLine));
            painter.drawRect(
                QRectF(plot.left() + slot * static_cast<qreal>(i) + 1, plot.top(), slot - 2, plot.height() + line + 2));
        }
        // The scenario's name under its bar, on two lines where it needs them.
        const QRectF name(plot.left() + slot * static_cast<qreal>(i) + 2, plot.bottom() + 4, slot - 4, 2 * line);
        painter.setPen(look.text);
        painter.drawText(name, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
            metrics.elidedText(scenario.name, Qt::ElideRight, 2 * std::max<qreal>(0, slot - 4) - line));
    }
}

void PaintBalances(QPainter &painter, const QRectF &panel, const std::vector<ChartedScenario> &scenarios,
    const ScenariosChartLook &look, const QLocale &locale, int picked)
{
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    painter.setPen(look.text);
    painter.drawText(QRectF(panel.left(), panel.top(), panel.width(), line), Qt::AlignLeft,
        QStringLiteral("Balance over the years"));
    std::vector<ChartLegendEntry> legend;
    Cents largest = 0;
    // At least 1, because x() divides by it, even when no scenario has a balance after the start.
    std::size_t years = 1;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        legend.push_back({look.scenarioColour(static_cast<int>(i)), scenarios[i].name, true});
        for (const Cents balance : scenarios[i].balanceByYear)
            largest = std::max(largest, balance);
        // The first balance is the one at the start, so 31 entries span 30 years. The check for an
        // empty list matters: size() - 1 would wrap round to a huge number.
        if (!scenarios[i].balanceByYear.empty())
            years = std::max(years, scenarios[i].balanceByYear.size() - 1);
    }
    const QRectF legendArea(panel.left(), panel.top() + line, panel.width(), panel.height());
    const qreal legendHeight = PaintChartLegend(painter, legendArea, legend, look);
    Cents step = 0;
    const Cents top = TopOf(largest, step);
    const qreal scale = ScaleWidth(metrics, top, locale);
    // The number of the last year can stand centred on the plot's right edge; this margin keeps
    // its right half inside the panel.
    const qreal right = metrics.horizontalAdvance(QStringLiteral("50 years")) / 2;
    const QRectF plot(panel.left() + scale, panel.top() + line + legendHeight + line / 2, panel.width() - scale - right,
        panel.height() - line - legendHeight - line / 2 - 2 * line - 6);
    if (plot.height() < line || plot.width() < line)
        return;
    PaintScale(painter, plot, top, step, look, locale);
    const auto x = [&](std::size_t year) {
        return plot.left() + plot.width() * static_cast<qreal>(year) / static_cast<qreal>(years);
    };
    const auto y = [&](Cents balance) {
        return plot.bottom() - plot.height() * static_cast<qreal>(balance) / static_cast<qreal>(top);
    };
    // Keeps the numbers apart: 7 years are numbered one by one, 30 years as 0, 5 up to 30, and 40
    // years as 0, 10 up to 40. A last year between two steps gets no number, so 28 years end with
    // 25.
    const std::size_t every = years <= 10 ? 1 : years <= 30 ? 5 : 10;
    painter.setPen(look.text);
    // The years under the axis, below the scale's lowest amount, which stands beside the axis.
    for (std::size_t year = 0; year <= years; year += every) {
        const QString text = QString::number(year);
        painter.drawText(
            QPointF(x(year) - metrics.horizontalAdvance(text) / 2, plot.bottom() + line / 2 + 2 + metrics.ascent()),
            text);
    }
    const QString unit = QStringLiteral("years");
    painter.drawText(
        QPointF(plot.right() - metrics.horizontalAdvance(unit), plot.bottom() + line / 2 + 2 + metrics.ascent() + line),
        unit);
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const std::vector<Cents> &balances = scenarios[i].balanceByYear;
        // A scenario without balances has no line, though its name and colour stay in the legend.
        // It must be skipped before front() is called.
        if (balances.empty())
            continue;
        QPainterPath path(QPointF(x(0), y(balances.front())));
        // Each line ends at its own scenario's last year, so a shorter loan stops before the right
        // edge.
        for (std::size_t year = 1; year < balances.size(); ++year)
            path.lineTo(x(year), y(balances[year]));
        // As wide on paper as on screen, for the font's size: a printer's pixels are much smaller.
        const qreal width = std::max<qreal>(2, line / 8) * (static_cast<int>(i) == picked ? 2 : 1);
        painter.setPen(QPen(look.scenarioColour(static_cast<int>(i)), width));
        // drawPath() also fills with the painter's brush, which would turn the line into a closed
        // area.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

}  // namespace

namespace {

// Lays the entries out from the top left of area and paints them when painter is given; returns
// the height they take.
qreal LayOutLegend(const QFontMetricsF &metrics, const QRectF &area, const std::vector<ChartLegendEntry> &entries,
    QPainter *painter, const QColor &text)
{
    const qreal line = metrics.height();
    QPointF at = area.topLeft();
    for (const ChartLegendEntry &entry : entries) {
        const qreal width = line + metrics.horizontalAdvance(entry.name);
        // The first entry of a row is never moved down, so a name wider than the area takes a row
        // of its own without an empty row above it.
        if (at.x() > area.left() && at.x() + width > area.right())
            at = QPointF(area.left(), at.y() + line);
        // Without a painter the same steps only measure, which is why the height told beforehand
        // agrees with the one painted.
        if (painter) {
            if (entry.line)
                painter->fillRect(
                    QRectF(at.x(), at.y() + line * 0.42, line * 0.7, std::max<qreal>(3, line / 6)), entry.colour);
            else
                painter->fillRect(QRectF(at.x(), at.y() + line / 4, line / 2, line / 2), entry.colour);
            painter->setPen(text);
            painter->drawText(QPointF(at.x() + line * 0.85, at.y() + metrics.ascent()), entry.name);
        }
        at.rx() += width + line * 0.6;
    }
    // at.y() is the top of the last row, so that row's height is added: three rows of 16 give 32 +
    // 16 = 48.
    return entries.empty() ? 0 : at.y() + line - area.top();
}

}  // namespace

// Only the left, top and right of area count. The rows may run past its bottom, so callers go by
// the returned height.
qreal PaintChartLegend(
    QPainter &painter, const QRectF &area, const std::vector<ChartLegendEntry> &entries, const ScenariosChartLook &look)
{
    return LayOutLegend(QFontMetricsF(painter.font()), area, entries, &painter, look.text);
}

// The metrics must be of the font the painter will have, and width that of its area, or the rows
// may wrap differently.
qreal ChartLegendHeight(const QFontMetricsF &metrics, qreal width, const std::vector<ChartLegendEntry> &entries)
{
    return LayOutLegend(metrics, QRectF(0, 0, width, 0), entries, nullptr, QColor());
}

ScenariosChartLook ScenariosChartLook::FromPalette(const QPalette &palette)
{
    ScenariosChartLook look;
    look.ground = palette.color(QPalette::Base);
    look.text = palette.color(QPalette::Text);
    // Lightness runs from 0 to 255, so a ground in the lower half counts as dark. This one flag
    // chooses both the grid's shade and the colour tables.
    look.dark = look.ground.lightness() < 128;
    look.grid = look.dark ? look.ground.lighter(180) : look.ground.darker(125);
    return look;
}

ScenariosChartLook ScenariosChartLook::OnPaper()
{
    // The values follow the order of the struct's members: ground, text, grid, dark.
    return {Qt::white, Qt::black, QColor(0xc8, 0xc8, 0xc8), false};
}

QColor ScenariosChartLook::partColour(PaymentPart::Kind kind) const
{
    return (dark ? kPartsOnDark : kPartsOnLight)[static_cast<std::size_t>(kind)];
}

QColor ScenariosChartLook::scenarioColour(int index) const
{
    const std::size_t count = std::size(kScenariosOnLight);
    // Past the end the colours start again: with six of them, the scenario at index 6 has the
    // colour of the one at index 0.
    return (dark ? kScenariosOnDark : kScenariosOnLight)[static_cast<std::size_t>(index) % count];
}

void PaintScenariosChart(QPainter &painter, const QRectF &area, const std::vector<ChartedScenario> &scenarios,
    const ScenariosChartLook &look, const QLocale &locale, int picked)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();  // a printout's page may come with its heading's bold font
    font.setBold(false);
    painter.setFont(font);
    painter.fillRect(area, look.ground);
    painter.setPen(look.text);
    // Measured after the bold is taken off, so that the margins fit the font the panels are
    // painted in.
    const qreal line = QFontMetricsF(painter.font()).height();
    // Also false for an empty list, so the panels are never painted without scenarios.
    const bool anyFigures
        = std::any_of(scenarios.begin(), scenarios.end(), [](const ChartedScenario &s) { return s.hasFigures; });
    if (!anyFigures) {
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("No scenario has figures to chart yet."));
        painter.restore();
        return;
    }
    const QRectF inner = area.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const qreal gap = line;
    const qreal barsWidth = (inner.width() - gap) * 0.42;
    PaintBars(painter, QRectF(inner.left(), inner.top(), barsWidth, inner.height()), scenarios, look, locale, picked);
    PaintBalances(painter,
        QRectF(inner.left() + barsWidth + gap, inner.top(), inner.width() - barsWidth - gap, inner.height()), scenarios,
        look, locale, picked);
    painter.restore();
}

ScenariosChart::ScenariosChart(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , locale_(locale)
{
    setObjectName(QStringLiteral("chrScenarios"));
    // The arrow keys reach keyPressEvent() only while the chart has the focus; this lets both Tab
    // and a click give it.
    setFocusPolicy(Qt::StrongFocus);
    ShowFocusFrame(this);
    setAccessibleName(kChartName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ScenariosChart::setScenarios(const std::vector<ChartedScenario> &scenarios)
{
    scenarios_ = scenarios;
    // The old index may point to another scenario or past the end of the new list, so the pick is
    // dropped and the plain name set again below.
    picked_ = -1;
    QStringList words;
    for (const ChartedScenario &scenario : scenarios_)
        words << scenario.words;
    setAccessibleName(kChartName);
    setAccessibleDescription(words.join(QLatin1Char(' ')));
    update();
}

QSize ScenariosChart::sizeHint() const
{
    // Both hints are counted in characters and lines of the widget's font, so the chart grows with
    // a larger font.
    return {fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 16};
}

QSize ScenariosChart::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 11};
}

void ScenariosChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The look is taken from the palette at every painting, so no colours are stored that could go
    // stale when the desktop's change.
    PaintScenariosChart(painter, rect(), scenarios_, ScenariosChartLook::FromPalette(palette()), locale_, picked_);
}

void ScenariosChart::pick(int index)
{
    // Holds the index between -1 and the last scenario: of three scenarios, 7 picks the one at
    // index 2.
    index = scenarios_.empty() ? -1 : std::clamp(index, -1, static_cast<int>(scenarios_.size()) - 1);
    if (index == picked_)
        return;
    picked_ = index;
    // A screen reader says the picked scenario as the chart's name.
    setAccessibleName(picked_ >= 0 ? scenarios_[static_cast<std::size_t>(picked_)].words : kChartName);
    update();
}

void ScenariosChart::keyPressEvent(QKeyEvent *event)
{
    // The condition asks whether the key gave an index at all, so index 0 counts as well. Other
    // keys go to QWidget, which leaves them to the parent widget.
    if (const std::optional<int> index = YearForKey(event->key(), picked_, static_cast<int>(scenarios_.size())))
        pick(*index);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace quorvel
