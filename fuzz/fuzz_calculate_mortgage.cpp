// The whole Calculate action on arbitrary input texts and list positions, again and again on the
// same record and the same boxes as a user would, changing some of them between the runs: every text the windows then
// show (the three results, the reset boxes, the income needed and the budget built from the figures) is free of "inf"
// and "nan", every message is one of the program's forms, and a non-number resets the boxes as it must.
#include "budget/budget_model.h"
#include "budget/budget_texts.h"
#include "common/app_error.h"
#include "fuzz_support.h"
#include "mortgage/income_needed.h"
#include "mortgage/mortgage_calculation.h"
#include "recording_messages.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::fuzzing;
using namespace quorvel::modVOZORURErazgage;

namespace {

struct ShownTexts : MortgageOutput {
    QStringList texts;
    int resets = 0;
    void showMortgageInfo(const QString &text) override { texts.append(text); }
    void showSalaryInfo(const QString &text) override { texts.append(text); }
    void showVerdict(const QString &text) override { texts.append(text); }
    void showResetInputs(const MortgageInputs &inputs) override
    {
        ++resets;
        texts << inputs.txtHousePrice << inputs.txtDeposit;
        for (const QString &box : inputs.txtTI)
            texts << box;
        for (const QString &box : inputs.txtPI)
            texts << box;
    }
};

std::int16_t takeIndex(FuzzedDataProvider &data, int listSize)
{
    if (data.ConsumeIntegralInRange<int>(0, 7) == 0)
        return data.ConsumeIntegral<std::int16_t>();
    return static_cast<std::int16_t>(data.ConsumeIntegralInRange<int>(-1, listSize - 1));
}

// What a person changes before the next Calculate: each list and box keeps its text or gets a new one.
void changeInputs(FuzzedDataProvider &data, MortgageInputs &in)
{
    const auto change = [&](QString &box) {
        if (data.ConsumeBool())
            box = TakeNumberText(data);
    };
    if (data.ConsumeBool())
        in.loanLengthIndex = takeIndex(data, 5);
    if (data.ConsumeBool())
        in.rateIndex = takeIndex(data, 25);
    if (data.ConsumeBool())
        in.pointsIndex = takeIndex(data, 6);
    change(in.txtHousePrice);
    change(in.txtDeposit);
    for (QString &box : in.txtTI)
        change(box);
    for (QString &box : in.txtPI)
        change(box);
    change(in.cmbITax);
}

void checkShown(const QString &text, const QString &what)
{
    Require(!testing::ShowsInfinityOrNaN(text), "no infinity or NaN shown", what + ": " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = FuzzLocale(data.ConsumeIntegralInRange<int>(0, 2));
    MortgageFigures figures;
    MortgageInputs inputs;
    for (int run = 0; run < 256 && data.remaining_bytes() > 0; ++run) {
        changeInputs(data, inputs);
        ShownTexts output;
        RecordingMessages messages;
        CalculateMortgage(figures, inputs, output, messages, locale);

        for (const QString &text : output.texts)
            checkShown(text, QStringLiteral("a result or a reset box"));
        int nonNumber = 0;
        for (const MessageBoxText &box : messages.shown) {
            checkShown(box.title + box.prompt, QStringLiteral("a message"));
            const QString fault = testing::ProgramMessageFault(box, locale);
            Require(fault.isEmpty(), "every message is one of the program's forms",
                fault + ": " + box.title + " | " + box.prompt);
            nonNumber += box == NonNumberMessage();
        }
        Require(nonNumber == output.resets, "every non-number message resets the ten boxes");
        if (nonNumber > 0)
            Require(inputs.txtHousePrice == QStringLiteral("1") && inputs.txtTI[2] == QStringLiteral("28"),
                "the reset puts the defaults back", inputs.txtHousePrice);

        // The windows that read the record next: the income needed and the budget.
        try {
            checkShown(BuildIncomeNeededText(figures, locale), QStringLiteral("the income needed"));
        } catch (const AppError &) {
            // shown as a message by the output window: the figures allow no such text
        }
        BudgetFigures budget;
        MortgageFigures afterBudget = figures;
        modQUORVELBudget::CaptureMonthlyFigures(budget, afterBudget);
        modQUORVELBudget::ApplyBudgetPeriod(budget, afterBudget, BudgetPeriod::Monthly);
        modQUORVELBudget::ComputeBudgetTotals(budget, afterBudget);
        const modQUORVELBudget::BudgetFigureTexts shown
            = modQUORVELBudget::BuildFigureTexts(budget, afterBudget, locale);
        checkShown(shown.lblBudGross + shown.lblbTax + shown.lblNetRemaining + shown.lblBudgetExpenseTotal
                + shown.lblBudgetInfo + shown.lblBudgetExpenseItem[0],
            QStringLiteral("the budget's figures"));
        checkShown(modQUORVELBudget::BuildBudgetSummaryLines(budget, afterBudget, locale).join(u'|'),
            QStringLiteral("the budget's summary"));
    }
    return 0;
}
