// The end of a loan's term or fixed period, when the amortization runs longer: what is still owed,
// what was paid by then, and the payment at follow-on rates over the rest.
#pragma once

#include "loan/loan_payments.h"

namespace quorvel {

// The payment over the rest of the amortization at an assumed follow-on rate.
struct FollowOnPayment {
    std::int64_t ratePerMillion = 0;
    Cents payment = 0;  // 0 when nothing is owed at the term's end
};

struct TermEnd {
    int payments = 0;  // the payments of the term
    QDate date;  // the last of them
    Cents balance = 0;  // still owed after it
    Cents interestPaid = 0;
    Cents principalPaid = 0;  // extras included
    std::vector<FollowOnPayment> followOn;
};

// The loan's schedule (BuildPayments(terms)) read at the end of its term: the payments that fall in
// its terms.months (PaymentsIn, or all of them when the loan is repaid sooner), and for each follow-on
// rate the level payment of the balance at the loan's frequency, compounding and day count over the
// rest of the amortization: its months after the term, or, for a loan that runs until repaid (an
// initial repayment rate), the months its schedule still runs. Throws ScheduleProblem as
// BuildPayments does for a follow-on loan.
TermEnd EndOfTerm(
    const LoanTerms &terms, const PaymentSchedule &schedule, const std::vector<std::int64_t> &followOnRates);

}  // namespace quorvel
