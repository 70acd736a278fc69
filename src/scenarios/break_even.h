// Break-even between two ways of paying for a home: the first month from which choosing the
// alternative has saved at least as much as it cost, and stays so. Used for points against the
// first scenario, and meant for refinancing too (where the balances still owed count as well).
#pragma once

#include <optional>
#include <vector>

#include "schedule/payment_schedule.h"

namespace quorvel::scenarios {

// What one choice costs: money paid in cash at the start, then payment k in payments[k − 1]
// (nothing once they end), and, where they are to be counted, the balance still owed after
// payment k in balances[k − 1] (0 once they end).
struct PaymentStream {
    Cents upfront = 0;
    std::vector<Cents> payments;
    std::vector<Cents> balances;  // empty: balances are not counted
    int term = 0;  // months the choice runs, for "within the shorter term"
    Cents startBalance = 0;  // owed at the start (month 0), where balances are counted
};

// The first month m (0 for the start itself) from which the cumulative saving of alternative over
// base stays ≥ 0 up to the shorter of the two terms, where the saving after month m is
// (base.upfront − alternative.upfront) + Σ k ≤ m (base payment k − alternative payment k), plus
// (base balance m − alternative balance m) when both count balances. Empty ("never") when the
// saving is below 0 at the end of the shorter term. Exact in cents; never throws.
std::optional<int> BreakEvenMonth(const PaymentStream &base, const PaymentStream &alternative);

// The cumulative saving of alternative over base after each month 0 to months, as BreakEvenMonth
// counts it (index m holds the saving after month m). Exact in cents; never throws.
std::vector<Cents> CumulativeSavings(const PaymentStream &base, const PaymentStream &alternative, int months);

}  // namespace quorvel::scenarios
