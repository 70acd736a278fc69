// The budget model on arbitrary sequences of captures, loads and period changes: exactly one
// period is current after each change, "monthly" always gives back the captured figures and the
// loaded bases, totals stay finite, and no text of the window, the summary or the report shows
// "inf" or "nan". The texts are built from the model alone, as the window would show them, once
// at the end of each sequence and one kind at a time: every state on the way is the end of a
// shorter sequence, and building every text after every step made the target a hundred times slower.
#include "budget/budget_model.h"
#include "budget/budget_report.h"
#include "budget/budget_texts.h"
#include "common/app_error.h"
#include "common/app_identity.h"
#include "fuzz_support.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::fuzzing;
using namespace quorvel::modQUORVELBudget;

namespace {

// Enough steps to load every row and visit every period more than once.
constexpr int kMaxSteps = 64;

// The eight MortgageFigures fields the budget captures and converts, in capture order.
constexpr double MortgageFigures::*kBudgetFields[]
    = {&MortgageFigures::dblGrossMonthly, &MortgageFigures::dblMonthlyIncomeTax, &MortgageFigures::dblNetMonthly,
        &MortgageFigures::dblTotalMonthlyPayment, &MortgageFigures::dblCarPayment, &MortgageFigures::dblStudentLoan,
        &MortgageFigures::dblCreditCards, &MortgageFigures::dblOtherLoans};

void checkShown(const QString &text, const char *what)
{
    RequireNoInfinityOrNaN(text, QString::fromLatin1(what));
}

// The texts a person reads, one kind per sequence (the fuzzer picks it): the window's captions
// and figures, the summary, the report, the last load's message, or none. Most sequences check
// the model alone; coverage keeps every sequence whose texts take a new branch.
enum class Shown { Window, Summary, Report, LoadMessage, Nothing };

void checkTexts(Shown shown, const BudgetFigures &budget, const MortgageFigures &mortgage, const QString &loadOpening,
    double loaded, const QLocale &locale)
{
    switch (shown) {
    case Shown::Window: {
        const BudgetCaptions captions = BuildBudgetCaptions(budget);
        for (const QString &caption : captions.lblBudget)
            checkShown(caption, "captions");
        checkShown(captions.fraBugetItems + captions.fraBudgetIncome + captions.fraBudgetExpense0, "frame captions");
        const BudgetFigureTexts figures = BuildFigureTexts(budget, mortgage, locale);
        checkShown(figures.lblBudGross + figures.lblbTax + figures.lblBudgetExpenseTotal + figures.lblNetRemaining
                + figures.lblBudgetInfo,
            "figures");
        for (const QString &text : figures.lblBudgetExpenseItem)
            checkShown(text, "rows 0 to 4");
        for (const QString &text : figures.txtBudgetExpenseItem)
            checkShown(text, "entered rows");
        break;
    }
    case Shown::Summary: checkShown(BuildBudgetSummaryLines(budget, mortgage, locale).join(u'|'), "summary"); break;
    case Shown::Report:
        checkShown(
            BuildBudgetReportLines(budget, mortgage, appIdentity(), QDate(2026, 12, 22), locale).join(u'|'), "report");
        break;
    case Shown::LoadMessage: checkShown(LoadedMessage(loadOpening, loaded, locale), "the load message"); break;
    case Shown::Nothing: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = FuzzLocale(data.ConsumeIntegralInRange<int>(0, 2));
    const auto shown = static_cast<Shown>(std::min(data.ConsumeIntegralInRange<int>(0, 31), int(Shown::Nothing)));
    BudgetFigures budget;
    MortgageFigures mortgage;
    std::array<double, 8> captured {};  // the eight figures as the last capture took them
    bool capturedOnce = false;
    QString loadOpening;  // the last load's message opening and amount
    double loaded = 0;
    int steps = 0;
    while (data.remaining_bytes() > 0 && ++steps < kMaxSteps) {
        switch (data.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: {  // the budget window is created on whatever the mortgage left, some of it new
            for (std::size_t f = 0; f < std::size(kBudgetFields); ++f)
                if (data.ConsumeBool())
                    mortgage.*kBudgetFields[f] = TakeFiniteDouble(data);
            CaptureMonthlyFigures(budget, mortgage);
            for (std::size_t f = 0; f < std::size(kBudgetFields); ++f)
                captured[f] = std::clamp(mortgage.*kBudgetFields[f], -kMaxMonthlyAmount, kMaxMonthlyAmount);
            capturedOnce = true;
            break;
        }
        case 1: {  // a load: the text of an entry box
            // Now and then an entry outside 0 to 15, which the model refuses.
            const int entry = data.ConsumeIntegralInRange<int>(0, 31) == 0
                ? (data.ConsumeBool() ? -1 : kEnteredRowCount)
                : data.ConsumeIntegralInRange<int>(0, kEnteredRowCount - 1);
            const QString text = TakeNumberText(data);
            if (shown == Shown::LoadMessage)
                loadOpening = LoadMessageOpening(budget);
            try {
                const double stored = StoreMonthlyExpense(budget, entry, text);
                Require(entry >= 0 && entry < kEnteredRowCount, "only entries 0 to 15 are stored");
                Require(stored >= 0 && stored <= kMaxMonthlyAmount && !IsNegativeZero(stored),
                    "a stored expense is 0 or more and finite", text);
                Require(budget.dblBaseExpense[static_cast<std::size_t>(entry + kFirstEnteredRow)] == stored,
                    "the expense is stored as the row's base", text);
                loaded = stored;
            } catch (const AppError &error) {
                Require((entry < 0 || entry >= kEnteredRowCount) && error.number == ErrorNumber::SubscriptOutOfRange,
                    "an entry outside 0 to 15 is refused with error 9");
            }
            break;
        }
        default: {  // a period selection
            const auto period = static_cast<BudgetPeriod>(data.ConsumeIntegralInRange<int>(0, kBudgetPeriodCount - 1));
            ApplyBudgetPeriod(budget, mortgage, period);
            ComputeBudgetTotals(budget, mortgage);
            int current = 0;
            for (const BudgetPeriodInfo &info : BudgetPeriods())
                current += budget.*info.flag;
            Require(current == 1 && budget.*PeriodInfo(period).flag, "exactly the chosen period is current");
            Require(budget.strPeriodName == PeriodInfo(period).name, "the period's name");
            Require(std::isfinite(budget.dblTotalExpenses) && std::isfinite(budget.dblMoneyRemaining),
                "the totals are finite", [&] { return Describe(budget.dblTotalExpenses); });
            if (period == BudgetPeriod::Monthly) {
                if (capturedOnce)
                    for (std::size_t f = 0; f < std::size(kBudgetFields); ++f)
                        Require(
                            mortgage.*kBudgetFields[f] == captured[f], "monthly gives back the captured figures", [&] {
                                return QString::number(f) + ": " + Describe(mortgage.*kBudgetFields[f]) + " not "
                                    + Describe(captured[f]);
                            });
                for (int row = kFirstEnteredRow; row < kExpenseRowCount; ++row)
                    Require(budget.dblPeriodExpense[static_cast<std::size_t>(row)]
                            == budget.dblBaseExpense[static_cast<std::size_t>(row)],
                        "monthly gives back the loaded expenses");
            }
            break;
        }
        }
    }
    checkTexts(shown, budget, mortgage, loadOpening, loaded, locale);
    return 0;
}
