// The checks the mortgage input form makes of what the user typed: each box's when the user leaves
// it, and the typed text of the loan length, interest rate and points lists.
#pragma once

#include <QLocale>
#include <QString>

namespace quorvel::modVOZORURErazgage {

// The text a box keeps: an empty text or one that reads as a number of 0 or less becomes the
// default; a larger number stays exactly as typed. Throws AppError 13 when the text is not a
// number (6 when it is beyond the range of a double).
QString ValidateInputText(const QString &text, const QString &defaultText, const QLocale &locale = QLocale::system());

// The lists whose typed text must name one of their entries.
enum class EntryList { LoanLength, InterestRate, Points };

// The position of the list's entry that a typed text names: the text, once blanks and a trailing
// unit ("%" for the rate, "Years" in any case for the loan length) are removed, reads
// (ParseLocaleNumber) as that entry's value: "6", "6.0", "6 %" and "6.00 %" name 6.00 %, "30" and
// "30 years" name 30 Years, "2" names 2 points. Returns -1 for any other text (an empty one, one
// that is no number, a value between or beyond the entries). Never throws.
int TypedListEntry(EntryList list, const QString &text, const QLocale &locale = QLocale::system());

// The message that refuses a typed text naming no entry of the list: the list's caption, the text
// in quotation marks, the list's range, and where any value can be worked out.
QString TypedListRefusal(EntryList list, const QString &text);

}  // namespace quorvel::modVOZORURErazgage
