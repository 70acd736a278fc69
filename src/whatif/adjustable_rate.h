// A rate that changes over the term: a list of changes, or a hybrid loan (fixed for some years, then
// following an index within caps), and the rates it gives at each adjustment.
#pragma once

#include <vector>

#include "scenarios/milli_percent.h"

namespace quorvel::scenarios {

// "From payment n: rate r".
struct RateChange {
    int fromPayment = 2;
    MilliPercent rate = 0;

    bool operator==(const RateChange &) const = default;
};

// "Fixed for N years, then adjusting every M months": the first new rate applies to payment 12N + 1.
// New rate = index + margin rounded to the nearest 0.125 %, limited by the first-adjustment cap
// (change from the start rate), the periodic cap (change from the previous rate, up and down), the
// lifetime ceiling (start rate + lifetime cap) and the floor (the larger of floor and margin).
struct HybridRate {
    int fixedYears = 5;
    int adjustEveryMonths = 12;
    MilliPercent indexAtClosing = 0;
    MilliPercent indexStepPerYear = 0;  // the assumed index path: 0 level, above 0 rising, below falling
    MilliPercent margin = 0;
    MilliPercent firstCap = 2'000;
    MilliPercent periodicCap = 2'000;
    MilliPercent lifetimeCap = 5'000;
    MilliPercent floor = 0;

    bool operator==(const HybridRate &) const = default;
};

enum class RateKind { Fixed, Changes, Hybrid };

// How a scenario's rate moves; its start rate is the scenario's rate.
struct RatePlan {
    RateKind kind = RateKind::Fixed;
    std::vector<RateChange> changes;  // RateKind::Changes, in order of payment, each after payment 1
    HybridRate hybrid;  // RateKind::Hybrid

    bool operator==(const RatePlan &) const = default;
};

// Which index a hybrid loan's adjustments follow.
enum class IndexPath {
    AtClosing,  // the index stays at its value at closing: the APR's path
    Assumed,  // the index at closing, plus the step for every whole year from closing to the payment
    WorstCase,  // the index rises at every adjustment as far as the caps allow
};

// Limits of the inputs of a rate plan.
inline constexpr int kMaxRateChanges = 50;
inline constexpr int kMaxFixedYears = 30;
inline constexpr int kMaxAdjustEveryMonths = 120;

// The rate of every payment from the first one that differs from payment 1: the steps of the
// schedule, rates in millionths (as loan/loan_terms.h counts them). A plan whose every
// rate is the start rate still has its hybrid adjustments as steps, since a payment is worked out
// again at each. The rates of a list of changes are taken as they are, in order of payment; a change from a payment
// past the term is left out. Expects a term of at least 1 month and valid inputs.
std::vector<RateStep> RateSteps(MilliPercent startRate, const RatePlan &plan, int months, IndexPath path);

// The highest rate a hybrid loan can reach: the start rate plus the lifetime cap.
constexpr MilliPercent RateCeiling(MilliPercent startRate, const HybridRate &hybrid)
{
    return startRate + hybrid.lifetimeCap;
}

// The lowest rate a hybrid loan's adjustments give: the larger of the stated floor and the margin.
constexpr MilliPercent RateFloor(const HybridRate &hybrid)
{
    return hybrid.floor > hybrid.margin ? hybrid.floor : hybrid.margin;
}

// index + margin rounded to the nearest 0.125 % (halves away from zero).
MilliPercent RoundToEighth(MilliPercent rate);

// The highest rate among payments 1 to 61 (the first five years after the first payment is due, as
// lenders qualify adjustable loans) on the worst-case path.
MilliPercent QualifyingRate(MilliPercent startRate, const RatePlan &plan, int months);

// The highest rate the loan can reach over its whole term (the worst-case path).
MilliPercent HighestRate(MilliPercent startRate, const RatePlan &plan, int months);

// Milli-percent to the schedule's millionths (6.875 % is 68,750).
constexpr std::int64_t RatePerMillion(MilliPercent rate)
{
    return rate * 10;
}

}  // namespace quorvel::scenarios
