// A loan's payments as its lender counts them, in whole cents: the one builder of every schedule
// the program shows or works figures out from.
#pragma once

#include "loan/loan_terms.h"

namespace quorvel {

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

struct PaymentSchedule {
    // The first level payment (after any interest-only ones); with rate steps each row's payment says the rest.
    Cents regularPayment = 0;
    int periodsPerYear = 12;  // PaymentsPerYear of the frequency: 12, 24, 26 or 52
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

// The months the level payment is worked out over: the amortization, or the term when none is set.
int AmortizationMonths(const LoanTerms &terms);

// The payments of a frequency in so many months: months × payments a year / 12, rounded to the
// nearest (300 months weekly: 1,300 payments).
int PaymentsIn(int months, PaymentFrequency frequency);

// The payments of the loan's amortization at its frequency.
int PaymentsOver(const LoanTerms &terms);

// Every payment of the loan, in cents, the last payment whatever clears the balance, so the
// schedule ends at exactly 0.
//
// A period's interest is the nominal rate's share j / f′ (PeriodInterest), or, compounded half-yearly
// or yearly, the balance × the equivalent periodic rate (PeriodicRateOf), or, compounded monthly with a
// day count, by the period's days (DayCountInterest, from the previous payment or the start). The
// level payment is the annuity at that period's rate (at j / f′ with a day count) over the
// amortization's payments (PaymentsOver); the last of them clears. The dates: payment k falls on
// start + k months (a day that a short month lacks is its last day), on the 1st and the 15th, or
// every 7 or 14 days from the start. At each rate step the payment is worked out again over the
// payments left.
//
// Accelerated payments (every two weeks, weekly) are the monthly payment ÷ 2 or ÷ 4 (rounded half
// away from zero) at the loan's compounding, and at least a period's interest and a cent, until the
// balance is cleared; at a rate step, the share of the monthly payment over the months left.
//
// With interest-only payments each of the first ones is its period's interest, then the level
// payment over the payments left (regularPayment). With an offset account each period's interest is
// on the balance less the offset's, at least 0; the offset grows by its addition after each payment,
// and the payment stays, so the loan ends sooner. With an initial repayment rate (the German way) the
// payment is principal × (rate + initial repayment) / 12 rounded to the cent and the loan runs until
// repaid. With an amortization longer than the term the schedule runs over the amortization (see
// EndOfTerm for the fixed period's end). Monthly extras repay principal; an extra larger than what is
// left repays the rest and ends the schedule.
//
// Throws ScheduleProblem when an amount would pass kMaxScheduleCents, when a German loan is not repaid
// within kMaxScheduleMonths, and for terms it does not count: a day count with compounding other than
// monthly, a first payment other than one period after the start, payments twice a month from a day
// other than the 1st or the 15th, an amortization shorter than the term, interest-only payments that
// do not end before the last or with accelerated payments, an offset account or extras with payments
// other than monthly, and an initial repayment rate with anything but monthly payments compounded
// monthly at one rate. Expects a principal above 0, a start date and a term of 1 to
// kMaxScheduleMonths months.
PaymentSchedule BuildPayments(const LoanTerms &terms);

}  // namespace quorvel
