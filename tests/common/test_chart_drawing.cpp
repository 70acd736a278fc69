// The charts' shared drawing: axes in round steps that cover the values, year labels that have room,
// and series that a greyscale page still tells apart where their colours alone would not.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "common/chart_drawing.h"

using namespace quorvel;

namespace {

// A series' legend sample as a greyscale page shows it.
QImage greySample(const ChartSeries &series)
{
    QImage image(60, 20, QImage::Format_RGB32);
    // A new QImage starts with uninitialised pixels, so without the white ground two samples could
    // differ by leftover memory alone.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChartSample(painter, series, QRectF(2, 0, 56, 20));
    painter.end();
    // Equal brightness gives equal bytes here whatever the hue, so a later comparison sees only
    // what grey keeps.
    return image.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace

// Qt Test runs each test slot once per row of the slot with the same name plus _data; the names
// given to QFETCH must match the column names there.
class TestChartDrawing : public QObject {
    Q_OBJECT
private slots:
    void axesCoverTheValuesInRoundSteps_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("most");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("a loan") << 0.0 << 9'000'000.0 << 4 << QList<double> {0, 2.5e6, 5e6, 7.5e6, 1e7};
        QTest::newRow("exactly round") << 0.0 << 10'000'000.0 << 4 << QList<double> {0, 2.5e6, 5e6, 7.5e6, 1e7};
        // Three steps of 250,000 would end at 750,000, short of 773,748, so the step goes up to
        // 300,000.
        QTest::newRow("a year's payments") << 0.0 << 773'748.0 << 3 << QList<double> {0, 3e5, 6e5, 9e5};
        QTest::newRow("one step") << 0.0 << 28'500'000.0 << 1 << QList<double> {0, 3e7};
        // Steps of 5,000,000 would need six to run from -5,000,000 to 25,000,000; with 10,000,000
        // four are enough and zero stays on a step.
        QTest::newRow("below nothing") << -1'250'000.0 << 22'930'288.0 << 4 << QList<double> {-1e7, 0, 1e7, 2e7, 3e7};
        // With low equal to high the axis must still have a length, here 0 to 1.
        QTest::newRow("one value") << 0.0 << 0.0 << 4 << QList<double> {0, 0.25, 0.5, 0.75, 1};
        QTest::newRow("one step at most") << 0.0 << 7.0 << 1 << QList<double> {0, 10};
        QTest::newRow("fine steps") << 0.0 << 7.0 << 7 << QList<double> {0, 1, 2, 3, 4, 5, 6, 7};
    }
    void axesCoverTheValuesInRoundSteps()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, most);
        QFETCH(QList<double>, values);
        const ChartAxis axis = RoundChartAxis(low, high, most);
        QCOMPARE(axis.values(), values);
        // There is one step fewer than there are values: five values make four steps.
        QVERIFY(axis.values().size() - 1 <= most);
        // The low end goes to 100 and the high end to 0, as on a screen where y grows downwards.
        QCOMPARE(axis.place(axis.low, 100, 0), 100.0);
        QCOMPARE(axis.place(axis.high, 100, 0), 0.0);
    }

    void labelledPointsHaveRoom_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("step");
        QTest::addColumn<QList<int>>("labelled");
        QTest::newRow("room for all") << 4 << 30.0 << QList<int> {0, 1, 2, 3};
        // Points 15 apart need every second one for a room of 25. The last, 9, is always labelled,
        // and 8 gives way because it is only 15 from it.
        QTest::newRow("every other, the last in the place of the one before")
            << 10 << 15.0 << QList<int> {0, 2, 4, 6, 9};
        QTest::newRow("every other to the last") << 9 << 15.0 << QList<int> {0, 2, 4, 6, 8};
        // Five steps of 5 make exactly 25, which counts as enough room.
        QTest::newRow("every fifth") << 21 << 5.0 << QList<int> {0, 5, 10, 15, 20};
        QTest::newRow("every fifth and the last") << 24 << 5.0 << QList<int> {0, 5, 10, 15, 23};
        // A lone point has no distance to a neighbour, so a step of 0 must still label it.
        QTest::newRow("one point") << 1 << 0.0 << QList<int> {0};
        QTest::newRow("none") << 0 << 10.0 << QList<int> {};
    }
    void labelledPointsHaveRoom()
    {
        QFETCH(int, count);
        QFETCH(double, step);
        QFETCH(QList<int>, labelled);
        QCOMPARE(LabelledChartPoints(count, step, 25), labelled);
    }

    // Series of one colour, as grey would make two of them, still look different: a solid line
    // from a dashed one, a line with dots from one without, a plain bar from a hatched one.
    void seriesDifferInGrey()
    {
        const QColor colour(0x60, 0x60, 0x60);
        using Mark = ChartSeries::Mark;
        using Dot = ChartSeries::Dot;
        const QList<ChartSeries> series {
            {colour, "solid", Mark::Line},
            {colour, "dashed", Mark::Line, Qt::DashLine},
            {colour, "circles", Mark::Line, Qt::SolidLine, Dot::Circle},
            {colour, "dashed squares", Mark::Line, Qt::DashLine, Dot::Square},
            {colour, "bar", Mark::Bar},
            {colour, "rising hatch", Mark::Bar, Qt::SolidLine, Dot::None, Qt::BDiagPattern},
            {colour, "falling hatch", Mark::Bar, Qt::SolidLine, Dot::None, Qt::FDiagPattern},
        };
        // Starting b after a takes each pair once, 21 for the seven series, and never sets a
        // series against itself.
        for (int a = 0; a < series.size(); ++a) {
            for (int b = a + 1; b < series.size(); ++b) {
                QVERIFY2(greySample(series[a]) != greySample(series[b]),
                    qPrintable(series[a].name + QStringLiteral(" / ") + series[b].name));
            }
        }
    }
};

QTEST_MAIN(TestChartDrawing)
#include "test_chart_drawing.moc"
