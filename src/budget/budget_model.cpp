// The budget's periods and conversions, its totals and the sentences built from them.
#include "budget/budget_model.h"

#include <algorithm>

#include "common/app_error.h"
#include "common/format_value.h"
#include "common/numbers.h"

namespace quorvel::modQUORVELBudget {

namespace {

using L = QLatin1String;

// Twelve months of 30 days for the day, hour and minute; 52 weeks for the week periods.
const std::array<BudgetPeriodInfo, kBudgetPeriodCount> kPeriods {{
    {BudgetPeriod::ByTheMinute, L("by the minute"), &BudgetFigures::blnByTheMinute, L("By the Minute "),
        L("Your by the Minute expense of "), 12, {360, 24, 60}, 3},
    {BudgetPeriod::Hourly, L("hourly"), &BudgetFigures::blnHourly, L("Hourly "), L("Your by the Hour expense of "), 12,
        {360, 24}, 2},
    {BudgetPeriod::Daily, L("daily"), &BudgetFigures::blnDaily, L("Daily "), L("Your Daily expense of "), 12, {360}, 1},
    {BudgetPeriod::Weekly, L("weekly"), &BudgetFigures::blnWeekly, L("Weekly "), L("Your Weekly expense of "), 12, {52},
        1},
    {BudgetPeriod::BiWeekly, L("bi-weekly"), &BudgetFigures::blnBiWeekly, L("Bi-Weekly "),
        L("Your BiWeekly expense of "), 12, {52.0 / 2}, 1},
    {BudgetPeriod::Monthly, L("monthly"), &BudgetFigures::blnMonthly, L("Monthly "), L("Your Monthly expense of "), 1,
        {}, 0},
    {BudgetPeriod::Quarterly, L("quarterly"), &BudgetFigures::blnQuarterly, L("Quarterly "),
        L("Your Quarterly expense of "), 3, {}, 0},
    {BudgetPeriod::Annual, L("one year"), &BudgetFigures::blnAnnual, L("Annual "), L("Your Yearly expense of "), 12, {},
        0},
    {BudgetPeriod::TwoYear, L("two years"), &BudgetFigures::blnTwoYear, L("Two Year "), L("Your Two Year expense of "),
        24, {}, 0},
    {BudgetPeriod::FiveYear, L("five years"), &BudgetFigures::blnFiveYear, L("Five Year "),
        L("Your Five Year expense of "), 60, {}, 0},
}};

// The position in this list is the row number, so the order must agree with kMortgageRows for rows
// 0 to 4 and with the window's entries after that: entry 0 is row 5, "Transportation Costs". A
// name left out would still compile, shift the later names up a row and leave the last one empty.
const std::array<L, kExpenseRowCount> kRowNames {
    L("Mortgage (includes Taxes and Insurance)"),
    L("Car Payment"),
    L("Student Loan Payment"),
    L("Total Credit Card Payments"),
    L("Any Other Loan Payment"),
    L("Transportation Costs"),
    L("Car Service and Repair"),
    L("Groceries"),
    L("Gas and Electric"),
    L("Water"),
    L("Garbage Disposal"),
    L("Yard Work"),
    L("House Service and Repair"),
    L("Gifts"),
    L("Eating Out"),
    L("Savings"),
    L("Miscellaneous01"),
    L("Miscellaneous02"),
    L("Miscellaneous03"),
    L("Miscellaneous04"),
    L("Miscellaneous05"),
};

// The mortgage fields that hold rows 0 to 4.
constexpr std::array<double MortgageFigures::*, kFirstEnteredRow> kMortgageRows {
    &MortgageFigures::dblTotalMonthlyPayment,
    &MortgageFigures::dblCarPayment,
    &MortgageFigures::dblStudentLoan,
    &MortgageFigures::dblCreditCards,
    &MortgageFigures::dblOtherLoans,
};

// Rows from here to the last convert factor first; row 11 is "Yard Work", entry 6.
constexpr int kFirstFactorFirstRow = 11;

// Every lookup by row calls this first, because indexing the arrays with [] checks nothing itself.
void checkRow(int row)
{
    if (row < 0 || row >= kExpenseRowCount)
        RaiseError(ErrorNumber::SubscriptOutOfRange);
}

// At the cap, a five-year amount is 1e300 × 60 = 6e301 and 21 such rows add up to about 1.3e303,
// still far below the largest double of about 1.8e308. Both signs are limited because captured
// figures, unlike entered ones, may be negative.
double capped(double monthly)
{
    return std::clamp(monthly, -kMaxMonthlyAmount, kMaxMonthlyAmount);
}

// The row alone picks the order of the arithmetic. For 100 a month by the week, row 10 computes
// 1200 ÷ 52 and row 11 computes 100 × (12 ÷ 52): both about 23.08, though the last bit may differ.
double convertRow(double monthly, int row, BudgetPeriod period)
{
    return row >= kFirstFactorFirstRow ? ConvertFactorFirst(monthly, period) : ConvertMultiplyFirst(monthly, period);
}

QString amountText(double value, const QLocale &locale)
{
    return FormatValue(value, QStringLiteral("$###,###.00"), locale);
}

}  // namespace

const BudgetPeriodInfo &PeriodInfo(BudgetPeriod period)
{
    // The enum value is the index, so kPeriods must keep the order of BudgetPeriod: Weekly is 3
    // and finds the fourth entry. Nothing checks the range here.
    return kPeriods[static_cast<std::size_t>(period)];
}

const std::array<BudgetPeriodInfo, kBudgetPeriodCount> &BudgetPeriods()
{
    return kPeriods;
}

double ConvertMultiplyFirst(double monthly, BudgetPeriod period)
{
    const BudgetPeriodInfo &info = PeriodInfo(period);
    double amount = monthly * info.multiplier;
    // Only the first divisorCount divisors are used; the unused places hold 0 and dividing by them
    // would spoil the amount. By the minute, 720 a month becomes 8640, then 24, then 1, then about
    // 0.0167. Monthly and the longer periods skip the loop.
    for (int i = 0; i < info.divisorCount; ++i)
        amount /= info.divisors[i];
    return amount;
}

double ConvertFactorFirst(double monthly, BudgetPeriod period)
{
    const BudgetPeriodInfo &info = PeriodInfo(period);
    double factor = info.multiplier;
    for (int i = 0; i < info.divisorCount; ++i)
        factor /= info.divisors[i];
    return monthly * factor;
}

QString ExpenseRowName(int row)
{
    checkRow(row);
    return kRowNames[row];
}

double RowPeriodAmount(const BudgetFigures &budget, const MortgageFigures &mortgage, int row)
{
    checkRow(row);
    // Elements 0 to 4 of dblPeriodExpense stay 0, so reading them for a mortgage row would drop
    // that expense from the totals and the report.
    return row < kFirstEnteredRow ? mortgage.*kMortgageRows[row] : budget.dblPeriodExpense[row];
}

std::optional<BudgetPeriod> CurrentPeriod(const BudgetFigures &budget)
{
    for (const BudgetPeriodInfo &info : kPeriods)
        if (budget.*info.flag)
            return info.period;
    return std::nullopt;
}

// Call this only while the mortgage fields still hold monthly amounts, since ApplyBudgetPeriod
// overwrites the same fields. With "one year" applied, a gross of 5,000 reads 60,000; capturing
// then would make 60,000 the monthly base and the next yearly figure 720,000.
void CaptureMonthlyFigures(BudgetFigures &budget, const MortgageFigures &mortgage)
{
    budget.dblBaseGross = capped(mortgage.dblGrossMonthly);
    budget.dblBaseNet = capped(mortgage.dblNetMonthly);
    budget.dblBaseTax = capped(mortgage.dblMonthlyIncomeTax);
    for (int row = 0; row < kFirstEnteredRow; ++row)
        budget.dblBaseExpense[row] = capped(mortgage.*kMortgageRows[row]);
}

void ApplyBudgetPeriod(BudgetFigures &budget, MortgageFigures &mortgage, BudgetPeriod period)
{
    const BudgetPeriodInfo &current = PeriodInfo(period);
    // Each flag is written, not just the new one, which clears the previous period in the same
    // pass.
    for (const BudgetPeriodInfo &info : kPeriods)
        budget.*info.flag = info.period == period;
    budget.strPeriodName = current.name;

    // The sources are the stored bases and the targets are the mortgage fields, so going from
    // weekly to yearly and back neither compounds the conversions nor gathers rounding errors.
    mortgage.dblNetMonthly = ConvertMultiplyFirst(budget.dblBaseNet, period);
    mortgage.dblGrossMonthly = ConvertMultiplyFirst(budget.dblBaseGross, period);
    mortgage.dblMonthlyIncomeTax = ConvertMultiplyFirst(budget.dblBaseTax, period);
    for (int row = 0; row < kFirstEnteredRow; ++row)
        mortgage.*kMortgageRows[row] = convertRow(budget.dblBaseExpense[row], row, period);
    for (int row = kFirstEnteredRow; row < kExpenseRowCount; ++row)
        budget.dblPeriodExpense[row] = convertRow(budget.dblBaseExpense[row], row, period);
}

// Needs ApplyBudgetPeriod to have run since the last change of period or base; otherwise the sums
// describe the earlier amounts. With a net income of 4,000 and rows adding up to 4,200, the money
// remaining is -200.
void ComputeBudgetTotals(BudgetFigures &budget, const MortgageFigures &mortgage)
{
    double total = 0;
    for (int row = 0; row < kExpenseRowCount; ++row)
        total += RowPeriodAmount(budget, mortgage, row);
    budget.dblTotalExpenses = total;
    budget.dblMoneyRemaining = mortgage.dblNetMonthly - total;
}

QString RemainingSentence(const BudgetFigures &budget, const QLocale &locale)
{
    // Exactly 0 counts as money remaining, not as a deficit.
    const QString opening = budget.dblMoneyRemaining >= 0 ? QStringLiteral("Dollar Amount Remaining: ")
                                                          : QStringLiteral("You are running a deficit of: ");
    return opening + amountText(budget.dblMoneyRemaining, locale);
}

double StoreMonthlyExpense(BudgetFigures &budget, int entry, const QString &text)
{
    // The check comes before the text is read or anything is stored, so a bad entry number leaves
    // the record unchanged.
    if (entry < 0 || entry >= kEnteredRowCount)
        RaiseError(ErrorNumber::SubscriptOutOfRange);
    const double read = ReadLeadingNumber(text);
    // Written so that -0 and anything that is not a number also store a plain 0.
    const double value = read > 0 ? std::min(read, kMaxMonthlyAmount) : 0.0;
    // The new amount replaces the old one rather than adding to it: entry 2 is row 7, "Groceries",
    // and loading 300 and then 250 leaves 250. Only the base changes here; the period amount and
    // totals follow when ApplyBudgetPeriod and ComputeBudgetTotals run again.
    budget.dblBaseExpense[kFirstEnteredRow + entry] = value;
    return value;
}

QString LoadMessageOpening(const BudgetFigures &budget)
{
    // The wording follows the flags at the moment of the call, so applying another period first
    // would change the sentence.
    const std::optional<BudgetPeriod> period = CurrentPeriod(budget);
    return period ? QString(PeriodInfo(*period).loadOpening) : QString();
}

QString LoadedMessage(const QString &opening, double value, const QLocale &locale)
{
    return opening + QLatin1Char(' ') + amountText(value, locale) + QStringLiteral(" has been loaded.");
}

}  // namespace quorvel::modQUORVELBudget
