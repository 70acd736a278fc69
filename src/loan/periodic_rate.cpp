// The period's interest, exact in integers.
#include "loan/periodic_rate.h"

namespace quorvel {

namespace {

// Interest needs balance × rate before the division: up to about 10^21, beyond 64 bits.
__extension__ using Wide = __int128;

}  // namespace

Cents PeriodInterest(Cents balance, std::int64_t ratePerMillion, int periodsPerYear)
{
    const Wide numerator = static_cast<Wide>(balance) * ratePerMillion;
    const Wide denominator = static_cast<Wide>(1'000'000) * periodsPerYear;
    const Wide half = denominator / 2;
    const Wide rounded = numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
    return static_cast<Cents>(rounded);
}

}  // namespace quorvel
