// Reading the last Calculate and the window's extra amounts, and building the schedules.
#include "schedule/schedule_plan.h"

#include <cmath>

#include "common/app_error.h"
#include "common/numbers.h"

namespace quorvel {

bool HasCalculation(const MortgageFigures &figures)
{
    // The lists offer 20 to 40 years at 4 to 16 %; anything beyond a century or 100 % is no loan term.
    return figures.intLoanYears > 0 && figures.intLoanYears * 12 <= kMaxScheduleMonths && figures.dblInterestRate > 0
        && figures.dblInterestRate <= 100;
}

ScheduleLoan LoanOfLastCalculation(const MortgageFigures &figures, const QDate &start)
{
    if (!HasCalculation(figures))
        throw ScheduleProblem {
            QStringLiteral("The payment schedule follows the Mortgage Calculator: open it, choose "
                           "a loan length and an interest rate from its lists, and press Calculate.")};
    if (!start.isValid() || start.year() < 1)
        throw ScheduleProblem {QStringLiteral("Choose the date the loan starts.")};
    const double cents = figures.dblLoanAmount * 100;
    if (!(cents <= static_cast<double>(kMaxScheduleCents)))
        throw TooLargeLoan();
    ScheduleLoan result;
    result.principal = cents > 0 ? std::llround(RoundTo15Digits(cents)) : 0;
    if (result.principal <= 0)  // also a loan below half a cent
        throw ScheduleProblem {QStringLiteral("There is nothing to repay: the deposit covers the whole house price.")};
    result.ratePerMillion = std::llround(figures.dblInterestRate * 10'000);
    result.months = 12 * figures.intLoanYears;
    result.start = start;
    return result;
}

Cents ReadExtraAmount(const QString &text, const QString &field, const QLocale &locale)
{
    if (text.trimmed().isEmpty())
        return 0;
    double amount = 0;
    try {
        amount = ParseLocaleNumber(text, locale);
    } catch (const AppError &error) {
        throw ScheduleProblem {error.number == ErrorNumber::Overflow
                ? QStringLiteral("The %1 is too large a number to read.").arg(field)
                : QStringLiteral("The %1 is not a number: type an amount such as 100, or leave the box empty.")
                      .arg(field)};
    }
    if (amount < 0)
        throw ScheduleProblem {QStringLiteral("The %1 cannot be negative.").arg(field)};
    if (amount * 100 >= static_cast<double>(kMaxScheduleCents))
        return kMaxScheduleCents;
    return std::llround(RoundTo15Digits(amount * 100));
}

SchedulePlan PlanSchedule(const MortgageFigures &figures, const ScheduleInputs &inputs, const QLocale &locale)
{
    SchedulePlan plan;
    plan.loan = LoanOfLastCalculation(figures, inputs.start);
    ExtraPayments extras;
    if (!inputs.everyTwoWeeks) {
        extras.monthly = ReadExtraAmount(inputs.monthlyExtra, QStringLiteral("extra every month"), locale);
        extras.monthlyFrom = inputs.monthlyFrom;
        extras.yearly = ReadExtraAmount(inputs.yearlyExtra, QStringLiteral("extra once a year"), locale);
        extras.yearlyMonth = inputs.yearlyMonth;
        extras.oneOffs = inputs.oneOffs;
    }
    plan.plain = BuildMonthlySchedule(plan.loan);
    if (inputs.everyTwoWeeks) {
        plan.kind = ScheduleKind::EveryTwoWeeks;
        plan.chosen = BuildEveryTwoWeeksSchedule(plan.loan);
    } else if (extras.any()) {
        plan.kind = ScheduleKind::WithExtras;
        plan.chosen = BuildMonthlySchedule(plan.loan, extras);
    } else {
        plan.chosen = plan.plain;
    }
    return plan;
}

std::vector<ChartYear> ChartYears(const SchedulePlan &plan)
{
    const std::vector<ScheduleYear> plain = YearlySubtotals(plan.plain);
    const std::vector<ScheduleYear> chosen = YearlySubtotals(plan.chosen);
    if (plain.empty() || chosen.empty())
        return {};
    // The balance at the end of a year: the start's before the first payment, 0 after the last.
    const auto balanceAt = [&](const std::vector<ScheduleYear> &years, int year) {
        Cents balance = plan.loan.principal;
        for (const ScheduleYear &y : years)
            if (y.year <= year)
                balance = y.balance;
        return balance;
    };
    std::vector<ChartYear> result;
    const int first = std::min(plain.front().year, chosen.front().year);
    const int last = std::max(plain.back().year, chosen.back().year);
    for (int year = first; year <= last; ++year) {
        ChartYear point {year, balanceAt(plain, year), balanceAt(chosen, year)};
        for (const ScheduleYear &y : chosen)
            if (y.year == year) {
                point.interest = y.interest;
                point.principal = y.principal + y.extra;
            }
        result.push_back(point);
    }
    return result;
}

}  // namespace quorvel
