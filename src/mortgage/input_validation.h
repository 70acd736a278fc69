// The check each mortgage input box makes when the user leaves it.
#pragma once

#include <QLocale>
#include <QString>

namespace quorvel::modVOZORURErazgage {

// The text a box keeps: an empty text or one that reads as a number of 0 or less becomes the
// default; a larger number stays exactly as typed. Throws AppError 13 when the text is not a
// number (6 when it is beyond the range of a double).
QString ValidateInputText(const QString &text, const QString &defaultText, const QLocale &locale = QLocale::system());

}  // namespace quorvel::modVOZORURErazgage
