// The budget's record, its ten time periods and the operations that convert, total and describe it.
#pragma once

#include <QLatin1String>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "mortgage/mortgage_figures.h"

namespace quorvel {

// The ten periods, in the order the budget window lists them from top to bottom.
enum class BudgetPeriod { ByTheMinute, Hourly, Daily, Weekly, BiWeekly, Monthly, Quarterly, Annual, TwoYear, FiveYear };

inline constexpr int kBudgetPeriodCount = 10;
inline constexpr int kExpenseRowCount = 21;  // rows 0 to 4 come from the mortgage, 5 to 20 are entered
inline constexpr int kFirstEnteredRow = 5;
inline constexpr int kEnteredRowCount = 16;  // entry index 0 to 15 is row 5 to 20

// The budget figures, alive for the whole run and never reset: closing the budget window keeps them.
// At program start every number is 0, every flag false and every text empty.
struct BudgetFigures {
    // Monthly bases: every period is computed from these, never from an earlier period's amounts.
    double dblBaseGross = 0;
    double dblBaseTax = 0;
    double dblBaseNet = 0;
    std::array<double, kExpenseRowCount> dblBaseExpense {};  // indexed by row

    // Period amounts of the entered rows, indexed by row (5 to 20). Elements 0 to 4 stay 0: the period
    // amounts of the income figures and of rows 0 to 4 live in the MortgageFigures fields they came from.
    std::array<double, kExpenseRowCount> dblPeriodExpense {};
    double dblTotalExpenses = 0;
    double dblMoneyRemaining = 0;

    // The current period; after any conversion exactly one is true.
    bool blnByTheMinute = false;
    bool blnHourly = false;
    bool blnDaily = false;
    bool blnWeekly = false;
    bool blnBiWeekly = false;
    bool blnMonthly = false;
    bool blnQuarterly = false;
    bool blnAnnual = false;
    bool blnTwoYear = false;
    bool blnFiveYear = false;
    QString strPeriodName;  // "Weekly ": always ends with one blank once a period was applied

    QString strReportFileName;  // the report file last written, set before it is opened
    QString strReportPath;
    QString strReportText;  // what the last Print wrote there; empty when it failed
};

}  // namespace quorvel

namespace quorvel::modQUORVELBudget {

// What a period is: its option caption, its flag, its display name and how a monthly amount
// converts. A period amount is monthly × multiplier, then divided by each divisor in turn.
struct BudgetPeriodInfo {
    BudgetPeriod period;
    QLatin1String caption;  // "by the minute"
    bool BudgetFigures::*flag;
    QLatin1String name;  // strPeriodName, trailing blank included
    QLatin1String loadOpening;  // "Your by the Minute expense of "
    double multiplier;
    std::array<double, 3> divisors;
    int divisorCount;
};

// The period's row of the period table.
const BudgetPeriodInfo &PeriodInfo(BudgetPeriod period);

// The whole table, in window order.
const std::array<BudgetPeriodInfo, kBudgetPeriodCount> &BudgetPeriods();

// The largest monthly amount the budget works with, in either sign. Larger entries and captured
// figures are brought down to it, so that every period amount (at most 60 times a base) and the
// totals of 21 rows stay finite: no infinity ever reaches a text.
inline constexpr double kMaxMonthlyAmount = 1e300;

// A monthly amount in the period, multiplied first and then divided by each divisor in turn
// (m × 12 ÷ 360 ÷ 24 ÷ 60 by the minute). Never throws.
double ConvertMultiplyFirst(double monthly, BudgetPeriod period);

// A monthly amount in the period with the factor computed first (12 ÷ 360 ÷ 24 ÷ 60) and the
// amount multiplied by it; the way entered rows 11 to 20 convert. May differ from
// ConvertMultiplyFirst in the last bit. Never throws.
double ConvertFactorFirst(double monthly, BudgetPeriod period);

// The name of expense row 0 to 20 as the window and the summary show it ("Car Payment",
// "Eating Out"). Throws AppError 9 for a row outside 0 to 20.
QString ExpenseRowName(int row);

// The period amount of row 0 to 20: the mortgage field of rows 0 to 4, dblPeriodExpense of the
// entered rows. Throws AppError 9 for a row outside 0 to 20.
double RowPeriodAmount(const BudgetFigures &budget, const MortgageFigures &mortgage, int row);

// The period whose flag is true (the first in window order should several be), or none before
// the first conversion.
std::optional<BudgetPeriod> CurrentPeriod(const BudgetFigures &budget);

// Takes the monthly bases from the mortgage figures as they are now: gross, tax, net and rows 0 to
// 4. The entered rows keep their bases. A figure beyond kMaxMonthlyAmount is taken at that cap.
void CaptureMonthlyFigures(BudgetFigures &budget, const MortgageFigures &mortgage);

// Makes the period current (its flag alone true, strPeriodName its name) and writes every period
// amount from the bases: gross, tax and net and rows 0 to 4 into their mortgage fields, rows 5 to 20
// into dblPeriodExpense. Rows 11 to 20 convert factor first, everything else multiply first.
// Does not compute the totals.
void ApplyBudgetPeriod(BudgetFigures &budget, MortgageFigures &mortgage, BudgetPeriod period);

// dblTotalExpenses = the 21 period amounts summed from row 0 to row 20; dblMoneyRemaining = the
// period net income less that total. Income tax is no expense row: the net income has it out already.
void ComputeBudgetTotals(BudgetFigures &budget, const MortgageFigures &mortgage);

// "Dollar Amount Remaining: " for 0 or more, "You are running a deficit of: " below 0, followed by
// dblMoneyRemaining in "$###,###.00" (a deficit keeps its minus sign).
QString RemainingSentence(const BudgetFigures &budget, const QLocale &locale = QLocale::system());

// Reads text with ReadLeadingNumber as a monthly amount, whatever the current period; a value
// below 0 (or -0) becomes 0, one above kMaxMonthlyAmount becomes kMaxMonthlyAmount. Stores it as
// the base of row entry + 5 and returns it. Throws AppError 9 for an entry outside 0 to 15.
double StoreMonthlyExpense(BudgetFigures &budget, int entry, const QString &text);

// The opening of the current period's load message ("Your Monthly expense of "); empty before
// the first conversion. The window takes it before it recomputes the view after a load.
QString LoadMessageOpening(const BudgetFigures &budget);

// opening, " ", value in "$###,###.00", " ", "has been loaded.".
QString LoadedMessage(const QString &opening, double value, const QLocale &locale = QLocale::system());

}  // namespace quorvel::modQUORVELBudget
