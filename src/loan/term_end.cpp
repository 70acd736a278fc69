// The end of the term, read off the loan's schedule.
#include "loan/term_end.h"

#include <algorithm>

namespace quorvel {

// Adds up the schedule's rows through the term, then builds a fresh loan from the remaining
// balance for each follow-on rate. That loan takes its start from the last row read, so the loop
// over rows must run first.
TermEnd EndOfTerm(
    const LoanTerms &terms, const PaymentSchedule &schedule, const std::vector<std::int64_t> &followOnRates)
{
    TermEnd end;
    end.payments = std::min(PaymentsIn(terms.months, terms.frequency), schedule.paymentCount());
    end.balance = terms.principal;
    for (int k = 0; k < end.payments; ++k) {
        const ScheduleRow &row = schedule.rows[static_cast<std::size_t>(k)];
        end.interestPaid += row.interest;
        end.principalPaid += row.principal + row.extra;
        end.balance = row.balance;
        end.date = row.date;
    }
    // With an initial repayment rate the rows left count as months; otherwise 300 amortization
    // months less a 60-month term leave 240.
    const int monthsLeft = terms.initialRepaymentPerMillion > 0 ? schedule.paymentCount() - end.payments
                                                                : AmortizationMonths(terms) - terms.months;
    for (const std::int64_t rate : followOnRates) {
        FollowOnPayment followOn {rate, 0};
        // A repaid loan skips the schedule but still gets its entry, keeping followOn in step with
        // followOnRates.
        if (end.balance > 0 && monthsLeft > 0) {
            LoanTerms rest;
            rest.principal = end.balance;
            rest.ratePerMillion = rate;
            rest.months = monthsLeft;
            rest.start = end.date;
            rest.compounding = terms.compounding;
            rest.frequency = terms.frequency;
            rest.dayCount = terms.dayCount;
            followOn.payment = BuildPayments(rest).regularPayment;
        }
        end.followOn.push_back(followOn);
    }
    return end;
}

}  // namespace quorvel
