// Reading numbers from what the user typed, writing them plainly, and the shared rounding.
#pragma once

#include <QLocale>
#include <QString>

#include <string>

namespace quorvel {

// The number at the start of a text; never throws. Blanks, tabs and line feeds are ignored
// wherever they stand ("1 000" gives 1000, "- 5" gives -5); an optional sign, digits, one "." as
// decimal point (whatever the locale) and an exponent introduced by E or D with an optional sign
// are taken ("1.5D2" gives 150; an exponent without digits counts as none, so "2E" gives 2).
// "&H" and "&O" introduce hexadecimal and octal digits, read as a plain non-negative value
// ("&H1F" gives 31, "&HFFFF" 65535, "&H" alone 0); a sign before the "&" applies to that value
// as to any other ("-&H10" gives -16, "+&O17" 15). Reading stops at the first character that
// cannot continue the number, so "2.43CX" gives 2.43, "1,000" gives 1 and "$5" gives 0; a text
// with no leading number gives 0. Only the ASCII digits 0-9 are digits. A number beyond the range
// of a double gives the largest finite double of its sign; one too small for a double gives 0.
// Never returns an infinity, a NaN or -0. Runs in time linear in the length of the text.
double ReadLeadingNumber(const QString &text);

// A whole text in the user's number format. Takes, in this order: blanks; an optional sign ("-",
// "+" or the locale's own signs) and the locale's currency symbol, either one first, each
// optionally followed by blanks ("-$5", "$-5"); the number; blanks; the currency symbol when it
// did not come first ("5 €"); blanks. The number is either ASCII digits with the locale's group
// separator between digits (wherever groups stand: "1,0000" is 10000), at most one locale decimal
// separator with digits on at least one side, and an optional exponent E or D with an optional
// sign and at least one digit; or "&H" / "&O" followed by at least one hexadecimal / octal digit.
// Where the locale's group separator is a kind of blank (a no-break space in French), a plain
// blank and either no-break space serve as a group separator too. Only ASCII digits count: other
// scripts' digits (Arabic-Indic, full-width) are not a number. Throws AppError 13 (type mismatch)
// when the text is empty, blanks only or not such a number (letters, "12abc", "NaN", "inf", a
// second decimal separator, a lone sign or currency symbol); AppError 6 (overflow) when the text
// is such a number but beyond the range of a double. A number too small for a double gives 0;
// never returns -0. Parentheses and trailing signs are not taken as negative.
double ParseLocaleNumber(const QString &text, const QLocale &locale = QLocale::system());

// x in its shortest plain form with at most 15 significant digits, no group separators, no
// trailing zeros, the locale's decimal separator and an ASCII "-" for negatives (0, 2.43, 250000,
// 0.333333333333333); exponent form ("1E+15", "1.5E-05": mantissa, "E", sign, at least two
// exponent digits) when the 15-digit value is at least 1E15 or below 1E-4. -0 writes "0".
// ParseLocaleNumber in the same locale reads every result back as RoundTo15Digits(x).
// Throws AppError 6 (overflow) for an infinity or NaN.
QString FormatPlainNumber(double x, const QLocale &locale = QLocale::system());

// x rounded to the given number of decimals, halves going to the even neighbour, the halfway
// test made on the double x × 10^decimals (2.5 → 2, 3.5 → 4, 316.5 → 316). Values already whole
// at that scale, and non-finite values, come back unchanged.
double RoundHalfEven(double x, int decimals);

// The largest whole number not above x (−2.5 → −3).
double WholePart(double x);

// x rounded to 15 significant digits, the same value that FormatPlainNumber writes. Near the
// largest double, where rounding up would leave the range, it rounds down instead, so the result
// is always finite for a finite x. Non-finite values come back unchanged; never throws.
double RoundTo15Digits(double x);

// The decimal form of a finite number rounded to 15 significant digits, halves away from zero on
// the double's exact value: the number is ±0.<digits> × 10^pointPosition, digits without leading
// or trailing zeros ("" for zero; -0 counts as 0). 2.43 is {"243", 1}, 0.05 is {"5", -1}.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

// x as DecimalDigits, the same rounding as RoundTo15Digits. Throws AppError 6 for an infinity or NaN.
DecimalDigits SignificantDigits(double x);

}  // namespace quorvel
