// The main window's menus and marks, and the help window's states, driven as a person would.
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "budget/budget_form.h"
#include "common/help_window.h"
#include "common/twips.h"
#include "explorer/explorer_form.h"
#include "gui_support.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "quickcalc/quick_calculator_form.h"
#include "schedule/schedule_form.h"
#include "shell/about_box.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {
// Compared character for character with the text box, so it must match the program's own text
// exactly.
const QString kHint = "For Help -- place the curser into any box and press the F1 Key on your keypad.";
}

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsWithItsTitleMenusAndNoChildWindow()
    {
        Program p;
        QCOMPARE(p.home.windowTitle(), QString("Quorvel Mortgage Calculator"));
        QVERIFY(p.home.mdiArea()->subWindowList().isEmpty());
        QStringList captions;
        for (QAction *menu : p.home.menuBar()->actions()) {
            captions << menu->text();
            // A checked item would get a star and a separator becomes a dash, so the one list also
            // shows that no command is marked at the start.
            for (QAction *item : menu->menu()->actions())
                captions << (item->isSeparator() ? "-" : item->text()) + (item->isChecked() ? "*" : "");
        }
        QCOMPARE(captions,
            QStringList({"&File", "Mortgage Calculator", "Quick Calculator", "Payment Schedule",
                "Affordability Explorer", "Loan Scenarios", "-", "E&xit", "About", "&Help", "Read Me", "-", "&About"}));
    }

    void aMarkedCommandDoesNothingUntilItsWindowCloses()
    {
        Program p;
        p.menu("mnuMC(0)");
        auto *form = p.home.findForm<frmVOZORURErazgageInput>();
        QVERIFY(form);
        QVERIFY(p.action("mnuMC(0)")->isChecked());
        p.menu("mnuMC(0)");  // a second click changes nothing, not even the mark
        // In Qt a click on a checkable action flips its mark, so the program has to hold the mark
        // against the second click.
        QVERIFY(p.action("mnuMC(0)")->isChecked());
        QCOMPARE(p.home.mdiArea()->subWindowList().size(), 1);
        form->closeWindow();
        QVERIFY(!p.action("mnuMC(0)")->isChecked());
        p.menu("mnuMC(0)");
        QVERIFY(p.home.findForm<frmVOZORURErazgageInput>());
        // The old form serves as an address for comparison only; it is closed and must not be read
        // any more.
        QVERIFY(p.home.findForm<frmVOZORURErazgageInput>() != form);
    }

    void helpCommandWritesTheHint()
    {
        Program p;
        p.menu("mnuAB(0)");
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help);
        QCOMPARE(help->txtHelp->toPlainText(), kHint);
        QCOMPARE(help->windowTitle(), QString("Quorvel Mortgage Calculator Help Window"));
        QVERIFY(p.action("mnuAB(0)")->isChecked());
        QVERIFY(!help->isMaximizedView());
        // The close box, then Help again: it opens anew with the hint.
        help->subWindow()->close();
        QVERIFY(!p.action("mnuAB(0)")->isChecked());
        QVERIFY(!p.home.findForm<frmQuorvelHelp>());
        p.menu("mnuAB(0)");
        QCOMPARE(p.home.findForm<frmQuorvelHelp>()->txtHelp->toPlainText(), kHint);
    }

    // The Help and Read Me commands share one help window. Once Read Me has maximised it, later
    // texts replace the content but leave its size, caption and both marks alone, until it is
    // closed.
    void readMeStaysMaximisedUnderLaterTexts()
    {
        Program p;
        p.menu("mnuAB(0)");
        p.menu("mnuAB(1)");
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help->isMaximizedView());
        QCOMPARE(help->windowTitle(), QString("Quorvel Mortgage Calculator Readme Documentation"));
        QVERIFY(p.action("mnuAB(0)")->isChecked());
        QVERIFY(p.action("mnuAB(1)")->isChecked());
        // Kept so that the check below can show that a new text does not lay the box out again.
        const QSize readMeBox = help->txtHelp->size();
        ShowHelpText(p.home, "field help");
        QCOMPARE(help->txtHelp->toPlainText(), QString("field help"));
        QVERIFY(help->isMaximizedView());
        QCOMPARE(help->windowTitle(), QString("Quorvel Mortgage Calculator Readme Documentation"));
        QCOMPARE(help->txtHelp->size(), readMeBox);
        // OK clears both marks; the next opening is normal with the opening caption.
        ClickInto(help->cmdOK);
        QVERIFY(!p.home.findForm<frmQuorvelHelp>());
        QVERIFY(!p.action("mnuAB(0)")->isChecked());
        QVERIFY(!p.action("mnuAB(1)")->isChecked());
        // With no help window open, ShowHelpText opens one, and nothing of the maximised state may
        // be left over from the window before.
        frmQuorvelHelp &again = ShowHelpText(p.home, "more help");
        QVERIFY(!again.isMaximizedView());
        QCOMPARE(again.windowTitle(), QString("Quorvel Mortgage Calculator Help Window"));
        // Sizes are in twips, 1440 to the inch. At 15 twips to a pixel this is 502 by 276 pixels.
        QCOMPARE(again.size(), TwipsSize(7530, 4140));
    }

    void readMeLayout()
    {
        Program p;
        p.menu("mnuAB(1)");
        auto *help = p.home.findForm<frmQuorvelHelp>();
        // Read from the maximised window, so the expected places follow whatever size the main
        // window has.
        const int w = help->outerWidthTwips();
        const int h = help->outerHeightTwips();
        // The box starts 120 twips from the left and is 240 narrower than the window, which leaves
        // 120 on either side. The button is placed from the right edge, so it moves with the
        // width.
        QCOMPARE(help->txtHelp->geometry(), QRect(TwipsPoint(120, 240), TwipsSize(w - 240, h - 1200)));
        QCOMPARE(help->cmdOK->pos(), TwipsPoint(w - 1420, help->outerTopTwips() + 640));
        SaveToGallery(&p.home, "readme");
        p.menu("mnuAB(1)");  // marked: nothing
        QVERIFY(p.action("mnuAB(1)")->isChecked());
    }

    void enterPressesOkEvenFromTheTextBox()
    {
        Program p;
        p.menu("mnuAB(0)");
        auto *help = p.home.findForm<frmQuorvelHelp>();
        SaveToGallery(help->subWindow(), "help_window");
        ClickInto(help->txtHelp);
        // Without the focus in the text box the next key would prove nothing: a text box normally
        // takes Return for itself, and here it has to reach the OK button.
        QVERIFY(help->txtHelp->hasFocus());
        PressKey(help->txtHelp, Qt::Key_Return);
        QVERIFY(!p.home.findForm<frmQuorvelHelp>());
        QVERIFY(!p.action("mnuAB(0)")->isChecked());
    }

    void helpScrollsVerticallyOnly()
    {
        Program p;
        // 5000 letters without a blank can only fit if the box also breaks inside a word, and the
        // 200 lines make it scroll down.
        frmQuorvelHelp &help = ShowHelpText(p.home, QString(5000, 'x') + "\r\n" + QString("line\r\n").repeated(200));
        QCOMPARE(help.txtHelp->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(help.txtHelp->verticalScrollBar()->maximum() > 0);
        // Hiding the bar does not stop a text from being too wide, so the range is checked as well
        // as the policy.
        QCOMPARE(help.txtHelp->horizontalScrollBar()->maximum(), 0);
    }

    void exitClosesInOrderThenEndsAtOnce()
    {
        Program p;
        // Opened in an order unlike the expected closing order, so the result shows the program's
        // own sequence and not that of opening.
        p.menu("mnuMC(0)");
        p.menu("mnuMC(1)");
        p.menu("mnuAB(0)");
        p.menu("mnuAB(3)");
        p.menu("mnuPaymentSchedule");
        p.home.showForm<frmQUORVELDisplayInfo>();
        p.home.showForm<frmQUORVELBudget>();
        QStringList closed;
        for (QMdiSubWindow *window : p.home.mdiArea()->subWindowList()) {
            // Each form notes its name when it announces its closing, which gives the real order,
            // including forms closed by another form's steps.
            auto *form = qobject_cast<ChildForm *>(window->widget());
            connect(form, &ChildForm::formClosing, this, [&closed, form] { closed << form->objectName(); });
        }
        p.menu("mnuMC(3)");
        // The budget's own close steps close the output window, before the help window's turn.
        QCOMPARE(closed,
            QStringList({"frmPaymentSchedule", "frmQUORVELAbout", "frmQUORVELBudget", "frmQUORVELDisplayInfo",
                "frmQuorvelHelp", "frmVOZORURErazgageInput"}));
        // The platform object counts the request to end instead of ending the test.
        QCOMPARE(p.platform.endCount, 1);
        QVERIFY(!p.action("mnuMC(0)")->isChecked());
        // The quick calculator's mark is cleared although its form is still there, as the last
        // check shows.
        QVERIFY(!p.action("mnuMC(1)")->isChecked());
        QVERIFY(!p.action("mnuAB(3)")->isChecked());
        QVERIFY(!p.action("mnuPaymentSchedule")->isChecked());
        // The quick calculator is not in the list: it goes with the program, without its close steps.
        QVERIFY(p.home.findForm<frmQUORVELCalculator>());
    }

    void closingTheMainWindowClosesEveryChildFirst()
    {
        Program p;
        p.menu("mnuMC(0)");
        p.menu("mnuMC(1)");
        p.menu("mnuAB(0)");
        p.home.close();
        QVERIFY(p.home.mdiArea()->subWindowList().isEmpty() || !p.home.findForm<frmQuorvelHelp>());
        QVERIFY(!p.action("mnuMC(0)")->isChecked());
        QVERIFY(!p.action("mnuMC(1)")->isChecked());
        QVERIFY(!p.action("mnuAB(0)")->isChecked());
        // Closing by the window's own close box must not go through the command that ends the
        // program at once.
        QCOMPARE(p.platform.endCount, 0);
    }

    // The schedule's and the explorer's offer of the mortgage calculator behave alike: the input
    // form comes forward when it is open behind them, and opens with its mark when it is closed.
    void theOfferOfTheMortgageCalculatorBringsItForward_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("payment schedule") << "mnuPaymentSchedule";
        QTest::newRow("affordability explorer") << "mnuExplorer";
    }
    void theOfferOfTheMortgageCalculatorBringsItForward()
    {
        QFETCH(QString, command);
        Program p;
        p.menu("mnuMC(0)");
        p.menu(qPrintable(command));
        // Looks the form up anew at each call and returns the button of whichever offering form is
        // open. The return type is written out so that both buttons come back as the same base
        // type.
        const auto offer = [&]() -> QAbstractButton * {
            if (auto *schedule = p.home.findForm<frmPaymentSchedule>())
                return schedule->cmdOpenMortgage;
            return p.home.findForm<frmAffordabilityExplorer>()->cmdMortgageCalculator;
        };
        QMdiSubWindow *offering = p.home.mdiArea()->activeSubWindow();
        // The input form was opened first and must now lie behind, or the click could not show
        // that it comes forward.
        QVERIFY(offering && offering->widget()->objectName() != "frmVOZORURErazgageInput");

        offer()->click();
        auto *input = p.home.findForm<frmVOZORURErazgageInput>();
        QVERIFY(input);
        QCOMPARE(p.home.mdiArea()->activeSubWindow(), input->subWindow());
        QVERIFY(p.action("mnuMC(0)")->isChecked());

        ClickInto(input->cmdClose01);
        // Deletions put off with deleteLater wait for the event loop. Running them here makes sure
        // the old input form is gone before the offer is clicked again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!p.home.findForm<frmVOZORURErazgageInput>());
        offer()->click();
        input = p.home.findForm<frmVOZORURErazgageInput>();
        QVERIFY(input);
        QCOMPARE(p.home.mdiArea()->activeSubWindow(), input->subWindow());
        QVERIFY(p.action("mnuMC(0)")->isChecked());
        // The offer does its work without asking or telling the person anything.
        QVERIFY(p.messages.shown.isEmpty());
    }

    // On a small screen a child window reaches past the main window: the scroll bars reach it, and
    // the view follows the keyboard focus to the control that has it, down and back up.
    void theViewFollowsTheFocusPastTheMainWindow()
    {
        Program p;
        // Small enough that the input form is taller than the view. The three checks before the
        // first key confirm this, since otherwise the button would be in view from the start.
        p.home.resize(1280, 700);
        p.menu("mnuMC(0)");
        auto *form = p.home.findForm<frmVOZORURErazgageInput>();
        QWidget *view = p.home.mdiArea()->viewport();
        const auto inView = [view](QWidget *control) {
            // The control's whole rectangle is carried over into the view's coordinates, so a
            // control that is partly cut off does not count as in view.
            return view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size()));
        };
        QVERIFY(form->subWindow()->height() > view->height());
        QVERIFY(p.home.mdiArea()->verticalScrollBar()->maximum() > 0);
        QVERIFY(!inView(form->cmdCalculate));
        form->txtPI[0]->setFocus(Qt::TabFocusReason);
        // Each key goes to the control that should have the focus by then: from the text box to
        // the sample data box, then to Calculate at the bottom.
        QTest::keyClick(form->txtPI[0], Qt::Key_Tab);
        QTest::keyClick(form->chkLoadSampleData, Qt::Key_Tab);
        QVERIFY(form->cmdCalculate->hasFocus());
        QVERIFY(inView(form->cmdCalculate));
        QTest::keyClick(form->cmdCalculate, Qt::Key_Tab);
        // From Close, the last control, Tab wraps round to the house price at the top, so the view
        // has to scroll back up.
        QTest::keyClick(form->cmdClose01, Qt::Key_Tab);
        QVERIFY(form->txtHousePrice->hasFocus());
        QVERIFY(inView(form->txtHousePrice));
    }
};

// These tests need real widgets, so this main creates a QApplication.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
