// RentOrBuyChart: the net worth of buying and of renting at each year-end. Painted by hand, like the
// schedule's chart; the arrow keys or hover pick a year, and a screen reader hears it in words.
#pragma once

#include <QLocale>
#include <QWidget>

#include "common/chart_drawing.h"
#include "whatif/rent_or_buy.h"

class QFontMetricsF;
class QPainter;

namespace quorvel {

class RentOrBuyChart : public QWidget {
    Q_OBJECT
public:
    explicit RentOrBuyChart(const QLocale &locale = QLocale::system(), QWidget *parent = nullptr);

    // Shows the years; every year in words becomes the chart's accessible description.
    void setResult(const scenarios::RentOrBuyResult &result);
    void clear();

    // The year picked (-1 for none) and its words ("Year 3: buying $45,000.00, ...").
    int pickedIndex() const { return picked_; }
    QString pickedText() const;

    // Draws the chart into area with painter's font: on screen with the picked year (or how to
    // pick one) below it; on paper without, as nobody can point at paper.
    void paintChart(QPainter &painter, const QRectF &area, bool onPaper = false) const;

    QSize sizeHint() const override { return {320, 240}; }
    QSize minimumSizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(int index);
    // In cents, the lowest and the highest net worth within it, in as many steps as a plot height
    // high has room for with lines line high.
    ChartAxis valueAxis(qreal height, qreal line) const;
    QRectF plotArea(const QRectF &whole, const QFontMetricsF &metrics, bool onPaper) const;

    QLocale locale_;
    std::vector<scenarios::RentOrBuyYear> years_;
    int picked_ = -1;
};

}  // namespace quorvel
