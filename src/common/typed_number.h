// Reading a number typed into one of the added windows: strictly, exactly, in the user's format.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace quorvel {

// A decimal exactly as typed: value = units / 10^decimals (12.50 is {1250, 2}, -3 is {-3, 0}).
struct TypedDecimal {
    std::int64_t units = 0;
    int decimals = 0;
};

// What reading a typed text gave.
enum class TypedNumberStatus {
    Number,  // a number, in value
    Empty,  // empty or blanks only
    NotANumber,  // anything else, or a number written in a way the window does not take
    TooLong,  // a number, but with more than 18 digits
};

struct TypedNumber {
    TypedNumberStatus status = TypedNumberStatus::Empty;
    TypedDecimal value;
};

// Reads a whole text in the user's number format as the added windows do, more strictly than the
// mortgage calculator's boxes: blanks around it; an optional sign ("-", "+" or the locale's own)
// and the locale's currency symbol, either first, each optionally followed by blanks; ASCII digits,
// where the locale's group separator may stand only between groups, the first group of 1 to 3
// digits and every later one of exactly 3 ("1,000,000" and "1000000", not "1,00,000" or "100,50");
// then at most one decimal sign with at least one digit after it and no separator after it; the
// currency symbol after the number when it did not come first. Where the group separator is a kind
// of blank (a no-break space in French), a plain blank or either no-break space serves as one. No
// exponents, no "&H". A minus before 0 gives 0. At most 18 digits in all (else TooLong). Runs in
// time linear in the length of the text; never throws.
TypedNumber ReadTypedNumber(const QString &text, const QLocale &locale = QLocale::system());

// The decimal scaled to the given number of decimals, extra digits rounded half away from zero
// (12.345 to 2 decimals is 1235, to 0 decimals 12). False, and result untouched, when the scaled
// value would not fit in 18 digits.
bool ScaleTypedDecimal(const TypedDecimal &value, int decimals, std::int64_t &result);

}  // namespace quorvel
