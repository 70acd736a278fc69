// Checked arithmetic over doubles.
#include "common/checked_math.h"

#include <cmath>

#include "common/app_error.h"

namespace quorvel {

// Each operation computes in plain doubles and hands its result to CheckedFinite, which lets only
// finite values through; division tests its divisor first.
double CheckedFinite(double x)
{
    if (!std::isfinite(x))
        RaiseError(ErrorNumber::Overflow);
    return x;
}

double CheckedDivide(double a, double b)
{
    // A NaN over zero is reported as Overflow like 0 / 0; 5 / 0 is DivisionByZero.
    if (b == 0.0)
        RaiseError(a == 0.0 || std::isnan(a) ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero);
    return CheckedFinite(a / b);
}

double CheckedMultiply(double a, double b)
{
    return CheckedFinite(a * b);
}

double CheckedAdd(double a, double b)
{
    return CheckedFinite(a + b);
}

double CheckedSubtract(double a, double b)
{
    return CheckedFinite(a - b);
}

}  // namespace quorvel
