// The Calculate action without a window: figures, result texts, verdict bands and failure paths.
#include <QTest>

#include "common/app_error.h"
#include "common/app_identity.h"
#include "mortgage/income_needed.h"
#include "mortgage/mortgage_calculation.h"
#include "recording_messages.h"
#include "sample_mortgage.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::modVOZORURErazgage;
using quorvel::testing::SampleMortgageInputs;

namespace {

// The expected texts contain dollar signs, thousands separators and decimal points, so the locale
// must not depend on the machine.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Records what reaches the output window, in order.
struct RecordingOutput : MortgageOutput {
    // Each method notes its event and overwrites the previous text, so events keeps the whole
    // sequence while the strings hold the latest output.
    void showMortgageInfo(const QString &text) override
    {
        events << "mortgage";
        mortgage = text;
    }
    void showSalaryInfo(const QString &text) override
    {
        events << "salary";
        salary = text;
    }
    void showVerdict(const QString &text) override
    {
        events << "verdict";
        verdict = text;
    }
    void showResetInputs(const MortgageInputs &inputs) override
    {
        events << "reset";
        resetTo = inputs;
    }
    QStringList events;
    QString mortgage, salary, verdict;
    // Holds the boxes as they stand after a reset, so a test can feed them into the next
    // calculation.
    MortgageInputs resetTo;
};

// Everything one window would keep between clicks. Calling calculate() again on the same Run
// starts from the earlier figures and adds to the recorded events and messages; a test that needs
// untouched figures takes a new Run.
struct Run {
    MortgageFigures figures;
    RecordingOutput output;
    RecordingMessages messages;
};

// The inputs are passed by value, so the caller's copy stays as the test set it. A test that wants
// the reset boxes takes them from output.resetTo.
void calculate(Run &run, MortgageInputs in)
{
    CalculateMortgage(run.figures, in, run.output, run.messages, kUs);
}

// The title on arithmetic failures; input that is not a number is reported under "Error Number:
// 13" instead.
const QString kCompany = QStringLiteral("Tellamor Razididevuve");

}  // namespace

class TestMortgageCalculation : public QObject {
    Q_OBJECT
private slots:
    void workedExample()
    {
        Run run;
        calculate(run, SampleMortgageInputs());
        const MortgageFigures &f = run.figures;
        QVERIFY(run.messages.shown.isEmpty());
        // The monthly payment for each 1000 borrowed, at the sample's rate and loan length.
        QCOMPARE(f.dblPaymentFactor, 7.16);
        QCOMPARE(int(f.intLoanYears), 20);
        QCOMPARE(f.dblHousePrice, 100000.0);
        QCOMPARE(f.dblDeposit, 10000.0);
        QCOMPARE(f.dblDepositRatio, 0.1);
        QCOMPARE(f.dblLoanAmount, 90000.0);
        QCOMPARE(f.dblPointsCost, 0.0);
        // 90000 × 7.16 / 1000 = 644.4.
        QCOMPARE(f.dblMonthlyPayment, 644.4);
        // 240 payments of 644.4 make 154656, and the deposit of 10000 brings it to 164656. The
        // interest is what exceeds the price: 164656 - 100000 = 64656.
        QCOMPARE(f.dblTotalCost, 164656.0);
        QCOMPARE(f.dblTotalInterest, 64656.0);
        QCOMPARE(f.dblPropertyTax, 200.0);
        QCOMPARE(f.dblInsurance, 50.0);
        QCOMPARE(f.dblTaxesAndInsurance, 250.0);
        QCOMPARE(f.dblTotalMonthlyPayment, 894.4);
        // This text is not padded to two decimals, unlike the $894.40 in the output.
        QCOMPARE(f.strTotalPaymentText, QString("$894.4"));
        QCOMPARE(f.dblGrossMonthly, 5000.0);
        QCOMPARE(f.dblMonthlyDebt, 1000.0);
        QCOMPARE(f.dblOtherLoans, 400.0);
        QCOMPARE(f.dblCreditCards, 300.0);
        QCOMPARE(f.dblStudentLoan, 200.0);
        QCOMPARE(f.dblCarPayment, 100.0);
        QCOMPARE(f.dblIncomeTaxPercent, 30.0);
        QCOMPARE(f.dblAllowedFraction, 0.28);
        // 5000 less 30% income tax.
        QCOMPARE(f.dblNetMonthly, 3500.0);
        QCOMPARE(f.dblMonthlyIncomeTax, 1500.0);
        // The debts come off before the percentage is taken: (5000 - 1000) × 0.28 = 1120.
        QCOMPARE(f.dblAdjustedSalary, 1120.0);
        // Net income less housing and debts: 3500 - 894.4 - 1000 = 1605.6.
        QCOMPARE(f.dblMoneyLeft, 1605.6);
        // The monthly total of 894.4 is within the adjusted salary of 1120.
        QVERIFY(f.blnCanAfford);

        // An amount of zero appears as $000.00, while whole percentages and counts have no
        // decimals.
        QCOMPARE(run.output.mortgage,
            QString("House Price: $100,000.00\r\n"
                    "A deposit of $10,000.00 which represents 10% of the home price\r\n"
                    "Points Purchased: 0, which represents $000.00 of your total interest\r\n"
                    "Loan Amount: $90,000.00\r\n"
                    "Monthly Mortgage Payment: $644.40 per month for 240 months (20 years)\r\n"
                    "Taxes and Insurance: $250.00 additional per month\r\n"
                    "\r\n"
                    "Total Monthly Payments for this property are: $894.40\r\n"
                    "\r\n"
                    "Total Cost of House over 20 years will be $164,656.00\r\n"
                    "Total Interest Paid for this Loan over 20 years will be: $64,656.00"));
        QCOMPARE(run.output.salary,
            QString("Your Monthly Salary: $5,000.00\r\n"
                    "Your Total Monthly Debt: $1,000.00\r\n"
                    "\r\n"
                    "Your Adjusted Salary: $1,120.00 @ 28% of your Gross Income minus debt"));
        // The income and the money left are written without separators or padding here, as $5000
        // and $1605.6, unlike the same kind of amounts in the two other texts.
        QCOMPARE(run.output.verdict,
            QString("You can Afford this house.\r\n\r\n"
                    "Also, based on your adjusted income percent of 28% you are in a healthy financial "
                    "position.\r\n\r\n"
                    "Based on your Gross monthly Income of $5000 and an estimated income tax burden of 30% the "
                    "estimated amount of money available to live off after paying your mortgage, rates, home "
                    "insurance and major debts is: $1605.6"));
        // The figures keep a copy of both texts, which must match what the window received.
        QCOMPARE(f.strMortgageInfo, run.output.mortgage);
        QCOMPARE(f.strSalaryInfo, run.output.salary);
        QCOMPARE(run.output.events, QStringList({"mortgage", "salary", "verdict"}));
    }

    void verdictBands_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("middle");
        const QString but = "You can Afford this house. But...";
        const QString lead = "Based on your adjusted income percent of ";
        // The rows sit on and just past the limits. 28 is still healthy and 28.5 is not, 33 and 34
        // fall on two sides, and so do 60 and 61, and 100 and 101.
        QTest::newRow("28 on the bound") << "28"
                                         << "You can Afford this house."
                                         << "Also, based on your adjusted income percent of 28% you are in a "
                                            "healthy financial position.";
        QTest::newRow("28.5") << "28.5" << but << lead + "28.5% you are in an OK healthy financial position.";
        QTest::newRow("33") << "33" << but << lead + "33% you are in an OK healthy financial position.";
        QTest::newRow("34") << "34" << but << lead + "34% you are decreasing your financial health at this debt level.";
        QTest::newRow("60") << "60" << but << lead + "60% you are decreasing your financial health at this debt level.";
        const QString serious = "% you may find yourself in a serious financial position if your house value "
                                "declines or you experience a loss of income.";
        QTest::newRow("61") << "61" << but << lead + "61" + serious;
        QTest::newRow("100") << "100" << but << lead + "100" + serious;
        // The empty middle text marks the row whose second part lists the amounts instead of a
        // judgement.
        QTest::newRow("101 never affords") << "101"
                                           << "You cannot Afford this house."
                                           << "";
    }
    void verdictBands()
    {
        QFETCH(QString, percent);
        QFETCH(QString, opening);
        QFETCH(QString, middle);
        Run run;
        MortgageInputs in = SampleMortgageInputs();
        in.txtTI[2] = percent;
        calculate(run, in);
        // The percentage is the only input that varies. The adjusted salary is 1120 at 28% and
        // grows from there, so the payment fits in every row, and the refusal at 101% comes from
        // the percentage and not from this flag.
        QVERIFY(run.figures.blnCanAfford);
        // Parts are separated by an empty line. Single line breaks stay inside a part, which is
        // why the two amounts in the last row are one string.
        const QStringList parts = run.output.verdict.split("\r\n\r\n");
        QCOMPARE(parts[0], opening);
        if (middle.isEmpty()) {
            // At 101% the adjusted salary is 4000 × 1.01 = 4040.
            QCOMPARE(parts[1],
                QString("Mortgage Payment = $894.40\r\n"
                        "Adjusted Monthly Income available for a mortgage = $4,040.00"));
        } else {
            QCOMPARE(parts[1], middle);
        }
    }

    void cannotAffordInAnyBand()
    {
        Run run;
        MortgageInputs in = SampleMortgageInputs();
        in.txtPI[0] = "30000";  // 2500 a month, less 1000 debts: 28 % of 1500 is 420
        calculate(run, in);
        // 420 is below the monthly total of 894.4.
        QVERIFY(!run.figures.blnCanAfford);
        QCOMPARE(run.output.verdict,
            QString("You cannot Afford this house.\r\n\r\n"
                    "Mortgage Payment = $894.40\r\n"
                    "Adjusted Monthly Income available for a mortgage = $420.00"));
    }

    void nonNumberResetsTheBoxesAndLaterStepsUseThem()
    {
        Run run;
        MortgageInputs in = SampleMortgageInputs();
        in.txtHousePrice = "12abc";
        // Starts at -1, so the check for 0 below also proves that the callback ran.
        int resetsSeenByMessage = -1;
        run.messages.onShow = [&](const MessageBoxText &) { resetsSeenByMessage = run.output.events.count("reset"); };
        calculate(run, in);
        QCOMPARE(run.messages.shown.size(), 1);
        QCOMPARE(run.messages.shown[0].title, QString("Error Number: 13"));
        QCOMPARE(run.messages.shown[0].prompt, QString("You have enter a non-number into a box"));
        QCOMPARE(run.messages.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(resetsSeenByMessage, 0);  // the boxes change once the message is closed
        // The price goes back to 1, not 0: with the deposit also at 0, a price of 0 would make the
        // next Calculate fail with Overflow, as a row of the arithmetic failures shows.
        QCOMPARE(run.output.resetTo.txtHousePrice, QString("1"));
        QCOMPARE(run.output.resetTo.txtDeposit, QString("0"));
        // The extra parentheses are needed because QCOMPARE is a macro and would take the commas
        // inside the braces as separators between its arguments.
        QCOMPARE(run.output.resetTo.txtTI, (std::array<QString, 3> {"0", "0", "28"}));
        QCOMPARE(run.output.resetTo.txtPI, (std::array<QString, 5> {"0", "0", "0", "0", "0"}));
        QCOMPARE(run.output.resetTo.cmbITax, QString("30"));  // the tax list is left alone
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(run.output.resetTo.rateIndex, std::int16_t(4));
        // The loan step stopped before its first assignment; the later steps read the reset boxes.
        QCOMPARE(run.figures.dblHousePrice, 0.0);
        QCOMPARE(run.figures.dblGrossMonthly, 0.0);
        QCOMPARE(run.figures.dblTaxesAndInsurance, 0.0);
        QCOMPARE(run.figures.dblAllowedFraction, 0.28);
        // The reset comes before the three texts, and these still appear after the failure. The
        // reset boxes hold valid numbers, so the later steps add no second message.
        QCOMPARE(run.output.events, QStringList({"reset", "mortgage", "salary", "verdict"}));
    }

    void nonNumberIncomeTaxFailsEveryCalculate()
    {
        Run run;
        MortgageInputs in = SampleMortgageInputs();
        in.cmbITax = "thirty";
        // The sample inputs are otherwise valid, so the tax list is the only source of the error.
        calculate(run, in);
        QCOMPARE(run.messages.shown.size(), 1);
        QCOMPARE(run.messages.shown[0].prompt, QString("You have enter a non-number into a box"));
        // Figures before the income tax are set; the tax step reads the reset boxes (0 and 0).
        QCOMPARE(run.figures.dblGrossMonthly, 5000.0);
        // The debts are read before the income tax, so the last of them is already set.
        QCOMPARE(run.figures.dblCarPayment, 100.0);
        QCOMPARE(run.figures.dblIncomeTaxPercent, 0.0);
        QCOMPARE(run.figures.dblTaxesAndInsurance, 0.0);
        QCOMPARE(run.output.resetTo.cmbITax, QString("thirty"));
        // A reset does not touch the tax list, so pressing Calculate again with the reset boxes
        // gives the same error. The count of 2 below includes the first message.
        MortgageInputs again = run.output.resetTo;
        calculate(run, again);
        QCOMPARE(run.messages.shown.size(), 2);
    }

    void arithmeticFailuresStopTheStepWithTheCompanyMessage_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("prompt");
        // The deposit's share of the price is what fails: 10000 / 0 is a division by zero, while 0
        // / 0 in the next row counts as an overflow.
        QTest::newRow("price 0") << "0"
                                 << "10000"
                                 << "Error # 11\r\nDivision by zero";
        QTest::newRow("price and deposit 0") << "0"
                                             << "0"
                                             << "Error # 6\r\nOverflow";
        // Both amounts fit in a double and their ratio is -1, but the loan would be 3.4e308, above
        // the largest double of about 1.8e308.
        QTest::newRow("a loan beyond a double") << "1.7e308"
                                                << "-1.7e308"
                                                << "Error # 6\r\nOverflow";
    }
    void arithmeticFailuresStopTheStepWithTheCompanyMessage()
    {
        QFETCH(QString, price);
        QFETCH(QString, deposit);
        QFETCH(QString, prompt);
        Run run;
        // Values that no calculation here would give. Finding them unchanged afterwards proves
        // that the step stopped before it assigned the loan and the payment.
        run.figures.dblLoanAmount = 777;
        run.figures.dblMonthlyPayment = 1.5;
        MortgageInputs in = SampleMortgageInputs();
        in.txtHousePrice = price;
        in.txtDeposit = deposit;
        // The points are stored before the failing arithmetic, so the 2 shows how far the step
        // got.
        in.pointsIndex = 2;
        calculate(run, in);
        QCOMPARE(run.messages.shown.size(), 1);
        QCOMPARE(run.messages.shown[0].title, kCompany);
        QCOMPARE(run.messages.shown[0].prompt, prompt);
        QCOMPARE(run.figures.intPoints, std::int16_t(2));
        QCOMPARE(run.figures.dblLoanAmount, 777.0);  // not reached
        QCOMPARE(run.figures.dblMonthlyPayment, 1.5);
        QCOMPARE(run.figures.dblGrossMonthly, 5000.0);  // later steps ran
        // No "reset" here: an arithmetic failure leaves the boxes as they are, unlike input that
        // is not a number.
        QCOMPARE(run.output.events, QStringList({"mortgage", "salary", "verdict"}));
    }

    void listPositionsTyped()
    {
        // A typed loan length on the first Calculate: years and factor stay 0, so the payment is 0.
        Run run;
        MortgageInputs in = SampleMortgageInputs();
        // -1 is the position of a list whose text matches no entry.
        in.loanLengthIndex = -1;
        calculate(run, in);
        QCOMPARE(int(run.figures.intLoanYears), 0);
        QCOMPARE(run.figures.dblMonthlyPayment, 0.0);
        QVERIFY(run.output.mortgage.contains("Monthly Mortgage Payment: $000.00 per month for 0 months (0 years)"));

        // A typed rate keeps the previous factor, with the new loan length.
        in = SampleMortgageInputs();
        // A normal calculation first, so that there is a factor of 7.16 to keep.
        calculate(run, in);
        in.loanLengthIndex = 2;
        in.rateIndex = -1;
        calculate(run, in);
        // The length comes from its own list, so it moves to 30 years even though the factor still
        // belongs to 20.
        QCOMPARE(int(run.figures.intLoanYears), 30);
        QCOMPARE(run.figures.dblPaymentFactor, 7.16);

        // Typed points: -1 and a negative cost.
        in = SampleMortgageInputs();
        in.pointsIndex = -1;
        calculate(run, in);
        QCOMPARE(run.figures.intPoints, std::int16_t(-1));
        // A point costs 1% of the loan, 900 on 90000, so -1 points give -900. In the text the
        // minus sign stands before the dollar sign.
        QCOMPARE(run.figures.dblPointsCost, -900.0);
        QVERIFY(run.output.mortgage.contains("Points Purchased: -1, which represents -$900.00 of your total interest"));
        // Covers all the calculations on this Run, since messages add up.
        QVERIFY(run.messages.shown.isEmpty());
    }

    void halvesGoToEven_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<double>("payment");
        // Loan times factor is rounded to a whole number before the division by 1000. Two rows are
        // needed: rounding halves up would turn 316.5 into 317, and cutting off the fraction would
        // turn 949.5 into 949.
        QTest::newRow("50 × 6.33 = 316.5 → 316") << "50" << 0.316;
        QTest::newRow("150 × 6.33 = 949.5 → 950") << "150" << 0.95;
    }
    void halvesGoToEven()
    {
        QFETCH(QString, price);
        QFETCH(double, payment);
        Run run;
        MortgageInputs in = SampleMortgageInputs();
        in.rateIndex = 1;  // 20 years at 4.50 %: 6.33
        in.txtHousePrice = price;
        // Without a deposit the loan equals the price, which gives the products named in the rows.
        in.txtDeposit = "0";
        calculate(run, in);
        QCOMPARE(run.figures.dblPaymentFactor, 6.33);
        QCOMPARE(run.figures.dblMonthlyPayment, payment);
    }

    void edgeFigures()
    {
        // Price equal to the deposit and no taxes: a zero total shows as "$." and reads as 0.
        Run run;
        MortgageInputs in = SampleMortgageInputs();
        in.txtDeposit = "100000";
        in.txtTI = {"0", "0", "28"};
        calculate(run, in);
        QCOMPARE(run.figures.dblLoanAmount, 0.0);
        QCOMPARE(run.figures.strTotalPaymentText, QString("$."));
        // With no housing cost this is net income less debts: 3500 - 1000.
        QCOMPARE(run.figures.dblMoneyLeft, 2500.0);

        // Whole parts of property tax and insurance; a deposit above the price.
        in = SampleMortgageInputs();
        // Both values have a fraction, to show which way it is dropped.
        in.txtTI = {"200.99", "-0.5", "28"};
        in.txtDeposit = "150000";
        calculate(run, in);
        QCOMPARE(run.figures.dblPropertyTax, 200.0);
        // Rounded down, not towards zero: -0.5 becomes -1, as 200.99 becomes 200.
        QCOMPARE(run.figures.dblInsurance, -1.0);
        QCOMPARE(run.figures.dblLoanAmount, -50000.0);
        // A negative loan goes through the same formula: -50000 × 7.16 / 1000 = -358, and it
        // raises no message.
        QCOMPARE(run.figures.dblMonthlyPayment, -358.0);
        QVERIFY(run.messages.shown.isEmpty());
    }

    void incomeNeeded()
    {
        Run run;
        calculate(run, SampleMortgageInputs());
        // The income is the payment divided by the allowed fraction, plus the debts: 894.4 / 0.28
        // + 1000 = 4194.29. The yearly figure multiplies the unrounded value by 12; starting from
        // 4194.29 it would be 50331.48 instead of 50331.43.
        const QString affordable = BuildIncomeNeededText(run.figures, kUs);
        const QString head
            = "The Income needed to purchase this house at the adjusted income percentage of: 28%\r\n\r\n"
              "Total Monthly Payment: $894.40\r\n\r\n"
              "To purchase this house you will need a monthly income of $4,194.29 or an annual Income "
              "of $50,331.43\r\n\r\n";
        const QString note = "NOTE: You may find an error of several cents in this calculation because of Rounding "
                             "considerations.  The margin of error is less than 1%\r\n\r\n";
        QCOMPARE(affordable, head + note);

        // Only the flag changes and nothing is recalculated, so the amounts stay the same and the
        // hint between head and note is the only difference.
        run.figures.blnCanAfford = false;
        QCOMPARE(BuildIncomeNeededText(run.figures, kUs),
            head
                + "HINT: Try reducing the interest rate or increasing the life of the loan.  Also, try reducing "
                  "the debt level or try increasing the value of the allowable Percentage of Gross Income.  "
                  "Lastly, increasing the deposit will also help.\r\n\r\n\r\n"
                + note);

        // The fraction is the divisor, so zero has to end in error 11 and not in an infinite
        // income.
        run.figures.dblAllowedFraction = 0;
        try {
            BuildIncomeNeededText(run.figures, kUs);
            QFAIL("a zero fraction must fail");
        } catch (const AppError &error) {
            QCOMPARE(error.number, 11);
        }
    }

    void badInputNeverCrashesOrLeaksInfinity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("12abc") << "12abc";
        QTest::newRow("grouped") << "1,000";
        QTest::newRow("currency") << "$1,000";
        // Beyond the range of a double, as are the 10000 nines further down.
        QTest::newRow("huge") << "1e999";
        // Still a valid double, so it gets past the parsing and puts the arithmetic after it to
        // the test.
        QTest::newRow("largest") << "1.7976931348623157e308";
        QTest::newRow("NaN") << "NaN";
        // A parser may accept this word as a number, and likewise NaN above.
        QTest::newRow("inf") << "inf";
        QTest::newRow("long") << QString(10000, QChar('9'));
        QTest::newRow("non-ASCII") << QString::fromUtf8("١٢٣ € ü");
    }
    void badInputNeverCrashesOrLeaksInfinity()
    {
        QFETCH(QString, text);
        // One box at a time receives the bad text while the others keep their sample values. The
        // limit must match the number of entries in boxes.
        for (int box = 0; box < 11; ++box) {
            // A new Run for each box, so no figures or messages carry over from the one before.
            Run run;
            MortgageInputs in = SampleMortgageInputs();
            // The pointers refer to this pass's own inputs, so writing through one changes what
            // calculate() receives.
            QString *boxes[] = {&in.txtHousePrice, &in.txtDeposit, &in.txtTI[0], &in.txtTI[1], &in.txtTI[2],
                &in.txtPI[0], &in.txtPI[1], &in.txtPI[2], &in.txtPI[3], &in.txtPI[4], &in.cmbITax};
            *boxes[box] = text;
            calculate(run, in);
            // A text that was not written is empty and passes; what counts is that no infinity or
            // NaN reaches the window.
            for (const QString &shown : {run.output.mortgage, run.output.salary, run.output.verdict})
                QVERIFY2(!testing::ShowsInfinityOrNaN(shown), qPrintable(shown));
            // No message at all is also accepted, since some of these texts are valid in some
            // boxes. A message that does appear must be one of the two known kinds.
            for (const MessageBoxText &box : run.messages.shown) {
                const bool known = box.title == "Error Number: 13" || box.title == kCompany;
                QVERIFY2(known, qPrintable(box.title));
            }
        }
    }
};

// The output window and the message boxes are recording objects, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestMortgageCalculation)
#include "test_mortgage_calculation.moc"
