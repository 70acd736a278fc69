// The payment schedule: a 40-year loan with every kind of extra payment, as the window computes it
// (the plain schedule and the one with extras), and the texts shown beside it.
#include <benchmark/benchmark.h>

#include "schedule/schedule_plan.h"
#include "schedule/schedule_texts.h"

using namespace quorvel;

namespace {

const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

MortgageFigures FortyYears()
{
    MortgageFigures figures;
    figures.dblHousePrice = 350000;
    figures.dblLoanAmount = 350000;
    figures.dblInterestRate = 7.5;
    figures.intLoanYears = 40;
    figures.dblMonthlyPayment = 2303.2;
    return figures;
}

// Small extras, so the schedule with them still runs close to its 480 months.
ScheduleInputs SmallExtras()
{
    ScheduleInputs inputs;
    inputs.start = QDate(2026, 12, 22);
    inputs.monthlyExtra = QStringLiteral("10");
    inputs.monthlyFrom = 12;
    inputs.yearlyExtra = QStringLiteral("100");
    inputs.yearlyMonth = 3;
    inputs.oneOffs = {{24, 500}, {60, 1000}, {120, 2000}};
    return inputs;
}

void ScheduleFortyYearsWithExtras(benchmark::State &state)
{
    const MortgageFigures figures = FortyYears();
    const ScheduleInputs inputs = SmallExtras();
    for (auto _ : state) {
        const SchedulePlan plan = PlanSchedule(figures, inputs, kLocale);
        benchmark::DoNotOptimize(plan.chosen.totalInterest);
    }
}
BENCHMARK(ScheduleFortyYearsWithExtras)->Unit(benchmark::kMicrosecond);

void ScheduleTexts(benchmark::State &state)
{
    const MortgageFigures figures = FortyYears();
    const SchedulePlan plan = PlanSchedule(figures, SmallExtras(), kLocale);
    for (auto _ : state) {
        QString texts = PaymentText(plan, kLocale) + TablePaymentText(plan, figures, kLocale)
            + TotalsText(plan.chosen, kLocale) + SavingsText(plan, kLocale) + ChartDescription(plan, kLocale);
        benchmark::DoNotOptimize(texts.size());
    }
}
BENCHMARK(ScheduleTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
