// The interest of one payment period: the nominal rate's share for the period, in one place.
#pragma once

#include "loan/loan_terms.h"

namespace quorvel {

// The interest of one period on a balance: balance × yearly rate / periodsPerYear, rounded to the
// cent with halves away from zero. Exact in integers for every balance up to kMaxScheduleCents.
Cents PeriodInterest(Cents balance, std::int64_t ratePerMillion, int periodsPerYear);

}  // namespace quorvel
