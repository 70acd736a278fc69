// The annuity payment; only the formula itself needs a power, in long double (64 bits of mantissa:
// the payment of the largest loan is within a hundredth of a cent before it is rounded).
#include "loan/annuity.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

Cents Level(Cents principal, long double r, int periods)
{
    if (r == 0)
        return std::llround(static_cast<long double>(principal) / periods);
    return std::llround(static_cast<long double>(principal) * r / -std::expm1(-periods * std::log1p(r)));
}

}  // namespace

Cents AnnuityPayment(Cents principal, std::int64_t ratePerMillion, int periodsPerYear, int periods)
{
    const long double r = static_cast<long double>(ratePerMillion) / (1'000'000.0L * periodsPerYear);
    return std::max(Level(principal, r, periods), PeriodInterest(principal, ratePerMillion, periodsPerYear) + 1);
}

Cents AnnuityPayment(Cents principal, const PeriodicRate &rate, int periods)
{
    return std::max(Level(principal, rate.value(), periods), PeriodInterest(principal, rate) + 1);
}

}  // namespace quorvel
