// The loan scenarios: every figure of six scenarios, highest prices included, and the comparison
// table the window shows (goal: under 2 ms for all six); and the same with every what-if on: each an
// adjustable rate, the first the current loan the others would refinance, each with a rent to
// compare over 30 years (goal: under 5 ms). The answer panel of one, and while it is unfolded the
// chart of all six, are worked out on every edit as well.
#include <benchmark/benchmark.h>

#include "sample_scenario.h"
#include "scenarios/scenario_comparison.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenarios_chart_data.h"
#include "whatif/scenario_what_if.h"

using namespace quorvel;
using namespace quorvel::scenarios;

namespace {

const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Six offers on the user's quote, the longest at 50 years: the longest schedules and APR sums.
std::vector<Scenario> SixScenarios()
{
    std::vector<Scenario> scenarios;
    const int years[] = {15, 20, 30, 30, 40, 50};
    for (int i = 0; i < kMaxScenarios; ++i) {
        Scenario scenario = testing::UsersQuote(QStringLiteral("Offer %1").arg(i + 1), 6'000 + 250 * i, 500 * i);
        scenario.termYears = years[i];
        scenario.grossIncome = 12'000'000;
        scenario.guideline = static_cast<Guideline>(i % 3);
        scenarios.push_back(scenario);
    }
    return scenarios;
}

// The six with every what-if on: a 5/1 hybrid with 2/2/5 caps and a rising index, the first the
// current loan with its balance worked out from its original terms, and a rent for 30 years.
std::vector<Scenario> SixWhatIfScenarios()
{
    std::vector<Scenario> scenarios = SixScenarios();
    for (Scenario &scenario : scenarios) {
        scenario.ratePlan.kind = RateKind::Hybrid;
        scenario.ratePlan.hybrid = {5, 12, 3'500, 250, 2'750, 2'000, 2'000, 5'000, 0};
        scenario.rentOrBuy.rentToday = 210'000;
        scenario.rentOrBuy.horizonYears = 30;
    }
    scenarios.front().currentLoan = {true, true, 0, 0};
    scenarios.front().firstPayment = QDate(2020, 1, 1);
    return scenarios;
}

const QDate kToday(2027, 6, 15);

void EveryWhatIfFigureOfSixScenarios(benchmark::State &state)
{
    const std::vector<Scenario> scenarios = SixWhatIfScenarios();
    for (auto _ : state)
        for (const Scenario &scenario : scenarios) {
            const ScenarioFigures figures = WorkOutScenario(scenario, kLocale);
            benchmark::DoNotOptimize(figures.adjustable->qualifyingHighestPrice.price);
            const RentOrBuyResult rentOrBuy = CompareRentAndBuy(OwnerCostsOf(scenario, figures), scenario.rentOrBuy);
            benchmark::DoNotOptimize(rentOrBuy.buyingAheadFrom);
            if (&scenario != &scenarios.front()) {
                const Refinance refinance = RefinanceOf(scenarios.front(), scenario, kToday);
                benchmark::DoNotOptimize(refinance.plain.savingAtHorizon);
            }
        }
}
BENCHMARK(EveryWhatIfFigureOfSixScenarios)->Unit(benchmark::kMicrosecond);

void ComparisonOfSixWhatIfScenarios(benchmark::State &state)
{
    const std::vector<Scenario> scenarios = SixWhatIfScenarios();
    for (auto _ : state) {
        const ComparisonTable table = CompareScenarios(scenarios, kLocale, kToday);
        benchmark::DoNotOptimize(table.cells.size());
    }
}
BENCHMARK(ComparisonOfSixWhatIfScenarios)->Unit(benchmark::kMicrosecond);

void EveryFigureOfSixScenarios(benchmark::State &state)
{
    const std::vector<Scenario> scenarios = SixScenarios();
    for (auto _ : state)
        for (const Scenario &scenario : scenarios) {
            const ScenarioFigures figures = WorkOutScenario(scenario, kLocale);
            benchmark::DoNotOptimize(figures.highestPrice.price);
        }
}
BENCHMARK(EveryFigureOfSixScenarios)->Unit(benchmark::kMicrosecond);

void ComparisonOfSixScenarios(benchmark::State &state)
{
    const std::vector<Scenario> scenarios = SixScenarios();
    for (auto _ : state) {
        const ComparisonTable table = CompareScenarios(scenarios, kLocale);
        benchmark::DoNotOptimize(table.cells.size());
    }
}
BENCHMARK(ComparisonOfSixScenarios)->Unit(benchmark::kMicrosecond);

void AtAGlanceOfSixScenarios(benchmark::State &state)
{
    const std::vector<Scenario> scenarios = SixScenarios();
    for (auto _ : state) {
        const AtAGlance glance = AtAGlanceOf(scenarios, 2, kLocale);
        benchmark::DoNotOptimize(glance.chart.size());
    }
}
BENCHMARK(AtAGlanceOfSixScenarios)->Unit(benchmark::kMicrosecond);

void AnswerPanelOfOneOfSixScenarios(benchmark::State &state)
{
    const std::vector<Scenario> scenarios = SixScenarios();
    for (auto _ : state) {
        const AtAGlance glance = AtAGlanceOf(scenarios, 2, kLocale, false);
        benchmark::DoNotOptimize(glance.panel.payment.size());
    }
}
BENCHMARK(AnswerPanelOfOneOfSixScenarios)->Unit(benchmark::kMicrosecond);

void AtAGlanceOfSixWhatIfScenarios(benchmark::State &state)
{
    const std::vector<Scenario> scenarios = SixWhatIfScenarios();
    for (auto _ : state) {
        const AtAGlance glance = AtAGlanceOf(scenarios, 2, kLocale);
        benchmark::DoNotOptimize(glance.chart.size());
    }
}
BENCHMARK(AtAGlanceOfSixWhatIfScenarios)->Unit(benchmark::kMicrosecond);

}  // namespace
