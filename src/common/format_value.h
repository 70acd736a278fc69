// FormatValue: every formatted figure, date and upper-cased text the program shows.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace quorvel {

// A number with a one-section display pattern such as "$###,000.00", "#%" or "0.0":
// "%" multiplies by 100; the value is rounded, halves away from zero on its 15-significant-digit
// decimal form, to as many decimals as there are placeholders after the "."; "0" always shows a
// digit, "#" only a significant one; the "." is always shown; a "," between integer placeholders
// groups by threes; other characters are literal; a negative value gets "-" before the whole
// result. Decimal point and group separator are the locale's. Never returns "inf" or "nan".
QString FormatValue(double value, const QString &pattern, const QLocale &locale = QLocale::system());

// "Long Date": the date in the locale's long date format.
QString FormatValue(const QDate &date, const QString &pattern, const QLocale &locale = QLocale::system());

// ">": the text in upper case.
QString FormatValue(const QString &text, const QString &pattern);

}  // namespace quorvel
