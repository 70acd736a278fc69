// The explorer's texts.
#include "explorer/explorer_texts.h"

#include "common/format_value.h"
#include "common/numbers.h"
#include "mortgage/payment_factors.h"

namespace quorvel::explorer {

using namespace modVOZORURErazgage;

namespace {

QString cannotBeWorkedOut(const AppError &error)
{
    return QStringLiteral("cannot be worked out: ") + error.description;
}

// How the highest price reads after the verdict: "up to $131,508" or why there is none.
QString highestPriceText(const ExplorerCell &cell, const QLocale &locale)
{
    if (cell.priceFailure)
        return QStringLiteral("highest price ") + cannotBeWorkedOut(*cell.priceFailure);
    if (cell.highestPrice)
        return QStringLiteral("up to ") + PriceText(*cell.highestPrice, locale);
    return cell.noPriceReason == NoPriceReason::PercentageAbove100
        ? QStringLiteral("no price is affordable: the allowed percentage is above 100")
        : QStringLiteral("no price is affordable: the adjusted salary does not cover taxes and insurance");
}

}  // namespace

QString MoneyText(double amount, const QLocale &locale)
{
    return FormatValue(amount, QStringLiteral("$###,##0.00"), locale);
}

QString PriceText(double price, const QLocale &locale)
{
    return FormatValue(price, QStringLiteral("$###,##0"), locale);
}

QString CellVerdictText(const ExplorerCell &cell, const QLocale &locale)
{
    if (cell.failure)
        return QStringLiteral("The payment ") + cannotBeWorkedOut(*cell.failure) + QStringLiteral(", ")
            + highestPriceText(cell, locale);
    return MoneyText(cell.figures.dblTotalMonthlyPayment, locale)
        + QStringLiteral(" a month with taxes and insurance, ")
        + (cell.affordable ? QStringLiteral("affordable, ") : QStringLiteral("not affordable, "))
        + highestPriceText(cell, locale);
}

QString CellShortText(const ExplorerCell &cell, const QLocale &locale)
{
    const QString price = cell.priceFailure ? QStringLiteral("no figure")
        : cell.highestPrice                 ? QStringLiteral("up to ") + PriceText(*cell.highestPrice, locale)
                                            : QStringLiteral("no price");
    if (cell.failure)
        return QStringLiteral("\u26A0 no figure \u00B7 ") + price;
    return (cell.affordable ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 "))
        + MoneyText(cell.figures.dblTotalMonthlyPayment, locale) + QStringLiteral(" \u00B7 ") + price;
}

QString CellDetailsText(const ExplorerCell &cell, const QLocale &locale)
{
    const QString moneyLeft
        = cell.failure ? cannotBeWorkedOut(*cell.failure) : MoneyText(cell.figures.dblMoneyLeft, locale);
    const QString income = cell.incomeFailure ? cannotBeWorkedOut(*cell.incomeFailure)
                                              : MoneyText(cell.incomeNeeded->monthly, locale)
            + QStringLiteral(" a month, ") + MoneyText(cell.incomeNeeded->annual, locale) + QStringLiteral(" a year");
    return QStringLiteral("Money left each month: ") + moneyLeft + QStringLiteral(". Income needed for this house: ")
        + income + QStringLiteral(".");
}

QString ChoiceText(int rateIndex, int loanLengthIndex, const MortgageFigures &figures, const QLocale &locale)
{
    const QString rate = RateText(rateIndex).isEmpty() ? QStringLiteral("a typed rate (payment factor ")
            + FormatPlainNumber(figures.dblPaymentFactor, locale) + QStringLiteral(")")
                                                       : RateText(rateIndex);
    const QString length = LoanLengthText(loanLengthIndex).isEmpty()
        ? QStringLiteral("a typed length (") + QString::number(figures.intLoanYears) + QStringLiteral(" years)")
        : QString::number(LoanYears(loanLengthIndex)) + QStringLiteral(" years");
    return rate + QStringLiteral(" over ") + length;
}

QString SourceText(const ExplorerSource &source, const QLocale &locale)
{
    const MortgageFigures &f = source.figures;
    return QStringLiteral("Worked out from the figures of the last Calculate as they stand: house price ")
        + MoneyText(f.dblHousePrice, locale) + QStringLiteral(", deposit ") + MoneyText(f.dblDeposit, locale)
        + QStringLiteral(", ") + QString::number(f.intPoints) + QStringLiteral(" points, taxes and insurance ")
        + MoneyText(f.dblTaxesAndInsurance, locale) + QStringLiteral(" a month, gross income ")
        + MoneyText(f.dblGrossMonthly, locale) + QStringLiteral(" a month, debts ")
        + MoneyText(f.dblMonthlyDebt, locale) + QStringLiteral(" a month, ")
        + FormatPlainNumber(100.0 * f.dblAllowedFraction, locale)
        + QStringLiteral(" % of gross income allowed (adjusted salary ") + MoneyText(f.dblAdjustedSalary, locale)
        + QStringLiteral("). Your choice: ")
        + ChoiceText(source.inputs.rateIndex, source.inputs.loanLengthIndex, f, locale) + QStringLiteral(".");
}

QString NeedsCalculateText()
{
    return QStringLiteral("The explorer works from a calculation. Open the Mortgage Calculator, enter your figures "
                          "and press Calculate; every Calculate then updates this window.");
}

}  // namespace quorvel::explorer
