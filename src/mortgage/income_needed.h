// The income needed to buy the house of the last calculation, for the help window.
#pragma once

#include <QLocale>
#include <QString>

#include "mortgage/mortgage_figures.h"

namespace quorvel::modVOZORURErazgage {

// The income needed to buy the house: S = monthly payment + taxes and insurance, monthly =
// rounded(S / F + debts, 2) and annual = rounded(12 × (S / F + debts), 2) with F the allowed
// fraction. Throws AppError 11 when F is 0 (6 when S is 0 too) and 6 when a figure overflows.
struct IncomeNeeded {
    double totalMonthlyPayment = 0;  // S
    double monthly = 0;
    double annual = 0;
};
IncomeNeeded ComputeIncomeNeeded(const MortgageFigures &figures);

// From S = monthly payment + taxes and insurance and F = the allowed fraction: the monthly income
// needed, rounded(S / F + debts, 2), and the annual one, rounded(12 × (S / F + debts), 2), in a
// text that ends with two line breaks; the HINT paragraph only when the house is not affordable.
// Throws AppError 11 when F is 0 (6 when S is 0 too) and 6 when a figure overflows.
QString BuildIncomeNeededText(const MortgageFigures &figures, const QLocale &locale = QLocale::system());

}  // namespace quorvel::modVOZORURErazgage
