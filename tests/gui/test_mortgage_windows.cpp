// The mortgage calculator from the menu to the verdict and the income needed, driven as a person would.
#include <QCheckBox>
#include <QTest>

#include "budget/budget_form.h"
#include "common/app_identity.h"
#include "common/help_window.h"
#include "common/twips.h"
#include "gui_support.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Triggers the menu command and looks the window up again through the home window. The pointer
// found is dereferenced at once, so the command must have opened the form by the time menu
// returns.
frmVOZORURErazgageInput &openCalculator(Program &p)
{
    p.menu("mnuMC(0)");
    return *p.home.findForm<frmVOZORURErazgageInput>();
}

// Click into a box, type, and leave it by clicking into another box.
void enter(TextBox *box, const QString &text, QWidget *next)
{
    // Entering a box empties it, so the typed text stands alone and is not appended to the old
    // figure.
    ClickInto(box);
    TypeText(box, text);
    // The click into the next box moves the focus, and that is what runs the check on the box just
    // left. A refused text brings the focus back, so the next box may not end up entered.
    ClickInto(next);
}

}  // namespace

// Each test that drives the window builds its own Program, so figures, messages and open windows
// do not carry over from one test or data row to the next. The slots ending in _data supply rows
// to the slot of the same name, which Qt Test runs once for each row.
class TestMortgageWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. Expected texts such as $5,000.00 are written
    // the US way, so the machine's own locale must not decide the default.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void opensWithItsListsAndDefaults()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        SaveToGallery(form.subWindow(), "mortgage_input_form");
        QCOMPARE(form.windowTitle(), QString("QUORVEL's Mortgage Calulator"));
        QCOMPARE(form.cmbLL->count(), 5);
        QCOMPARE(form.cmbLL->itemText(4), QString("40 Years"));
        QCOMPARE(form.cmbInt->count(), 25);
        // Three entries pin the step and the change of format: 9.50 at index 11, 10.0 at 12 and
        // 16.0 at 24, so (16 - 10) / 12 gives half a point per entry. Below ten the rate has two
        // decimals, from ten on one.
        QCOMPARE(form.cmbInt->itemText(11), QString("9.50 %"));
        QCOMPARE(form.cmbInt->itemText(12), QString("10.0 %"));
        QCOMPARE(form.cmbInt->itemText(24), QString("16.0 %"));
        QCOMPARE(form.cmbPoints->itemText(5), QString("5"));
        QCOMPARE(form.cmbITax->currentText(), QString("30"));
        QCOMPARE(form.txtTI[2]->text(), QString("28"));
        QCOMPARE(form.txtTI[2]->toolTip(), QString("default value is 28%"));
        // Position and size are stated in twips, 1440 to the inch, and the helpers turn them into
        // the units the widgets report.
        QCOMPARE(form.subWindow()->pos(), TwipsPoint(840, 120));
        QCOMPARE(form.size(), TwipsSize(8325, 10365));
        // The box must sit directly on the form, not inside a frame. The cast gives both sides of
        // QCOMPARE the same pointer type.
        QCOMPARE(form.txtDeposit->parentWidget(), static_cast<QWidget *>(&form));
    }

    void boxRulesOnLeaving()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.txtHousePrice);
        QCOMPARE(form.txtHousePrice->text(), QString());  // entering empties it
        ClickInto(form.txtDeposit);
        QCOMPARE(form.txtHousePrice->text(), QString("1"));  // left empty: the default
        // The click above already emptied this box, so the text is exactly -5. Leaving it turns
        // the negative figure into 0 without a message.
        TypeText(form.txtDeposit, "-5");
        ClickInto(form.txtTI[2]);
        QCOMPARE(form.txtDeposit->text(), QString("0"));
        // txtTI[2] was emptied by the click that left the deposit box. Leaving it untouched brings
        // 28 back.
        ClickInto(form.txtTI[0]);
        QCOMPARE(form.txtTI[2]->text(), QString("28"));
        enter(form.txtTI[0], "200", form.txtTI[1]);
        QCOMPARE(form.txtTI[0]->text(), QString("200"));
        // Filling an empty box and raising a negative figure to 0 are silent corrections; only a
        // text that is no number brings a message.
        QVERIFY(p.messages.shown.isEmpty());
    }

    void aNonNumberGivesTheTitledMessageAndTheFocusBack()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        // The message must come from leaving the box, before any calculation. Its wording
        // therefore differs from the one Calculate gives for the same text.
        enter(form.txtDeposit, "12abc", form.txtPI[0]);
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].title, QString("Quorvel Mortgage Calculator"));
        QCOMPARE(p.messages.shown[0].prompt, QString("Error # 13\r\nType mismatch"));
        QCOMPARE(p.messages.shown[0].icon, MessageIcon::Critical);
        QVERIFY(form.txtDeposit->hasFocus());
        QCOMPARE(form.txtDeposit->text(), QString());  // the default, then emptied on entering
        QCOMPARE(form.txtPI[0]->text(), QString("0"));  // the box clicked into was not entered
    }

    void sampleDataTwice()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        // setText changes the figure without any focus change, so no rule for entering or leaving
        // a box touches the 5.
        form.txtHousePrice->setText("5");
        ClickInto(form.chkLoadSampleData);
        // Two clicks leave the box unticked, yet the second one loads the sample as well: the 5 is
        // back at 100000. Later tests rely on this to restore the sample with another click.
        QVERIFY(!form.chkLoadSampleData->isChecked());
        QCOMPARE(form.txtHousePrice->text(), QString("100000"));
        QCOMPARE(form.txtDeposit->text(), QString("10000"));
        QCOMPARE(form.cmbInt->currentText(), QString("6.00 %"));
        QCOMPARE(form.txtPI[0]->text(), QString("60000"));
        QCOMPARE(form.txtPI[4]->text(), QString("100"));
        QCOMPARE(form.cmbLL->currentText(), QString("20 Years"));
    }

    void workedExampleShownInTheOutputWindow()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        ClickInto(form.cmdCalculate);
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        // QVERIFY leaves the test function when it fails, so the lines below never dereference a
        // null window.
        QVERIFY(output);
        QVERIFY(p.messages.shown.isEmpty());
        // The loan is 100000 - 10000 = 90000. At 6 % over 240 months the factor per thousand is 5
        // / (1 - 1.005^-240), about 7.164, kept as 7.16, and 90 x 7.16 = 644.40. With the
        // unrounded factor the payment would be some cents higher.
        QVERIFY(output->lblOutPut[0]->text().contains(
            "Monthly Mortgage Payment: $644.40 per month for 240 months (20 years)"));
        // The sample's yearly 60000 divided by 12.
        QVERIFY(output->lblOutPut[1]->text().startsWith("Your Monthly Salary: $5,000.00"));
        QVERIFY(output->lblOutPut[5]->text().startsWith("You can Afford this house.\r\n\r\n"));
        // The verdict shows the bare number, with no thousands separator and no closing zero,
        // unlike the salary text above.
        QVERIFY(output->lblOutPut[5]->text().endsWith("is: $1605.6"));
        QCOMPARE(output->lblOutPut[2]->text(), QString("Mortgage Information"));
        QCOMPARE(p.state.mortgage.dblMoneyLeft, 1605.6);
        QCOMPARE(output->subWindow()->y(), Twips(120));
        SaveToGallery(output->subWindow(), "output_window");
        SaveToGallery(&p.home, "mortgage_calculated");
    }

    // Windows that follow the figures hear of every Calculate once it is done, failed ones too.
    void everyCalculateIsAnnouncedWhenDone()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        QList<double> moneyLeft;
        // The lambda reads the state at the moment of the signal, so the value it stores shows
        // that the figures were already in place when the signal came.
        connect(
            &form, &frmVOZORURErazgageInput::calculated, &form, [&] { moneyLeft << p.state.mortgage.dblMoneyLeft; });
        ClickInto(form.chkLoadSampleData);
        ClickInto(form.cmdCalculate);
        QCOMPARE(moneyLeft, QList<double> {1605.6});
        ClickInto(form.txtDeposit);
        TypeText(form.txtDeposit, "12abc");
        PressKey(form.txtDeposit, Qt::Key_Return);
        QCOMPARE(p.messages.shown.size(), 1);
        // The refused text still announces its Calculate, so a second entry arrives. Only the
        // count is checked, not the figure a failed run leaves behind.
        QCOMPARE(moneyLeft.size(), 2);
    }

    void enterCalculatesWithoutLeavingTheBox()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        ClickInto(form.txtDeposit);
        TypeText(form.txtDeposit, "12abc");
        // Enter starts the calculation while the focus is still in the box.
        PressKey(form.txtDeposit, Qt::Key_Return);
        // No box check ran: the computation met the text as typed and reset the boxes.
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].prompt, QString("You have enter a non-number into a box"));
        QCOMPARE(form.txtDeposit->text(), QString("0"));
        QCOMPARE(form.txtHousePrice->text(), QString("1"));
        // This is the first Calculate of the test, so the output window must have been opened by
        // the failed run itself.
        QVERIFY(p.home.findForm<frmQUORVELDisplayInfo>());
    }

    // A typed list text that names an entry chooses it when the list is left; any other is refused
    // there: its message, the focus back in the list with the text selected, the box clicked into
    // not entered.
    void aTypedListTextOnLeaving_data()
    {
        // Object name of the list, which the test uses to find the control on the form.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");  // empty: refused
        // The match goes by value, not by spelling: 6 finds the entry shown as 6.00 %.
        QTest::newRow("rate alone") << "cmbInt"
                                    << "6"
                                    << "6.00 %";
        QTest::newRow("rate with its sign") << "cmbInt"
                                            << "10.5 %"
                                            << "10.5 %";
        // With steps of half a point, 6.875 lies between 6.50 and 7.00. It is refused, not rounded
        // to a neighbour.
        QTest::newRow("rate between the steps") << "cmbInt"
                                                << "6.875"
                                                << "";
        QTest::newRow("years") << "cmbLL"
                               << "25"
                               << "25 Years";
        QTest::newRow("years between") << "cmbLL"
                                       << "33 Years"
                                       << "";
        QTest::newRow("points") << "cmbPoints"
                                << "2"
                                << "2";
        QTest::newRow("half a point") << "cmbPoints"
                                      << "1.5"
                                      << "";
    }
    void aTypedListTextOnLeaving()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        // The sample puts 200 into txtTI[0], the box clicked into later. Whether it still shows
        // 200 or is empty then tells if it was entered.
        ClickInto(form.chkLoadSampleData);
        auto *typedInto = p.control<EditableList>(&form, list);
        ClickInto(typedInto);
        // Selecting everything makes the typed text replace the chosen entry. Without it the new
        // characters would join the old text.
        typedInto->lineEdit()->selectAll();
        TypeText(typedInto->lineEdit(), typed);
        // While typing no entry is chosen, even if the text names one; the choice is made when the
        // list is left.
        QCOMPARE(typedInto->listIndex(), -1);
        ClickInto(form.txtTI[0]);
        if (chosen.isEmpty()) {
            QCOMPARE(p.messages.shown.size(), 1);
            QCOMPARE(p.messages.shown[0].title, QString("Quorvel Mortgage Calculator"));
            QVERIFY(p.messages.shown[0].prompt.contains("\"" + typed + "\" is not one of the list's"));
            QVERIFY(typedInto->hasFocus());
            QCOMPARE(typedInto->lineEdit()->selectedText(), typed);
            QCOMPARE(form.txtTI[0]->text(), QString("200"));
        } else {
            QVERIFY(p.messages.shown.isEmpty());
            QCOMPARE(typedInto->currentText(), chosen);
            // The shown text alone could be a leftover of the typing; going through the index
            // proves that a real entry is chosen.
            QCOMPARE(typedInto->itemText(typedInto->listIndex()), chosen);
            QCOMPARE(form.txtTI[0]->text(), QString());  // entered
        }
    }

    // The quote's rate typed after the chosen one: Calculate, by Enter or by a click, is refused and
    // the last Calculate's figures, texts and verdict stay as they were.
    void aRefusedListTextChangesNothing_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("click") << false;
    }
    void aRefusedListTextChangesNothing()
    {
        QFETCH(bool, byEnter);
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        ClickInto(form.cmdCalculate);
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        // Copies of the texts, taken before the refused attempt, to compare with afterwards.
        const QStringList shown {
            output->lblOutPut[0]->text(), output->lblOutPut[1]->text(), output->lblOutPut[5]->text()};
        const double payment = p.state.mortgage.dblMonthlyPayment;
        int calculated = 0;
        // Connected after the first Calculate, so the counter sees only the attempts that follow.
        connect(&form, &frmVOZORURErazgageInput::calculated, &form, [&] { ++calculated; });
        ClickInto(form.cmbInt);
        // End drops any selection and puts the cursor behind the chosen text, so typing 6.875
        // gives "6.00 %6.875".
        PressKey(form.cmbInt->lineEdit(), Qt::Key_End);
        TypeText(form.cmbInt->lineEdit(), "6.875");
        if (byEnter)
            PressKey(form.cmbInt->lineEdit(), Qt::Key_Return);
        else
            ClickInto(form.cmdCalculate);
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].prompt.startsWith("Interest Rate: \"6.00 %6.875\""));
        QCOMPARE(calculated, 0);
        QCOMPARE(p.state.mortgage.dblMonthlyPayment, payment);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE(
            (QStringList {output->lblOutPut[0]->text(), output->lblOutPut[1]->text(), output->lblOutPut[5]->text()}),
            shown);
        QVERIFY(form.cmbInt->hasFocus());
        // The whole refused text stays selected, so the 7 typed next replaces all of it.
        QCOMPARE(form.cmbInt->lineEdit()->selectedText(), QString("6.00 %6.875"));
        // Mended to a rate of the list, the same keys calculate.
        TypeText(form.cmbInt->lineEdit(), "7");
        PressKey(form.cmbInt->lineEdit(), Qt::Key_Return);
        QCOMPARE(calculated, 1);
        QCOMPARE(form.cmbInt->currentText(), QString("7.00 %"));
        QCOMPARE(p.state.mortgage.dblPaymentFactor, 7.75);  // 20 years at 7 %: 1000 r / (1 - (1 + r)^-240)
    }

    // Tab into a box empties it; Enter there calculates from what it showed, and a Tab round gives
    // every box its figure back. A change by the user, even one that leaves the box empty, is the
    // computation's to refuse, and it resets the boxes as before.
    void anEnteredBoxUnchangedKeepsItsFigure_data()
    {
        QTest::addColumn<QString>("keys");  // typed into the entered box and erased again
        // No keys: the box is empty at Enter only because entering emptied it.
        QTest::newRow("unchanged") << "";
        // The box is just as empty at Enter as in the row above, but the user has edited it, and
        // that alone changes the outcome.
        QTest::newRow("typed and erased") << "5";
    }
    void anEnteredBoxUnchangedKeepsItsFigure()
    {
        QFETCH(QString, keys);
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        ClickInto(form.txtHousePrice);
        PressKey(form.txtHousePrice, Qt::Key_Tab);
        QCOMPARE(form.txtHousePrice->text(), QString("100000"));
        QVERIFY(form.txtDeposit->hasFocus());
        QCOMPARE(form.txtDeposit->text(), QString());
        TypeText(form.txtDeposit, keys);
        // One Backspace for each typed character, none in the unchanged row.
        for (int i = 0; i < keys.size(); ++i)
            PressKey(form.txtDeposit, Qt::Key_Backspace);
        PressKey(form.txtDeposit, Qt::Key_Return);
        if (keys.isEmpty()) {
            QVERIFY(p.messages.shown.isEmpty());
            // Enter puts the figure back into the box before calculating, so the payment is the
            // sample's 644.40 again.
            QCOMPARE(form.txtDeposit->text(), QString("10000"));
            QCOMPARE(p.state.mortgage.dblMonthlyPayment, 644.4);
        } else {
            QCOMPARE(p.messages.shown.size(), 1);
            QCOMPARE(p.messages.shown[0].prompt, QString("You have enter a non-number into a box"));
            QCOMPARE(form.txtHousePrice->text(), QString("1"));
        }
    }

    void aTabRoundKeepsEveryFigure()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        // Taken before the first click, because entering a box empties it and would change the
        // snapshot.
        const QList<std::pair<QString, QString>> before = form.shownInputs();
        ClickInto(form.txtHousePrice);
        // Through every box and list to the sample check box, then once round the whole window.
        for (const int tabs : {14, 17}) {
            for (int i = 0; i < tabs; ++i)
                PressKey(QApplication::focusWidget(), Qt::Key_Tab);
            // The inputs are compared only with the focus on the check box. With the focus in a
            // figure box, that box would be empty and the lists would differ.
            QVERIFY(form.chkLoadSampleData->hasFocus());
            QCOMPARE(form.shownInputs(), before);
        }
        QVERIFY(p.messages.shown.isEmpty());
    }

    void fieldHelpOnF1()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.txtHousePrice);
        PressKey(form.txtHousePrice, Qt::Key_F1);
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help);
        QCOMPARE(help->txtHelp->toPlainText(),
            QString("Enter the asking price or the purchase price of the home you are interested in."));
        QVERIFY(!p.action("mnuAB(0)")->isChecked());  // field help sets no mark
        form.cmbPoints->setFocus();
        PressKey(form.cmbPoints->lineEdit(), Qt::Key_F1);
        // The same help window takes each new text, so the pointer found after the first F1 still
        // serves here.
        QVERIFY(help->txtHelp->toPlainText().contains(
            "The Quorvel Mortgage Calculator considers Origination Points only."));
        PressKey(form.txtPI[1], Qt::Key_F1);
        // A plain text edit returns bare line feeds, so they are widened to match the expected
        // text.
        QCOMPARE(help->txtHelp->toPlainText().replace("\n", "\r\n"),
            QString("Any Other loans can be added here.\r\n\r\nInclude all loans that have at least 10 months "
                    "left to pay."));
    }

    void incomeVersusHouse()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        ClickInto(form.cmdCalculate);
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        ClickInto(output->cmdToBuyThisHouse);
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QCOMPARE(help->windowTitle(), QString("Income required to buy this house..."));
        const QString text = help->txtHelp->toPlainText();
        // Both amounts come from one unrounded value: 50,331.43 / 12 gives 4,194.29, while
        // 4,194.29 x 12 would give 50,331.48.
        QVERIFY(text.contains("a monthly income of $4,194.29 or an annual Income of $50,331.43"));
        QVERIFY(!text.contains("HINT"));
        // F1 help later keeps the caption.
        ClickInto(form.txtHousePrice);
        PressKey(form.txtHousePrice, Qt::Key_F1);
        QCOMPARE(help->windowTitle(), QString("Income required to buy this house..."));

        // Not affordable: the HINT paragraph.
        ClickInto(form.chkLoadSampleData);
        // 30000 a year is 2500 a month, below the 4,194.29 the house needs, so the verdict turns
        // and the hint appears.
        form.txtPI[0]->setText("30000");
        ClickInto(form.cmdCalculate);
        ClickInto(output->cmdToBuyThisHouse);
        QVERIFY(help->txtHelp->toPlainText().contains("HINT: Try reducing the interest rate"));
    }

    void aZeroPercentageFailsIncomeVersusHouseAfterTheCaption()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.chkLoadSampleData);
        form.txtTI[2]->setText("0");  // as the computation meets it when Enter is pressed in the box
        ClickInto(form.cmdCalculate);
        // A known text in the help window shows afterwards whether the failed computation wrote
        // anything there.
        ShowHelpText(p.home, "earlier text");
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        ClickInto(output->cmdToBuyThisHouse);
        auto *help = p.home.findForm<frmQuorvelHelp>();
        // The caption is set before the division and the text after it, so the failure leaves a
        // new caption over the old text.
        QCOMPARE(help->windowTitle(), QString("Income required to buy this house..."));
        QCOMPARE(help->txtHelp->toPlainText(), QString("earlier text"));
        // Only the last message is looked at, so one shown by the earlier Calculate would not
        // disturb the check.
        QCOMPARE(p.messages.shown.last().title, appIdentity().executableName + " Error Number: 11");
        QCOMPARE(p.messages.shown.last().prompt, QString("Division by zero"));
    }

    void closingTheCalculator()
    {
        Program p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickInto(form.cmdCalculate);
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        QVERIFY(output);
        // Enter right after Calculate closes the output window, and opens no budget.
        PressKey(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!p.home.findForm<frmQUORVELDisplayInfo>());
        QVERIFY(!p.home.findForm<frmQUORVELBudget>());
        // The output window was closed above, so this Calculate has to open it anew.
        ClickInto(form.cmdCalculate);
        QVERIFY(p.home.findForm<frmQUORVELDisplayInfo>());
        // Closing the calculator takes its output window along and clears the mark on the menu
        // command.
        ClickInto(form.cmdClose01);
        QVERIFY(!p.home.findForm<frmVOZORURErazgageInput>());
        QVERIFY(!p.home.findForm<frmQUORVELDisplayInfo>());
        QVERIFY(!p.action("mnuMC(0)")->isChecked());
    }
};

// Supplies main, with the application object the widgets need, and runs the private slots. The moc
// include after it is needed because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestMortgageWindows)
#include "test_mortgage_windows.moc"
