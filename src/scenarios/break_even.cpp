// Break-even of two payment streams, in whole cents.
#include "scenarios/break_even.h"

#include <algorithm>

namespace quorvel::scenarios {

namespace {

Cents At(const std::vector<Cents> &values, int month)
{
    return month >= 1 && month <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(month - 1)] : 0;
}

}  // namespace

std::optional<int> BreakEvenMonth(const PaymentStream &base, const PaymentStream &alternative)
{
    const int horizon = std::max(0, std::min(base.term, alternative.term));
    const bool balances = !base.balances.empty() && !alternative.balances.empty();
    // Every amount is at most fifteen digits of cents and a term at most 1200 months, so the sums
    // stay far inside 64 bits.
    Cents paid = base.upfront - alternative.upfront;
    std::optional<int> from;
    for (int month = 0; month <= horizon; ++month) {
        if (month > 0)
            paid += At(base.payments, month) - At(alternative.payments, month);
        const Cents saving = paid + (balances ? At(base.balances, month) - At(alternative.balances, month) : 0);
        if (saving < 0)
            from.reset();
        else if (!from)
            from = month;
    }
    return from;
}

}  // namespace quorvel::scenarios
