// The loan scenarios: every figure of six scenarios, highest prices included, and the comparison
// table the window shows (goal: under 2 ms for all six).
#include <benchmark/benchmark.h>

#include "sample_scenario.h"
#include "scenarios/scenario_comparison.h"
#include "scenarios/scenario_figures.h"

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

}  // namespace
