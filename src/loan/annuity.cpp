// The annuity payment; only the formula itself needs a power.
#include "loan/annuity.h"

#include <algorithm>
#include <cmath>

#include "loan/periodic_rate.h"

namespace quorvel {

Cents AnnuityPayment(Cents principal, std::int64_t ratePerMillion, int periodsPerYear, int periods)
{
    long double exact;
    if (ratePerMillion == 0) {
        exact = static_cast<long double>(principal) / periods;
    } else {
        const long double r = static_cast<long double>(ratePerMillion) / (1'000'000.0L * periodsPerYear);
        exact = static_cast<long double>(principal) * r / -std::expm1(-periods * std::log1p(r));
    }
    const Cents payment = std::llround(exact);
    return std::max(payment, PeriodInterest(principal, ratePerMillion, periodsPerYear) + 1);
}

}  // namespace quorvel
