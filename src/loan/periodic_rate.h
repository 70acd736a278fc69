// The rate of one payment period, in one place: the nominal rate's share when it compounds as often
// as the loan is paid, and otherwise the equivalent rate i = (1 + j/f)^(f/f′) − 1 of a nominal
// yearly rate j compounded f times a year for f′ payments a year, worked out to within 10^-36 (at
// least 30 significant digits for every rate from 0.001 %).
#pragma once

#include <QString>

#include "loan/loan_terms.h"

namespace quorvel {

// The interest of one period on a balance: balance × yearly rate / periodsPerYear, rounded to the
// cent with halves away from zero. Exact in integers for every balance up to kMaxScheduleCents.
Cents PeriodInterest(Cents balance, std::int64_t ratePerMillion, int periodsPerYear);

// How many times a year a compounding adds interest: 12, 2 or 1.
int CompoundingsPerYear(Compounding compounding);

// A periodic rate i as a binary fraction: i × 2^124, rounded down (an error below 10^-37).
struct PeriodicRate {
    __extension__ using Fixed = unsigned __int128;
    Fixed fixed = 0;

    long double value() const;
    // i in decimals, cut after the given number of digits after the point ("0.0041239...").
    QString decimals(int digits) const;
};

// The rate of one of paymentsPerYear periods of the nominal yearly rate (in millionths, 0 to 100 %)
// compounded as given: (1 + j/f)^(f/f′) − 1. Exact to the last bit when f = f′ (j/f′), otherwise
// within 10^-36. Expects 1 to 52 payments a year.
PeriodicRate PeriodicRateOf(std::int64_t ratePerMillion, Compounding compounding, int paymentsPerYear);

// balance × i rounded to the cent with halves away from zero.
Cents PeriodInterest(Cents balance, const PeriodicRate &rate);

}  // namespace quorvel
