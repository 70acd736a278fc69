// The actuarial APR: bisection on the unit-period rate, whose discounted payments fall as it rises.
#include "scenarios/annual_percentage_rate.h"

#include <cmath>

namespace quorvel::scenarios {

namespace {

// Σ payments[k − 1] / (1 + i)^k, in cents.
long double PresentValue(const std::vector<Cents> &payments, long double i)
{
    const long double discount = 1.0L / (1.0L + i);
    long double factor = 1.0L, value = 0.0L;
    for (const Cents payment : payments) {
        factor *= discount;
        value += static_cast<long double>(payment) * factor;
    }
    return value;
}

}  // namespace

std::optional<long double> UnitPeriodRate(Cents amountFinanced, const std::vector<Cents> &payments)
{
    if (amountFinanced <= 0 || payments.empty())
        return std::nullopt;
    const long double target = static_cast<long double>(amountFinanced);
    Cents sum = 0;
    for (const Cents payment : payments) {
        if (payment < 0)
            return std::nullopt;
        sum += payment;
    }
    if (sum < amountFinanced)
        return std::nullopt;
    // Raise the upper bound until the payments are worth less than the amount financed; payments
    // worth as much at 1000 % a period do not describe a loan.
    long double low = 0.0L, high = 0.01L;
    while (PresentValue(payments, high) > target) {
        low = high;
        high *= 2;
        if (high > 10.0L)
            return std::nullopt;
    }
    for (int step = 0; step < 200 && high - low > 1e-16L; ++step) {
        const long double middle = (low + high) / 2;
        if (PresentValue(payments, middle) > target)
            low = middle;
        else
            high = middle;
    }
    return (low + high) / 2;
}

std::optional<std::int64_t> AnnualPercentageRate(
    Cents amountFinanced, const std::vector<Cents> &payments, int periodsPerYear)
{
    const std::optional<long double> i = UnitPeriodRate(amountFinanced, payments);
    if (!i)
        return std::nullopt;
    return std::llround(*i * periodsPerYear * 100'000.0L);
}

}  // namespace quorvel::scenarios
