// The payment schedule: a 40-year loan with every kind of extra payment, as the window computes it
// (the plain schedule and the one with extras), the texts shown beside it, and the loan engine's
// schedule of the longest loan paid weekly.
#include <benchmark/benchmark.h>

#include "loan/loan_payments.h"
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

// 1,200 months paid weekly: 5,200 payments, each period's interest by its days.
void ScheduleLongestLoanWeekly(benchmark::State &state)
{
    LoanTerms terms {35'000'000, 65'000, kMaxScheduleMonths, QDate(2026, 12, 22), {}};
    terms.frequency = PaymentFrequency::Weekly;
    terms.dayCount = DayCount::Actual365;
    for (auto _ : state) {
        const PaymentSchedule schedule = BuildPayments(terms);
        benchmark::DoNotOptimize(schedule.totalInterest);
    }
}
BENCHMARK(ScheduleLongestLoanWeekly)->Unit(benchmark::kMicrosecond);

}  // namespace
