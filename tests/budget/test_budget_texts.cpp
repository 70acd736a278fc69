// The budget window's texts: period captions, figure texts and the eleven summary lines.
#include <QTest>

#include "budget/budget_model.h"
#include "budget/budget_texts.h"

using namespace quorvel;
using namespace quorvel::modQUORVELBudget;

// Checks the exact strings built for the captions, the figures and the summary of a monthly or
// weekly budget. Each test makes a Budget, which sets monthly amounts and puts them through
// capture, period and totals, then hands the result to one of the text builders. The expected
// strings are written out in full, so a change in wording, blanks or rounding fails a row. Qt's
// meta-type system must know the period type before it can be a test data column, and this
// declaration has to stand outside any namespace.
Q_DECLARE_METATYPE(quorvel::BudgetPeriod)

namespace {

// A fixed locale keeps expected texts such as "$1,153.85" independent of the machine's regional
// settings.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QString kRule(29, QLatin1Char('-'));

// The mortgage's worked example with 250 of groceries, shown in the given period.
struct Budget {
    BudgetFigures budget;
    MortgageFigures mortgage;
    // With debts the expenses come to 894.40 + 100 + 200 + 300 + 400 + 250 = 2,144.40 a month;
    // without them no expense is set here and the tests expect "$.00". Net is passed separately,
    // not worked out from gross and tax, so a row can ask for a deficit.
    Budget(BudgetPeriod period, double gross = 5000, double tax = 1500, double net = 3500, bool withDebts = true)
    {
        mortgage.dblGrossMonthly = gross;
        mortgage.dblMonthlyIncomeTax = tax;
        mortgage.dblNetMonthly = net;
        if (withDebts) {
            mortgage.dblTotalMonthlyPayment = 894.4;
            mortgage.dblCarPayment = 100;
            mortgage.dblStudentLoan = 200;
            mortgage.dblCreditCards = 300;
            mortgage.dblOtherLoans = 400;
            // Rows 0 to 4 hold the mortgage and the loans, so row 7 is entry 2 of the entered rows
            // (5 + 2), the one captioned Groceries.
            budget.dblBaseExpense[7] = 250;
        }
        // The amounts above are monthly and have to be in place before these calls, which convert
        // them to the period and then total them. For a week the tests expect 12/52 of a month:
        // 250 becomes 57.69.
        CaptureMonthlyFigures(budget, mortgage);
        ApplyBudgetPeriod(budget, mortgage, period);
        ComputeBudgetTotals(budget, mortgage);
    }
};

// The label of the summary padded with the blanks it is written with.
QString label(const char *text, int blanks)
{
    // The count is of blanks added, not a total width: "Gross Income:" with 15 comes to 28
    // characters, " - tax:" with 23 to 30.
    return QLatin1String(text) + QString(blanks, QLatin1Char(' '));
}

}  // namespace

class TestBudgetTexts : public QObject {
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<BudgetPeriod>("period");
        QTest::addColumn<QString>("n");
        // The blank at the end belongs to the period's name, so a caption is simply n + "Income"
        // with no separator.
        QTest::newRow("monthly") << BudgetPeriod::Monthly << "Monthly ";
        QTest::newRow("weekly") << BudgetPeriod::Weekly << "Weekly ";
    }
    void captions()
    {
        QFETCH(BudgetPeriod, period);
        QFETCH(QString, n);
        const BudgetCaptions c = BuildBudgetCaptions(Budget(period).budget);
        QCOMPARE(c.fraBugetItems, n + "Money Remaining");
        QCOMPARE(c.fraBudgetIncome, n + "Income");
        QCOMPARE(c.fraBudgetExpense0, n + "Expense");
        QCOMPARE(c.fraBudgetExpense1, n + "Expense");
        // The position here is the index into lblBudget, so the order matters as much as the
        // wording. "minus:" and "Enter More Data Here..." carry no period, while the tax and net
        // captions have it in the middle.
        const QStringList labels {n + "Mortgage (includes Taxes and Insurance)", n + "Car Payment",
            n + "Student Loan Payment", n + "Total Credit Card Payments", n + "Gross Salary",
            n + "Any Other Loan Payment", "minus:", "Approximate " + n + "Tax Burden",
            "Approximate " + n + "Net Income", "Enter More Data Here...", n + "Transportation Costs",
            n + "Car Service and Repair", n + "Groceries", n + "Gas and Electric", n + "Water", n + "Garbage Disposal",
            n + "Yard Work", n + "House Service and Repair", n + "Gifts", n + "Eating Out", n + "Savings",
            n + "Miscellaneous01", n + "Miscellaneous02", n + "Miscellaneous03", n + "Miscellaneous04",
            n + "Miscellaneous05"};
        // A failed QCOMPARE leaves the function, so comparing the sizes first keeps the loop from
        // reading past a shorter list.
        QCOMPARE(int(c.lblBudget.size()), labels.size());
        for (int k = 0; k < labels.size(); ++k)
            QCOMPARE(c.lblBudget[k], labels[k]);
    }

    void summaryLines_data()
    {
        QTest::addColumn<BudgetPeriod>("period");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("net");
        QTest::addColumn<bool>("withDebts");
        QTest::addColumn<QStringList>("lines");
        // Fills the fixed layout around the five figures that vary. The heading keeps the blank
        // that n ends in, and the second and last lines are empty but still count.
        const auto lines = [](const QString &n, const QString &gross, const QString &tax, const QString &net,
                               const QString &expenses, const QString &remaining) {
            return QStringList {"SUMMARY -- " + n, "", kRule, label("Gross Income:", 15) + gross,
                label(" - tax:", 23) + tax, kRule, label("Net Income:", 18) + net, label(" - expenses:", 13) + expenses,
                kRule, "  " + remaining + " remaining", ""};
        };
        QTest::newRow("monthly") << BudgetPeriod::Monthly << 5000.0 << 1500.0 << 3500.0 << true
                                 << lines("Monthly ", "$5,000.00", "$1,500.00", "$3,500.00", "$2,144.40", "$1,355.60");
        // Each amount is 12/52 of the monthly one: 5,000 gives 1,153.85, and the remaining
        // 1,355.60 gives 312.83.
        QTest::newRow("weekly") << BudgetPeriod::Weekly << 5000.0 << 1500.0 << 3500.0 << true
                                << lines("Weekly ", "$1,153.85", "$346.15", "$807.69", "$494.86", "$312.83");
        // 1,000 - 2,144.40 leaves -1,144.40, with the minus sign in front of the dollar sign.
        QTest::newRow("deficit") << BudgetPeriod::Monthly << 5000.0 << 1500.0 << 1000.0 << true
                                 << lines("Monthly ", "$5,000.00", "$1,500.00", "$1,000.00", "$2,144.40", "-$1,144.40");
        QTest::newRow("gross below 100") << BudgetPeriod::Monthly << 64.4 << 0.0 << 64.4 << false
                                         << lines("Monthly ", "$064.40", "$.00", "$64.40", "$.00", "$64.40");
    }
    void summaryLines()
    {
        QFETCH(BudgetPeriod, period);
        QFETCH(double, gross);
        QFETCH(double, tax);
        QFETCH(double, net);
        QFETCH(bool, withDebts);
        QFETCH(QStringList, lines);
        const Budget b(period, gross, tax, net, withDebts);
        QCOMPARE(BuildBudgetSummaryLines(b.budget, b.mortgage, kUs), lines);
    }

    void figureTexts_data()
    {
        QTest::addColumn<BudgetPeriod>("period");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("net");
        QTest::addColumn<bool>("withDebts");
        QTest::addColumn<QStringList>("incomeAndTotal");  // gross, tax, total, net, sentence
        QTest::addColumn<QStringList>("rows");  // rows 0 to 4, then entries 0 to 2
        QTest::newRow("weekly") << BudgetPeriod::Weekly << 5000.0 << 3500.0 << true
                                << QStringList {"$1,153.85", "$346.15", "$494.86", "$807.69",
                                       "Dollar Amount Remaining: $312.83"}
                                << QStringList {
                                       "$206.40", "$23.08", "$46.15", "$69.23", "$92.31", "$.00", "$.00", "$57.69"};
        QTest::newRow("deficit") << BudgetPeriod::Monthly << 5000.0 << 1000.0 << true
                                 << QStringList {"$5,000.00", "$1,500.00", "$2,144.40", "$1,000.00",
                                        "You are running a deficit of: -$1,144.40"}
                                 << QStringList {"$894.40", "$100.00", "$200.00", "$300.00", "$400.00", "$.00", "$.00",
                                        "$250.00"};
        // Only the gross income pads to three digits; zero shows as the pattern renders it.
        QTest::newRow("gross below 100") << BudgetPeriod::Monthly << 64.4 << 64.4 << false
                                         << QStringList {"$064.40", "$1,500.00", "$.00", "$64.40",
                                                "Dollar Amount Remaining: $64.40"}
                                         << QStringList {
                                                "$.00", "$.00", "$.00", "$.00", "$.00", "$.00", "$.00", "$.00"};
    }
    void figureTexts()
    {
        QFETCH(BudgetPeriod, period);
        QFETCH(double, gross);
        QFETCH(double, net);
        QFETCH(bool, withDebts);
        QFETCH(QStringList, incomeAndTotal);
        QFETCH(QStringList, rows);
        // The tax is 1500 in each row, which is why a gross income of 64.40 still goes with
        // "$1,500.00".
        const Budget b(period, gross, 1500, net, withDebts);
        const BudgetFigureTexts t = BuildFigureTexts(b.budget, b.mortgage, kUs);
        QCOMPARE(t.lblBudGross, incomeAndTotal[0]);
        QCOMPARE(t.lblbTax, incomeAndTotal[1]);
        QCOMPARE(t.lblBudgetExpenseTotal, incomeAndTotal[2]);
        QCOMPARE(t.lblNetRemaining, incomeAndTotal[3]);
        QCOMPARE(t.lblBudgetInfo, incomeAndTotal[4]);
        // One list serves both kinds of row: kFirstEnteredRow is where the labels end and the
        // entry boxes begin.
        for (int row = 0; row < kFirstEnteredRow; ++row)
            QCOMPARE(t.lblBudgetExpenseItem[row], rows[row]);
        for (int entry = 0; entry < 3; ++entry)
            QCOMPARE(t.txtBudgetExpenseItem[entry], rows[kFirstEnteredRow + entry]);
        // Of the entered rows only entry 2 is given an amount, so those after it must show zero.
        for (int entry = 3; entry < kEnteredRowCount; ++entry)
            QCOMPARE(t.txtBudgetExpenseItem[entry], QString("$.00"));
    }
};

QTEST_GUILESS_MAIN(TestBudgetTexts)
#include "test_budget_texts.moc"
