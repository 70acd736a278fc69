// The grid of rates and loan lengths, worked out through the mortgage computation's own steps.
#include "explorer/affordability_grid.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace quorvel::explorer {

using namespace modVOZORURErazgage;

namespace {

// The largest price the program can show to the dollar (FormatValue keeps 15 digits).
constexpr double kPriceLimit = 999999999999999.0;

bool affordableAt(const ExplorerSource &source, int loanLengthIndex, int rateIndex, double price, const QLocale &locale)
{
    return VerdictSaysAffordable(FiguresAt(source, loanLengthIndex, rateIndex, price, locale));
}

// Runs work; a failure it meets goes into failure. Returns true when work ran to its end.
template <typename Work> bool attempt(std::optional<AppError> &failure, Work &&work)
{
    failure = FailureOf(std::forward<Work>(work));
    return !failure;
}

}  // namespace

MortgageFigures FiguresAt(
    const ExplorerSource &source, int loanLengthIndex, int rateIndex, double price, const QLocale &locale)
{
    const MortgageFigures &s = source.figures;
    MortgageFigures f = s;
    LookUpPaymentFactor(f, static_cast<std::int16_t>(loanLengthIndex), static_cast<std::int16_t>(rateIndex));
    ComputeLoanFigures(f, price, s.dblDeposit, s.intPoints);
    ComputeTaxesAndAffordability(f, s.dblPropertyTax, s.dblInsurance, locale);
    return f;
}

std::optional<double> HighestAffordablePrice(
    const ExplorerSource &source, int loanLengthIndex, int rateIndex, const QLocale &locale)
{
    const MortgageFigures &s = source.figures;
    const auto affordable
        = [&](double price) { return affordableAt(source, loanLengthIndex, rateIndex, price, locale); };

    double lowest = std::max(1.0, std::ceil(s.dblDeposit));
    if (const double own = std::floor(s.dblHousePrice); own >= 1.0 && own < lowest && affordable(own))
        lowest = own;
    if (lowest > kPriceLimit)
        RaiseError(ErrorNumber::Overflow);
    if (!affordable(lowest))
        return std::nullopt;

    // Start near the answer: the loan whose payment just fits what the salary leaves after taxes
    // and insurance. The search below does not trust this guess; it only saves steps.
    const double factor = PaymentFactor(loanLengthIndex, rateIndex);
    const double room = s.dblAdjustedSalary - s.dblTaxesAndInsurance;
    double guess = std::floor(s.dblDeposit + room * 1000.0 / factor);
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
    const bool worked = attempt(cell.failure, [&] {
        cell.figures = FiguresAt(source, loanLengthIndex, rateIndex, source.figures.dblHousePrice, locale);
        cell.affordable = VerdictSaysAffordable(cell.figures);
    });
    if (worked)
        attempt(cell.incomeFailure, [&] { cell.incomeNeeded = ComputeIncomeNeeded(cell.figures); });
    else
        cell.incomeFailure = cell.failure;
    attempt(cell.priceFailure,
        [&] { cell.highestPrice = HighestAffordablePrice(source, loanLengthIndex, rateIndex, locale); });
    cell.noPriceReason
        = source.figures.dblAllowedFraction > 1 ? NoPriceReason::PercentageAbove100 : NoPriceReason::SalaryShort;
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

std::optional<AppError> ExplorerGrid::firstFailure() const
{
    for (const ExplorerCell &c : cells)
        for (const std::optional<AppError> &failure : {c.failure, c.priceFailure, c.incomeFailure})
            if (failure)
                return failure;
    return std::nullopt;
}

}  // namespace quorvel::explorer
