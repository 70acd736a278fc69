// Reading the last Calculate and the window's extra amounts, and building the schedules.
#include "schedule/schedule_plan.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/typed_number.h"

namespace quorvel {

// Gate for LoanOfLastCalculation, also usable without catching an exception. A rate of 0 counts as
// no calculation here, whereas CheckedOwnLoan accepts a loan at 0 %. A NaN rate fails the
// comparisons and is refused too.
bool HasCalculation(const MortgageFigures &figures)
{
    // The lists offer 20 to 40 years at 4 to 16 %; anything beyond a century or 100 % is no loan term.
    return figures.intLoanYears > 0 && figures.intLoanYears * 12 <= kMaxScheduleMonths && figures.dblInterestRate > 0
        && figures.dblInterestRate <= 100;
}

// Turns the calculator's doubles into whole cents, millionths and months. The checks run in order
// and the first that fails throws a ScheduleProblem with the text for the user, so each later step
// can rely on the earlier ones.
LoanTerms LoanOfLastCalculation(const MortgageFigures &figures, const QDate &start)
{
    if (!HasCalculation(figures))
        throw ScheduleProblem {
            QStringLiteral("The payment schedule follows the Mortgage Calculator: open it, choose "
                           "a loan length and an interest rate from its lists, and press Calculate.")};
    if (!start.isValid() || start.year() < 1)
        throw ScheduleProblem {QStringLiteral("Choose the date the loan starts.")};
    const double cents = figures.dblLoanAmount * 100;
    // Written as a negated comparison so that NaN is refused as well. It has to come before
    // llround, whose result is unspecified for a value that does not fit.
    if (!(cents <= static_cast<double>(kMaxScheduleCents)))
        throw TooLargeLoan();
    LoanTerms result;
    // A negative loan becomes 0 without rounding. A loan of 0.004 is 0.4 cents, rounds to 0 and
    // ends in the message below.
    result.principal = cents > 0 ? std::llround(RoundTo15Digits(cents)) : 0;
    if (result.principal <= 0)  // also a loan below half a cent
        throw ScheduleProblem {QStringLiteral("There is nothing to repay: the deposit covers the whole house price.")};
    if (!LoanAgreesWithPrice(figures))
        throw ScheduleProblem {QStringLiteral("The last Calculate could not work out the loan, so there is no schedule "
                                              "of its figures: correct them and press Calculate again.")};
    // Percent to parts per million: 6.5 % becomes 65,000.
    result.ratePerMillion = std::llround(figures.dblInterestRate * 10'000);
    result.months = 12 * figures.intLoanYears;
    result.start = start;
    return result;
}

bool LoanAgreesWithPrice(const MortgageFigures &figures)
{
    // A successful loan step rounds the price and deposit to 3 decimals and the loan to a whole
    // amount, so the three differ by at most half a unit and the roundings of large doubles.
    const double expected = figures.dblHousePrice - figures.dblDeposit;
    // The second term matters only for huge amounts: at a price of 300,000 the slack is
    // practically 1, at 10^15 it is 1,001.
    const double slack = 1 + 1e-12 * std::max(std::abs(figures.dblHousePrice), std::abs(figures.dblDeposit));
    return std::abs(figures.dblLoanAmount - expected) <= slack;
}

// An empty box means no extra. Text that cannot be read throws a ScheduleProblem naming the field,
// while a readable amount that is too large is capped instead.
Cents ReadExtraAmount(const QString &text, const QString &field, const QLocale &locale)
{
    const TypedNumber typed = ReadTypedNumber(text, locale);
    switch (typed.status) {
    case TypedNumberStatus::Empty: return 0;
    case TypedNumberStatus::NotANumber:
        throw ScheduleProblem {
            QStringLiteral("The %1 is not a number: type an amount such as 100, or leave the box empty.").arg(field)};
    case TypedNumberStatus::TooLong:
        throw ScheduleProblem {
            QStringLiteral("The %1 has more than 18 digits: type an amount such as 100.").arg(field)};
    case TypedNumberStatus::Number: break;
    }
    // Must precede the scaling: a negative amount that failed to scale would otherwise come back
    // as the largest positive one.
    if (typed.value.units < 0)
        throw ScheduleProblem {QStringLiteral("The %1 cannot be negative.").arg(field)};
    Cents cents = 0;
    if (!ScaleTypedDecimal(typed.value, 2, cents) || cents > kMaxScheduleCents)
        return kMaxScheduleCents;
    return cents;
}

namespace {

// The share of a monthly cost that one payment carries: all of it monthly, 12/26 every two weeks.
Cents CostPerPayment(Cents monthly, int periodsPerYear)
{
    if (periodsPerYear == 12)
        return monthly;
    // Multiplying before dividing keeps the rounding to one step, to the nearest cent. For 100.00
    // a month, 10,000 cents become 120,000 a year, and (120,000 + 13) / 26 gives 4,615 per
    // payment; 26 of those make 119,990, so a year's total can differ from twelve monthly costs by
    // a few cents.
    const Cents whole = monthly * 12;  // a monthly cost is far below kMaxScheduleCents / 12
    return (whole + periodsPerYear / 2) / periodsPerYear;
}

// A loan typed in full, as the schedule builders take it.
const LoanTerms &CheckedOwnLoan(const LoanTerms &loan)
{
    if (!loan.start.isValid())
        throw ScheduleProblem {QStringLiteral("Choose the date the loan starts.")};
    if (loan.principal > kMaxScheduleCents)
        throw TooLargeLoan();
    if (loan.principal <= 0)
        throw ScheduleProblem {QStringLiteral("There is nothing to repay: the down payment covers the whole price.")};
    if (loan.months < 1 || loan.months > kMaxScheduleMonths || loan.ratePerMillion < 0
        || loan.ratePerMillion > 1'000'000)
        throw ScheduleProblem {QStringLiteral("This loan's term or rate is beyond what a schedule shows: a term of "
                                              "1 to 1,200 months at a rate of 0 to 100 %.")};
    // This is the caller's own object, not a copy; PlanSchedule copies it into plan.loan.
    return loan;
}

// Compares against the room left rather than the sum, so the addition cannot overflow. This relies
// on the total never being above kMaxScheduleCents, which holds as totals start at 0 and grow only
// here.
Cents AddTotal(Cents total, Cents amount)
{
    if (amount > kMaxScheduleCents - total)
        throw TooLargeLoan();
    return total + amount;
}

}  // namespace

// Fills the cost columns of rows already built and leaves their payments and balances alone. If a
// total grows too large it throws with the rows partly filled, so the schedule must then be
// discarded.
void AddMonthlyCosts(PaymentSchedule &schedule, const MonthlyCosts &costs, const PaymentSchedule &plain)
{
    const int periods = schedule.periodsPerYear;
    // The clamp counts a negative cost as 0 and keeps the multiplication by 12 in CostPerPayment
    // within kMaxScheduleCents.
    const Cents escrow = CostPerPayment(std::clamp<Cents>(costs.escrow, 0, kMaxScheduleCents / 12), periods);
    const Cents insurance
        = CostPerPayment(std::clamp<Cents>(costs.mortgageInsurance, 0, kMaxScheduleCents / 12), periods);
    const Cents hoa = CostPerPayment(std::clamp<Cents>(costs.hoa, 0, kMaxScheduleCents / 12), periods);
    // The insurance's last payment is counted in the plain schedule and turned into a date,
    // because payment numbers mean other dates when paying every two weeks: monthly payment 100
    // falls near two-weekly payment 217. A count of 0 or less, or an empty plain schedule, leaves
    // the date invalid and no row insured.
    const int last = std::min(costs.insuranceLastPayment, plain.paymentCount());
    const QDate insuredUntil = last > 0 ? plain.rows[static_cast<std::size_t>(last - 1)].date : QDate();
    schedule.withCosts = true;
    schedule.totalEscrow = schedule.totalInsurance = schedule.totalHoa = 0;
    for (ScheduleRow &row : schedule.rows) {
        row.escrow = escrow;
        row.insurance = insuredUntil.isValid() && row.date <= insuredUntil ? insurance : 0;
        row.hoa = hoa;
        schedule.totalEscrow = AddTotal(schedule.totalEscrow, row.escrow);
        schedule.totalInsurance = AddTotal(schedule.totalInsurance, row.insurance);
        schedule.totalHoa = AddTotal(schedule.totalHoa, row.hoa);
    }
}

// Returns the number of the first payment that leaves at most 80 % of the value owing, or 0 if
// none does. For a value of 300,000.00 a balance of exactly 240,000.00 qualifies. With a value of
// 0 only a balance of 0 does.
int EightyPercentPayment(const PaymentSchedule &schedule, Cents originalValue)
{
    // balance ≤ 80 % of value ⇔ 5 × balance ≤ 4 × value; both below 10^17, so the products fit.
    const Cents value = std::clamp<Cents>(originalValue, 0, 10 * kMaxScheduleCents);
    for (const ScheduleRow &row : schedule.rows)
        if (5 * row.balance <= 4 * value)
            return row.number;
    return 0;
}

// A loan of its own takes precedence: the calculator's figures and inputs.start are then not
// looked at. Problems from any step pass through to the caller as exceptions, so no partial plan
// is returned.
SchedulePlan PlanSchedule(const MortgageFigures &figures, const ScheduleInputs &inputs, const QLocale &locale)
{
    SchedulePlan plan;
    plan.loan = inputs.ownLoan ? CheckedOwnLoan(inputs.ownLoan->loan) : LoanOfLastCalculation(figures, inputs.start);
    ExtraPayments extras;
    // When paying every two weeks the extra boxes are not even read, so a mistyped amount in them
    // raises no problem.
    if (!inputs.everyTwoWeeks) {
        extras.monthly = ReadExtraAmount(inputs.monthlyExtra, QStringLiteral("extra every month"), locale);
        extras.monthlyFrom = inputs.monthlyFrom;
        extras.yearly = ReadExtraAmount(inputs.yearlyExtra, QStringLiteral("extra once a year"), locale);
        extras.yearlyMonth = inputs.yearlyMonth;
        extras.oneOffs = inputs.oneOffs;
    }
    // Needed in every case: as the comparison for the chart, as the chosen schedule when nothing
    // is changed, and for the date the insurance ends.
    plan.plain = BuildPayments(plan.loan);
    if (inputs.everyTwoWeeks) {
        plan.kind = ScheduleKind::EveryTwoWeeks;
        // Changes a copy, so that plan.loan keeps the plain terms.
        LoanTerms everyTwoWeeks = plan.loan;
        everyTwoWeeks.frequency = PaymentFrequency::AcceleratedEveryTwoWeeks;
        plan.chosen = BuildPayments(everyTwoWeeks);
    } else if (extras.any()) {
        LoanTerms withExtras = plan.loan;
        withExtras.extras = std::move(extras);
        plan.chosen = BuildPayments(withExtras);
        // Extras that no payment carries (all of them after the last one) change nothing.
        plan.kind = plan.chosen.totalExtra > 0 ? ScheduleKind::WithExtras : ScheduleKind::Plain;
        plan.extrasUnused = plan.chosen.totalExtra == 0;
    } else {
        plan.chosen = plan.plain;
    }
    if (inputs.ownLoan) {
        const MonthlyCosts &costs = inputs.ownLoan->costs;
        plan.costs = costs;
        // Only the chosen schedule gets costs; the plain one serves just for its dates.
        AddMonthlyCosts(plan.chosen, costs, plan.plain);
        if (costs.mortgageInsurance > 0 && costs.insuranceLastPayment > 0) {
            // The cancel payment is information only: the rows go on charging insurance until the
            // date set in AddMonthlyCosts.
            plan.insuranceCancelPayment = EightyPercentPayment(plan.chosen, costs.originalValue);
            // Each insured row overwrites the last, leaving the final one. A cost that rounds to 0
            // per payment, such as 1 cent a month paid every two weeks, sets nothing.
            for (const ScheduleRow &row : plan.chosen.rows)
                if (row.insurance > 0)
                    plan.insuranceEndPayment = row.number;
        }
    }
    return plan;
}

// Puts both schedules on one run of years without gaps, though they may begin or end in different
// years. Interest, principal and extra come from the chosen schedule alone.
std::vector<ChartYear> ChartYears(const SchedulePlan &plan)
{
    const std::vector<ScheduleYear> plain = YearlySubtotals(plan.plain);
    const std::vector<ScheduleYear> chosen = YearlySubtotals(plan.chosen);
    if (plain.empty() || chosen.empty())
        return {};
    // The balance at the end of a year: the start's before the first payment, 0 after the last.
    const auto balanceAt = [&](const std::vector<ScheduleYear> &years, int year) {
        // The latest year not after the one asked for wins, which relies on the subtotals being in
        // ascending order, as do front() and back() below.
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
        // A year without chosen payments, such as one after an early payoff, finds no match and
        // keeps the point's initial amounts.
        for (const ScheduleYear &y : chosen)
            if (y.year == year) {
                point.interest = y.interest;
                point.principal = y.principal;
                point.extra = y.extra;
            }
        result.push_back(point);
    }
    return result;
}

}  // namespace quorvel
