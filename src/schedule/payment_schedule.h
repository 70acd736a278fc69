// The payment schedule as a lender counts it: the exact annuity payment, then month by month (or
// every two weeks) in whole cents, with extra payments, yearly subtotals and totals.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace quorvel {

// Money inside a schedule: whole cents, never doubles.
using Cents = std::int64_t;

// The largest amount a schedule counts: fifteen digits of cents, so every amount, total included,
// shows exactly in the display formats (which keep 15 significant digits).
inline constexpr Cents kMaxScheduleCents = 999'999'999'999'999;

// The longest term a schedule takes, in months.
inline constexpr int kMaxScheduleMonths = 1200;

// Thrown by the schedule's operations; the message is the text the window shows in its place.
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

// The loan to repay.
struct ScheduleLoan {
    Cents principal = 0;
    std::int64_t ratePerMillion = 0;  // yearly interest rate in millionths: 6.5 % is 65000
    int months = 0;  // the term
    QDate start;  // the first monthly payment falls one month after it, the first two-weekly 14 days after
    // Changes of the rate, in order of payment, each after payment 1: at each the payment is worked out
    // again from the balance over the rest of the term, even when the rate stays the same.
    std::vector<RateStep> rateSteps {};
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

// One payment: the regular payment splits into interest and principal; the extra repays principal too.
struct ScheduleRow {
    int number = 0;  // from 1
    QDate date;
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;  // payment − interest
    Cents extra = 0;
    Cents balance = 0;  // after this payment and its extra
    std::int64_t ratePerMillion = 0;  // the yearly rate this payment's interest is counted at
    // What comes with the payment besides the loan (a scenario's; 0 for the calculator's loan).
    Cents escrow = 0;  // property tax and home insurance
    Cents insurance = 0;  // mortgage insurance
    Cents hoa = 0;
};

// What one calendar year of payments adds up to.
struct ScheduleYear {
    int year = 0;
    int payments = 0;
    Cents paid = 0;  // payments and extras
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0;  // closing balance
    Cents escrow = 0;
    Cents insurance = 0;
    Cents hoa = 0;
};

struct PaymentSchedule {
    Cents regularPayment = 0;  // the first regular payment; with rate steps each row's payment says the rest
    int periodsPerYear = 12;  // 12 for monthly payments, 26 for every two weeks
    std::vector<ScheduleRow> rows;
    Cents totalPaid = 0;  // every payment and extra
    Cents totalInterest = 0;
    Cents totalExtra = 0;
    // The costs that come with the payments, when the schedule carries them (AddMonthlyCosts).
    bool withCosts = false;
    Cents totalEscrow = 0;
    Cents totalInsurance = 0;
    Cents totalHoa = 0;

    int paymentCount() const { return static_cast<int>(rows.size()); }
    QDate payoffDate() const { return rows.empty() ? QDate() : rows.back().date; }
};

// The interest of one period on a balance: balance × yearly rate / periodsPerYear, rounded to the
// cent with halves away from zero. Exact in integers for every balance up to kMaxScheduleCents.
Cents PeriodInterest(Cents balance, std::int64_t ratePerMillion, int periodsPerYear);

// The level payment that repays principal over the given number of periods at the rate, rounded
// to the cent with halves away from zero (200,000.00 at 6.5 % over 360 months gives 1,264.14). A
// rate of 0 gives principal / periods. The result is always more than the first period's
// interest, so even a loan of a few cents is repaid. Expects principal > 0, periods > 0.
Cents AnnuityPayment(Cents principal, std::int64_t ratePerMillion, int periodsPerYear, int periods);

// The monthly schedule: payment k falls on start + k months (a day that a short month lacks is its
// last day), interest by PeriodInterest, and the last payment, at the latest the term's last, is
// whatever clears the balance, so it ends at exactly 0. An extra larger than what is left repays
// the rest and ends the schedule. Throws ScheduleProblem when an amount would pass
// kMaxScheduleCents. At each of the loan's rate steps the regular payment becomes
// AnnuityPayment(balance, new rate, 12, months left). Expects a loan that CheckScheduleLoan accepts.
PaymentSchedule BuildMonthlySchedule(const ScheduleLoan &loan, const ExtraPayments &extras = {});

// Payments every two weeks: half the monthly payment (rounded up to the cent) every 14 days from
// the start, interest for each 1/26 of a year, until the balance is cleared. A rate step applies
// from the first period on or after the date of its monthly payment, with half the monthly payment
// worked out again for the months left. Same throws as above.
PaymentSchedule BuildEveryTwoWeeksSchedule(const ScheduleLoan &loan);

// The payments grouped by the calendar year of their date, in order.
std::vector<ScheduleYear> YearlySubtotals(const PaymentSchedule &schedule);

// Whole months from one date to a later one (2056-12-22 to 2057-03-21 is 2).
int MonthsBetween(const QDate &from, const QDate &to);

}  // namespace quorvel
