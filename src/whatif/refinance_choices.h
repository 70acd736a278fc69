// What a scenario says about refinancing: whether it is the loan someone has today, and how it would
// replace that loan.
#pragma once

#include "scenarios/milli_percent.h"

namespace quorvel::scenarios {

// The loan someone has today, marked on one scenario. Its rate is the scenario's rate.
struct CurrentLoan {
    bool isCurrent = false;  // "my current loan": at most one scenario of a book is marked
    // The balance today is worked out from the scenario's own loan (price, down payment, term, first
    // payment date): the payments dated up to today are made. Otherwise it is typed, with the months left.
    bool fromOriginalTerms = false;
    Cents balanceToday = 0;
    int remainingMonths = 0;

    bool operator==(const CurrentLoan &) const = default;
};

// How the new loan's costs (points and closing costs) are paid.
enum class RefinanceCosts {
    RolledIn,  // added to the new loan
    PaidInCash,  // paid at closing; the new loan is the balance
    CashOut,  // added to the new loan together with cash taken out
};

// How a scenario would replace the current loan.
struct RefinanceChoices {
    RefinanceCosts costs = RefinanceCosts::RolledIn;
    Cents cashOut = 0;  // for CashOut
    int horizonYears = 0;  // the saving is counted over it; 0: until the shorter loan ends

    bool operator==(const RefinanceChoices &) const = default;
};

inline constexpr int kMaxRemainingMonths = 600;
inline constexpr int kMaxRefinanceHorizonYears = 50;

}  // namespace quorvel::scenarios
