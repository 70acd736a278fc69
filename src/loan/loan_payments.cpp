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

// The terms this builder does not count, refused rather than counted as something else.
void RefuseUncounted(const LoanTerms &terms)
{
    const auto refuse = [](const char *what) {
        throw ScheduleProblem {QStringLiteral("A schedule does not count %1 yet.").arg(QLatin1String(what))};
    };
    const bool monthly = terms.frequency == PaymentFrequency::Monthly;
    if (terms.compounding != Compounding::Monthly && (terms.ratePerMillion < 0 || terms.ratePerMillion > 1'000'000))
        refuse("a rate outside 0 to 100 % compounded other than monthly");
    if (terms.compounding != Compounding::Monthly && terms.dayCount != DayCount::Thirty360)
        refuse("a day count with compounding other than at the payments");
    if (terms.amortizationMonths != 0
        && (terms.amortizationMonths < terms.months || terms.amortizationMonths > kMaxScheduleMonths))
        throw ScheduleProblem {QStringLiteral("The amortization must be at least the term and at most 1,200 months.")};
    if (!monthly && terms.extras.any())
        refuse("extra payments with payments other than monthly");
    if (terms.offsetBalance < 0 || terms.offsetMonthlyAddition < 0)
        throw ScheduleProblem {QStringLiteral("The offset account's balance and addition cannot be negative.")};
    if (!monthly && (terms.offsetBalance != 0 || terms.offsetMonthlyAddition != 0))
        refuse("an offset account with payments other than monthly");
    if (terms.interestOnlyPayments != 0) {
        if (MonthlyPaymentParts(terms.frequency) > 0)
            refuse("interest-only payments with accelerated payments");
        if (terms.interestOnlyPayments < 0 || terms.interestOnlyPayments >= PaymentsOver(terms))
            throw ScheduleProblem {QStringLiteral("The interest-only payments must end before the last payment.")};
    }
    if (terms.initialRepaymentPerMillion != 0) {
        if (!monthly || terms.compounding != Compounding::Monthly)
            refuse("an initial repayment rate with payments or compounding other than monthly");
        if (terms.amortizationMonths != 0 || terms.interestOnlyPayments != 0 || !terms.rateSteps.empty())
            refuse("an initial repayment rate with an amortization, interest-only payments or rate changes");
        if (terms.initialRepaymentPerMillion < 0)
            throw ScheduleProblem {QStringLiteral("The initial repayment cannot be negative.")};
    }
    if (terms.frequency == PaymentFrequency::TwiceAMonth && terms.start.day() != 1 && terms.start.day() != 15)
        throw ScheduleProblem {
            QStringLiteral("Payments twice a month fall on the 1st and the 15th: start the loan on one of them.")};
    if (terms.firstPayment.isValid() && terms.firstPayment != OnePeriodAfter(terms.frequency, terms.start))
        refuse("a first payment other than one period after the start");
}

// The payment dates one after the other, counted on instead of worked out from the start each time:
// a month apart as QDate::addMonths gives them, the 1st and the 15th, or every 7 or 14 days.
class PaymentDates {
public:
    PaymentDates(PaymentFrequency frequency, const QDate &start)
        : frequency_(frequency)
        , year_(start.year())
        , month_(start.month())
        , day_(start.day())
        , julianDay_(start.toJulianDay())
        , daysApart_(PaymentsPerYear(frequency) == 52 ? 7 : 14)
    {
    }

    QDate next()
    {
        switch (frequency_) {
        case PaymentFrequency::Monthly:
            nextMonth();
            return QDate(year_, month_, std::min(day_, DaysInMonth(year_, month_)));
        case PaymentFrequency::TwiceAMonth:
            if (day_ < 15) {
                day_ = 15;
            } else {
                day_ = 1;
                nextMonth();
            }
            return QDate(year_, month_, day_);
        default: julianDay_ += daysApart_; return QDate::fromJulianDay(julianDay_);
        }
    }

    // The calendar month of the last date, for payments monthly or twice a month.
    int month() const { return month_; }

private:
    void nextMonth()
    {
        if (++month_ > 12) {
            month_ = 1;
            ++year_;
        }
    }

    PaymentFrequency frequency_;
    int year_, month_, day_;
    qint64 julianDay_;
    int daysApart_;
};

// The level payment as the loan's compounding and frequency count it, and the interest of a
// period compounded other than monthly. The equivalent periodic rates are worked out again only when the rate changes.
class PeriodRules {
public:
    explicit PeriodRules(const LoanTerms &loan)
        : loan_(loan)
        , perYear_(PaymentsPerYear(loan.frequency))
        , parts_(MonthlyPaymentParts(loan.frequency))
    {
    }

    // A period's interest compounded other than monthly.
    Cents periodicInterest(Cents balance, std::int64_t rate) { return PeriodInterest(balance, periodic(rate)); }

    // The level payment over the periods left; an accelerated one is the share of the monthly payment
    // over the months left, and always more than a period's interest.
    Cents level(Cents balance, std::int64_t rate, int periodsLeft, int monthsLeft)
    {
        const bool compoundedMonthly = loan_.compounding == Compounding::Monthly;
        if (parts_ == 0)
            return compoundedMonthly ? AnnuityPayment(balance, rate, perYear_, periodsLeft)
                                     : AnnuityPayment(balance, periodic(rate), periodsLeft);
        const Cents monthly = compoundedMonthly ? AnnuityPayment(balance, rate, 12, monthsLeft)
                                                : AnnuityPayment(balance, monthlyPeriodic(rate), monthsLeft);
        const Cents interest
            = compoundedMonthly ? PeriodInterest(balance, rate, perYear_) : PeriodInterest(balance, periodic(rate));
        return std::max((monthly + parts_ / 2) / parts_, interest + 1);
    }

private:
    const PeriodicRate &periodic(std::int64_t rate)
    {
        if (rate != periodicOf_)
            periodic_ = PeriodicRateOf(periodicOf_ = rate, loan_.compounding, perYear_);
        return periodic_;
    }

    const PeriodicRate &monthlyPeriodic(std::int64_t rate)
    {
        if (rate != monthlyPeriodicOf_)
            monthlyPeriodic_ = PeriodicRateOf(monthlyPeriodicOf_ = rate, loan_.compounding, 12);
        return monthlyPeriodic_;
    }

    const LoanTerms &loan_;
    int perYear_, parts_;
    std::int64_t periodicOf_ = -1, monthlyPeriodicOf_ = -1;
    PeriodicRate periodic_, monthlyPeriodic_;
};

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

int AmortizationMonths(const LoanTerms &terms)
{
    return terms.amortizationMonths > 0 ? terms.amortizationMonths : terms.months;
}

int PaymentsIn(int months, PaymentFrequency frequency)
{
    return (months * PaymentsPerYear(frequency) + 6) / 12;
}

int PaymentsOver(const LoanTerms &terms)
{
    return PaymentsIn(AmortizationMonths(terms), terms.frequency);
}

namespace {

// Every payment, a period's interest by interestOf(balance, rate, from, to).
template <typename InterestOf>
PaymentSchedule Payments(const LoanTerms &loan, PeriodRules &rules, InterestOf interestOf)
{
    PaymentSchedule schedule;
    schedule.periodsPerYear = PaymentsPerYear(loan.frequency);
    const int amortization = AmortizationMonths(loan);
    const int periods = PaymentsOver(loan);
    const int interestOnly = loan.interestOnlyPayments;
    const bool untilRepaid = loan.initialRepaymentPerMillion > 0;
    // The last payment clears what is left. Accelerated payments repay sooner than the term, and the
    // German way until repaid: their bound only keeps the loop finite.
    const bool accelerated = MonthlyPaymentParts(loan.frequency) > 0;
    const int last = untilRepaid ? kMaxScheduleMonths
        : accelerated            ? amortization * schedule.periodsPerYear / 12 + 1
                                 : periods;
    schedule.regularPayment = untilRepaid
        ? PeriodInterest(loan.principal, loan.ratePerMillion + loan.initialRepaymentPerMillion, 12)
        : rules.level(loan.principal, loan.ratePerMillion, periods - interestOnly, amortization);
    schedule.rows.reserve(static_cast<std::size_t>(last));
    const bool monthly = loan.frequency == PaymentFrequency::Monthly;
    const bool offset = loan.offsetBalance > 0 || loan.offsetMonthlyAddition > 0;
    Cents offsetBalance = loan.offsetBalance;
    Cents balance = loan.principal;
    Cents regular = schedule.regularPayment;
    std::int64_t rate = loan.ratePerMillion;
    auto step = loan.rateSteps.begin();
    // A rate step counts from the first payment on or after the date of its monthly payment.
    const auto stepDate = [&] { return loan.start.addMonths(step->fromPayment); };
    QDate nextStep = step != loan.rateSteps.end() ? stepDate() : QDate();
    PaymentDates dates(loan.frequency, loan.start);
    QDate previous = loan.start;
    for (int number = 1; number <= last && balance > 0; ++number) {
        const QDate date = dates.next();
        for (; step != loan.rateSteps.end() && nextStep <= date;) {
            rate = step->ratePerMillion;
            regular
                = rules.level(balance, rate, periods - number + 1, std::max(1, amortization - step->fromPayment + 1));
            if (++step != loan.rateSteps.end())
                nextStep = stepDate();
        }
        if (interestOnly > 0 && number == interestOnly + 1)
            schedule.regularPayment = regular = rules.level(balance, rate, periods - interestOnly, amortization);
        const Cents owed = offset ? std::max<Cents>(balance - offsetBalance, 0) : balance;
        const Cents interest = interestOf(owed, rate, previous, date);
        const Cents extra = monthly ? ExtraFor(loan.extras, number, dates.month()) : 0;
        AddRow(schedule,
            PayPeriod(number, date, balance, number <= interestOnly ? interest : regular, rate, interest, extra,
                !untilRepaid && number == last));
        if (offset)
            offsetBalance = AddCapped(offsetBalance, loan.offsetMonthlyAddition);
        previous = date;
    }
    if (balance > 0)
        throw ScheduleProblem {QStringLiteral("At this rate and initial repayment the loan is not repaid within 1,200 "
                                              "months: choose a higher repayment.")};
    return schedule;
}

}  // namespace

PaymentSchedule BuildPayments(const LoanTerms &loan)
{
    RefuseUncounted(loan);
    PeriodRules rules(loan);
    const int perYear = PaymentsPerYear(loan.frequency);
    if (loan.compounding != Compounding::Monthly)
        return Payments(loan, rules, [&](Cents balance, std::int64_t rate, const QDate &, const QDate &) {
            return rules.periodicInterest(balance, rate);
        });
    if (loan.dayCount != DayCount::Thirty360)
        return Payments(loan, rules, [&](Cents balance, std::int64_t rate, const QDate &from, const QDate &to) {
            return DayCountInterest(balance, rate, loan.dayCount, from, to, perYear);
        });
    return Payments(loan, rules, [perYear](Cents balance, std::int64_t rate, const QDate &, const QDate &) {
        return PeriodInterest(balance, rate, perYear);
    });
}

}  // namespace quorvel
