// FormatValue: every formatted figure, date and upper-cased text the program shows.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace quorvel {

// A number with a one-section display pattern such as "$###,000.00", "#%" or "0.0".
// - "%" anywhere multiplies the value by 100 once (however many "%" there are); each "%" shows.
// - The value is rounded, halves away from zero on its 15-significant-digit decimal form, to as
//   many decimals as there are placeholders after the first "." (1.005 with "0.00" gives 1.01).
// - "0" always shows a digit; "#" only a significant one: the integer part pads with zeros from
//   its first "0" on, the fraction shows its digits up to the last non-zero one or the last "0".
//   The integer part is never cut: digits beyond the placeholders go to the leftmost one, or,
//   with no integer placeholder, just before the "." (without a "." either, after the pattern).
// - The first "." is the decimal point and always shows; with no "0" before it a value below 1
//   starts with it (0.5 with "$##.00" gives "$.50"). Later "." are literals.
// - A "," with integer placeholders on both sides groups the integer digits by threes, wherever
//   it stands; any other "," is a literal, like every character but "0", "#" and the first ".".
// - A negative value gets "-" before the whole result, leading literals included, also when it
//   rounds to zero (-0.001 with "$##.##" gives "-$."); -0 is not negative and gets none. Values
//   beyond 15 integer digits show their 15 digits followed by zeros.
// - Decimal point and group separator are the locale's; digits are ASCII.
// An empty pattern writes the value as FormatPlainNumber does. Throws AppError 6 (overflow) for
// an infinity or NaN, so no "inf" or "nan" text can appear.
QString FormatValue(double value, const QString &pattern, const QLocale &locale = QLocale::system());

// The date in the locale's long date format (date only), whatever the pattern: the program only
// uses "Long Date". An invalid date gives "".
QString FormatValue(const QDate &date, const QString &pattern, const QLocale &locale = QLocale::system());

// ">": the text in upper case; "<": in lower case; any other pattern: the text unchanged.
QString FormatValue(const QString &text, const QString &pattern);

}  // namespace quorvel
