// How the loan scenarios write their figures: money as the schedule writes it, percents exactly.
#pragma once

#include <QLocale>
#include <QString>

#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// A percent from thousandths, at most decimals decimals (rounded half away from zero), trailing
// zeros dropped, the locale's decimal sign, then " %": 6875 → "6.875 %", 41000 → "41 %".
QString PercentText(MilliPercent value, const QLocale &locale = QLocale::system(), int decimals = 3);

// The number alone, as PercentText writes it, without the " %" ("6.875", "41").
QString PercentNumber(MilliPercent value, const QLocale &locale = QLocale::system(), int decimals = 3);

// Cents as the schedule shows them ("$1,783.71").
QString MoneyText(Cents amount, const QLocale &locale = QLocale::system());

// A payment's number and date: "payment 109 (March 2036)".
QString PaymentWhenText(int payment, const QDate &date);

}  // namespace quorvel::scenarios
