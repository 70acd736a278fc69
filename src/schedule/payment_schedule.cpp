// The schedule's arithmetic, all in whole cents; only the annuity formula itself needs a power.
#include "schedule/payment_schedule.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Interest needs balance × rate before the division: up to about 10^21, beyond 64 bits.
__extension__ using Wide = __int128;

// a + b, stopping with the too-large message beyond kMaxScheduleCents.
Cents AddCents(Cents a, Cents b)
{
    // Compares with the room left instead of adding first, so the test itself cannot overflow for
    // amounts within the limit. With a at 999,999,999,999,990 there is room for 9 more cents, and
    // a b of 10 throws.
    if (b > kMaxScheduleCents - a)
        throw TooLargeLoan();
    return a + b;
}

// a + b for wished extras, which the balance caps anyway: stops at kMaxScheduleCents.
Cents AddCapped(Cents a, Cents b)
{
    return b > kMaxScheduleCents - a ? kMaxScheduleCents : a + b;
}

// Gives what the borrower wishes to pay, without looking at the balance; PayPeriod cuts it to what
// is still owed. Monthly, yearly and one-off amounts add up when they meet in one payment.
Cents ExtraFor(const ExtraPayments &extras, int number, int calendarMonth)
{
    Cents extra = 0;
    if (number >= extras.monthlyFrom)
        extra = AddCapped(extra, extras.monthly);
    if (calendarMonth == extras.yearlyMonth)
        extra = AddCapped(extra, extras.yearly);
    // The loop goes on after a match, so two one-off amounts for the same payment both count.
    for (const OneOffPayment &oneOff : extras.oneOffs)
        if (oneOff.month == number)
            extra = AddCapped(extra, oneOff.amount);
    return extra;
}

// Expects month from 1 to 12; any other value would read outside the table.
int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && QDate::isLeapYear(year) ? 29 : days[month - 1];
}

// The totals are checked before the row is stored, so a sum beyond the limit throws and no row is
// added. The builders then leave without returning their partly filled schedule.
void AddRow(PaymentSchedule &schedule, const ScheduleRow &row)
{
    schedule.totalPaid = AddCents(schedule.totalPaid, AddCents(row.payment, row.extra));
    schedule.totalInterest = AddCents(schedule.totalInterest, row.interest);
    schedule.totalExtra = AddCents(schedule.totalExtra, row.extra);
    schedule.rows.push_back(row);
}

// One period: interest on the balance, then the regular payment, or what clears the balance when
// that is less or when this is the last period allowed; then the extra, at most what is left.
ScheduleRow PayPeriod(int number, const QDate &date, Cents &balance, Cents regular, std::int64_t ratePerMillion,
    int periodsPerYear, Cents wishedExtra, bool last)
{
    ScheduleRow row;
    row.number = number;
    row.date = date;
    row.ratePerMillion = ratePerMillion;
    row.interest = PeriodInterest(balance, ratePerMillion, periodsPerYear);
    const Cents interest = row.interest;
    const Cents due = AddCents(balance, interest);
    // With 100,000 cents owed at 6.5 % a year, a month's interest is 542 and 100,542 are due; a
    // regular payment of 126,414 is more than that, so only 100,542 is paid. In the last period
    // the whole amount due is paid even when it is above the regular payment.
    row.payment = last || due <= regular ? due : regular;
    // Taken as the remainder, not rounded on its own, so interest and principal always add up to
    // the payment, and paying all that is due brings the balance to exactly 0.
    row.principal = row.payment - row.interest;
    balance -= row.principal;
    // Must follow the subtraction of the principal: capped against the earlier balance, an extra
    // could push the balance below zero.
    row.extra = std::min(wishedExtra, balance);
    balance -= row.extra;
    row.balance = balance;
    return row;
}

}  // namespace

// The amount in the text is kMaxScheduleCents written out by hand; the two have to change
// together.
ScheduleProblem TooLargeLoan()
{
    return {
        QStringLiteral("This loan is too large to count in whole cents: a schedule stops at $9,999,999,999,999.99.")};
}

bool ExtraPayments::any() const
{
    return monthly > 0 || yearly > 0
        || std::any_of(oneOffs.begin(), oneOffs.end(), [](const OneOffPayment &p) { return p.amount > 0; });
}

Cents PeriodInterest(Cents balance, std::int64_t ratePerMillion, int periodsPerYear)
{
    // Widened before multiplying, as the product may not fit in 64 bits.
    const Wide numerator = static_cast<Wide>(balance) * ratePerMillion;
    const Wide denominator = static_cast<Wide>(1'000'000) * periodsPerYear;
    const Wide half = denominator / 2;
    // Integer division cuts toward zero, so half the denominator is added first, and a negative
    // amount is mirrored to round the same way. For 20,000,000 cents at 65000 over 12 periods:
    // 1,300,000,000,000 / 12,000,000 = 108,333.33, giving 108,333 cents.
    const Wide rounded = numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
    return static_cast<Cents>(rounded);
}

Cents AnnuityPayment(Cents principal, std::int64_t ratePerMillion, int periodsPerYear, int periods)
{
    long double exact;
    // A rate of 0 would make the formula below divide zero by zero.
    if (ratePerMillion == 0) {
        exact = static_cast<long double>(principal) / periods;
    } else {
        const long double r = static_cast<long double>(ratePerMillion) / (1'000'000.0L * periodsPerYear);
        // This is principal × r / (1 − (1 + r)^−periods); expm1 and log1p keep the digits that
        // subtracting two nearly equal numbers would lose when r is small.
        exact = static_cast<long double>(principal) * r / -std::expm1(-periods * std::log1p(r));
    }
    const Cents payment = std::llround(exact);
    // A payment no larger than the interest would never reduce the balance. For 100 cents at rate
    // 0 over 1200 periods, the formula rounds to 0 and this line makes it 1 cent.
    return std::max(payment, PeriodInterest(principal, ratePerMillion, periodsPerYear) + 1);
}

PaymentSchedule BuildMonthlySchedule(const ScheduleLoan &loan, const ExtraPayments &extras)
{
    PaymentSchedule schedule;
    schedule.periodsPerYear = 12;
    schedule.regularPayment = AnnuityPayment(loan.principal, loan.ratePerMillion, 12, loan.months);
    schedule.rows.reserve(static_cast<std::size_t>(loan.months));
    Cents balance = loan.principal;
    Cents regular = schedule.regularPayment;
    std::int64_t rate = loan.ratePerMillion;
    auto step = loan.rateSteps.begin();
    // The dates as QDate::addMonths gives them, counted on instead of converted for every payment.
    int year = loan.start.year(), month = loan.start.month();
    // The start's own day is kept and shortened for each month separately, so a loan started on
    // the 31st pays on 28 February and again on 31 March.
    const int day = loan.start.day();
    for (int number = 1; number <= loan.months && balance > 0; ++number) {
        if (++month > 12) {
            month = 1;
            ++year;
        }
        const QDate date(year, month, std::min(day, DaysInMonth(year, month)));
        // Runs before the payment, so a step already applies to the payment it names. The iterator
        // only moves forward, which is why the steps must be in order; if several are due at once,
        // the last one stands.
        for (; step != loan.rateSteps.end() && step->fromPayment <= number; ++step) {
            rate = step->ratePerMillion;
            // The + 1 counts the payment about to be made: a step at payment 61 of 360 spreads the
            // balance over 300 payments.
            regular = AnnuityPayment(balance, rate, 12, loan.months - number + 1);
        }
        AddRow(schedule,
            PayPeriod(
                number, date, balance, regular, rate, 12, ExtraFor(extras, number, month), number == loan.months));
    }
    return schedule;
}

PaymentSchedule BuildEveryTwoWeeksSchedule(const ScheduleLoan &loan)
{
    PaymentSchedule schedule;
    schedule.periodsPerYear = 26;
    const Cents monthly = AnnuityPayment(loan.principal, loan.ratePerMillion, 12, loan.months);
    // Adding 1 before halving rounds an odd cent up: 126,415 gives 63,208. The second term keeps
    // the half payment above the first two weeks' interest, as half a monthly payment has no such
    // guarantee of its own.
    schedule.regularPayment = std::max((monthly + 1) / 2, PeriodInterest(loan.principal, loan.ratePerMillion, 26) + 1);
    // Thirteen monthly payments a year repay sooner than twelve; the bound only keeps the loop finite.
    const int lastAllowed = loan.months * 26 / 12 + 1;
    Cents balance = loan.principal;
    Cents regular = schedule.regularPayment;
    std::int64_t rate = loan.ratePerMillion;
    auto step = loan.rateSteps.begin();
    for (int number = 1; number <= lastAllowed && balance > 0; ++number) {
        // Counted from the start each time; the cast makes the multiplication 64 bits wide.
        const QDate date = loan.start.addDays(14 * static_cast<qint64>(number));
        // Steps are numbered in monthly payments while number counts two-week periods, so the two
        // are compared by date.
        for (; step != loan.rateSteps.end() && loan.start.addMonths(step->fromPayment) <= date; ++step) {
            rate = step->ratePerMillion;
            // Uses the step's monthly number for the same reason; at least 1, because
            // AnnuityPayment divides by the periods.
            const int monthsLeft = std::max(1, loan.months - step->fromPayment + 1);
            regular = std::max(
                (AnnuityPayment(balance, rate, 12, monthsLeft) + 1) / 2, PeriodInterest(balance, rate, 26) + 1);
        }
        AddRow(schedule, PayPeriod(number, date, balance, regular, rate, 26, 0, number == lastAllowed));
    }
    return schedule;
}

std::vector<ScheduleYear> YearlySubtotals(const PaymentSchedule &schedule)
{
    std::vector<ScheduleYear> years;
    for (const ScheduleRow &row : schedule.rows) {
        // Relies on the rows being in date order; otherwise a year could appear twice.
        if (years.empty() || years.back().year != row.date.year())
            years.push_back(ScheduleYear {row.date.year()});
        ScheduleYear &year = years.back();
        ++year.payments;
        year.paid += row.payment + row.extra;  // within the checked total, so it cannot overflow
        year.interest += row.interest;
        year.principal += row.principal;
        year.extra += row.extra;
        // Overwritten, not added, so the year's last payment leaves its closing balance.
        year.balance = row.balance;
        year.escrow += row.escrow;
        year.insurance += row.insurance;
        year.hoa += row.hoa;
    }
    return years;
}

int MonthsBetween(const QDate &from, const QDate &to)
{
    int months = (to.year() - from.year()) * 12 + (to.month() - from.month());
    // An unfinished month is not counted, unless the end date is the last day of its month: from
    // 31 January to 28 February 2057 is 1, to 27 February is 0.
    if (to.day() < from.day() && to.day() < to.daysInMonth())
        --months;
    return months;
}

}  // namespace quorvel
