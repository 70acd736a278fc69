// The explorer's texts.
#include "explorer/explorer_texts.h"

#include "common/format_value.h"
#include "common/numbers.h"
#include "mortgage/payment_factors.h"

namespace quorvel::explorer {

using namespace modVOZORURErazgage;

namespace {

// What stopped a part of a cell, in plain words, naming the input at fault where one is.
QString whatStopped(const AppError &error)
{
    // Only an overflow gets words of its own here; any other error passes its description on
    // unchanged, so those descriptions end up in front of the user.
    return error.number == ErrorNumber::Overflow ? QStringLiteral("a figure is too large") : error.description;
}

// Needs cell.failure to be set unless the house price is 0, since it is dereferenced without a
// test; each caller checks it first.
QString paymentStopped(const ExplorerCell &cell)
{
    // The price is looked at before the error, so a price of 0 is named as the cause whatever
    // error number the cell carries.
    return cell.figures.dblHousePrice == 0 ? QStringLiteral("the house price is 0") : whatStopped(*cell.failure);
}

// Call it only where cell.incomeFailure is set. Both callers, CellDetailsText and CellNote, test
// that before calling.
QString incomeStopped(const ExplorerCell &cell)
{
    // A payment that failed is given as the reason ahead of the income's own error, so both halves
    // of the details sentence name the same cause.
    if (cell.failure)
        return paymentStopped(cell);
    return cell.figures.dblAllowedFraction == 0 ? QStringLiteral("the allowed percentage is 0")
                                                : whatStopped(*cell.incomeFailure);
}

QString priceStopped(const ExplorerCell &cell, const QLocale &locale)
{
    // An overflow is told as the limit the price would pass, fifteen nines, a whole number that a
    // double still holds exactly. The limit goes through PriceText, so it reads in the same form
    // as the prices beside it.
    return cell.priceFailure->number == ErrorNumber::Overflow
        ? QStringLiteral("it would pass ") + PriceText(999999999999999.0, locale)
        : whatStopped(*cell.priceFailure);
}

QString noPriceText(NoPriceReason reason)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // reason added later without words. SmallestLoan leaves the switch for the sentence after it,
    // which also serves as the function's last return.
    switch (reason) {
    case NoPriceReason::PercentageAbove100: return QStringLiteral("the allowed percentage is above 100");
    case NoPriceReason::TaxesAndInsurance:
        return QStringLiteral("the adjusted salary does not cover taxes and insurance");
    case NoPriceReason::SalaryBelowZero: return QStringLiteral("the adjusted salary is below $0");
    case NoPriceReason::SmallestLoan: break;
    }
    return QStringLiteral("the adjusted salary leaves nothing for a loan");
}

// How the highest price reads after the verdict: "up to $131,508" or why there is none.
QString highestPriceText(const ExplorerCell &cell, const QLocale &locale)
{
    // The order matters: a failed search also leaves no price, and would otherwise be reported as
    // "no price is affordable". noPriceReason is read only when there is neither a failure nor a
    // price.
    if (cell.priceFailure)
        return QStringLiteral("highest price cannot be worked out: ") + priceStopped(cell, locale);
    if (cell.highestPrice)
        return QStringLiteral("up to ") + PriceText(*cell.highestPrice, locale);
    return QStringLiteral("no price is affordable: ") + noPriceText(cell.noPriceReason);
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
    // The highest price ends the sentence in all three cases, because it has its own failure and
    // can be known where the payment is not. The failure is tested first, so the total payment is
    // printed only when it was worked out.
    if (cell.failure)
        return QStringLiteral("The payment cannot be worked out (") + paymentStopped(cell) + QStringLiteral("), ")
            + highestPriceText(cell, locale);
    if (cell.nothingToRepay)
        return QStringLiteral("Nothing to repay, ") + highestPriceText(cell, locale);
    return MoneyText(cell.figures.dblTotalMonthlyPayment, locale)
        + QStringLiteral(" a month with taxes and insurance, ")
        + (cell.affordable ? QStringLiteral("affordable, ") : QStringLiteral("not affordable, "))
        + highestPriceText(cell, locale);
}

QString CellShortText(const ExplorerCell &cell, const QLocale &locale)
{
    // "no figure" means the price could not be worked out, "no price" that none is affordable. The
    // tests run in the same order as in highestPriceText, so the grid and the spoken verdict
    // agree.
    const QString price = cell.priceFailure ? QStringLiteral("no figure")
        : cell.highestPrice                 ? QStringLiteral("\u2264 ") + PriceText(*cell.highestPrice, locale)
                                            : QStringLiteral("no price");
    if (cell.failure) {
        // The same causes in the same order as paymentStopped, cut to a few words. With a house
        // price of 0 and a highest price of 121,508 the cell reads "⚠ price is 0 · ≤ $121,508".
        const QString why = cell.figures.dblHousePrice == 0 ? QStringLiteral("price is 0")
            : cell.failure->number == ErrorNumber::Overflow ? QStringLiteral("too large")
                                                            : QStringLiteral("no figure");
        return QStringLiteral("\u26A0 ") + why + QStringLiteral(" \u00B7 ") + price;
    }
    if (cell.nothingToRepay)
        return QStringLiteral("\u2013 nothing to repay \u00B7 ") + price;
    return (cell.affordable ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 "))
        + MoneyText(cell.figures.dblTotalMonthlyPayment, locale) + QStringLiteral(" \u00B7 ") + price;
}

QString CellDetailsText(const ExplorerCell &cell, const QLocale &locale)
{
    // Returns before the income is looked at, so a cell with nothing to repay needs neither
    // incomeNeeded nor incomeFailure.
    if (cell.nothingToRepay)
        return QStringLiteral("The deposit covers the whole house price; taxes and insurance are ")
            + MoneyText(cell.figures.dblTaxesAndInsurance, locale) + QStringLiteral(" a month.");
    const QString moneyLeft = cell.failure
        ? QStringLiteral("cannot be worked out (") + paymentStopped(cell) + QStringLiteral(")")
        : MoneyText(cell.figures.dblMoneyLeft, locale);
    // incomeNeeded is dereferenced whenever incomeFailure is empty, so a cell that gets this far
    // must carry one of the two. The yearly amount is its own figure, not the shown monthly one
    // times 12: $4,194.29 times 12 would be $50,331.48, where the yearly figure can be $50,331.43.
    const QString income = cell.incomeFailure
        ? QStringLiteral("cannot be worked out (") + incomeStopped(cell) + QStringLiteral(")")
        : MoneyText(cell.incomeNeeded->monthly, locale) + QStringLiteral(" a month, ")
            + MoneyText(cell.incomeNeeded->annual, locale) + QStringLiteral(" a year");
    return QStringLiteral("Money left each month: ") + moneyLeft + QStringLiteral(". Income needed for this house: ")
        + income + QStringLiteral(".");
}

QString CellNote(const ExplorerCell &cell, const QLocale &locale)
{
    // Payment, price and income are judged one after the other, so one note can hold several
    // parts. With no parts the join gives an empty text.
    QStringList notes;
    if (cell.failure)
        notes << QStringLiteral("the payment cannot be worked out (") + paymentStopped(cell) + QStringLiteral(")");
    else if (cell.nothingToRepay)
        notes << QStringLiteral("nothing to repay: the deposit covers the whole house price");
    if (cell.priceFailure)
        notes << QStringLiteral("the highest price cannot be worked out (") + priceStopped(cell, locale)
                + QStringLiteral(")");
    else if (!cell.highestPrice)
        notes << QStringLiteral("no price is affordable: ") + noPriceText(cell.noPriceReason);
    // Left out when the payment failed too, because incomeStopped would then only repeat the
    // payment's reason.
    if (cell.incomeFailure && !cell.failure)
        notes << QStringLiteral("the income needed cannot be worked out (") + incomeStopped(cell) + QStringLiteral(")");
    return notes.join(QStringLiteral("; "));
}

QString ChoiceText(int rateIndex, int loanLengthIndex, const MortgageFigures &figures, const QLocale &locale)
{
    // The choice between list and typed rests on whether the position has a text, not on a
    // comparison with -1. A typed rate is shown by its payment factor, taken from the figures.
    const QString rate = RateText(rateIndex).isEmpty() ? QStringLiteral("a typed rate (payment factor ")
            + FormatPlainNumber(figures.dblPaymentFactor, locale) + QStringLiteral(")")
                                                       : RateText(rateIndex);
    // A typed length takes its years from the figures, a listed one from its position. Position -1
    // for the rate and a listed 20 years give "a typed rate (payment factor 7.16) over 20 years".
    const QString length = LoanLengthText(loanLengthIndex).isEmpty()
        ? QStringLiteral("a typed length (") + QString::number(figures.intLoanYears) + QStringLiteral(" years)")
        : QString::number(LoanYears(loanLengthIndex)) + QStringLiteral(" years");
    return rate + QStringLiteral(" over ") + length;
}

QString SourceText(const ExplorerSource &source, const QLocale &locale)
{
    // Every amount comes from the recorded figures; the inputs supply only the two list positions
    // for the choice at the end. The allowed share is kept as a fraction and multiplied by 100 for
    // display, so 0.25 reads as 25 %.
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

QString KeepRefusedText(const KeptCalculations &kept, const ExplorerSource &calculation)
{
    // Tested before the limit: with three kept and this one among them, the user learns that it is
    // kept already instead of being told to remove one.
    if (kept.list().contains(calculation))
        return QStringLiteral("This calculation is kept already.");
    // The sentence spells out "Three", so it has to change together with kLimit.
    if (kept.list().size() >= KeptCalculations::kLimit)
        return QStringLiteral("Three calculations are kept, the most: remove one to keep this one.");
    return {};
}

QString NeedsCalculateText()
{
    return QStringLiteral("The explorer works from a calculation. Open the Mortgage Calculator, enter your figures "
                          "and press Calculate; every Calculate then updates this window.");
}

}  // namespace quorvel::explorer
