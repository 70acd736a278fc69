// What an offset account saves: its balance is set against the loan's, the payment stays, and the
// loan ends sooner.
#pragma once

#include "loan/loan_terms.h"

namespace quorvel {

struct OffsetSaving {
    int monthsSaved = 0;  // the monthly payments that are no longer made
    Cents interestSaved = 0;
};

// The loan's schedule with its offset account (terms.offsetBalance, terms.offsetMonthlyAddition)
// against the same loan without it. Throws ScheduleProblem as BuildPayments does.
OffsetSaving OffsetSavings(const LoanTerms &terms);

}  // namespace quorvel
