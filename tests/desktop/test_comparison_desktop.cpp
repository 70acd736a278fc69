// The Loan Scenarios window on a real X display of 1280 x 1024, in the program's maximised main
// window: how it opens, how much of the comparison it shows, the keys from heading to heading,
// and a place given by the mouse kept for the next opening. Run with a window manager and without
// one (scripts/desktop-check.sh).
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "gui_support.h"
#include "real_desktop.h"
#include "sample_scenario.h"
#include "scenarios/scenarios_form.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

bool Xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The display's mouse pressed at one point of the screen, moved and let go at another.
bool MouseDrag(QPoint from, QPoint to)
{
    const QPoint half = (from + to) / 2;
    return Xdotool({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
        "mousemove", "--sync", QString::number(half.x()), QString::number(half.y()), "mousemove", "--sync",
        QString::number(to.x()), QString::number(to.y()), "mouseup", "1"});
}

// The main window as the program shows it: maximised, or (with no window manager to maximise it)
// over the whole screen.
bool Maximise(DesktopProgram &p)
{
    p.home.showMaximized();
    const QRect screen = p.home.screen()->availableGeometry();
    if (!QTest::qWaitFor([&] { return p.home.isMaximized() && p.home.frameGeometry().size() == screen.size(); }, 3000))
        p.home.setGeometry(screen);
    return QTest::qWaitFor(
        [&] { return p.home.isActiveWindow() && p.home.frameGeometry().size() == screen.size(); }, 10000);
}

frmLoanScenarios *OpenScenarios(DesktopProgram &p)
{
    p.menu("mnuScenarios");
    auto *form = p.home.findForm<frmLoanScenarios>();
    const bool shown
        = form && QTest::qWaitFor([form] { return form->isActiveWindow() && form->grdComparison->isVisible(); }, 10000);
    QApplication::processEvents();
    return shown ? form : nullptr;
}

// The comparison's rows seen whole, from the first one shown.
int RowsSeenWhole(const QTableView &view)
{
    int rows = 0;
    for (int row = view.rowAt(0); row >= 0 && row < view.model()->rowCount(); ++row)
        if (view.rowViewportPosition(row) >= 0
            && view.rowViewportPosition(row) + view.rowHeight(row) <= view.viewport()->height())
            ++rows;
    return rows;
}

}  // namespace

class TestComparisonDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() { QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb")); }

    // The window fills the main window's free area without being maximised, and its comparison
    // shows at least 20 rows of the user's quote.
    void theComparisonHasTheSpareHeight()
    {
        DesktopProgram p;
        QVERIFY(Maximise(p));
        QCOMPARE(p.home.screen()->size(), QSize(1280, 1024));
        p.state.scenarios.store.book().scenarios = {UsersQuote()};
        frmLoanScenarios *form = OpenScenarios(p);
        QVERIFY(form);
        QMdiSubWindow *window = form->subWindow();
        QVERIFY(!window->isMaximized());
        QCOMPARE(window->geometry(), QRect(QPoint(0, 0), window->parentWidget()->size()));
        const int rows = RowsSeenWhole(*form->grdComparison);
        qInfo("%d rows of the comparison seen whole", rows);
        QVERIFY2(rows >= 20, qPrintable(QStringLiteral("%1 rows seen").arg(rows)));
        // The boxes show whole, with no scroll bar.
        const auto *boxes = form->findChild<QAbstractScrollArea *>(QStringLiteral("scrBoxes"));
        QVERIFY(boxes && !boxes->verticalScrollBar()->isVisible() && !boxes->horizontalScrollBar()->isVisible());
    }

    // Ctrl+Down and Ctrl+Up from the display's keyboard, in the comparison that has the focus.
    void ctrlDownAndUpByTheKeyboard()
    {
        DesktopProgram p;
        QVERIFY(Maximise(p));
        p.state.scenarios.store.book().scenarios = {UsersQuote()};
        frmLoanScenarios *form = OpenScenarios(p);
        QVERIFY(form);
        scenarios::ScenarioComparisonView *view = form->grdComparison;
        ClickInto(view);
        QVERIFY(WaitForFocus(view));
        const auto current
            = [view] { return view->model()->headerData(view->currentIndex().row(), Qt::Vertical).toString(); };
        QVERIFY(Xdotool({"key", "--delay", "40", "ctrl+Home", "ctrl+Down", "ctrl+Down"}));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QStringLiteral("Mortgage insurance"), 5000);
        QVERIFY(Xdotool({"key", "--delay", "40", "ctrl+Up"}));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QStringLiteral("Each month"), 5000);
        QCOMPARE(view->rowAt(0), view->currentIndex().row());
    }

    // Resized and moved by the mouse, the window opens there again in the run.
    void aPlaceGivenByTheMouseIsKeptForTheRun()
    {
        DesktopProgram p;
        QVERIFY(Maximise(p));
        frmLoanScenarios *form = OpenScenarios(p);
        QVERIFY(form);
        QMdiSubWindow *window = form->subWindow();
        const QRect opened = window->geometry();
        // Its lower right corner up and to the left, then its caption down and to the right.
        const QPoint corner = window->mapToGlobal(QPoint(window->width() - 2, window->height() - 2));
        QVERIFY(MouseDrag(corner, corner - QPoint(300, 200)));
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), opened.size() - QSize(300, 200), 5000);
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        const QPoint caption = window->mapToGlobal(QPoint(window->width() / 3, title / 2));
        QVERIFY(MouseDrag(caption, caption + QPoint(120, 90)));
        QTRY_COMPARE_WITH_TIMEOUT(window->pos(), opened.topLeft() + QPoint(120, 90), 5000);
        const QRect moved = window->geometry();
        ClickInto(form->cmdClose);
        QTRY_VERIFY_WITH_TIMEOUT(!p.home.findForm<frmLoanScenarios>(), 5000);
        form = OpenScenarios(p);
        QVERIFY(form);
        QCOMPARE(form->subWindow()->geometry(), moved);
    }
};

QTEST_MAIN(TestComparisonDesktop)
#include "test_comparison_desktop.moc"
