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

std::vector<Cents> CumulativeSavings(const PaymentStream &base, const PaymentStream &alternative, int months)
{
    const bool balances = !base.balances.empty() && !alternative.balances.empty();
    std::vector<Cents> savings;
    savings.reserve(static_cast<std::size_t>(std::max(0, months) + 1));
    // Every amount is at most fifteen digits of cents and a term at most 1200 months, so the sums
    // stay far inside 64 bits.
    Cents paid = base.upfront - alternative.upfront;
    for (int month = 0; month <= months; ++month) {
        if (month > 0)
            paid += At(base.payments, month) - At(alternative.payments, month);
        Cents owed = 0;
        if (balances)
            owed = month == 0 ? base.startBalance - alternative.startBalance
                              : At(base.balances, month) - At(alternative.balances, month);
        savings.push_back(paid + owed);
    }
    return savings;
}

std::optional<int> BreakEvenMonth(const PaymentStream &base, const PaymentStream &alternative)
{
    const std::vector<Cents> savings
        = CumulativeSavings(base, alternative, std::max(0, std::min(base.term, alternative.term)));
    std::optional<int> from;
    for (int month = 0; month < static_cast<int>(savings.size()); ++month) {
        if (savings[static_cast<std::size_t>(month)] < 0)
            from.reset();
        else if (!from)
            from = month;
    }
    return from;
}

}  // namespace quorvel::scenarios
