// Arithmetic that stops with the program's errors instead of producing an infinity or a NaN.
#pragma once

namespace quorvel {

// a / b. Throws AppError 11 (division by zero) when b is 0 and a is not, 6 (overflow) for 0 / 0
// and for a result beyond the range of a double.
double CheckedDivide(double a, double b);

// a × b, a + b, a − b; throw AppError 6 when the result is beyond the range of a double.
double CheckedMultiply(double a, double b);
double CheckedAdd(double a, double b);
double CheckedSubtract(double a, double b);

// Returns x when it is finite; throws AppError 6 otherwise.
double CheckedFinite(double x);

}  // namespace quorvel
