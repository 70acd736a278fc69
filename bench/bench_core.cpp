// The core's user actions, each from its inputs to the texts a window shows: a Calculate, every
// display pattern, a budget period change, writing and reading the report, solving the letters box.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "budget/budget_model.h"
#include "budget/budget_report.h"
#include "budget/budget_texts.h"
#include "common/app_identity.h"
#include "common/format_value.h"
#include "common/platform.h"
#include "display_patterns.h"
#include "fake_platform.h"
#include "letters/code_words.h"
#include "letters/letters_box.h"
#include "mortgage/mortgage_calculation.h"
#include "recording_messages.h"
#include "sample_mortgage.h"

using namespace quorvel;

namespace {

// A fixed locale for every text built here, so that results do not change with the regional
// settings of the machine.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Keeps the latest three texts, each call overwriting the one before, and ignores the request to
// reset inputs.
struct ResultTexts : modVOZORURErazgage::MortgageOutput {
    QString texts[3];
    void showMortgageInfo(const QString &text) override { texts[0] = text; }
    void showSalaryInfo(const QString &text) override { texts[1] = text; }
    void showVerdict(const QString &text) override { texts[2] = text; }
    void showResetInputs(const modVOZORURErazgage::MortgageInputs &) override { }
};

void CalculateMortgage(benchmark::State &state)
{
    MortgageFigures figures;
    RecordingMessages messages;
    ResultTexts output;
    for (auto _ : state) {
        // The sample inputs are built inside the timed loop, so their cost counts, while figures,
        // messages and output carry over from pass to pass.
        modVOZORURErazgage::MortgageInputs inputs = testing::SampleMortgageInputs();
        modVOZORURErazgage::CalculateMortgage(figures, inputs, output, messages, kLocale);
        benchmark::DoNotOptimize(output.texts[2].size());
    }
}
BENCHMARK(CalculateMortgage)->Unit(benchmark::kMicrosecond);

// Each run times one pattern: the benchmark's argument is the index into ProgramPatterns(), and
// the label puts the pattern's own text in the results.
void FormatValuePattern(benchmark::State &state)
{
    const QString pattern = ProgramPatterns()[static_cast<qsizetype>(state.range(0))];
    state.SetLabel(pattern.toStdString());
    double value = 1234.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatValue(value, pattern, kLocale));
        // The value moves on by a cent, 1234.50, 1234.51, 1234.52, so no pass can reuse the text
        // of the one before.
        value += 0.01;
    }
}
// Both ends of DenseRange count, so 0 to 12 gives 13 runs. The pattern list must hold at least 13
// entries, and a longer list needs a higher upper bound to be measured in full.
BENCHMARK(FormatValuePattern)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

// A budget captured from the sample's figures with all sixteen entered rows loaded.
struct Budget {
    MortgageFigures mortgage;
    BudgetFigures budget;
    // The order matters: CalculateMortgage has to fill mortgage before CaptureMonthlyFigures takes
    // the budget's figures from it.
    Budget()
    {
        RecordingMessages messages;
        ResultTexts output;
        modVOZORURErazgage::MortgageInputs inputs = testing::SampleMortgageInputs();
        modVOZORURErazgage::CalculateMortgage(mortgage, inputs, output, messages, kLocale);
        modQUORVELBudget::CaptureMonthlyFigures(budget, mortgage);
        // Entry 0 gets "12.5", entry 1 "37.5" and entry 15 "387.5", so no row is zero and no two
        // are equal.
        for (int entry = 0; entry < kEnteredRowCount; ++entry)
            modQUORVELBudget::StoreMonthlyExpense(budget, entry, QString::number(25 * entry + 12.5));
    }
};

// The window's period selection: convert, total, and build the captions, figures and summary.
void BudgetPeriodChange(benchmark::State &state)
{
    Budget b;
    int period = 0;
    for (auto _ : state) {
        // The totals come after the conversion and the texts after the totals, so all three
        // builders work on the period just chosen.
        modQUORVELBudget::ApplyBudgetPeriod(b.budget, b.mortgage, static_cast<BudgetPeriod>(period));
        modQUORVELBudget::ComputeBudgetTotals(b.budget, b.mortgage);
        benchmark::DoNotOptimize(modQUORVELBudget::BuildBudgetCaptions(b.budget));
        benchmark::DoNotOptimize(modQUORVELBudget::BuildFigureTexts(b.budget, b.mortgage, kLocale));
        benchmark::DoNotOptimize(modQUORVELBudget::BuildBudgetSummaryLines(b.budget, b.mortgage, kLocale));
        // Steps through the periods and wraps to 0 after the last, which keeps the cast to
        // BudgetPeriod in range. The same budget is reused, so each conversion starts from the
        // period left by the pass before.
        period = (period + 1) % kBudgetPeriodCount;
    }
}
BENCHMARK(BudgetPeriodChange)->Unit(benchmark::kMicrosecond);

// Print's computing part: the 78 lines of the report for the current period.
void ReportLines(benchmark::State &state)
{
    Budget b;
    modQUORVELBudget::ApplyBudgetPeriod(b.budget, b.mortgage, BudgetPeriod::Weekly);
    modQUORVELBudget::ComputeBudgetTotals(b.budget, b.mortgage);
    // A fixed date keeps the report the same from one day's run to the next.
    const QDate today(2026, 12, 22);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            modQUORVELBudget::BuildBudgetReportLines(b.budget, b.mortgage, appIdentity(), today, kLocale));
}
BENCHMARK(ReportLines)->Unit(benchmark::kMicrosecond);

// Print: the 78 lines written to the report file, then read back whole for the viewer.
void WriteAndReadReport(benchmark::State &state)
{
    // Declared first and so destroyed last: the folder is deleted with its contents only after the
    // objects that use it are gone.
    QTemporaryDir folder;
    Budget b;
    modQUORVELBudget::ApplyBudgetPeriod(b.budget, b.mortgage, BudgetPeriod::Weekly);
    modQUORVELBudget::ComputeBudgetTotals(b.budget, b.mortgage);
    FakePlatform platform;
    platform.folder = folder.path();
    RecordingMessages messages;
    for (auto _ : state) {
        if (!modQUORVELBudget::WriteBudgetReport(b.budget, b.mortgage, platform, messages, kLocale)) {
            // SkipWithError only marks the run as failed, so the break is needed to leave the
            // loop.
            state.SkipWithError("the report could not be written");
            break;
        }
        benchmark::DoNotOptimize(modQUORVELBudget::ReadReportFile(b.budget.strReportPath).size());
    }
}
BENCHMARK(WriteAndReadReport)->Unit(benchmark::kMicrosecond);

// Both code words letter by letter, both unlocks and all eight letters.
void LettersSolve(benchmark::State &state)
{
    using namespace modLettersFromTheBox;
    RecordingMessages messages;
    for (auto _ : state) {
        // A new box for each pass, since the last pass left its box solved.
        LettersBox box;
        OpenLettersBox(box);
        for (const std::string_view word : {FirstCodeWord, SecondCodeWord}) {
            for (int i = 0; i < static_cast<int>(word.size()); ++i) {
                // The letter goes in as lower case so that UpperCaseCodePosition has something to
                // change. The second word overwrites the first from position 0.
                box.view.positions[static_cast<std::size_t>(i)].boxText
                    = QString(QLatin1Char(word[static_cast<std::size_t>(i)])).toLower();
                UpperCaseCodePosition(box, i);
                CheckCodePosition(box, i, messages);
            }
            UnlockLetters(box, messages);
        }
        for (int i = 0; i < CodePositionCount; ++i)
            CheckCodePosition(box, i, messages);
        // A pass that ends in another state did not do the whole job, so its time is reported as
        // an error.
        if (box.state != ReadingLetters) {
            state.SkipWithError("the letters box was not solved");
            break;
        }
        benchmark::DoNotOptimize(box.view.lettersText.size());
    }
}
BENCHMARK(LettersSolve)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Initialize takes the benchmark flags out of argc and argv, so it must come before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
