// A period's interest by the days it counts, for interest added once per payment period: 30/360
// (every month a twelfth of a year), actual/365, or actual/actual (the days of each calendar year
// over 365 or 366, split at the year's end).
#pragma once

#include "loan/loan_terms.h"

namespace quorvel {

// The interest on balance at the nominal yearly rate for the period from `from` (the previous payment,
// or the date interest starts) to `to` (this payment), rounded to the cent with halves away from zero,
// exactly in integers. 30/360 gives the period its 1/periodsPerYear of the year whatever its days.
// Expects from ≤ to.
Cents DayCountInterest(
    Cents balance, std::int64_t ratePerMillion, DayCount basis, const QDate &from, const QDate &to, int periodsPerYear);

}  // namespace quorvel
