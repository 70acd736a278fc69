// The budget model: period conversions to the bit, capture, totals, entries and the two sentences.
#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "budget/budget_model.h"
#include "common/app_error.h"

using namespace quorvel;
using namespace quorvel::modQUORVELBudget;

// Exercises the budget model's free functions on plain structs, without a window. The usual path
// is capture, which copies the mortgage's monthly figures into the budget's bases; then entries
// written to the remaining bases; then ApplyBudgetPeriod, which turns bases into period amounts;
// then ComputeBudgetTotals and the sentences made from its results. That order matters, as each
// step reads what the one before it left. Each test builds its own budget and mortgage, so the
// tests share no changing state and can run alone.
Q_DECLARE_METATYPE(quorvel::BudgetPeriod)

namespace {

// A fixed locale keeps expected texts such as "$1,355.60" the same on a machine set to another
// country.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// QCOMPARE on doubles is fuzzy; conversions must match to the last bit.
std::uint64_t bits(double x)
{
    // Comparing patterns also tells minus zero from zero, which == takes as equal; the "-0" row of
    // storeMonthlyExpense_data depends on that.
    return std::bit_cast<std::uint64_t>(x);
}

// The mortgage's worked example: 5000 gross, 1500 tax, 3500 net and its five debt rows.
MortgageFigures sampleMortgage()
{
    MortgageFigures m;
    m.dblGrossMonthly = 5000;
    m.dblMonthlyIncomeTax = 1500;
    m.dblNetMonthly = 3500;
    // The five debts all differ, so the capture test notices when two of them land in each other's
    // rows.
    m.dblTotalMonthlyPayment = 894.4;
    m.dblCarPayment = 100;
    m.dblStudentLoan = 200;
    m.dblCreditCards = 300;
    m.dblOtherLoans = 400;
    return m;
}

// Every base of the budget (incomes and all 21 rows) set to the same monthly amount.
void setAllBases(BudgetFigures &budget, MortgageFigures &mortgage, double monthly)
{
    mortgage.dblGrossMonthly = mortgage.dblMonthlyIncomeTax = mortgage.dblNetMonthly = monthly;
    mortgage.dblTotalMonthlyPayment = mortgage.dblCarPayment = mortgage.dblStudentLoan = monthly;
    mortgage.dblCreditCards = mortgage.dblOtherLoans = monthly;
    // Incomes and debt rows reach the bases through the capture. The entered rows have no mortgage
    // field, so the loop below writes their bases directly.
    CaptureMonthlyFigures(budget, mortgage);
    for (int row = kFirstEnteredRow; row < kExpenseRowCount; ++row)
        budget.dblBaseExpense[row] = monthly;
}

QString rowTag(int row)
{
    // One loop checks many rows from a single source line, so the failure message has to say which
    // row it was.
    return QStringLiteral("row %1").arg(row);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot named before that ending. The class has no fields, so nothing carries over from one test to
// the next.
class TestBudgetModel : public QObject {
    Q_OBJECT
private slots:
    void periodExamples_data()
    {
        QTest::addColumn<BudgetPeriod>("period");
        QTest::addColumn<double>("monthly");
        QTest::addColumn<double>("amount");
        // The short periods rest on a year of 360 days: 43200 x 12 = 518400 a year, / 360 = 1440 a
        // day, / 24 = 60 an hour, / 60 = 1 a minute.
        QTest::newRow("43200 by the minute") << BudgetPeriod::ByTheMinute << 43200.0 << 1.0;
        QTest::newRow("43200 hourly") << BudgetPeriod::Hourly << 43200.0 << 60.0;
        QTest::newRow("43200 daily") << BudgetPeriod::Daily << 43200.0 << 1440.0;
        QTest::newRow("720 hourly") << BudgetPeriod::Hourly << 720.0 << 1.0;
        QTest::newRow("30 daily") << BudgetPeriod::Daily << 30.0 << 1.0;
        // Weeks are counted from the year, not the month: 13 x 12 = 156, / 52 = 3.
        QTest::newRow("13 weekly") << BudgetPeriod::Weekly << 13.0 << 3.0;
        // 156 a year over 26 periods gives 6, where half of the month's 13 would be 6.5.
        QTest::newRow("13 bi-weekly is not half a month") << BudgetPeriod::BiWeekly << 13.0 << 6.0;
        QTest::newRow("100 monthly") << BudgetPeriod::Monthly << 100.0 << 100.0;
        QTest::newRow("100 quarterly") << BudgetPeriod::Quarterly << 100.0 << 300.0;
        QTest::newRow("100 one year") << BudgetPeriod::Annual << 100.0 << 1200.0;
        QTest::newRow("100 two years") << BudgetPeriod::TwoYear << 100.0 << 2400.0;
        // Five years are 60 months, the largest multiplier of the ten periods.
        QTest::newRow("100 five years") << BudgetPeriod::FiveYear << 100.0 << 6000.0;
    }
    // The examples come out exact in either order, so they hold for the incomes and every row.
    void periodExamples()
    {
        QFETCH(BudgetPeriod, period);
        QFETCH(double, monthly);
        QFETCH(double, amount);
        BudgetFigures budget;
        MortgageFigures mortgage;
        setAllBases(budget, mortgage, monthly);
        // The converted incomes are written over the mortgage's own fields: after a by-the-minute
        // conversion dblGrossMonthly holds a minute's amount, which is what the next lines read.
        ApplyBudgetPeriod(budget, mortgage, period);
        QCOMPARE(bits(mortgage.dblGrossMonthly), bits(amount));
        QCOMPARE(bits(mortgage.dblMonthlyIncomeTax), bits(amount));
        QCOMPARE(bits(mortgage.dblNetMonthly), bits(amount));
        for (int row = 0; row < kExpenseRowCount; ++row)
            QVERIFY2(bits(RowPeriodAmount(budget, mortgage, row)) == bits(amount), qPrintable(rowTag(row)));
    }

    // Both expected values are left as expressions because their rounding is the point. C++ works
    // from left to right, so the first rounds after the multiplication and after each division,
    // while the brackets in the second round the factor before the amount is touched. Shortening
    // one, say / 360 / 24 to / 8640, can change the last bit and with it what is tested.
    void conversionOrders_data()
    {
        QTest::addColumn<BudgetPeriod>("period");
        QTest::addColumn<double>("monthly");
        QTest::addColumn<double>("multiplyFirst");
        QTest::addColumn<double>("factorFirst");
        // Amounts for which the two orders part in the last bit, each order written out as it runs.
        QTest::newRow("by the minute") << BudgetPeriod::ByTheMinute << 720.0 << 720.0 * 12 / 360 / 24 / 60
                                       << 720.0 * (12.0 / 360 / 24 / 60);
        QTest::newRow("hourly") << BudgetPeriod::Hourly << 250.0 << 250.0 * 12 / 360 / 24 << 250.0 * (12.0 / 360 / 24);
        QTest::newRow("daily") << BudgetPeriod::Daily << 0.1 << 0.1 * 12 / 360 << 0.1 * (12.0 / 360);
        QTest::newRow("weekly") << BudgetPeriod::Weekly << 894.4 << 894.4 * 12 / 52 << 894.4 * (12.0 / 52);
        // 52.0 / 2 is exactly 26 and adds no rounding of its own; the results part because 12 is
        // divided by 26 before or after it meets 894.4.
        QTest::newRow("bi-weekly") << BudgetPeriod::BiWeekly << 894.4 << 894.4 * 12 / (52.0 / 2)
                                   << 894.4 * (12.0 / (52.0 / 2));
    }
    // Incomes and rows 0 to 10 multiply first; the entered rows 11 to 20 take the factor first.
    void conversionOrders()
    {
        QFETCH(BudgetPeriod, period);
        QFETCH(double, monthly);
        QFETCH(double, multiplyFirst);
        QFETCH(double, factorFirst);
        // Guards the table itself: an amount for which both orders agree would pass whichever
        // order the model used, and so prove nothing.
        QVERIFY(bits(multiplyFirst) != bits(factorFirst));
        BudgetFigures budget;
        MortgageFigures mortgage;
        setAllBases(budget, mortgage, monthly);
        ApplyBudgetPeriod(budget, mortgage, period);
        QCOMPARE(bits(mortgage.dblGrossMonthly), bits(multiplyFirst));
        QCOMPARE(bits(mortgage.dblMonthlyIncomeTax), bits(multiplyFirst));
        QCOMPARE(bits(mortgage.dblNetMonthly), bits(multiplyFirst));
        for (int row = 0; row < kExpenseRowCount; ++row) {
            // The change of order does not fall at kFirstEnteredRow. Rows 5 to 10 are entered by
            // the user as well, yet multiply first, so the 11 is written out here.
            const double expected = row >= 11 ? factorFirst : multiplyFirst;
            QVERIFY2(bits(RowPeriodAmount(budget, mortgage, row)) == bits(expected), qPrintable(rowTag(row)));
        }
    }

    void applyMakesOnePeriodCurrent()
    {
        BudgetFigures budget;
        MortgageFigures mortgage;
        // Has to be checked before the loop, while no period has been applied: a new budget has no
        // current period and therefore no opening for its message.
        QVERIFY(!CurrentPeriod(budget));
        QCOMPARE(LoadMessageOpening(budget), QString());
        for (const BudgetPeriodInfo &info : BudgetPeriods()) {
            // The same budget goes through every pass, so each call must also clear the flag set
            // by the pass before; if it did not, flagsSet would come to 2.
            ApplyBudgetPeriod(budget, mortgage, info.period);
            int flagsSet = 0;
            // Each table entry carries a pointer to its own flag member, so the count needs no
            // list of the flags' names.
            for (const BudgetPeriodInfo &other : BudgetPeriods())
                flagsSet += budget.*other.flag ? 1 : 0;
            QCOMPARE(flagsSet, 1);
            // A count of one could still be the wrong flag, so this period's own is checked as
            // well.
            QVERIFY(budget.*info.flag);
            QVERIFY(CurrentPeriod(budget) == info.period);
            QCOMPARE(budget.strPeriodName, QString(info.name));
            QVERIFY(budget.strPeriodName.endsWith(QLatin1String(" ")));
        }
    }

    // A period's three texts cannot be derived from one another: the same period is "one year" in
    // its caption, "Annual " in its name and "Yearly" in its opening, and "Bi-Weekly " loses its
    // hyphen in the opening. Each is therefore spelled out, blanks at the end included.
    void periodTable_data()
    {
        QTest::addColumn<BudgetPeriod>("period");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opening");
        QTest::newRow("by the minute") << BudgetPeriod::ByTheMinute << "by the minute"
                                       << "By the Minute "
                                       << "Your by the Minute expense of ";
        QTest::newRow("hourly") << BudgetPeriod::Hourly << "hourly"
                                << "Hourly "
                                << "Your by the Hour expense of ";
        QTest::newRow("daily") << BudgetPeriod::Daily << "daily"
                               << "Daily "
                               << "Your Daily expense of ";
        QTest::newRow("weekly") << BudgetPeriod::Weekly << "weekly"
                                << "Weekly "
                                << "Your Weekly expense of ";
        QTest::newRow("bi-weekly") << BudgetPeriod::BiWeekly << "bi-weekly"
                                   << "Bi-Weekly "
                                   << "Your BiWeekly expense of ";
        QTest::newRow("monthly") << BudgetPeriod::Monthly << "monthly"
                                 << "Monthly "
                                 << "Your Monthly expense of ";
        QTest::newRow("quarterly") << BudgetPeriod::Quarterly << "quarterly"
                                   << "Quarterly "
                                   << "Your Quarterly expense of ";
        QTest::newRow("one year") << BudgetPeriod::Annual << "one year"
                                  << "Annual "
                                  << "Your Yearly expense of ";
        QTest::newRow("two years") << BudgetPeriod::TwoYear << "two years"
                                   << "Two Year "
                                   << "Your Two Year expense of ";
        QTest::newRow("five years") << BudgetPeriod::FiveYear << "five years"
                                    << "Five Year "
                                    << "Your Five Year expense of ";
    }
    void periodTable()
    {
        QFETCH(BudgetPeriod, period);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, opening);
        // Catches a lookup that hands back another period's entry, before the texts are compared.
        QCOMPARE(PeriodInfo(period).period, period);
        QCOMPARE(QString(PeriodInfo(period).caption), caption);
        BudgetFigures budget;
        MortgageFigures mortgage;
        // Name and opening are read from the budget's current period, so one must be applied
        // first; the amounts play no part.
        ApplyBudgetPeriod(budget, mortgage, period);
        QCOMPARE(budget.strPeriodName, name);
        QCOMPARE(LoadMessageOpening(budget), opening);
    }

    void captureTakesTheMortgageFiguresAndKeepsEnteredRows()
    {
        BudgetFigures budget;
        // Entered before the capture on purpose: a capture that cleared or overwrote entered rows
        // would lose these two.
        budget.dblBaseExpense[7] = 250;
        budget.dblBaseExpense[20] = 13;
        CaptureMonthlyFigures(budget, sampleMortgage());
        QCOMPARE(budget.dblBaseGross, 5000.0);
        QCOMPARE(budget.dblBaseTax, 1500.0);
        QCOMPARE(budget.dblBaseNet, 3500.0);
        // The order is the row order: mortgage payment, car, student loan, credit cards, other
        // loans. There must be one value for each row below kFirstEnteredRow, or the loop reads
        // past the end.
        const double rows[] = {894.4, 100, 200, 300, 400};
        for (int row = 0; row < kFirstEnteredRow; ++row)
            QCOMPARE(budget.dblBaseExpense[row], rows[row]);
        QCOMPARE(budget.dblBaseExpense[7], 250.0);
        QCOMPARE(budget.dblBaseExpense[20], 13.0);
    }

    // Every conversion starts from the bases, so a round trip gives back the captured figures exactly,
    // even after the mortgage fields were overwritten with another period's amounts.
    void oneYearThenMonthlyRestoresTheCapturedFigures()
    {
        // A separate copy, because each conversion overwrites the fields of mortgage.
        const MortgageFigures captured = sampleMortgage();
        MortgageFigures mortgage = captured;
        BudgetFigures budget;
        CaptureMonthlyFigures(budget, mortgage);
        // Rows 13 and 5 stand for the two orders of conversion, so the way back to monthly is
        // checked for both.
        budget.dblBaseExpense[13] = 0.1;  // a factor-first row
        budget.dblBaseExpense[5] = 1234.56;
        // No second capture may follow this: it would take the year's 60000 for a month's gross,
        // and monthly would then give 60000 instead of 5000.
        ApplyBudgetPeriod(budget, mortgage, BudgetPeriod::Annual);
        QCOMPARE(mortgage.dblGrossMonthly, 60000.0);
        // A stop with inexact amounts: 5000 x 12 / 26 is 2307.69 and a recurring fraction.
        // Converting back from such an amount, rather than from the base, could lose the last bit.
        ApplyBudgetPeriod(budget, mortgage, BudgetPeriod::BiWeekly);
        ApplyBudgetPeriod(budget, mortgage, BudgetPeriod::Monthly);
        QCOMPARE(bits(mortgage.dblGrossMonthly), bits(captured.dblGrossMonthly));
        QCOMPARE(bits(mortgage.dblMonthlyIncomeTax), bits(captured.dblMonthlyIncomeTax));
        QCOMPARE(bits(mortgage.dblNetMonthly), bits(captured.dblNetMonthly));
        QCOMPARE(bits(mortgage.dblTotalMonthlyPayment), bits(captured.dblTotalMonthlyPayment));
        QCOMPARE(bits(mortgage.dblCarPayment), bits(captured.dblCarPayment));
        QCOMPARE(bits(mortgage.dblStudentLoan), bits(captured.dblStudentLoan));
        QCOMPARE(bits(mortgage.dblCreditCards), bits(captured.dblCreditCards));
        QCOMPARE(bits(mortgage.dblOtherLoans), bits(captured.dblOtherLoans));
        QCOMPARE(bits(budget.dblPeriodExpense[13]), bits(0.1));
        QCOMPARE(bits(budget.dblPeriodExpense[5]), bits(1234.56));
    }

    void totalsAndRemainingSentence_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("sentence");
        // Rows 0 to 4 of the sample give 1894.4; the tax of 1500 is never added.
        QTest::newRow("money left") << 3500.0 << 250.0 << 2144.4 << 1355.6 << "Dollar Amount Remaining: $1,355.60";
        // Exactly nothing left counts as money remaining, not as a deficit. Amounts below a dollar
        // are written without a zero before the point.
        QTest::newRow("net equals expenses") << 2144.4 << 250.0 << 2144.4 << 0.0 << "Dollar Amount Remaining: $.00";
        // 1894.4 + 250.5 = 2144.9, and 1000 less that is -1144.9. The minus sign stands before the
        // dollar sign.
        QTest::newRow("deficit") << 1000.0 << 250.5 << 2144.9 << -1144.9 << "You are running a deficit of: -$1,144.90";
    }
    void totalsAndRemainingSentence()
    {
        QFETCH(double, net);
        QFETCH(double, entered);
        QFETCH(double, total);
        QFETCH(double, remaining);
        QFETCH(QString, sentence);
        MortgageFigures mortgage = sampleMortgage();
        // Set before the capture, since the conversion writes the net afresh from its base and
        // would undo a later change.
        mortgage.dblNetMonthly = net;
        BudgetFigures budget;
        CaptureMonthlyFigures(budget, mortgage);
        budget.dblBaseExpense[12] = entered;
        ApplyBudgetPeriod(budget, mortgage, BudgetPeriod::Monthly);
        ComputeBudgetTotals(budget, mortgage);
        QCOMPARE(budget.dblTotalExpenses, total);
        // The fuzzy comparison leaves no tolerance when one side is 0, so in the "net equals
        // expenses" row the sum must meet the net to the last bit.
        QCOMPARE(budget.dblMoneyRemaining, remaining);
        QCOMPARE(RemainingSentence(budget, kUs), sentence);
    }

    // Expenses of 0.1 and 0.2 exceed a net income of 0.3 by 5.55e-17: a deficit, shown with its sign.
    void deficitBelowACentKeepsItsSign()
    {
        MortgageFigures mortgage;
        mortgage.dblNetMonthly = 0.3;
        BudgetFigures budget;
        CaptureMonthlyFigures(budget, mortgage);
        budget.dblBaseExpense[5] = 0.1;
        budget.dblBaseExpense[6] = 0.2;
        ApplyBudgetPeriod(budget, mortgage, BudgetPeriod::Monthly);
        ComputeBudgetTotals(budget, mortgage);
        QVERIFY(budget.dblMoneyRemaining < 0);
        QVERIFY(budget.dblMoneyRemaining > -1e-16);
        // The wording follows the sign of the unrounded amount. Rounding to cents first would make
        // it 0 and announce money remaining.
        QCOMPARE(RemainingSentence(budget, kUs), QString("You are running a deficit of: -$.00"));
    }

    // The total adds the period amounts, not the bases, and rows 0 to 20 in order.
    void totalsFollowThePeriod()
    {
        MortgageFigures mortgage = sampleMortgage();
        BudgetFigures budget;
        CaptureMonthlyFigures(budget, mortgage);
        budget.dblBaseExpense[20] = 13;
        ApplyBudgetPeriod(budget, mortgage, BudgetPeriod::Weekly);
        ComputeBudgetTotals(budget, mortgage);
        // Added up in the same row order as the model, because floating-point sums can differ in
        // the last bit when the order changes.
        double expected = 0;
        for (int row = 0; row < kExpenseRowCount; ++row)
            expected += RowPeriodAmount(budget, mortgage, row);
        QCOMPARE(bits(budget.dblTotalExpenses), bits(expected));
        // The net is an income, so it multiplies first, and the finished total is taken from it in
        // one step. Subtracting row by row could round differently.
        QCOMPARE(bits(budget.dblMoneyRemaining), bits(3500.0 * 12 / 52 - expected));
        QCOMPARE(budget.dblPeriodExpense[20], 3.0);
    }

    void storeMonthlyExpense_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("stored");
        QTest::newRow("plain amount") << "250" << 250.0;
        // An expense cannot be below zero, so it does not add to the money remaining.
        QTest::newRow("negative stores 0") << "-50" << 0.0;
        QTest::newRow("leading number of 12abc") << "12abc" << 12.0;
        QTest::newRow("empty text") << "" << 0.0;
        // The comma is not read as a grouping sign: reading stops there and 1 is stored, not 1500.
        QTest::newRow("comma ends the number") << "1,500" << 1.0;
        QTest::newRow("no number at all") << "abc" << 0.0;
        QTest::newRow("minus zero stores a plain 0") << "-0" << 0.0;
        // The exponent is read as part of the number, and the result is then cut to the cap.
        QTest::newRow("beyond the cap") << "1E305" << kMaxMonthlyAmount;
    }
    void storeMonthlyExpense()
    {
        QFETCH(QString, text);
        QFETCH(double, stored);
        BudgetFigures budget;
        MortgageFigures mortgage;
        // Were the entry taken as a yearly amount, 250 would be stored as 20.83, a twelfth of it.
        ApplyBudgetPeriod(budget, mortgage, BudgetPeriod::Annual);
        // Taken as monthly although another period is current.
        QCOMPARE(bits(StoreMonthlyExpense(budget, 2, text)), bits(stored));
        // Entries count from the first entered row, so entry 2 is row 5 + 2 = 7. The loop below
        // checks that no other row was touched.
        QCOMPARE(bits(budget.dblBaseExpense[7]), bits(stored));
        for (int row = 0; row < kExpenseRowCount; ++row)
            if (row != 7)
                QCOMPARE(budget.dblBaseExpense[row], 0.0);
    }

    void entryOrRowOutsideItsRangeFails_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("row");
        // Both cases lie one step outside the valid ranges, entries 0 to 15 and rows 0 to 20;
        // entry 15 is row 20.
        QTest::newRow("below") << -1 << -1;
        QTest::newRow("above") << 16 << 21;
    }
    void entryOrRowOutsideItsRangeFails()
    {
        QFETCH(int, entry);
        QFETCH(int, row);
        BudgetFigures budget;
        MortgageFigures mortgage;
        // Written out by hand because the number inside the error is checked too; the macro used
        // below looks at the type alone.
        try {
            StoreMonthlyExpense(budget, entry, QStringLiteral("5"));
            QFAIL("entry accepted");
        } catch (const AppError &error) {
            QCOMPARE(error.number, ErrorNumber::SubscriptOutOfRange);
        }
        QVERIFY_THROWS_EXCEPTION(AppError, RowPeriodAmount(budget, mortgage, row));
        QVERIFY_THROWS_EXCEPTION(AppError, ExpenseRowName(row));
    }

    // The largest entries and captured figures still give finite amounts and totals in every period.
    void hugeFiguresStayFinite()
    {
        const double huge = std::numeric_limits<double>::max();
        MortgageFigures mortgage;
        mortgage.dblGrossMonthly = mortgage.dblMonthlyIncomeTax = huge;
        // Negative, so that it adds to the deficit instead of offsetting the expenses. At five
        // years that makes 60 caps of net and 21 rows of 60 caps, 1320 caps in all, and the cap
        // must be small enough for this to stay finite.
        mortgage.dblNetMonthly = -huge;
        mortgage.dblTotalMonthlyPayment = mortgage.dblCarPayment = mortgage.dblStudentLoan = huge;
        mortgage.dblCreditCards = mortgage.dblOtherLoans = huge;
        BudgetFigures budget;
        CaptureMonthlyFigures(budget, mortgage);
        QCOMPARE(budget.dblBaseNet, -kMaxMonthlyAmount);
        // Written straight into the bases, past the cut that StoreMonthlyExpense makes, so the
        // value must already be the cap.
        for (int row = kFirstEnteredRow; row < kExpenseRowCount; ++row)
            budget.dblBaseExpense[row] = kMaxMonthlyAmount;
        for (const BudgetPeriodInfo &info : BudgetPeriods()) {
            // The mortgage fields still hold the last pass's amounts here. That does no harm, as
            // each conversion starts again from the bases.
            ApplyBudgetPeriod(budget, mortgage, info.period);
            ComputeBudgetTotals(budget, mortgage);
            QVERIFY(std::isfinite(mortgage.dblGrossMonthly));
            QVERIFY(std::isfinite(budget.dblTotalExpenses));
            QVERIFY(std::isfinite(budget.dblMoneyRemaining));
            QVERIFY(budget.dblMoneyRemaining < 0);
        }
    }

    void loadedMessage_data()
    {
        QTest::addColumn<BudgetPeriod>("period");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        // The opening ends with a blank and one more follows it.
        QTest::newRow("monthly") << BudgetPeriod::Monthly << 250.0
                                 << "Your Monthly expense of  $250.00 has been loaded.";
        QTest::newRow("by the minute, zero")
            << BudgetPeriod::ByTheMinute << 0.0 << "Your by the Minute expense of  $.00 has been loaded.";
        // The value is printed as given: the period chooses the words but does not turn 1234.5
        // into a year's amount.
        QTest::newRow("one year, grouped")
            << BudgetPeriod::Annual << 1234.5 << "Your Yearly expense of  $1,234.50 has been loaded.";
    }
    void loadedMessage()
    {
        QFETCH(BudgetPeriod, period);
        QFETCH(double, value);
        QFETCH(QString, message);
        BudgetFigures budget;
        MortgageFigures mortgage;
        ApplyBudgetPeriod(budget, mortgage, period);
        const QString opening = LoadMessageOpening(budget);
        // The opening taken before the view returns to monthly names the earlier period.
        ApplyBudgetPeriod(budget, mortgage, BudgetPeriod::BiWeekly);
        // LoadedMessage is not given the budget, so the period it names can come from the saved
        // opening alone.
        QCOMPARE(LoadedMessage(opening, value, kUs), message);
    }
};

// Starts a QCoreApplication, so the tests run without a display. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBudgetModel)
#include "test_budget_model.moc"
