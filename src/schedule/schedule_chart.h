// ScheduleChart: the balance over the years, with and without the extra payments, above each
// year's payments split into interest and principal. Painted by hand, so the program loads no
// chart library; hover or the arrow keys pick a year and show its figures.
#pragma once

#include <QLocale>
#include <QWidget>

#include "common/chart_drawing.h"
#include "schedule/schedule_plan.h"

namespace quorvel {

class ScheduleChart : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleChart(const QLocale &locale = QLocale::system(), QWidget *parent = nullptr);

    // Shows the plan's years; its figures in words become the chart's accessible description.
    void setPlan(const SchedulePlan &plan);
    // Shows nothing (before a Calculate, or when the inputs have a problem).
    void clear();

    // The year that hover or the keyboard picked (-1 for none) and its figures as shown.
    int pickedIndex() const { return picked_; }
    QString pickedText() const;
    const std::vector<ChartYear> &years() const { return years_; }
    // Where the picked year's figures (or how to pick one) stand under the chart, whole, wrapped.
    QRect readoutGeometry() const;
    // Whether the line under the chart tells how to pick a year (not on paper, where nobody can).
    void setPickingHintShown(bool shown)
    {
        pickingHintShown_ = shown;
        forgetLayout();
    }

    // Draws the chart as it shows on screen, at the chart's size, with painter and its font: the
    // window's own paint and, straight onto paper, the printout's (a widget's render() would go
    // through a picture of the whole page at the printer's resolution).
    void paint(QPainter &painter) const;

    QSize sizeHint() const override { return {320, 240}; }
    // Room for the legend, the years, two lines of the readout and both panels.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct LegendEntry {
        ChartSeries series;
        QPointF at;  // top left
    };
    std::vector<LegendEntry> legend(int chartWidth) const;
    QRectF plotArea() const;
    Cents largestYear() const;  // the most paid in one year, the bars' scale
    // The scales, in cents, of panels height high: from nothing to the loan, and to the most paid in
    // one year; in as many steps as have room, up to a few.
    ChartAxis balanceAxis(qreal height) const;
    ChartAxis paymentAxis(qreal height) const;
    int axisSteps(qreal height, int most) const;
    // The line under the chart: the picked year's figures, or how to pick one; and where it goes.
    QString readoutText() const;
    QRectF readoutRect(qreal top, int chartWidth) const;
    void forgetLayout();  // after a change of what it shows or of its font
    void pick(int index);

    QLocale locale_;
    std::vector<ChartYear> years_;
    ScheduleKind kind_ = ScheduleKind::Plain;
    Cents principal_ = 0;
    int picked_ = -1;
    struct ReadoutCache {
        int width = -1;
        int picked = -2;
        int height = 0;
    };
    mutable ReadoutCache readoutCache_;
    mutable QSize leastSize_;  // invalid until asked
    bool pickingHintShown_ = true;
};

}  // namespace quorvel
