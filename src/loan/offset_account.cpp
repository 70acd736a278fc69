// The offset account's saving: two schedules of the same loan.
#include "loan/offset_account.h"

#include "loan/loan_payments.h"

namespace quorvel {

OffsetSaving OffsetSavings(const LoanTerms &terms)
{
    const PaymentSchedule withOffset = BuildPayments(terms);
    LoanTerms without = terms;
    without.offsetBalance = without.offsetMonthlyAddition = 0;
    const PaymentSchedule plain = BuildPayments(without);
    return {plain.paymentCount() - withOffset.paymentCount(), plain.totalInterest - withOffset.totalInterest};
}

}  // namespace quorvel
