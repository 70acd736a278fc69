// A loan's terms as its offer states them: what is borrowed, at which rate compounded how, paid how
// often from which date, over which term, and what is paid besides. Money is whole cents.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "loan/payment_frequency.h"

namespace quorvel {

// Money inside a loan's payments: whole cents, never doubles.
using Cents = std::int64_t;

// The largest amount a schedule counts: fifteen digits of cents, so every amount, total included,
// shows exactly in the display formats (which keep 15 significant digits).
inline constexpr Cents kMaxScheduleCents = 999'999'999'999'999;

// The longest term a schedule takes, in months.
inline constexpr int kMaxScheduleMonths = 1200;

// Thrown by the loan's and the schedule's operations; the message is the text the window shows in
// its place.
struct ScheduleProblem {
    QString message;
};

// The problem of a loan whose amounts would pass kMaxScheduleCents.
ScheduleProblem TooLargeLoan();

// A new yearly rate from a monthly payment on, for a loan whose rate changes over its term.
struct RateStep {
    int fromPayment = 1;  // payment numbers count from 1
    std::int64_t ratePerMillion = 0;

    bool operator==(const RateStep &) const = default;
};

// An extra amount paid with one chosen monthly payment (payment numbers count from 1).
struct OneOffPayment {
    int month = 1;
    Cents amount = 0;
};

// Extra payments on top of the regular one; they repay principal, so the term shortens.
struct ExtraPayments {
    Cents monthly = 0;  // with every payment from payment number monthlyFrom on
    int monthlyFrom = 1;
    Cents yearly = 0;  // with the payment that falls in calendar month yearlyMonth (1 to 12) each year
    int yearlyMonth = 1;
    std::vector<OneOffPayment> oneOffs;

    bool any() const;
};

// How often the nominal rate is compounded in a year. Monthly is the nominal rate's share j / f′ at
// each payment, whatever the frequency (as US lenders count payments every two weeks); half-yearly
// and yearly give the equivalent rate of the payment period.
enum class Compounding { Monthly, HalfYearly, Yearly };

// How a period's interest counts the days between payments.
enum class DayCount { Thirty360, Actual365, ActualActual };

// A loan's terms. The first five fields say a US loan in full (monthly, compounded monthly, 30/360);
// BuildPayments says which values of the rest it counts and refuses the others with a ScheduleProblem.
struct LoanTerms {
    Cents principal = 0;  // the amount borrowed
    std::int64_t ratePerMillion = 0;  // nominal yearly interest rate in millionths: 6.5 % is 65000
    int months = 0;  // the term, or the fixed period when the amortization is longer
    // The date interest starts: by default one period before the first payment (OnePeriodAfter).
    // Payments twice a month start on a 1st or a 15th.
    QDate start;
    // Changes of the rate, in order of payment, each after payment 1: at each the payment is worked out
    // again from the balance over the rest of the amortization, even when the rate stays the same.
    // A step's payment number counts months: paid other than monthly, it applies from the first
    // payment on or after the date of that monthly payment.
    std::vector<RateStep> rateSteps {};
    Compounding compounding = Compounding::Monthly;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    DayCount dayCount = DayCount::Thirty360;
    QDate firstPayment {};  // none: one period after start
    int amortizationMonths = 0;  // the months the level payment is worked out over; 0: the term
    int interestOnlyPayments = 0;  // at the start, before the level payment over the rest
    Cents offsetBalance = 0;  // a savings balance set against the loan's
    Cents offsetMonthlyAddition = 0;  // added to it on each payment date
    ExtraPayments extras {};  // monthly payments only
    // The German way: the monthly payment is principal × (rate + initial repayment) / 12, and the
    // loan runs until repaid (the term is then the fixed period). In millionths: 2.5 % is 25000; 0: none.
    std::int64_t initialRepaymentPerMillion = 0;
};

}  // namespace quorvel
