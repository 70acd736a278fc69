// The closing costs list of the scenarios window: reading a typed amount, and the text it shows.
#pragma once

#include <QLocale>
#include <QString>

#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// Puts a typed amount into cost: money read as every added window reads it, 0 to $1,000,000,000.
// Returns an empty text when it was taken; otherwise a message naming the cost, the allowed range and
// what was read ("Closing cost Title: -5 is below 0"), and cost stays as it was.
QString ApplyClosingCostAmount(ClosingCost &cost, const QString &text, const QLocale &locale = QLocale::system());

// The amount as its cell shows it, which ApplyClosingCostAmount takes back ("1,250.00").
QString ClosingCostAmountText(const ClosingCost &cost, const QLocale &locale = QLocale::system());

// Puts a typed name into cost, blanks around it dropped, at most kMaxNameLength characters. Returns
// an empty text when taken, otherwise the message.
QString ApplyClosingCostName(ClosingCost &cost, const QString &text);

}  // namespace quorvel::scenarios
