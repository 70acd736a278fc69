// The period's rate and interest. The equivalent rate of another compounding is worked out in binary
// fixed point with 124 bits after the point: products in 256 bits, quotients and roots by Newton's
// method from a long double start.
#include "loan/periodic_rate.h"

#include <cmath>

namespace quorvel {

namespace {

// Interest needs balance × rate before the division: up to about 10^21, beyond 64 bits.
__extension__ using Wide = __int128;
using Fixed = PeriodicRate::Fixed;

constexpr int kFractionBits = 124;
constexpr Fixed kOne = Fixed(1) << kFractionBits;

// a × b / 2^shift rounded to the nearest, for a × b below 2^(128 + shift).
Fixed MultiplyShifted(Fixed a, Fixed b, int shift)
{
    const std::uint64_t a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
    const std::uint64_t b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
    // The product in two halves of 128 bits: high × 2^128 + low.
    const Fixed p00 = Fixed(a0) * b0, p01 = Fixed(a0) * b1, p10 = Fixed(a1) * b0, p11 = Fixed(a1) * b1;
    const Fixed middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    const Fixed low = (middle << 64) | static_cast<std::uint64_t>(p00);
    const Fixed high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    // Round at bit shift − 1, then shift the 256 bits right.
    const Fixed half = Fixed(1) << (shift - 1);
    const Fixed roundedLow = low + half;
    const Fixed carriedHigh = high + (roundedLow < low ? 1 : 0);
    return (carriedHigh << (128 - shift)) | (roundedLow >> shift);
}

Fixed Multiply(Fixed a, Fixed b)
{
    return MultiplyShifted(a, b, kFractionBits);
}

Fixed FromLongDouble(long double x)
{
    // x below 8: its 64 bits of mantissa placed at the top of the fraction.
    const long double scaled = std::ldexp(x, 60);
    return static_cast<Fixed>(static_cast<std::uint64_t>(scaled)) << (kFractionBits - 60);
}

long double ToLongDouble(Fixed x)
{
    return std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(x >> 64)), 64 - kFractionBits)
        + std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(x)), -kFractionBits);
}

// 1 / b for 1 ≤ b < 8: r ← r (2 − b r), each step doubling the correct bits of the start's 64.
Fixed Reciprocal(Fixed b)
{
    Fixed r = FromLongDouble(1.0L / ToLongDouble(b));
    for (int step = 0; step < 2; ++step)
        r = Multiply(r, 2 * kOne - Multiply(b, r));
    return r;
}

Fixed Power(Fixed x, int n)
{
    Fixed result = kOne;
    for (; n > 0; n >>= 1, x = Multiply(x, x))
        if (n & 1)
            result = Multiply(result, x);
    return result;
}

// The k-th root of a for 1 ≤ a < 8: x ← x − (x^k − a) / (k x^(k−1)).
Fixed Root(Fixed a, int k)
{
    Fixed x = FromLongDouble(std::pow(ToLongDouble(a), 1.0L / k));
    for (int step = 0; step < 2; ++step) {
        const Fixed below = Power(x, k - 1);
        const Fixed power = Multiply(below, x);
        const Fixed correction = Multiply(power > a ? power - a : a - power, Reciprocal(below)) / k;
        x = power > a ? x - correction : x + correction;
    }
    return x;
}

// n × 2^124 / d, exactly rounded down, for n < 2^24 and d < 2^40.
Fixed Fraction(std::uint64_t n, std::uint64_t d)
{
    const Fixed wide = Fixed(n) << 64;
    const Fixed high = wide / d, rest = wide % d;
    return (high << 60) + (rest << 60) / d;
}

}  // namespace

Cents PeriodInterest(Cents balance, std::int64_t ratePerMillion, int periodsPerYear)
{
    const Wide numerator = static_cast<Wide>(balance) * ratePerMillion;
    const Wide denominator = static_cast<Wide>(1'000'000) * periodsPerYear;
    const Wide half = denominator / 2;
    const Wide rounded = numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
    return static_cast<Cents>(rounded);
}

int CompoundingsPerYear(Compounding compounding)
{
    switch (compounding) {
    case Compounding::Monthly: return 12;
    case Compounding::HalfYearly: return 2;
    case Compounding::Yearly: return 1;
    }
    return 12;
}

long double PeriodicRate::value() const
{
    return ToLongDouble(fixed);
}

QString PeriodicRate::decimals(int digits) const
{
    QString text = QStringLiteral("0.");
    Fixed rest = fixed;
    for (int k = 0; k < digits; ++k) {
        rest *= 10;  // below 2^128: a periodic rate is below 1, so rest < 10 × 2^124
        text += QChar(u'0' + static_cast<int>(rest >> kFractionBits));
        rest &= kOne - 1;
    }
    return text;
}

PeriodicRate PeriodicRateOf(std::int64_t ratePerMillion, Compounding compounding, int paymentsPerYear)
{
    const int f = CompoundingsPerYear(compounding);
    const Fixed perCompounding = Fraction(static_cast<std::uint64_t>(ratePerMillion), 1'000'000ull * f);
    if (f == paymentsPerYear)
        return {perCompounding};
    // (1 + j/f)^(f/f′) = the f′-th root of (1 + j/f)^f, which is below e for any rate up to 100 %.
    return {Root(Power(kOne + perCompounding, f), paymentsPerYear) - kOne};
}

Cents PeriodInterest(Cents balance, const PeriodicRate &rate)
{
    // balance × i × 2^124 is below 2^50 × 2^124: rounded at the cent by the shift.
    const Fixed magnitude
        = MultiplyShifted(static_cast<Fixed>(balance < 0 ? -balance : balance), rate.fixed, kFractionBits);
    return balance < 0 ? -static_cast<Cents>(magnitude) : static_cast<Cents>(magnitude);
}

}  // namespace quorvel
