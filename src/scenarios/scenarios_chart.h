// ScenariosChart: every scenario side by side, each one's whole monthly payment as a stacked bar of
// its parts and its balance over the years as a line, with scales and a legend. Painted by hand in
// the palette's colours (a dark desktop gets a dark chart), on paper in black on white; Left and
// Right pick a scenario, and a screen reader hears the scenarios in words, one after the other.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QLocale>
#include <QWidget>

#include "scenarios/scenarios_chart_data.h"

class QPainter;

namespace quorvel {

// The colours a chart of payment parts and scenarios is drawn in: the ground and the text, then a
// colour per part and per scenario that stands out from that ground.
struct ScenariosChartLook {
    QColor ground, text, grid;
    bool dark = false;
    // The palette's ground and text, with part and scenario colours light on a dark ground.
    static ScenariosChartLook FromPalette(const QPalette &palette);
    // Black on white, for paper.
    static ScenariosChartLook OnPaper();
    QColor partColour(scenarios::PaymentPart::Kind kind) const;
    QColor scenarioColour(int index) const;
};

// One entry of a legend: a square of a part's colour, or a short line of a scenario's, and its name.
struct ChartLegendEntry {
    QColor colour;
    QString name;
    bool line = false;
};

// Paints the entries side by side from the top left of area, on as many lines as its width needs,
// in painter's font; returns the height they take, which ChartLegendHeight tells beforehand.
qreal PaintChartLegend(QPainter &painter, const QRectF &area, const std::vector<ChartLegendEntry> &entries,
    const ScenariosChartLook &look);
qreal ChartLegendHeight(const QFontMetricsF &metrics, qreal width, const std::vector<ChartLegendEntry> &entries);

// Draws the chart of scenarios into area with painter's font, on screen or on paper; the picked
// scenario (an index, -1 for none) is marked.
void PaintScenariosChart(QPainter &painter, const QRectF &area,
    const std::vector<scenarios::ChartedScenario> &scenarios, const ScenariosChartLook &look, const QLocale &locale,
    int picked = -1);

class ScenariosChart : public QWidget {
    Q_OBJECT
public:
    explicit ScenariosChart(const QLocale &locale = QLocale::system(), QWidget *parent = nullptr);

    // Shows the scenarios; every scenario in words, in order, becomes the chart's description.
    void setScenarios(const std::vector<scenarios::ChartedScenario> &scenarios);
    const std::vector<scenarios::ChartedScenario> &scenarios() const { return scenarios_; }

    // The scenario picked by the keys (-1 for none).
    int pickedIndex() const { return picked_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(int index);

    QLocale locale_;
    std::vector<scenarios::ChartedScenario> scenarios_;
    int picked_ = -1;
};

}  // namespace quorvel
