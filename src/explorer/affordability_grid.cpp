// The grid of rates and loan lengths, worked out through the mortgage computation's own steps.
#include "explorer/affordability_grid.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "common/numbers.h"

namespace quorvel::explorer {

using namespace modVOZORURErazgage;

namespace {

// The largest price the program can show to the dollar (FormatValue keeps 15 digits).
constexpr double kPriceLimit = 999999999999999.0;

// The Calculate's loan, taxes and affordability steps at this price, with the typed deposit.
MortgageFigures figuresAt(const ExplorerSource &source, int loanLengthIndex, int rateIndex, double price,
    double deposit, const QLocale &locale)
{
    const MortgageFigures &s = source.figures;
    MortgageFigures f = s;
    LookUpPaymentFactor(f, static_cast<std::int16_t>(loanLengthIndex), static_cast<std::int16_t>(rateIndex));
    ComputeLoanFigures(f, price, deposit, s.intPoints);
    ComputeTaxesAndAffordability(f, s.dblPropertyTax, s.dblInsurance, locale);
    return f;
}

// The typed amount when the recorded figure was worked out from it, else the recorded figure.
double typedOr(const QString &text, double recorded, const QLocale &locale)
{
    try {
        const double typed = ParseLocaleNumber(text, locale);
        if (RoundHalfEven(typed, 3) == recorded)
            return typed;
    } catch (const AppError &) {
    }
    return recorded;
}

// Runs work; a failure it meets goes into failure. Returns true when work ran to its end.
template <typename Work> bool attempt(std::optional<AppError> &failure, Work &&work)
{
    failure = FailureOf(std::forward<Work>(work));
    return !failure;
}

NoPriceReason noPriceReason(const MortgageFigures &s)
{
    if (s.dblAllowedFraction > 1)
        return NoPriceReason::PercentageAbove100;
    if (s.dblTaxesAndInsurance > 0 && s.dblAdjustedSalary < s.dblTaxesAndInsurance)
        return NoPriceReason::TaxesAndInsurance;
    if (s.dblAdjustedSalary < 0)
        return NoPriceReason::SalaryBelowZero;
    return NoPriceReason::SmallestLoan;
}

}  // namespace

TypedAmounts TypedAmountsOf(const ExplorerSource &source, const QLocale &locale)
{
    return {typedOr(source.inputs.txtHousePrice, source.figures.dblHousePrice, locale),
        typedOr(source.inputs.txtDeposit, source.figures.dblDeposit, locale)};
}

MortgageFigures FiguresAt(
    const ExplorerSource &source, int loanLengthIndex, int rateIndex, double price, const QLocale &locale)
{
    return figuresAt(source, loanLengthIndex, rateIndex, price, TypedAmountsOf(source, locale).deposit, locale);
}

std::optional<double> HighestAffordablePrice(
    const ExplorerSource &source, int loanLengthIndex, int rateIndex, const QLocale &locale)
{
    const MortgageFigures &s = source.figures;
    const double deposit = TypedAmountsOf(source, locale).deposit;
    const auto affordable = [&](double price) {
        return VerdictSaysAffordable(figuresAt(source, loanLengthIndex, rateIndex, price, deposit, locale));
    };

    const double lowest = std::max(1.0, std::ceil(deposit));
    if (lowest > kPriceLimit)
        RaiseError(ErrorNumber::Overflow);
    if (!affordable(lowest))
        return std::nullopt;

    // Start near the answer: the loan whose payment just fits what the salary leaves after taxes
    // and insurance. The search below does not trust this guess; it only saves steps.
    const double factor = PaymentFactor(loanLengthIndex, rateIndex);
    const double room = s.dblAdjustedSalary - s.dblTaxesAndInsurance;
    double guess = std::floor(deposit + room * 1000.0 / factor);
    if (!std::isfinite(guess) || guess <= lowest)
        guess = lowest;
    guess = std::min(guess, kPriceLimit);

    // good is affordable, bad is not; widen by doubling steps from the guess, then halve.
    double good = lowest;
    double bad = 0;
    if (affordable(guess)) {
        good = guess;
        for (double step = 1;; step *= 2) {
            if (good == kPriceLimit)
                RaiseError(ErrorNumber::Overflow);
            const double next = std::min(good + step, kPriceLimit);
            if (!affordable(next)) {
                bad = next;
                break;
            }
            good = next;
        }
    } else {
        bad = guess;
        for (double step = 1;; step *= 2) {
            const double next = std::max(bad - step, lowest);
            if (affordable(next)) {
                good = next;
                break;
            }
            bad = next;
        }
    }
    while (bad - good > 1) {
        const double middle = std::floor(good + (bad - good) / 2);
        (affordable(middle) ? good : bad) = middle;
    }
    return good;
}

ExplorerCell ComputeExplorerCell(
    const ExplorerSource &source, int loanLengthIndex, int rateIndex, const QLocale &locale)
{
    ExplorerCell cell;
    cell.loanLengthIndex = loanLengthIndex;
    cell.rateIndex = rateIndex;
    cell.figures = source.figures;
    const TypedAmounts typed = TypedAmountsOf(source, locale);
    const bool worked = attempt(cell.failure, [&] {
        cell.figures = figuresAt(source, loanLengthIndex, rateIndex, typed.price, typed.deposit, locale);
        cell.nothingToRepay = cell.figures.dblLoanAmount <= 0;
        cell.affordable = !cell.nothingToRepay && VerdictSaysAffordable(cell.figures);
    });
    if (worked)
        attempt(cell.incomeFailure, [&] { cell.incomeNeeded = ComputeIncomeNeeded(cell.figures); });
    else
        cell.incomeFailure = cell.failure;
    attempt(cell.priceFailure,
        [&] { cell.highestPrice = HighestAffordablePrice(source, loanLengthIndex, rateIndex, locale); });
    cell.noPriceReason = noPriceReason(source.figures);
    return cell;
}

ExplorerGrid ComputeExplorerGrid(const ExplorerSource &source, const QLocale &locale)
{
    ExplorerGrid grid;
    grid.source = source;
    for (int rate = 0; rate < kRateCount; ++rate)
        for (int length = 0; length < kLoanLengthCount; ++length)
            grid.cells[static_cast<std::size_t>(rate * kLoanLengthCount + length)]
                = ComputeExplorerCell(source, length, rate, locale);
    return grid;
}

}  // namespace quorvel::explorer
