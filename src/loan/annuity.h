// The level payment of a loan: the annuity formula in one place.
#pragma once

#include "loan/loan_terms.h"
#include "loan/periodic_rate.h"

namespace quorvel {

// The level payment that repays principal over the given number of periods at the rate, rounded
// to the cent with halves away from zero (200,000.00 at 6.5 % over 360 months gives 1,264.14). A
// rate of 0 gives principal / periods. The result is always more than the first period's
// interest, so even a loan of a few cents is repaid. Expects principal > 0, periods > 0.
Cents AnnuityPayment(Cents principal, std::int64_t ratePerMillion, int periodsPerYear, int periods);

// The same at a periodic rate of another compounding (300,000.00 at 5 % compounded half-yearly,
// over 300 months: 1,744.81).
Cents AnnuityPayment(Cents principal, const PeriodicRate &rate, int periods);

}  // namespace quorvel
