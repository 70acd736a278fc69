// The period's interest by its days.
#include "loan/day_count.h"

#include "loan/periodic_rate.h"

namespace quorvel {

namespace {

// 128 bits, because balance × rate alone can pass 64: 10^15 cents at 50,000 per million is 5 ×
// 10^19.
__extension__ using Wide = __int128;

Cents RoundedQuotient(Wide numerator, Wide denominator)
{
    const Wide half = denominator / 2;
    // Division truncates toward zero, so a negative numerator is rounded as its positive mirror:
    // -5 / 2 gives -((5 + 1) / 2) = -3.
    return static_cast<Cents>(numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator));
}

}  // namespace

Cents DayCountInterest(
    Cents balance, std::int64_t ratePerMillion, DayCount basis, const QDate &from, const QDate &to, int periodsPerYear)
{
    const Wide owed = static_cast<Wide>(balance) * ratePerMillion;  // × the year's share, / 10^6
    switch (basis) {
    case DayCount::Thirty360: break;
    case DayCount::Actual365: return RoundedQuotient(owed * from.daysTo(to), Wide(1'000'000) * 365);
    case DayCount::ActualActual: {
        // Σ days in year y / days of year y, over the common denominator 365 × 366.
        Wide share = 0;
        for (QDate day = from; day < to;) {
            // January 1 is the exclusive end of one year's piece and the start of the next, so no
            // day counts twice.
            const QDate yearEnd(day.year() + 1, 1, 1);
            const QDate until = yearEnd < to ? yearEnd : to;
            // The factors are crossed, since d / 366 = d × 365 / (365 × 366). December 15, 2023 to
            // January 15, 2024 gives 17 × 366 + 14 × 365 = 11,332.
            share += Wide(day.daysTo(until)) * (QDate::isLeapYear(day.year()) ? 365 : 366);
            day = until;
        }
        return RoundedQuotient(owed * share, Wide(1'000'000) * 365 * 366);
    }
    }
    return PeriodInterest(balance, ratePerMillion, periodsPerYear);
}

}  // namespace quorvel
