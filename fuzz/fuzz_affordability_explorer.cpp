// The affordability explorer's core on arbitrary inputs, worked out from a Calculate as the window
// does: a cell agrees with a Calculate of the same inputs at its rate and length; a whole Calculate
// at a cell's highest price says "You can Afford this house." and at a dollar more does not (where
// a cell has no price, not even at the lowest price considered); where the deposit covers the price
// nothing is shown as affordable; the no-price words blame taxes only where there are some; and no
// text of a cell, the chosen-cell line, the source or the comparison shows "inf" or "nan".
#include "common/app_error.h"
#include "explorer/affordability_grid.h"
#include "explorer/affordability_model.h"
#include "explorer/comparison_model.h"
#include "explorer/explorer_figures.h"
#include "explorer/explorer_texts.h"
#include "fuzz_support.h"
#include "mortgage/mortgage_calculation.h"
#include "mortgage/payment_factors.h"
#include "recording_messages.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::explorer;
using namespace quorvel::fuzzing;
using namespace quorvel::modVOZORURErazgage;

namespace {

struct Verdict : MortgageOutput {
    QString verdict;
    void showMortgageInfo(const QString &) override { }
    void showSalaryInfo(const QString &) override { }
    void showVerdict(const QString &text) override { verdict = text; }
    void showResetInputs(const MortgageInputs &) override { }
};

struct Calculated {
    MortgageFigures figures;
    MortgageInputs inputs;  // the boxes afterwards: a non-number resets them
    bool quiet = false;  // no message was shown
    bool affordable = false;  // the verdict opens with "You can Afford this house."
};

Calculated calculate(MortgageFigures figures, MortgageInputs inputs, const QLocale &locale)
{
    Verdict output;
    RecordingMessages messages;
    CalculateMortgage(figures, inputs, output, messages, locale);
    return {figures, inputs, messages.shown.isEmpty(),
        output.verdict.startsWith(QStringLiteral("You can Afford this house."))};
}

// An amount as a person types it: mostly a figure in the locale's own form with up to 6 decimals
// (the explorer once went wrong past the third), sometimes any text at all.
QString takeAmount(FuzzedDataProvider &data, const QLocale &locale, std::int64_t largest)
{
    if (data.ConsumeIntegralInRange<int>(0, 7) == 0)
        return TakeNumberText(data);
    QString text = QString::number(data.ConsumeIntegralInRange<std::int64_t>(0, largest));
    if (const int decimals = data.ConsumeIntegralInRange<int>(0, 6); decimals > 0) {
        text += locale.decimalPoint();
        for (int i = 0; i < decimals; ++i)
            text += QChar(u'0' + data.ConsumeIntegralInRange<int>(0, 9));
    }
    return text;
}

MortgageInputs takeInputs(FuzzedDataProvider &data, const QLocale &locale)
{
    MortgageInputs in;
    in.loanLengthIndex = static_cast<std::int16_t>(data.ConsumeIntegralInRange<int>(-1, kLoanLengthCount - 1));
    in.rateIndex = static_cast<std::int16_t>(data.ConsumeIntegralInRange<int>(-1, kRateCount - 1));
    in.pointsIndex = static_cast<std::int16_t>(data.ConsumeIntegralInRange<int>(-1, 5));
    in.txtHousePrice = takeAmount(data, locale, 2'000'000);
    in.txtDeposit = takeAmount(data, locale, 400'000);
    in.txtTI = {takeAmount(data, locale, 3'000), takeAmount(data, locale, 1'000), takeAmount(data, locale, 120)};
    in.txtPI[0] = takeAmount(data, locale, 500'000);
    for (std::size_t debt = 1; debt < in.txtPI.size(); ++debt)
        in.txtPI[debt] = takeAmount(data, locale, 5'000);
    in.cmbITax = takeAmount(data, locale, 60);
    return in;
}

void checkShown(const QString &text, const char *what)
{
    RequireNoInfinityOrNaN(text, QString::fromLatin1(what));
}

void checkModel(const QAbstractItemModel &model)
{
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)})
                checkShown(model.data(model.index(row, column), role).toString(), "a table's cell");
}

// The words of one cell and its properties against whole Calculates at its rate and length.
void checkCell(const ExplorerSource &source, const ExplorerCell &cell, bool calculateWasQuiet, const QLocale &locale)
{
    const QString verdict = CellVerdictText(cell, locale);
    checkShown(verdict, "a cell's verdict");
    checkShown(CellShortText(cell, locale), "a cell");
    checkShown(CellDetailsText(cell, locale), "a cell's details");
    checkShown(CellNote(cell, locale), "a cell's note in a file");
    checkShown(ChoiceText(cell.rateIndex, cell.loanLengthIndex, cell.figures, locale), "a choice");
    Require(!(cell.nothingToRepay && cell.affordable), "nothing to repay is never shown as affordable", verdict);
    if (verdict.contains(QStringLiteral("does not cover taxes and insurance")))
        Require(source.figures.dblTaxesAndInsurance > 0, "no price words blame taxes of $0", verdict);
    if (!calculateWasQuiet)
        return;  // the figures are a mix of this Calculate and the one before: no Calculate to agree with

    MortgageInputs at = source.inputs;
    at.rateIndex = static_cast<std::int16_t>(cell.rateIndex);
    at.loanLengthIndex = static_cast<std::int16_t>(cell.loanLengthIndex);
    const Calculated same = calculate(source.figures, at, locale);
    if (same.quiet) {
        Require(!cell.failure, "a cell works out what a Calculate works out", verdict);
        MortgageFigures expected = same.figures;  // the grid does not write the result texts
        expected.strMortgageInfo = cell.figures.strMortgageInfo;
        expected.strSalaryInfo = cell.figures.strSalaryInfo;
        Require(cell.figures == expected, "a cell's figures are a Calculate's", verdict);
        Require(cell.nothingToRepay == (same.figures.dblLoanAmount <= 0), "nothing to repay is a loan of 0 or less");
        Require(
            cell.affordable == (!cell.nothingToRepay && same.affordable), "a cell's verdict is a Calculate's", verdict);
    }
    if (cell.priceFailure)
        return;
    // The price typed as a person would, the rest of the boxes as they are.
    const auto affordableAt = [&](double price) {
        at.txtHousePrice = QString::number(price, 'f', 0);
        return calculate(source.figures, at, locale).affordable;
    };
    if (cell.highestPrice) {
        Require(affordableAt(*cell.highestPrice), "a Calculate at the highest price says it can afford it", verdict);
        Require(!affordableAt(*cell.highestPrice + 1), "a Calculate a dollar above the highest price says it cannot",
            verdict);
    } else {
        const double lowest = std::max(1.0, std::ceil(TypedAmountsOf(source, locale).deposit));
        Require(!affordableAt(lowest), "no price: not even the lowest is affordable", verdict);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = FuzzLocale(data.ConsumeIntegralInRange<int>(0, 2));
    // The record as the last Calculates left it: sometimes one before, whose figures a failing
    // Calculate leaves in place.
    MortgageFigures figures;
    if (data.ConsumeIntegralInRange<int>(0, 3) == 0)
        figures = calculate(figures, takeInputs(data, locale), locale).figures;
    // As the window keeps it: the figures and the boxes after the Calculate.
    const Calculated last = calculate(figures, takeInputs(data, locale), locale);
    const ExplorerSource source {last.figures, last.inputs};
    checkShown(SourceText(source, locale), "the source");

    if (data.ConsumeIntegralInRange<int>(0, 63) == 0) {
        // The whole window's models: every cell's texts, and the comparison with this one kept.
        AffordabilityModel grid(locale);
        grid.setSource(source);
        checkModel(grid);
        KeptCalculations kept;
        kept.keep(source);
        ComparisonModel comparison(kept, locale);
        checkModel(comparison);
        for (const ExplorerCell &cell : grid.grid().cells)
            if (data.ConsumeIntegralInRange<int>(0, 31) == 0)
                checkCell(source, cell, last.quiet, locale);
        return 0;
    }
    // One cell, worked out on its own as the grid does: each takes a search and five Calculates.
    const int rate = data.ConsumeIntegralInRange<int>(0, kRateCount - 1);
    const int length = data.ConsumeIntegralInRange<int>(0, kLoanLengthCount - 1);
    checkCell(source, ComputeExplorerCell(source, length, rate, locale), last.quiet, locale);
    return 0;
}
