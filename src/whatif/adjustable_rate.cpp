// The rates of an adjustable loan at each adjustment.
#include "whatif/adjustable_rate.h"

#include <algorithm>

namespace quorvel::scenarios {

namespace {

// Turns a rate plan into the steps at which a loan's rate is set anew, and finds the highest rate
// the plan can give. RateSteps takes listed changes as they stand, or walks a hybrid loan's
// adjustments in order, because HybridRateAt limits each rate against the one before it.
// QualifyingRate and HighestRate both scan the worst-case steps through HighestUpTo and differ
// only in the last payment they look at.
constexpr MilliPercent kEighth = 125;
constexpr int kQualifyingLastPayment = 61;

MilliPercent HybridRateAt(
    MilliPercent startRate, MilliPercent previous, const HybridRate &hybrid, int payment, bool first, IndexPath path)
{
    const MilliPercent cap = first ? hybrid.firstCap : hybrid.periodicCap;
    const MilliPercent anchor = first ? startRate : previous;
    MilliPercent wanted = 0;
    switch (path) {
    case IndexPath::WorstCase: wanted = anchor + cap; break;
    case IndexPath::AtClosing: wanted = RoundToEighth(hybrid.indexAtClosing + hybrid.margin); break;
    case IndexPath::Assumed:
        // Whole years only: payments 61 and 67 both add five steps, since 60 / 12 and 66 / 12 are
        // 5.
        wanted = RoundToEighth(hybrid.indexAtClosing + hybrid.indexStepPerYear * ((payment - 1) / 12) + hybrid.margin);
        break;
    }
    MilliPercent rate = std::clamp(wanted, anchor - cap, anchor + cap);
    // The boxes refuse a floor above the ceiling; should one come through anyway, the ceiling holds.
    const MilliPercent ceiling = RateCeiling(startRate, hybrid);
    const MilliPercent floor = RateFloor(hybrid);
    rate = std::min(rate, ceiling);
    // Applied after the caps, so a high floor can lift the rate past anchor + cap. Worst case from
    // 6,000 with caps of 2,000 and a lifetime cap of 5,000: 8,000, 10,000, then 11,000 instead of
    // 12,000.
    rate = std::max(rate, std::min(floor, ceiling));
    return std::max<MilliPercent>(rate, 0);
}

}  // namespace

MilliPercent RoundToEighth(MilliPercent rate)
{
    const MilliPercent magnitude = rate < 0 ? -rate : rate;
    // Integer division drops the remainder, so 6,062 gives 6,000 and 6,063 gives 6,125.
    const MilliPercent rounded = (magnitude + kEighth / 2) / kEighth * kEighth;
    return rate < 0 ? -rounded : rounded;
}

std::vector<RateStep> RateSteps(MilliPercent startRate, const RatePlan &plan, int months, IndexPath path)
{
    std::vector<RateStep> steps;
    switch (plan.kind) {
    case RateKind::Fixed: break;
    case RateKind::Changes:
        for (const RateChange &change : plan.changes)
            if (change.fromPayment > 1 && change.fromPayment <= months)
                steps.push_back({change.fromPayment, RatePerMillion(change.rate)});
        // Stable, so changes from the same payment keep their order in the list.
        std::stable_sort(steps.begin(), steps.end(),
            [](const RateStep &a, const RateStep &b) { return a.fromPayment < b.fromPayment; });
        break;
    case RateKind::Hybrid: {
        const HybridRate &hybrid = plan.hybrid;
        MilliPercent rate = startRate;
        const int every = std::max(1, hybrid.adjustEveryMonths);
        for (int payment = 12 * hybrid.fixedYears + 1; payment <= months; payment += every) {
            // steps is empty only at the first adjustment, which selects the first cap.
            rate = HybridRateAt(startRate, rate, hybrid, payment, steps.empty(), path);
            steps.push_back({payment, RatePerMillion(rate)});
        }
        break;
    }
    }
    return steps;
}

namespace {

MilliPercent HighestUpTo(MilliPercent startRate, const RatePlan &plan, int months, int lastPayment)
{
    // Starting here covers plans with no steps or only lower ones.
    MilliPercent highest = startRate;
    for (const RateStep &step : RateSteps(startRate, plan, months, IndexPath::WorstCase))
        if (step.fromPayment <= lastPayment)
            highest = std::max(highest, step.ratePerMillion / 10);
    return highest;
}

}  // namespace

MilliPercent QualifyingRate(MilliPercent startRate, const RatePlan &plan, int months)
{
    return HighestUpTo(startRate, plan, months, kQualifyingLastPayment);
}

MilliPercent HighestRate(MilliPercent startRate, const RatePlan &plan, int months)
{
    return HighestUpTo(startRate, plan, months, months);
}

}  // namespace quorvel::scenarios
