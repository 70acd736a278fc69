// Reading numbers from what the user typed, writing them plainly, and the shared rounding.
#pragma once

#include <QLocale>
#include <QString>

namespace quorvel {

// The number at the start of a text; never throws. Blanks, tabs and line feeds are ignored
// wherever they stand; an optional sign, digits, one "." as decimal point (whatever the locale)
// and an exponent introduced by E or D are taken; "&H" and "&O" introduce hexadecimal and octal
// digits. Reading stops at the first character that cannot continue the number, so "2.43CX"
// gives 2.43 and "1,000" gives 1; a text with no leading number gives 0. A number beyond the
// range of a double gives the largest finite double of its sign.
double ReadLeadingNumber(const QString &text);

// A whole text in the user's number format: the locale's decimal and group separators and
// currency symbol, an optional sign, surrounding blanks. Throws AppError 13 (type mismatch) when
// the text is empty or not a number, AppError 6 (overflow) when it is beyond the range of a double.
double ParseLocaleNumber(const QString &text, const QLocale &locale = QLocale::system());

// x in its shortest plain form with at most 15 significant digits, no group separators, no
// trailing zeros, the locale's decimal separator (0, 2.43, 250000, 0.333333333333333); exponent
// form ("1E+15", "1E-05") only for very large or very small magnitudes.
QString FormatPlainNumber(double x, const QLocale &locale = QLocale::system());

// x rounded to the given number of decimals, halves going to the even neighbour, the halfway
// test made on the double x × 10^decimals (2.5 → 2, 3.5 → 4, 316.5 → 316).
double RoundHalfEven(double x, int decimals);

// The largest whole number not above x (−2.5 → −3).
double WholePart(double x);

// x rounded to 15 significant digits: FormatPlainNumber written and read back.
double RoundTo15Digits(double x);

}  // namespace quorvel
