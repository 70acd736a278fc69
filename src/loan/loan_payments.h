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

// Every payment of the loan, interest by PeriodInterest, the regular payment by AnnuityPayment, and
// the last payment whatever clears the balance, so the schedule ends at exactly 0.
//
// Monthly: payment k falls on start + k months (a day that a short month lacks is its last day); the
// last payment is at the latest the term's last; an extra larger than what is left repays the rest
// and ends the schedule. At each rate step the regular payment becomes AnnuityPayment(balance, new
// rate, 12, months left).
//
// Accelerated every two weeks: half the monthly payment (rounded up to the cent) every 14 days from
// the start, interest for each 1/26 of a year, until the balance is cleared. A rate step applies
// from the first period on or after the date of its monthly payment, with half the monthly payment
// worked out again for the months left.
//
// Monthly payments may compound other than monthly: each period's interest and the level payment
// then follow the equivalent monthly rate (PeriodicRateOf). Or, compounded monthly, a period's
// interest may count its days (DayCountInterest, from the previous payment or the start); the level
// payment stays the annuity at j / 12 and the last payment clears.
//
// Throws ScheduleProblem when an amount would pass kMaxScheduleCents, and for terms it does not
// count: a day count with compounding other than monthly, payments every two weeks compounded other
// than monthly or counted by days, a first payment other than one period after the start, an
// amortization apart from the term, interest-only payments, an offset balance, or extras with
// payments every two weeks. Expects a principal above 0, a start date and a term of 1 to
// kMaxScheduleMonths months.
PaymentSchedule BuildPayments(const LoanTerms &terms);

}  // namespace quorvel
