// The windows on a real X display, where focus, activation, window states and modal message boxes
// behave as on a user's desktop. Run with a window manager and without one (scripts/desktop-check.sh).
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "budget/budget_form.h"
#include "common/help_window.h"
#include "explorer/explorer_form.h"
#include "gui_support.h"
#include "letters/letters_box_form.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "printing/desktop_print_dialogs.h"
#include "printing/page_layout.h"
#include "quickcalc/quick_calculator_form.h"
#include "real_desktop.h"
#include "scenarios/scenario_records.h"
#include "scenarios/scenario_store.h"
#include "scenarios/scenarios_form.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_form.h"
#include "shell/about_box.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Keys as the user presses them: they go to whatever has the focus.
void PressKey(Qt::Key key)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the focus");
    testing::PressKey(focused, key);
}

void TypeKeys(const QString &text)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the focus");
    TypeText(focused, text);
}

// What a screen reader's press action does.
void PressByAccessibility(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
}

// Drags with the real mouse pointer of the display, from one point of the widget to another, and
// waits until the widget has seen the button come up.
bool Drag(QWidget *widget, QPoint from, QPoint to)
{
    struct ReleaseSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::MouseButtonRelease;
            return false;
        }
    } release;
    widget->installEventFilter(&release);
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    const QString x0 = QString::number(start.x()), y0 = QString::number(start.y());
    const int ran = QProcess::execute("xdotool",
        {"mousemove", "--sync", x0, y0, "mousedown", "1", "mousemove", "--sync",
            QString::number((start.x() + end.x()) / 2), QString::number((start.y() + end.y()) / 2), "mousemove",
            "--sync", QString::number(end.x()), QString::number(end.y()), "mouseup", "1"});
    const bool seen = ran == 0 && QTest::qWaitFor([&] { return release.seen; }, 10000);
    widget->removeEventFilter(&release);
    return seen;
}

frmVOZORURErazgageInput &openCalculator(DesktopProgram &p)
{
    p.menu("mnuMC(0)");
    auto *form = p.home.findForm<frmVOZORURErazgageInput>();
    Q_ASSERT(form);
    return *form;
}

// One ordinary Tab round through the input form: from House Price past "Close" back to House
// Price (or the other way round with Shift+Tab), as a keyboard user walks it once.
bool TabRound(frmVOZORURErazgageInput &form, Qt::Key key)
{
    ClickInto(form.txtHousePrice);
    if (!WaitForFocus(form.txtHousePrice))
        return false;
    bool wrapped = false;
    for (int step = 0; step < 40 && !(wrapped && form.txtHousePrice->hasFocus()); ++step) {
        wrapped = wrapped || form.cmdClose01->hasFocus();
        PressKey(key);
        QTest::qWait(10);
    }
    return wrapped && form.txtHousePrice->hasFocus();
}

// Waits until the focus is back inside the form after another window took it.
bool FocusBackIn(const QWidget *form)
{
    return QTest::qWaitFor([form] { return form->isAncestorOf(QApplication::focusWidget()); }, 10000);
}

bool maximised(const ChildForm *form)
{
    return form && form->subWindow() && form->subWindow()->isMaximized();
}

}  // namespace

class TestRealDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() { QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb")); }

    // Only the Read Me is maximised, and only until the help window closes.
    void theReadMeAloneIsMaximised()
    {
        DesktopProgram p;
        QVERIFY(p.activeWindow);
        p.menu("mnuAB(1)");
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(maximised(help));
        frmVOZORURErazgageInput &form = openCalculator(p);
        QVERIFY(!maximised(&form));
        QVERIFY(maximised(help));
        p.menu("mnuAB(3)");
        QVERIFY(!maximised(p.home.findForm<frmQUORVELAbout>()));
        ClickInto(form.cmdCalculate);
        QVERIFY(!maximised(p.home.findForm<frmQUORVELDisplayInfo>()));
        QVERIFY(maximised(help));

        ClickInto(help->cmdOK);
        QVERIFY(QTest::qWaitFor([&] { return !p.home.findForm<frmQuorvelHelp>(); }, 10000));
        ClickInto(form.txtHousePrice);
        QVERIFY(WaitForFocus(form.txtHousePrice));
        PressKey(Qt::Key_F1);
        help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help && !maximised(help));
        QVERIFY(!maximised(&form));
        QVERIFY(p.user.seen.isEmpty());
    }

    // The output window opens with the focus on its default button.
    void enterRightAfterCalculateClosesTheOutputWindow()
    {
        DesktopProgram p;
        CalculateSample(p);
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        QVERIFY(output);
        QVERIFY(QTest::qWaitFor([&] { return output->isAncestorOf(QApplication::focusWidget()); }, 10000));
        PressKey(Qt::Key_Return);
        QVERIFY(!p.home.findForm<frmQUORVELDisplayInfo>());
        QVERIFY(!p.home.findForm<frmQUORVELBudget>());
    }

    // A box whose check fails gets its default, the focus and an empty text; the next leaving
    // checks it again.
    void aFailedBoxIsEnteredAgainAfterTheMessage()
    {
        DesktopProgram p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.txtDeposit);
        TypeKeys("12abc");
        PressKey(Qt::Key_Tab);
        QCOMPARE(p.user.seen.size(), 1);
        QCOMPARE(p.user.seen[0].title, QString("Quorvel Mortgage Calculator"));
        QCOMPARE(p.user.seen[0].prompt, QString("Error # 13\r\nType mismatch"));
        QCOMPARE(p.user.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(p.user.seen[0].iconName, QString("Error"));
        QVERIFY(!p.user.seen[0].okHasIcon);
        QVERIFY(WaitForFocus(form.txtDeposit));
        QCOMPARE(form.txtDeposit->text(), QString());
        TypeKeys("abc");
        PressKey(Qt::Key_Tab);
        QCOMPARE(p.user.seen.size(), 2);
        QVERIFY(WaitForFocus(form.txtDeposit));
        QCOMPARE(form.txtDeposit->text(), QString());
        QCOMPARE(p.user.pressedWithoutFocus, 0);
    }

    // After a Tab round, closing another window hands the focus back to the control that had it,
    // and no box is emptied by it: the figures typed stay.
    void focusHandedBackAfterATabRoundEmptiesNoBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("Tab, help closed by Enter") << int(Qt::Key_Tab) << "help";
        QTest::newRow("Tab, About closed by Esc") << int(Qt::Key_Tab) << "about-esc";
        QTest::newRow("Tab, About closed by Enter") << int(Qt::Key_Tab) << "about-enter";
        QTest::newRow("Shift+Tab, About closed by Esc") << int(Qt::Key_Backtab) << "about-esc";
    }
    void focusHandedBackAfterATabRoundEmptiesNoBox()
    {
        QFETCH(int, key);
        QFETCH(QString, closeBy);
        DesktopProgram p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        QVERIFY(TabRound(form, Qt::Key(key)));
        TypeKeys("100000");
        // The user goes on to the tax box and then opens another window from the menu.
        ClickInto(form.txtTI[0]);
        QVERIFY(WaitForFocus(form.txtTI[0]));
        TypeKeys("200");
        const QStringList before = [&] {
            QStringList texts;
            for (const auto &[caption, text] : form.shownInputs())
                texts << text;
            return texts;
        }();
        if (closeBy == "help") {
            p.menu("mnuAB(0)");
            auto *help = p.home.findForm<frmQuorvelHelp>();
            QVERIFY(help && FocusBackIn(help));
            PressKey(Qt::Key_Return);
            QVERIFY(!p.home.findForm<frmQuorvelHelp>());
        } else {
            p.menu("mnuAB(3)");
            auto *about = p.home.findForm<frmQUORVELAbout>();
            QVERIFY(about && WaitForFocus(about->cmdOK));
            PressKey(closeBy == "about-esc" ? Qt::Key_Escape : Qt::Key_Return);
        }
        QVERIFY(FocusBackIn(&form));
        QTest::qWait(100);
        QCOMPARE(QApplication::focusWidget(), form.txtTI[0]);
        QStringList after;
        for (const auto &[caption, text] : form.shownInputs())
            after << text;
        QCOMPARE(after, before);
        QVERIFY(p.user.seen.isEmpty());
    }

    // After a Tab round, a failed box check still gives the box the focus back, emptied, and the
    // next leaving checks it again.
    void aFailedBoxAfterATabRoundIsEnteredAgain()
    {
        DesktopProgram p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        QVERIFY(TabRound(form, Qt::Key_Tab));
        PressKey(Qt::Key_Tab);
        QVERIFY(WaitForFocus(form.txtDeposit));
        TypeKeys("12abc");
        PressKey(Qt::Key_Tab);
        QCOMPARE(p.user.seen.size(), 1);
        QVERIFY(WaitForFocus(form.txtDeposit));
        QTest::qWait(100);
        QVERIFY(form.txtDeposit->hasFocus());
        QCOMPARE(form.txtDeposit->text(), QString());
        TypeKeys("7x");
        PressKey(Qt::Key_Tab);
        QCOMPARE(p.user.seen.size(), 2);
        QVERIFY(WaitForFocus(form.txtDeposit));
        QCOMPARE(form.txtDeposit->text(), QString());
    }

    // A cell chosen in the explorer while a box of the input form holds a wrong text: that box is
    // checked first, as leaving it would, and when it fails nothing is calculated.
    void anExplorerCellChecksTheBoxBeingTypedFirst()
    {
        DesktopProgram p;
        frmVOZORURErazgageInput &form = CalculateSample(p);
        const double loan = p.state.mortgage.dblLoanAmount;
        QCOMPARE(loan, 90000.0);
        p.menu("mnuExplorer");
        auto *explorer = p.home.findForm<frmAffordabilityExplorer>();
        QVERIFY(explorer);
        QAbstractItemModel *grid = explorer->grdAffordability->model();
        const QString cellBefore = grid->data(grid->index(8, 2)).toString();

        ClickInto(form.txtHousePrice);
        QVERIFY(WaitForFocus(form.txtHousePrice));
        TypeKeys("12abc");
        p.home.mdiArea()->setActiveSubWindow(explorer->subWindow());
        QVERIFY(FocusBackIn(explorer));
        const QRect cell = explorer->grdAffordability->visualRect(grid->index(8, 2));
        QTest::mouseClick(explorer->grdAffordability->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(explorer->grdAffordability->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QVERIFY(QTest::qWaitFor([&] { return !p.user.seen.isEmpty(); }, 10000));
        QCOMPARE(p.user.seen.size(), 1);
        QCOMPARE(p.user.seen[0].title, QString("Quorvel Mortgage Calculator"));
        QCOMPARE(p.user.seen[0].prompt, QString("Error # 13\r\nType mismatch"));
        QVERIFY(WaitForFocus(form.txtHousePrice));
        QCOMPARE(form.txtHousePrice->text(), QString());
        QCOMPARE(form.txtDeposit->text(), QString("10000"));
        QCOMPARE(form.txtPI[0]->text(), QString("60000"));
        QCOMPARE(p.state.mortgage.dblLoanAmount, loan);
        QCOMPARE(form.cmbInt->currentText(), QString("6.00 %"));
        QCOMPARE(grid->data(grid->index(8, 2)).toString(), cellBefore);
        QTest::qWait(100);
        QCOMPARE(p.user.seen.size(), 1);
    }

    // The user presses Calculate while a box holds a wrong text: the check runs, its message is
    // answered, and the button does not stay down.
    void aFailedBoxLeftByCalculateLeavesTheButtonUp()
    {
        DesktopProgram p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.txtDeposit);
        TypeKeys("12abc");
        // The user's release of the mouse button goes to the message box that opened meanwhile.
        QTest::mousePress(form.cmdCalculate, Qt::LeftButton, Qt::NoModifier, form.cmdCalculate->rect().center());
        QApplication::processEvents();
        QCOMPARE(p.user.seen.size(), 1);
        QVERIFY(WaitForFocus(form.txtDeposit));
        QVERIFY(!form.cmdCalculate->isDown());
        QCOMPARE(form.txtDeposit->text(), QString());
    }

    // A form filled by a screen reader while another window has the focus, never clicked into: the
    // focus that window activation brings into it later is no entering, so no box is emptied.
    void focusBroughtByActivationEntersNoBox()
    {
        DesktopProgram p;
        QWidget reader;
        reader.setWindowTitle("screen reader");
        reader.show();
        reader.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&reader, 10000));
        frmVOZORURErazgageInput &form = openCalculator(p);
        form.txtHousePrice->setText("100000");
        form.txtPI[0]->setText("60000");
        PressByAccessibility(form.cmdCalculate);
        QVERIFY(QTest::qWaitFor([&] { return p.home.findForm<frmQUORVELDisplayInfo>(); }, 10000));
        PressByAccessibility(p.home.findForm<frmQUORVELDisplayInfo>()->cmdBudget);
        QVERIFY(QTest::qWaitFor([&] { return p.home.findForm<frmQUORVELBudget>(); }, 10000));

        // The user clicks the budget's Close: the click brings the program's window forward first.
        p.home.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.home, 10000));
        ClickInto(p.home.findForm<frmQUORVELBudget>()->cmdBudget[2]);
        QVERIFY(!p.home.findForm<frmQUORVELBudget>());
        QVERIFY(QTest::qWaitFor([&] { return form.isAncestorOf(QApplication::focusWidget()); }, 10000));
        QCOMPARE(form.txtHousePrice->text(), QString("100000"));
        p.state.mortgage.dblLoanAmount = 0;
        PressByAccessibility(form.cmdCalculate);
        QVERIFY(QTest::qWaitFor([&] { return p.state.mortgage.dblLoanAmount != 0; }, 10000));
        QCOMPARE(p.state.mortgage.dblLoanAmount, 100000.0);
    }

    // A box of the added windows entered by the window's opening, Tab, Shift+Tab, the window
    // coming forward, New or Duplicate has its whole text selected: what is typed replaces it. A
    // click puts the caret where it was clicked and selects nothing.
    void addedWindowsBoxesSelectTheirTextWhenEntered()
    {
        using scenarios::ScenarioField;
        QTemporaryDir data;
        DesktopProgram p;
        p.state.scenarios.store.setFolder(data.path());
        scenarios::Scenario quote = scenarios::NewScenario(QStringLiteral("Quote"), QDate(2027, 1, 5));
        quote.price = 30'000'000;
        p.state.scenarios.store.book().scenarios = {quote};
        p.menu("mnuScenarios");
        auto *form = p.home.findForm<frmLoanScenarios>();
        QVERIFY(form);
        const auto box = [form](ScenarioField field) { return form->txtField[int(field)]; };
        const auto entered = [](FigureBox *box) {
            return WaitForFocus(box) && !box->text().isEmpty() && box->selectedText() == box->text();
        };
        QVERIFY(entered(box(ScenarioField::Price)));
        TypeKeys(QStringLiteral("310000"));
        for (int step = 0; step < 5 && !box(ScenarioField::Rate)->hasFocus(); ++step)
            PressKey(Qt::Key_Tab);
        QVERIFY(entered(box(ScenarioField::Rate)));
        TypeKeys(QStringLiteral("6.875"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(entered(box(ScenarioField::TermYears)));
        TypeKeys(QStringLiteral("15"));
        PressKey(Qt::Key_Tab);
        QCOMPARE(p.state.scenarios.store.book().scenarios[0].price, Cents(31'000'000));
        QCOMPARE(p.state.scenarios.store.book().scenarios[0].rate, scenarios::MilliPercent(6'875));
        QCOMPARE(p.state.scenarios.store.book().scenarios[0].termYears, 15);

        // A click at the end of "15": the caret goes there, nothing is selected.
        FigureBox *term = box(ScenarioField::TermYears);
        QTest::mouseClick(term, Qt::LeftButton, Qt::NoModifier, QPoint(term->width() - 4, term->height() / 2));
        QVERIFY(WaitForFocus(term));
        QCOMPARE(term->selectedText(), QString());
        QCOMPARE(term->cursorPosition(), 2);

        // Another window comes forward and goes: the box has its text selected again.
        QWidget reader;
        reader.setWindowTitle("another program");
        reader.show();
        reader.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&reader, 10000));
        reader.close();
        p.home.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.home, 10000));
        QVERIFY(entered(term));

        ClickInto(form->cmdNew);
        QVERIFY(WaitForFocus(box(ScenarioField::Price)));
        QCOMPARE(box(ScenarioField::Price)->text(), QString());  // empty, with its hint
        TypeKeys(QStringLiteral("250000"));
        ClickInto(form->cmdDuplicate);
        QVERIFY(entered(box(ScenarioField::Price)));
        QCOMPARE(box(ScenarioField::Price)->text(), QStringLiteral("250,000"));

        // Another child window in front; a click into the box brings the window forward and puts
        // the caret at the click.
        openCalculator(p);
        QVERIFY(!form->isAncestorOf(QApplication::focusWidget()));
        FigureBox *price = box(ScenarioField::Price);
        QTest::mouseClick(price, Qt::LeftButton, Qt::NoModifier, QPoint(price->width() - 4, price->height() / 2));
        QVERIFY(WaitForFocus(price));
        QCOMPARE(price->selectedText(), QString());
        QCOMPARE(price->cursorPosition(), price->text().size());
    }

    // A window with a fixed border keeps its size: no edge, corner or window menu resizes it.
    void fixedWindowsKeepTheirSize()
    {
        DesktopProgram p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.cmdCalculate);
        PressByAccessibility(p.home.findForm<frmQUORVELDisplayInfo>()->cmdBudget);
        QVERIFY(QTest::qWaitFor([&] { return p.home.findForm<frmQUORVELBudget>(); }, 10000));
        p.menu("mnuMC(1)");
        p.menu("mnuAB(3)");
        p.menu("mnuAB(0)");
        ClickInto(p.home.findForm<frmQUORVELAbout>()->lblVersion);
        const QList<QMdiSubWindow *> windows = p.home.mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 7);
        for (QMdiSubWindow *window : windows) {
            const QString name = window->widget()->objectName();
            p.home.mdiArea()->setActiveSubWindow(window);
            const QSize size = window->size();
            const QPoint corner(window->width() - 2, window->height() - 2);
            QVERIFY(Drag(window, corner, corner + QPoint(40, 30)));
            const QPoint edge(window->width() / 2, window->height() - 2);
            QVERIFY(Drag(window, edge, edge + QPoint(0, -50)));
            QVERIFY2(window->size() == size, qPrintable(name));
            QStringList entries;
            for (QAction *entry : window->systemMenu()->actions())
                if (entry->isVisible() && !entry->isSeparator())
                    entries << entry->text();
            QCOMPARE(entries, QStringList({"&Move", "&Close"}));
        }
    }

    // The main window opens maximised over the whole screen, as the program starts it; restored,
    // it fits the screen with its title bar showing, at 90 % of the screen's free area, centred.
    void theMainWindowRestoresOntoTheScreen()
    {
        DesktopProgram p;
        const QRect available = p.home.screen()->availableGeometry();
        p.home.setGeometry(available);
        p.home.showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return p.home.isMaximized(); }, 10000));
        QTest::qWait(300);
        p.home.showNormal();
        QVERIFY(QTest::qWaitFor([&] { return !p.home.isMaximized(); }, 10000));
        const QSize wanted = available.size() * 0.9;
        QVERIFY(QTest::qWaitFor([&] { return available.contains(p.home.frameGeometry()); }, 5000));
        QTest::qWait(300);
        const QRect frame = p.home.frameGeometry();
        qInfo("restored: frame %d,%d %dx%d, client %dx%d, screen %dx%d", frame.x(), frame.y(), frame.width(),
            frame.height(), p.home.width(), p.home.height(), available.width(), available.height());
        QVERIFY(available.contains(frame));
        // Without a window manager there is no frame: the whole screen fits, and the window keeps it.
        if (frame == p.home.geometry())
            return;
        // The window manager may tell the frame's edges only after it has placed the window, so the
        // size can be off by those edges (a title bar and borders), never more.
        QVERIFY(qAbs(frame.width() - wanted.width()) <= 30 && qAbs(frame.height() - wanted.height()) <= 30);
        QVERIFY(qAbs(frame.center().x() - available.center().x()) <= 15);
        QVERIFY(qAbs(frame.center().y() - available.center().y()) <= 15);
    }

    // Tab into the deposit box empties it; Enter there calculates from every figure as shown, with
    // no message, and the box shows its figure again.
    void tabThenEnterKeepsEveryFigure()
    {
        DesktopProgram p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        const QList<std::pair<QString, QString>> before = form.shownInputs();
        ClickInto(form.txtHousePrice);
        QVERIFY(WaitForFocus(form.txtHousePrice));
        PressKey(Qt::Key_Tab);
        QVERIFY(WaitForFocus(form.txtDeposit));
        QCOMPARE(form.txtDeposit->text(), QString());
        PressKey(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return p.home.findForm<frmQUORVELDisplayInfo>(); }, 10000));
        QTest::qWait(100);
        QVERIFY(p.user.seen.isEmpty());
        QCOMPARE(form.shownInputs(), before);
        QCOMPARE(p.state.mortgage.dblMonthlyPayment, 644.4);  // 90,000 at 6.00 % over 20 years: 7.16 per 1000
    }

    // A rate typed after the chosen one is refused with a real message box, by Tab and by Enter: the
    // focus comes back to the list with its text selected, and nothing is calculated.
    void aTypedRateIsRefusedWithTheFocusBack()
    {
        DesktopProgram p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        ClickInto(form.cmbInt);
        QVERIFY(WaitForFocus(form.cmbInt));
        PressKey(Qt::Key_End);
        TypeKeys("6.875");
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
            PressKey(key);
            QVERIFY(QTest::qWaitFor([&] { return !p.user.seen.isEmpty(); }, 10000));
            QCOMPARE(p.user.seen.size(), 1);
            QCOMPARE(p.user.seen[0].title, QString("Quorvel Mortgage Calculator"));
            QCOMPARE(p.user.seen[0].prompt,
                QString::fromUtf8("Interest Rate: \"6.00 %6.875\" is not one of the list's rates (4.00 % to 16.0 % "
                                  "in \u00BD % steps). For any rate or term use File, Loan Scenarios."));
            QVERIFY(WaitForFocus(form.cmbInt));
            QTest::qWait(100);
            QVERIFY(form.cmbInt->hasFocus());
            QCOMPARE(form.cmbInt->lineEdit()->selectedText(), QString("6.00 %6.875"));
            QVERIFY(!p.home.findForm<frmQUORVELDisplayInfo>());
            QCOMPARE(form.txtTI[0]->text(), QString("200"));  // the next box was not entered
            p.user.seen.clear();
        }
        TypeKeys("6 %");
        PressKey(Qt::Key_Tab);
        QVERIFY(WaitForFocus(form.cmbPoints));
        QCOMPARE(form.cmbInt->currentText(), QString("6.00 %"));
        QVERIFY(p.user.seen.isEmpty());
    }

    // A Tab round through the price to rent tool and Enter: every figure stays and is calculated.
    void aQuickCalculatorTabRoundKeepsItsFigures()
    {
        DesktopProgram p;
        p.state.calculators.dblLastHousePrice = 300000;
        p.state.calculators.dblLastMonthlyRent = 1500;
        p.menu("mnuMC(1)");
        auto *calculator = p.home.findForm<frmQUORVELCalculator>();
        QVERIFY(calculator);
        calculator->SelectCalculatorType(3);
        ClickInto(calculator->txtPTRR[0]);
        QVERIFY(WaitForFocus(calculator->txtPTRR[0]));
        for (int step = 0; step < 10 && !(step > 0 && calculator->txtPTRR[0]->hasFocus()); ++step) {
            PressKey(Qt::Key_Tab);
            QTest::qWait(10);
        }
        QVERIFY(calculator->txtPTRR[0]->hasFocus());
        PressKey(Qt::Key_Return);
        QCOMPARE(calculator->lblPTRR[2]->text(), QString("$16.67"));  // 300000 / (1500 x 12)
        QCOMPARE(calculator->txtPTRR[0]->text(), QString("300000"));
        QCOMPARE(calculator->txtPTRR[1]->text(), QString("1500"));
        QVERIFY(p.user.seen.isEmpty());
    }

    // OK has the About box's first focus; the version label is one Tab away.
    void theAboutBoxOpensWithTheFocusOnOk()
    {
        DesktopProgram p;
        p.menu("mnuAB(3)");
        auto *about = p.home.findForm<frmQUORVELAbout>();
        QVERIFY(about);
        QVERIFY(WaitForFocus(about->cmdOK));
        PressKey(Qt::Key_Space);
        QVERIFY(!p.home.findForm<frmQUORVELAbout>());
        QVERIFY(!p.home.findForm<frmCodeBox>());

        p.menu("mnuAB(3)");
        about = p.home.findForm<frmQUORVELAbout>();
        QVERIFY(WaitForFocus(about->cmdOK));
        PressKey(Qt::Key_Tab);
        QVERIFY(WaitForFocus(about->lblVersion));
        PressKey(Qt::Key_Space);
        QVERIFY(p.home.findForm<frmCodeBox>());
    }

    // The paper dialog's own choices are reached by Tab and ticked by Space, as in any dialog, and
    // Enter accepts them.
    void thePaperDialogsChoicesTakeTheKeyboard()
    {
        DesktopProgram p;
        DesktopPrintDialogs real;
        QList<PrintChoice> choices {{"a page for each year", false}, {"interest and principal paid to date", false}};
        QStringList focusPath;
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = nullptr;
            if (!QTest::qWaitFor(
                    [&] { return (dialog = QApplication::activeModalWidget()) && dialog->isActiveWindow(); }, 10000))
                return;
            auto *box = dialog->findChild<QCheckBox *>("chkPrintChoice1");
            for (int tabs = 0; tabs < 8 && QApplication::focusWidget() != box; ++tabs) {
                PressKey(Qt::Key_Tab);
                focusPath << QApplication::focusWidget()->objectName();
            }
            PressKey(Qt::Key_Space);
            PressKey(Qt::Key_Return);
        });
        const std::optional<QPageLayout> paper
            = real.choosePaper(&p.home, "Export as PDF", PageLayoutFor(QLocale()), &choices);
        QVERIFY2(paper, qPrintable(focusPath.join(' ')));
        QVERIFY2(!choices[0].checked && choices[1].checked, qPrintable(focusPath.join(' ')));
    }

    // A keyboard user Tabs into the payment schedule's chart: the screen shows a frame of the
    // highlight all round it, and no longer once Tab has gone on.
    void theScheduleChartShowsItsFocusOnTheScreen()
    {
        DesktopProgram p;
        QVERIFY(p.activeWindow);
        CalculateSample(p);
        p.menu("mnuPaymentSchedule");
        auto *schedule = p.home.findForm<frmPaymentSchedule>();
        QVERIFY(schedule);
        QVERIFY(FocusBackIn(schedule));
        ScheduleChart *chart = schedule->chtSchedule;
        for (int step = 0; step < 40 && !chart->hasFocus(); ++step) {
            PressKey(Qt::Key_Tab);
            QTest::qWait(10);
        }
        QVERIFY(chart->hasFocus());
        const QColor highlight = chart->palette().color(QPalette::Active, QPalette::Highlight);
        // The sides of the chart that the screen shows in the highlight, at their middles.
        const auto framedSides = [&] {
            const QRect shown(chart->mapToGlobal(QPoint(0, 0)), chart->size());
            const QImage image = chart->screen()
                                     ->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height())
                                     .toImage()
                                     .scaled(chart->size());
            const int w = image.width(), h = image.height();
            const auto in = [&](int x, int y) { return image.pixelColor(x, y).rgb() == highlight.rgb(); };
            return int(in(0, h / 2) && in(1, h / 2)) + int(in(w - 1, h / 2) && in(w - 2, h / 2))
                + int(in(w / 2, 0) && in(w / 2, 1)) + int(in(w / 2, h - 1) && in(w / 2, h - 2));
        };
        QVERIFY(QTest::qWaitFor([&] { return framedSides() == 4; }, 10000));
        PressKey(Qt::Key_Tab);
        QVERIFY(!chart->hasFocus());
        QVERIFY(QTest::qWaitFor([&] { return framedSides() == 0; }, 10000));
    }
};

QTEST_MAIN(TestRealDesktop)
#include "test_real_desktop.moc"
