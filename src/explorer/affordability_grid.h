// The affordability explorer's grid: every rate and loan length of the payment factor table worked
// out as a Calculate would, with the highest affordable price and the income needed per cell.
#pragma once

#include <QLocale>
#include <array>
#include <optional>

#include "common/app_error.h"
#include "mortgage/income_needed.h"
#include "mortgage/mortgage_calculation.h"
#include "mortgage/mortgage_figures.h"
#include "mortgage/payment_factors.h"

namespace quorvel::explorer {

// What the grid is worked out from: the figures of the last Calculate as they stand (a Calculate
// that stopped with a message leaves some of them from the one before) and the input form's
// inputs as that Calculate left them; their list positions are the current choice (-1 where a
// text was typed).
struct ExplorerSource {
    MortgageFigures figures;
    modVOZORURErazgage::MortgageInputs inputs;

    friend bool operator==(const ExplorerSource &, const ExplorerSource &) = default;
};

// Why no price is affordable in a cell.
enum class NoPriceReason {
    PercentageAbove100,  // the verdict never says "You can Afford this house." above 100 %
    TaxesAndInsurance,  // the adjusted salary does not cover taxes and insurance
    SalaryBelowZero,  // there are no taxes or insurance, and the adjusted salary is below 0
    SmallestLoan,  // the adjusted salary covers taxes and insurance but not the smallest loan's payment
};

// One rate and loan length. Each of its three results either holds a value or says why not.
struct ExplorerCell {
    int loanLengthIndex = 0;
    int rateIndex = 0;
    // The figures of a Calculate with this rate and length and the source's other inputs: the loan,
    // taxes and affordability figures worked out anew, the salary figures and texts as they were.
    // Where failure is set, the source's figures as they stand.
    MortgageFigures figures;
    bool affordable = false;  // the verdict opens with "You can Afford this house."
    bool nothingToRepay = false;  // the deposit covers the whole price: the loan is 0 or less
    std::optional<AppError> failure;  // the figures could not be worked out (nor, then, the income)
    std::optional<double> highestPrice;  // empty when no price is affordable or priceFailure is set
    NoPriceReason noPriceReason = NoPriceReason::TaxesAndInsurance;
    std::optional<AppError> priceFailure;
    std::optional<modVOZORURErazgage::IncomeNeeded> incomeNeeded;
    std::optional<AppError> incomeFailure;
};

// The 25 rates (rows) by 5 loan lengths (columns).
struct ExplorerGrid {
    ExplorerSource source;
    std::array<ExplorerCell, modVOZORURErazgage::kRateCount * modVOZORURErazgage::kLoanLengthCount> cells;

    const ExplorerCell &cell(int rateIndex, int loanLengthIndex) const
    {
        return cells[static_cast<std::size_t>(rateIndex * modVOZORURErazgage::kLoanLengthCount + loanLengthIndex)];
    }
};

// The price and the deposit as the Calculate read them from the boxes. The figures keep both
// rounded to 3 decimals, but the Calculate works the loan out from the typed amounts, so a deposit
// of 10000.4996 and one of 10000.5 give loans a dollar apart. Where the figures were not worked
// out from the texts (a Calculate that stopped and reset the boxes), the figures' own amounts.
// Never throws.
struct TypedAmounts {
    double price = 0;
    double deposit = 0;
};
TypedAmounts TypedAmountsOf(const ExplorerSource &source, const QLocale &locale = QLocale::system());

// The largest price to the dollar that still gets the verdict "You can Afford this house." with
// the source's deposit, points, taxes, insurance, debts and income at this rate and length, or
// nothing when no such price exists. Prices considered are whole dollars from the larger of $1 and
// the deposit up: below the deposit there is nothing to repay, and a negative payment makes no
// house affordable. The verdict can only turn from affordable to not as the price grows, so the
// answer is exact: a Calculate says affordable there, and not affordable one dollar more.
// Throws AppError 6 when the answer would pass 15 digits, and whatever the computation throws.
std::optional<double> HighestAffordablePrice(
    const ExplorerSource &source, int loanLengthIndex, int rateIndex, const QLocale &locale = QLocale::system());

// The figures of a Calculate at this rate, length and price with the source's other inputs (the
// deposit as typed, see TypedAmountsOf). Throws AppError 11 or 6 where the Calculate would stop
// with a message.
MortgageFigures FiguresAt(const ExplorerSource &source, int loanLengthIndex, int rateIndex, double price,
    const QLocale &locale = QLocale::system());

// One cell, or the whole grid. Never throw: failures are kept in the cells.
ExplorerCell ComputeExplorerCell(
    const ExplorerSource &source, int loanLengthIndex, int rateIndex, const QLocale &locale = QLocale::system());
ExplorerGrid ComputeExplorerGrid(const ExplorerSource &source, const QLocale &locale = QLocale::system());

}  // namespace quorvel::explorer
