// The annual percentage rate by the actuarial method of the US Truth in Lending rules (Regulation
// Z, Appendix J): the unit-period rate i that makes the payments, discounted, equal the amount
// financed, times the periods of a year.
#pragma once

#include <optional>
#include <vector>

#include "schedule/payment_schedule.h"

namespace quorvel::scenarios {

// The rate i per unit period (a fraction: 0.0075 for 0.75 %) with
// amountFinanced = Σ payments[k − 1] / (1 + i)^k, k = 1 … n, the first payment one period after
// the loan is made, to at least 12 significant decimals. Empty when amountFinanced ≤ 0, there is
// no payment, or the payments do not add up to the amount financed (no rate of 0 or more solves
// it). Never throws.
std::optional<long double> UnitPeriodRate(Cents amountFinanced, const std::vector<Cents> &payments);

// The APR in thousandths of a percent (6.937 % is 6937), from the unit-period rate of monthly
// payments: 12 × i, rounded to 3 decimals half away from zero. Empty as UnitPeriodRate is.
std::optional<std::int64_t> AnnualPercentageRate(
    Cents amountFinanced, const std::vector<Cents> &payments, int periodsPerYear = 12);

}  // namespace quorvel::scenarios
