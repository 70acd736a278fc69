// The loan's payments, all in whole cents.
#include "loan/loan_payments.h"

#include <algorithm>

#include "loan/annuity.h"
#include "loan/day_count.h"
#include "loan/periodic_rate.h"

namespace quorvel {

namespace {

// a + b, stopping with the too-large message beyond kMaxScheduleCents.
Cents AddCents(Cents a, Cents b)
{
    if (b > kMaxScheduleCents - a)
        throw TooLargeLoan();
    return a + b;
}

// a + b for wished extras, which the balance caps anyway: stops at kMaxScheduleCents.
Cents AddCapped(Cents a, Cents b)
{
    return b > kMaxScheduleCents - a ? kMaxScheduleCents : a + b;
}

Cents ExtraFor(const ExtraPayments &extras, int number, int calendarMonth)
{
    Cents extra = 0;
    if (number >= extras.monthlyFrom)
        extra = AddCapped(extra, extras.monthly);
    if (calendarMonth == extras.yearlyMonth)
        extra = AddCapped(extra, extras.yearly);
    for (const OneOffPayment &oneOff : extras.oneOffs)
        if (oneOff.month == number)
            extra = AddCapped(extra, oneOff.amount);
    return extra;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && QDate::isLeapYear(year) ? 29 : days[month - 1];
}

void AddRow(PaymentSchedule &schedule, const ScheduleRow &row)
{
    schedule.totalPaid = AddCents(schedule.totalPaid, AddCents(row.payment, row.extra));
    schedule.totalInterest = AddCents(schedule.totalInterest, row.interest);
    schedule.totalExtra = AddCents(schedule.totalExtra, row.extra);
    schedule.rows.push_back(row);
}

// One period: the interest on the balance, then the regular payment, or what clears the balance when
// that is less or when this is the last period allowed; then the extra, at most what is left.
ScheduleRow PayPeriod(int number, const QDate &date, Cents &balance, Cents regular, std::int64_t ratePerMillion,
    Cents interest, Cents wishedExtra, bool last)
{
    ScheduleRow row;
    row.number = number;
    row.date = date;
    row.ratePerMillion = ratePerMillion;
    row.interest = interest;
    const Cents due = AddCents(balance, interest);
    row.payment = last || due <= regular ? due : regular;
    row.principal = row.payment - row.interest;
    balance -= row.principal;
    row.extra = std::min(wishedExtra, balance);
    balance -= row.extra;
    row.balance = balance;
    return row;
}

// The terms this builder does not count yet, refused rather than counted as something else.
void RefuseUncounted(const LoanTerms &terms)
{
    const auto refuse = [](const char *what) {
        throw ScheduleProblem {QStringLiteral("A schedule does not count %1 yet.").arg(QLatin1String(what))};
    };
    if (terms.frequency != PaymentFrequency::Monthly
        && (terms.compounding != Compounding::Monthly || terms.dayCount != DayCount::Thirty360))
        refuse("payments every two weeks compounded other than monthly or counted by days");
    if (terms.compounding != Compounding::Monthly && (terms.ratePerMillion < 0 || terms.ratePerMillion > 1'000'000))
        refuse("a rate outside 0 to 100 % compounded other than monthly");
    if (terms.compounding != Compounding::Monthly && terms.dayCount != DayCount::Thirty360)
        refuse("a day count with compounding other than at the payments");
    if (terms.amortizationMonths != 0 && terms.amortizationMonths != terms.months)
        refuse("an amortization apart from the term");
    if (terms.interestOnlyPayments != 0)
        refuse("interest-only payments");
    if (terms.offsetBalance != 0 || terms.offsetMonthlyAddition != 0)
        refuse("an offset balance");
    if (terms.frequency == PaymentFrequency::AcceleratedEveryTwoWeeks && terms.extras.any())
        refuse("extra payments with payments every two weeks");
    if (terms.firstPayment.isValid()
        && terms.firstPayment
            != (terms.frequency == PaymentFrequency::Monthly ? terms.start.addMonths(1) : terms.start.addDays(14)))
        refuse("a first payment other than one period after the start");
}

// Monthly payments, a period's interest by interestOf(balance, rate, from, to) and the level payment
// by levelOf(balance, rate, months).
template <typename InterestOf, typename LevelOf>
PaymentSchedule MonthlyPayments(const LoanTerms &loan, InterestOf interestOf, LevelOf levelOf)
{
    PaymentSchedule schedule;
    schedule.periodsPerYear = 12;
    schedule.regularPayment = levelOf(loan.principal, loan.ratePerMillion, loan.months);
    schedule.rows.reserve(static_cast<std::size_t>(loan.months));
    const ExtraPayments &extras = loan.extras;
    Cents balance = loan.principal;
    Cents regular = schedule.regularPayment;
    std::int64_t rate = loan.ratePerMillion;
    auto step = loan.rateSteps.begin();
    // The dates as QDate::addMonths gives them, counted on instead of converted for every payment.
    int year = loan.start.year(), month = loan.start.month();
    const int day = loan.start.day();
    QDate previous = loan.start;
    for (int number = 1; number <= loan.months && balance > 0; ++number) {
        if (++month > 12) {
            month = 1;
            ++year;
        }
        const QDate date(year, month, std::min(day, DaysInMonth(year, month)));
        for (; step != loan.rateSteps.end() && step->fromPayment <= number; ++step) {
            rate = step->ratePerMillion;
            regular = levelOf(balance, rate, loan.months - number + 1);
        }
        AddRow(schedule,
            PayPeriod(number, date, balance, regular, rate, interestOf(balance, rate, previous, date),
                ExtraFor(extras, number, month), number == loan.months));
        previous = date;
    }
    return schedule;
}

PaymentSchedule AcceleratedEveryTwoWeeksPayments(const LoanTerms &loan)
{
    PaymentSchedule schedule;
    schedule.periodsPerYear = 26;
    const Cents monthly = AnnuityPayment(loan.principal, loan.ratePerMillion, 12, loan.months);
    schedule.regularPayment = std::max((monthly + 1) / 2, PeriodInterest(loan.principal, loan.ratePerMillion, 26) + 1);
    // Thirteen monthly payments a year repay sooner than twelve; the bound only keeps the loop finite.
    const int lastAllowed = loan.months * 26 / 12 + 1;
    Cents balance = loan.principal;
    Cents regular = schedule.regularPayment;
    std::int64_t rate = loan.ratePerMillion;
    auto step = loan.rateSteps.begin();
    for (int number = 1; number <= lastAllowed && balance > 0; ++number) {
        const QDate date = loan.start.addDays(14 * static_cast<qint64>(number));
        for (; step != loan.rateSteps.end() && loan.start.addMonths(step->fromPayment) <= date; ++step) {
            rate = step->ratePerMillion;
            const int monthsLeft = std::max(1, loan.months - step->fromPayment + 1);
            regular = std::max(
                (AnnuityPayment(balance, rate, 12, monthsLeft) + 1) / 2, PeriodInterest(balance, rate, 26) + 1);
        }
        AddRow(schedule,
            PayPeriod(
                number, date, balance, regular, rate, PeriodInterest(balance, rate, 26), 0, number == lastAllowed));
    }
    return schedule;
}

}  // namespace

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

PaymentSchedule BuildPayments(const LoanTerms &terms)
{
    RefuseUncounted(terms);
    if (terms.frequency != PaymentFrequency::Monthly)
        return AcceleratedEveryTwoWeeksPayments(terms);
    const auto level
        = [](Cents balance, std::int64_t rate, int months) { return AnnuityPayment(balance, rate, 12, months); };
    if (terms.compounding != Compounding::Monthly) {
        // The equivalent monthly rate, worked out again only when the rate changes.
        std::int64_t rateOfPeriodic = terms.ratePerMillion;
        PeriodicRate periodic = PeriodicRateOf(rateOfPeriodic, terms.compounding, 12);
        const auto periodicOf = [&](std::int64_t rate) -> const PeriodicRate & {
            if (rate != rateOfPeriodic)
                periodic = PeriodicRateOf(rateOfPeriodic = rate, terms.compounding, 12);
            return periodic;
        };
        return MonthlyPayments(
            terms,
            [&](Cents balance, std::int64_t rate, const QDate &, const QDate &) {
                return PeriodInterest(balance, periodicOf(rate));
            },
            [&](Cents balance, std::int64_t rate, int months) {
                return AnnuityPayment(balance, periodicOf(rate), months);
            });
    }
    if (terms.dayCount != DayCount::Thirty360)
        return MonthlyPayments(
            terms,
            [&](Cents balance, std::int64_t rate, const QDate &from, const QDate &to) {
                return DayCountInterest(balance, rate, terms.dayCount, from, to, 12);
            },
            level);
    return MonthlyPayments(
        terms,
        [](Cents balance, std::int64_t rate, const QDate &, const QDate &) {
            return PeriodInterest(balance, rate, 12);
        },
        level);
}

}  // namespace quorvel
