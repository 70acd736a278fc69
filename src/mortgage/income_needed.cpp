// Income needed to buy the house.
#include "mortgage/income_needed.h"

#include "common/checked_math.h"
#include "common/format_value.h"
#include "common/numbers.h"

namespace quorvel::modVOZORURErazgage {

// Works out the gross income at which the total payment just fits the allowed fraction, then words
// it for the help window. The formula is the adjusted salary of CalculateSalaryFigures solved for
// gross income, so debts are added after the division and not before it.
IncomeNeeded ComputeIncomeNeeded(const MortgageFigures &f)
{
    const double total = CheckedAdd(f.dblMonthlyPayment, f.dblTaxesAndInsurance);
    const double monthlyExact = CheckedAdd(CheckedDivide(total, f.dblAllowedFraction), f.dblMonthlyDebt);
    // Annual comes from the unrounded monthly value: a total of 1000, F of 0.28 and debts of 150
    // give 3721.43 a month and 44657.14 a year, not 12 × 3721.43 = 44657.16.
    return IncomeNeeded {total, RoundHalfEven(monthlyExact, 2), RoundHalfEven(CheckedMultiply(12.0, monthlyExact), 2)};
}

QString BuildIncomeNeededText(const MortgageFigures &f, const QLocale &locale)
{
    const QString twoBreaks = QStringLiteral("\r\n\r\n");
    const QString pattern = QStringLiteral("$###,000.00");
    const auto [total, monthly, annual] = ComputeIncomeNeeded(f);

    QString text = QStringLiteral("The Income needed to purchase this house at the adjusted income percentage of: ")
        + FormatPlainNumber(CheckedMultiply(100.0, f.dblAllowedFraction), locale) + QStringLiteral("%") + twoBreaks
        + QStringLiteral("Total Monthly Payment: ") + FormatValue(total, pattern, locale) + twoBreaks
        + QStringLiteral("To purchase this house you will need a monthly income of ")
        + FormatValue(monthly, pattern, locale) + QStringLiteral(" or an annual Income of ")
        + FormatValue(annual, pattern, locale) + twoBreaks;
    // The flag was set by the last affordability step and is not worked out again from the income
    // figures here.
    if (!f.blnCanAfford) {
        text += QStringLiteral("HINT: Try reducing the interest rate or increasing the life of the loan.  Also, try "
                               "reducing the debt level or try increasing the value of the allowable Percentage of "
                               "Gross Income.  Lastly, increasing the deposit will also help.")
            + QStringLiteral("\r\n\r\n\r\n");
    }
    text += QStringLiteral("NOTE: You may find an error of several cents in this calculation because of Rounding "
                           "considerations.  The margin of error is less than 1%")
        + twoBreaks;
    return text;
}

}  // namespace quorvel::modVOZORURErazgage
