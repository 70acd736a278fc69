// The child windows on a real X display as a keyboard user meets them: which window comes forward
// when another closes and where its focus is, the windows' own menus and access keys, the What If
// window's Tab order, the main window's title beside a maximised window, and the first box of a
// window opened while the program's window is not the active one.
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "budget/budget_form.h"
#include "common/app_identity.h"
#include "common/help_window.h"
#include "gui_support.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "quickcalc/quick_calculator_form.h"
#include "real_desktop.h"
#include "scenarios/scenarios_form.h"
#include "schedule/schedule_form.h"
#include "shell/about_box.h"
#include "whatif/what_if_form.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The program, with its loan scenarios kept in a folder of the test's own.
struct KeyboardProgram {
    QTemporaryDir data;
    DesktopProgram p;
    KeyboardProgram()
    {
        p.platform.date = QDate(2026, 12, 26);
        p.state.scenarios.store.setFolder(data.path());
    }
    template <typename Form> Form *find() const { return p.home.findForm<Form>(); }
    frmLoanScenarios &scenarios()
    {
        p.menu("mnuScenarios");
        auto *form = find<frmLoanScenarios>();
        Q_ASSERT(form);
        return *form;
    }
    ChildForm *active() const
    {
        QMdiSubWindow *window = p.home.mdiArea()->activeSubWindow();
        return window ? qobject_cast<ChildForm *>(window->widget()) : nullptr;
    }
};

// Keys pressed on the display's keyboard (xdotool's names, "alt+s"): they go where the X server
// sends them, through the toolkit's shortcuts as a user's do.
bool XKeys(const QString &keys)
{
    const bool sent = QProcess::execute("xdotool", {"key", "--clearmodifiers", keys}) == 0;
    QTest::qWait(150);
    return sent;
}

// A key to whatever has the focus.
bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return false;
    QTest::keyClick(focused, key, modifiers);
    QApplication::processEvents();
    return true;
}

// Waits until the form is the active child window and the control has the keyboard focus.
bool ActiveWithFocus(const KeyboardProgram &program, ChildForm *form, QWidget *control)
{
    return QTest::qWaitFor([&] { return program.active() == form && QApplication::focusWidget() == control; }, 10000);
}

QMenu *OpenMenu()
{
    QMenu *menu = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }, 5000);
    return opened ? menu : nullptr;
}

// Shown in the window, on whichever of its pages (a page not chosen is hidden by its tabs).
bool Shown(const QWidget *control, const QWidget *window)
{
    for (const QWidget *w = control; w && w != window; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
            return false;
    return true;
}

// Esc closes the open menu of the bar; the bar stays chosen, and a second Esc leaves it.
bool CloseMenus(const QMenuBar *bar)
{
    if (!XKeys("Escape") || !QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000))
        return false;
    return !bar->activeAction()
        || (XKeys("Escape") && QTest::qWaitFor([bar] { return bar->activeAction() == nullptr; }, 5000));
}

// Every access key of the controls and menus of a window, on all its pages, with the texts that
// carry it.
void AddAccessKeys(QMultiMap<QChar, QString> &keys, const QString &text)
{
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('&'), i + 2))
        if (text[i + 1] != QLatin1Char('&'))
            keys.insert(text[i + 1].toLower(), text);
}

QMultiMap<QChar, QString> AccessKeys(const QWidget *window)
{
    QMultiMap<QChar, QString> keys;
    const auto add = [&](const QString &text) { AddAccessKeys(keys, text); };
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (Shown(button, window))
            add(button->text());
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() && Shown(label, window))
            add(label->text());
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (const QAction *menu : bar->actions())
            add(menu->text());
    for (const QTabBar *tabs : window->findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i));
    return keys;
}

}  // namespace

class TestWindowKeysDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb")); }

    // Closing a window that was opened from another gives that one the activation back, with the
    // focus in the box it had; any other window gives it to the window that was active before it.
    void closingAWindowGivesTheActivationBack_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("F1 in Loan Scenarios, Enter on the help") << "help from scenarios";
        QTest::newRow("F1 in What If, Enter on the help") << "help from what if";
        QTest::newRow("About from Loan Scenarios, Esc") << "about from scenarios";
        QTest::newRow("What If closed by Esc") << "what if";
        QTest::newRow("a scenario's schedule closed") << "schedule from scenarios";
    }
    void closingAWindowGivesTheActivationBack()
    {
        QFETCH(QString, road);
        KeyboardProgram program;
        DesktopProgram &p = program.p;
        p.menu("mnuMC(0)");  // the window the toolkit brought forward by itself
        frmLoanScenarios &scenarios = program.scenarios();
        QWidget *box = scenarios.txtField[1];
        ClickInto(box);
        QVERIFY(WaitForFocus(box));
        // A loan the schedule can show.
        TypeText(box, "300000");
        QVERIFY(Press(Qt::Key_Tab));
        ClickInto(box);
        QVERIFY(WaitForFocus(box));
        ChildForm *back = &scenarios;
        if (road == "help from what if") {
            ClickInto(scenarios.cmdWhatIf);
            auto *whatIf = program.find<frmWhatIf>();
            QVERIFY(whatIf);
            box = whatIf->txtField.at(scenarios::ScenarioField::RentToday);
            whatIf->tabWhatIf->setCurrentIndex(frmWhatIf::RentOrBuyPage);
            ClickInto(box);
            QVERIFY(WaitForFocus(box));
            back = whatIf;
        }
        if (road.startsWith("help")) {
            QVERIFY(Press(Qt::Key_F1));
            auto *help = program.find<frmQuorvelHelp>();
            QVERIFY(help && QTest::qWaitFor([&] { return program.active() == help; }, 10000));
            QVERIFY(QTest::qWaitFor([&] { return help->isAncestorOf(QApplication::focusWidget()); }, 10000));
            QVERIFY(Press(Qt::Key_Return));
            QVERIFY(!program.find<frmQuorvelHelp>());
        } else if (road == "about from scenarios") {
            p.menu("mnuAB(3)");
            auto *about = program.find<frmQUORVELAbout>();
            QVERIFY(about && ActiveWithFocus(program, about, about->cmdOK));
            QVERIFY(Press(Qt::Key_Escape));
            QVERIFY(!program.find<frmQUORVELAbout>());
        } else if (road == "what if") {
            ClickInto(scenarios.cmdWhatIf);
            auto *whatIf = program.find<frmWhatIf>();
            QVERIFY(whatIf && QTest::qWaitFor([&] { return program.active() == whatIf; }, 10000));
            box = scenarios.cmdWhatIf;
            QVERIFY(Press(Qt::Key_Escape));
            QVERIFY(!program.find<frmWhatIf>());
        } else {
            ClickInto(scenarios.cmdShowSchedule);
            auto *schedule = program.find<frmPaymentSchedule>();
            QVERIFY(schedule && QTest::qWaitFor([&] { return program.active() == schedule; }, 10000));
            box = scenarios.cmdShowSchedule;
            schedule->subWindow()->close();
            QVERIFY(!program.find<frmPaymentSchedule>());
        }
        QVERIFY2(ActiveWithFocus(program, back, box),
            qPrintable(
                QStringLiteral("active: %1, focus: %2")
                    .arg(program.active() ? program.active()->objectName() : QString("none"),
                        QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("none"))));
        QTest::qWait(100);
        QCOMPARE(program.active(), back);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // A window opened from the menus gives the activation, when it closes, to the window that was
    // active before it, not to the first one opened; the budget leaves the mortgage input form in
    // front, whatever was active between.
    void closingAnyOtherWindowGivesTheActivationToTheOneBefore()
    {
        KeyboardProgram program;
        DesktopProgram &p = program.p;
        frmVOZORURErazgageInput &input = CalculateSample(p);
        frmLoanScenarios &scenarios = program.scenarios();
        ClickInto(scenarios.txtField[1]);
        QVERIFY(WaitForFocus(scenarios.txtField[1]));
        p.menu("mnuMC(1)");
        auto *quick = program.find<frmQUORVELCalculator>();
        QVERIFY(quick && QTest::qWaitFor([&] { return program.active() == quick; }, 10000));
        quick->subWindow()->close();
        QVERIFY(ActiveWithFocus(program, &scenarios, scenarios.txtField[1]));

        // The budget, from the output window; then the user goes to the scenarios and back.
        auto *output = program.find<frmQUORVELDisplayInfo>();
        QVERIFY(output);
        p.home.mdiArea()->setActiveSubWindow(output->subWindow());
        ClickInto(output->cmdBudget);
        auto *budget = program.find<frmQUORVELBudget>();
        QVERIFY(budget && QTest::qWaitFor([&] { return program.active() == budget; }, 10000));
        p.home.mdiArea()->setActiveSubWindow(scenarios.subWindow());
        p.home.mdiArea()->setActiveSubWindow(budget->subWindow());
        ClickInto(budget->cmdBudget[2]);
        QVERIFY(!program.find<frmQUORVELBudget>() && !program.find<frmQUORVELDisplayInfo>());
        QVERIFY(QTest::qWaitFor([&] { return program.active() == &input; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return input.isAncestorOf(QApplication::focusWidget()); }, 10000));
        QVERIFY(p.user.seen.isEmpty());
    }

    // Alt and a letter reach the one control or menu of the active window that carries it; the
    // window's own menus come before the main window's.
    void accessKeysOpenTheActiveWindowsOwnMenus()
    {
        KeyboardProgram program;
        frmLoanScenarios &scenarios = program.scenarios();
        ClickInto(scenarios.txtField[1]);
        QVERIFY(WaitForFocus(scenarios.txtField[1]));

        for (const char *combination : {"alt+s", "alt+f"}) {
            QVERIFY(XKeys(combination));
            QMenu *menu = OpenMenu();
            QVERIFY2(menu, combination);
            QVERIFY2(scenarios.mnbScenarios->isAncestorOf(menu) || menu->parentWidget() == scenarios.mnbScenarios,
                qPrintable(QStringLiteral("%1 opened %2").arg(combination, menu->title())));
            QCOMPARE(menu->title(), QString(combination == QLatin1String("alt+s") ? "&Scenario" : "&File"));
            QVERIFY(CloseMenus(scenarios.mnbScenarios));
        }
        // F10 opens the window's own menu bar, at its first menu, from a box, the list, a list
        // with entries and the comparison.
        QVERIFY(ActiveWithFocus(program, &scenarios, scenarios.txtField[1]));
        for (QWidget *control : std::initializer_list<QWidget *> {
                 scenarios.txtField[1], scenarios.lstScenarios, scenarios.cmbGuideline, scenarios.grdComparison}) {
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(WaitForFocus(control));
            QVERIFY(XKeys("F10"));
            QMenu *menu = OpenMenu();
            QVERIFY2(menu, qPrintable(control->objectName()));
            QCOMPARE(menu->title(), QString("&Scenario"));
            QVERIFY(CloseMenus(scenarios.mnbScenarios));
        }

        // A window without a menu bar of its own: F10 opens the main window's.
        ClickInto(scenarios.cmdWhatIf);
        auto *whatIf = program.find<frmWhatIf>();
        QVERIFY(whatIf && QTest::qWaitFor([&] { return program.active() == whatIf; }, 10000));
        QVERIFY(XKeys("F10"));
        QMenu *menu = OpenMenu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString("&File"));
        QVERIFY(CloseMenus(program.p.home.menuBar()));
    }

    // In every window each access key has one owner; the main window's menus count in a window
    // without a menu bar of its own, whose own menus come first.
    void everyAccessKeyHasOneOwnerInItsWindow()
    {
        KeyboardProgram program;
        DesktopProgram &p = program.p;
        CalculateSample(p);
        ClickInto(program.find<frmQUORVELDisplayInfo>()->cmdBudget);
        for (const char *item :
            {"mnuMC(1)", "mnuPaymentSchedule", "mnuExplorer", "mnuScenarios", "mnuAB(3)", "mnuAB(0)"})
            p.menu(item);
        ClickInto(program.find<frmLoanScenarios>()->cmdWhatIf);
        ClickInto(program.find<frmQUORVELAbout>()->lblVersion);
        const QList<QMdiSubWindow *> windows = p.home.mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 11);
        QMultiMap<QChar, QString> mainKeys;
        for (const QAction *menu : p.home.menuBar()->actions())
            AddAccessKeys(mainKeys, menu->text());
        QVERIFY(mainKeys.contains(QChar('f')));
        for (QMdiSubWindow *window : windows) {
            QMultiMap<QChar, QString> keys = AccessKeys(window->widget());
            if (!window->widget()->findChild<QMenuBar *>())
                keys.unite(mainKeys);
            for (const QChar key : keys.uniqueKeys())
                QVERIFY2(keys.count(key) == 1,
                    qPrintable(window->widget()->objectName() + ": " + QStringList(keys.values(key)).join(" / ")));
        }
    }

    // Tab goes from the page tabs to the page's first control, and Shift+Tab back.
    void whatIfTabsGoFromThePageTabsToThePage()
    {
        KeyboardProgram program;
        frmLoanScenarios &scenarios = program.scenarios();
        ClickInto(scenarios.cmdWhatIf);
        auto *whatIf = program.find<frmWhatIf>();
        QVERIFY(whatIf && QTest::qWaitFor([&] { return program.active() == whatIf; }, 10000));
        QVERIFY(WaitForFocus(whatIf->cmbRateKind));
        QTabBar *tabs = whatIf->tabWhatIf->tabBar();
        const QList<QWidget *> firsts {
            whatIf->cmbRateKind, whatIf->chkCurrentLoan, whatIf->txtField.at(scenarios::ScenarioField::RentToday)};
        for (int page = 0; page < int(firsts.size()); ++page) {
            whatIf->tabWhatIf->setCurrentIndex(page);
            tabs->setFocus(Qt::TabFocusReason);
            QVERIFY(WaitForFocus(tabs));
            QVERIFY(Press(Qt::Key_Tab));
            QVERIFY2(WaitForFocus(firsts[page]), qPrintable(QString::number(page)));
            QVERIFY(Press(Qt::Key_Backtab));
            QVERIFY(WaitForFocus(tabs));
        }
        // From Close, the last control, Tab wraps round to the page tabs.
        whatIf->cmdClose->setFocus(Qt::TabFocusReason);
        QVERIFY(WaitForFocus(whatIf->cmdClose));
        QVERIFY(Press(Qt::Key_Tab));
        QVERIFY(WaitForFocus(tabs));
    }

    // With a window maximised behind it, the active window's title and buttons are the main
    // window's: its own when it is maximised, none when it is not.
    void theTitleAndButtonsFollowTheActiveWindow()
    {
        KeyboardProgram program;
        DesktopProgram &p = program.p;
        const QString title = appIdentity().title;
        p.menu("mnuAB(1)");
        auto *help = program.find<frmQuorvelHelp>();
        QVERIFY(help && help->subWindow()->isMaximized());
        const QString maximisedTitle = p.home.windowTitle();
        QVERIFY2(maximisedTitle.contains(help->windowTitle()), qPrintable(maximisedTitle));
        p.menu("mnuMC(0)");
        auto *input = program.find<frmVOZORURErazgageInput>();
        QVERIFY(QTest::qWaitFor([&] { return program.active() == input; }, 10000));
        QCOMPARE(p.home.windowTitle(), title);
        const auto cornerShown = [&](Qt::Corner corner) {
            QWidget *widget = p.home.menuBar()->cornerWidget(corner);
            return widget && widget->isVisible();
        };
        for (int round = 0; round < 2; ++round) {
            QVERIFY(Press(Qt::Key_F6, Qt::ControlModifier));
            QVERIFY(QTest::qWaitFor([&] { return program.active() == help; }, 10000));
            QCOMPARE(p.home.windowTitle(), maximisedTitle);
            QVERIFY(cornerShown(Qt::TopRightCorner));
            QVERIFY(Press(Qt::Key_F6, Qt::ControlModifier));
            QVERIFY(QTest::qWaitFor([&] { return program.active() == input; }, 10000));
            QCOMPARE(p.home.windowTitle(), title);
            QVERIFY(!cornerShown(Qt::TopRightCorner));
            QVERIFY(!cornerShown(Qt::TopLeftCorner));
        }
        // Back on the help, its close button in the menu bar closes the help.
        QVERIFY(Press(Qt::Key_F6, Qt::ControlModifier));
        QVERIFY(QTest::qWaitFor([&] { return program.active() == help; }, 10000));
        QVERIFY(help->subWindow()->isMaximized());
        QWidget *buttons = p.home.menuBar()->cornerWidget(Qt::TopRightCorner);
        QTest::mouseClick(buttons, Qt::LeftButton, Qt::NoModifier,
            QPoint(buttons->width() - buttons->height() / 2, buttons->height() / 2));
        QVERIFY(QTest::qWaitFor([&] { return !program.find<frmQuorvelHelp>(); }, 10000));
        QVERIFY(!program.find<frmQuorvelHelp>());
        QVERIFY(QTest::qWaitFor([&] { return program.active() == input; }, 10000));
        QCOMPARE(p.home.windowTitle(), title);
        QVERIFY(!cornerShown(Qt::TopRightCorner));
    }

    // A window opened from the menus while another program's window is active (a screen reader's,
    // or none under a kiosk session) brings the program forward with the focus in its first box.
    void aWindowOpenedFromElsewhereHasTheFocusInItsFirstBox_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("first");
        QTest::newRow("Mortgage Calculator") << "mnuMC(0)"
                                             << "txtHousePrice";
        QTest::newRow("Loan Scenarios") << "mnuScenarios"
                                        << "";
        QTest::newRow("About") << "mnuAB(3)"
                               << "cmdOK";
        QTest::newRow("Help") << "mnuAB(0)"
                              << "";
    }
    void aWindowOpenedFromElsewhereHasTheFocusInItsFirstBox()
    {
        QFETCH(QString, item);
        QFETCH(QString, first);
        KeyboardProgram program;
        QWidget reader;
        reader.setWindowTitle("screen reader");
        reader.show();
        reader.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&reader, 10000));
        program.p.menu(item.toLatin1().constData());
        // The window's first control, or (where it chooses its own) the control it chose.
        const auto inFirst = [&] {
            QWidget *focused = QApplication::focusWidget();
            ChildForm *form = program.active();
            if (!focused || !form || !form->isAncestorOf(focused))
                return false;
            return first.isEmpty() ? focused == form->activeControl() : focused->objectName() == first;
        };
        QVERIFY(QTest::qWaitFor(inFirst, 10000));
        QVERIFY(program.p.home.isActiveWindow());
        QTest::qWait(100);
        QVERIFY(inFirst());
    }

    // The first box has the focus whichever way the window is opened: the menu by its keys or by
    // the mouse on the display, or a button pressed with the keyboard.
    void theFirstBoxHasTheFocusAfterEveryWayOfOpening_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Alt+F, Enter") << "keys";
        QTest::newRow("File, Mortgage Calculator clicked") << "mouse";
        QTest::newRow("What if... pressed by Space") << "button";
    }
    void theFirstBoxHasTheFocusAfterEveryWayOfOpening()
    {
        QFETCH(QString, way);
        KeyboardProgram program;
        DesktopProgram &p = program.p;
        QWidget *first = nullptr;
        if (way == "keys") {
            QVERIFY(XKeys("alt+f"));
            QVERIFY(OpenMenu());
            QVERIFY(XKeys("Return"));
        } else if (way == "mouse") {
            const auto click = [](QWidget *widget, QPoint at) {
                const QPoint screen = widget->mapToGlobal(at);
                return QProcess::execute("xdotool",
                           {"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()), "click",
                               "1"})
                    == 0;
            };
            QMenuBar *bar = p.home.menuBar();
            QVERIFY(click(bar, bar->actionGeometry(bar->actions().constFirst()).center()));
            QMenu *menu = OpenMenu();
            QVERIFY(menu);
            QVERIFY(click(menu, menu->actionGeometry(p.action("mnuMC(0)")).center()));
        } else {
            frmLoanScenarios &scenarios = program.scenarios();
            scenarios.cmdWhatIf->setFocus(Qt::TabFocusReason);
            QVERIFY(WaitForFocus(scenarios.cmdWhatIf));
            QVERIFY(XKeys("space"));
            QVERIFY(QTest::qWaitFor([&] { return program.find<frmWhatIf>(); }, 10000));
            first = program.find<frmWhatIf>()->cmbRateKind;
        }
        if (!first) {
            QVERIFY(QTest::qWaitFor([&] { return program.find<frmVOZORURErazgageInput>(); }, 10000));
            first = program.find<frmVOZORURErazgageInput>()->txtHousePrice;
        }
        QVERIFY(WaitForFocus(first));
        QTest::qWait(100);
        QCOMPARE(QApplication::focusWidget(), first);
    }
};

QTEST_MAIN(TestWindowKeysDesktop)
#include "test_window_keys_desktop.moc"
