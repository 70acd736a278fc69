// The keyboard focus frame of the charts and the explorer's grid, read from their pixels: a frame of
// the palette's highlight all round while the widget has the focus, in a light and a dark palette,
// and none once the focus has gone on.
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "explorer/explorer_form.h"
#include "gui_support.h"
#include "scenarios/scenarios_chart.h"
#include "schedule/schedule_chart.h"
#include "whatif/rent_or_buy_chart.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The one-colour constructor derives the remaining roles from the dark grey. The two-argument
// setColor() writes to the active, inactive and disabled groups alike, so the highlight is the
// same in each.
QPalette DarkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
    return dark;
}

// How many of the four sides are drawn in the colour, both of their outer two pixels, at the side's
// middle.
int SidesIn(const QImage &image, const QColor &colour)
{
    // On a 100 x 60 image the left side is read at (0, 30) and (1, 30), the bottom at (50, 59) and
    // (50, 58). A frame one pixel thick scores 0, because both pixels of a side must match
    // exactly.
    const int w = image.width(), h = image.height();
    const auto in = [&](int x, int y) { return image.pixelColor(x, y).rgb() == colour.rgb(); };
    return int(in(0, h / 2) && in(1, h / 2)) + int(in(w - 1, h / 2) && in(w - 2, h / 2))
        + int(in(w / 2, 0) && in(w / 2, 1)) + int(in(w / 2, h - 1) && in(w / 2, h - 2));
}

}  // namespace

class TestFocusFrames : public QObject {
    Q_OBJECT
private slots:
    // The charts are built with QLocale(), which copies this default, so it has to be set before
    // the first row runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void framedOnlyWhileFocused_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("dark");
        // These names choose the widget in the test below, where one that matches no comparison
        // ends up as the scenarios chart.
        for (const char *widget : {"schedule chart", "rent or buy chart", "scenarios chart", "explorer grid"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, light").arg(widget))) << widget << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, dark").arg(widget))) << widget << true;
        }
    }
    void framedOnlyWhileFocused()
    {
        QFETCH(QString, widget);
        QFETCH(bool, dark);
        Program p;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QPushButton("Elsewhere", &window);
        layout->addWidget(other);
        QWidget *framed = nullptr;
        QWidget *surface = nullptr;
        if (widget == "explorer grid") {
            CalculateSample(p);  // the grid shows after a Calculate
            p.menu("mnuExplorer");
            auto *explorer = p.home.findForm<frmAffordabilityExplorer>();
            QVERIFY(explorer);
            framed = explorer->grdAffordability;
            // A table takes the focus itself but paints its cells on its viewport, so the two are
            // tracked separately.
            surface = explorer->grdAffordability->viewport();
            other = explorer->cmdClose;
            // hasFocus() is true only in the active window, so the window is activated before
            // setFocus().
            QApplication::setActiveWindow(&p.home);
        } else {
            // The casts give the three unrelated chart types one common type for the conditional;
            // the window owns whichever is made.
            framed = widget == "schedule chart" ? static_cast<QWidget *>(new ScheduleChart(QLocale(), &window))
                : widget == "rent or buy chart" ? static_cast<QWidget *>(new RentOrBuyChart(QLocale(), &window))
                                                : static_cast<QWidget *>(new ScenariosChart(QLocale(), &window));
            surface = framed;
            layout->addWidget(framed);
            window.resize(500, 400);
            window.show();
            QApplication::setActiveWindow(&window);
        }
        const QPalette colours = dark ? DarkPalette() : QApplication::style()->standardPalette();
        framed->setPalette(colours);
        // Taken from the palette just given to the widget, in the active group because its window
        // is active.
        const QColor highlight = colours.color(QPalette::Active, QPalette::Highlight);

        framed->setFocus(Qt::TabFocusReason);
        QVERIFY(framed->hasFocus());
        // grab() renders the widget at once, so no events need to be processed first.
        QCOMPARE(SidesIn(surface->grab().toImage(), highlight), 4);

        other->setFocus(Qt::TabFocusReason);
        QVERIFY(!framed->hasFocus());
        // Losing one side is enough to pass: other content in the highlight colour may still touch
        // an edge.
        QVERIFY(SidesIn(surface->grab().toImage(), highlight) < 4);
    }
};

// The class is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestFocusFrames)
#include "test_focus_frames.moc"
