// The payment schedule on any record a Calculate could leave (and worse: infinities, NaN, huge
// terms and rates) and any texts typed into its boxes: either a message in the window's place, or
// schedules whose balances end at exactly 0.00, whose totals add up, and whose every text is free
// of "inf" and "nan".
#include "common/export_role.h"
#include "fuzz_support.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_texts.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::fuzzing;

namespace {

void checkShown(const QString &text, const char *what)
{
    Require(!testing::ShowsInfinityOrNaN(text), "no infinity or NaN shown", QString::fromLatin1(what) + ": " + text);
}

void checkSchedule(const PaymentSchedule &schedule, Cents principal)
{
    Require(!schedule.rows.empty(), "a schedule has payments");
    Cents repaid = 0, paid = 0;
    for (const ScheduleRow &row : schedule.rows) {
        Require(row.interest >= 0 && row.principal >= 0 && row.extra >= 0 && row.balance >= 0,
            "no negative figure in a schedule", QString::number(row.number));
        repaid += row.principal + row.extra;
        paid += row.payment + row.extra;
    }
    Require(schedule.rows.back().balance == 0, "the last payment clears the balance");
    Require(repaid == principal, "principal and extras repay the loan exactly");
    Require(paid == schedule.totalPaid && paid == principal + schedule.totalInterest, "the totals add up");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = FuzzLocale(data.ConsumeIntegralInRange<int>(0, 2));
    MortgageFigures figures;
    figures.dblLoanAmount
        = data.ConsumeBool() ? data.ConsumeIntegralInRange<int>(-1000, 2'000'000) : TakeAnyDouble(data);
    // Mostly the price of a Calculate whose loan step succeeded; now and then one that failed.
    figures.dblHousePrice = data.ConsumeBool() ? figures.dblLoanAmount : TakeAnyDouble(data);
    figures.dblInterestRate
        = data.ConsumeBool() ? 4.0 + 0.5 * data.ConsumeIntegralInRange<int>(-1, 24) : TakeAnyDouble(data);
    figures.intLoanYears = data.ConsumeBool()
        ? static_cast<std::int16_t>(20 + 5 * data.ConsumeIntegralInRange<int>(0, 4))
        : data.ConsumeIntegral<std::int16_t>();
    figures.dblMonthlyPayment = TakeAnyDouble(data);

    ScheduleInputs inputs;
    inputs.start = data.ConsumeIntegralInRange<int>(0, 15) == 0
        ? QDate()
        : QDate(1900, 1, 1).addDays(data.ConsumeIntegralInRange<int>(0, 110'000));
    inputs.monthlyExtra = TakeNumberText(data);
    inputs.monthlyFrom = data.ConsumeIntegral<int>();
    inputs.yearlyExtra = TakeNumberText(data);
    inputs.yearlyMonth = data.ConsumeIntegralInRange<int>(-1, 13);
    const int oneOffs = data.ConsumeIntegralInRange<int>(0, 3);
    for (int i = 0; i < oneOffs; ++i)
        inputs.oneOffs.push_back(
            {data.ConsumeIntegral<int>(), data.ConsumeIntegralInRange<Cents>(0, kMaxScheduleCents)});
    inputs.everyTwoWeeks = data.ConsumeBool();
    // Now and then a loan typed in full, a scenario's, with its monthly costs.
    if (data.ConsumeIntegralInRange<int>(0, 3) == 0) {
        OwnLoan own;
        own.loan = {data.ConsumeIntegralInRange<Cents>(-10, kMaxScheduleCents + 10),
            data.ConsumeIntegralInRange<std::int64_t>(-1, 1'000'001),
            data.ConsumeIntegralInRange<int>(-1, kMaxScheduleMonths + 1), inputs.start};
        own.costs = {data.ConsumeIntegral<Cents>(), data.ConsumeIntegral<Cents>(), data.ConsumeIntegral<int>(),
            data.ConsumeIntegral<Cents>(), data.ConsumeIntegral<Cents>()};
        inputs.ownLoan = own;
    }

    SchedulePlan plan;
    try {
        plan = PlanSchedule(figures, inputs, locale);
    } catch (const ScheduleProblem &problem) {
        Require(!problem.message.isEmpty(), "a problem says what is wrong");
        checkShown(problem.message, "a problem");
        return 0;
    }
    checkSchedule(plan.plain, plan.loan.principal);
    checkSchedule(plan.chosen, plan.loan.principal);
    Require(plan.plain.paymentCount() <= plan.loan.months, "the plain schedule keeps to its term");
    // Each period's interest is rounded to the cent, so on a loan of a few dollars the rounding of
    // many short periods can outweigh what paying sooner saves: allow half a cent a payment.
    Require(plan.kind == ScheduleKind::Plain
            || plan.chosen.totalInterest <= plan.plain.totalInterest + (plan.chosen.paymentCount() + 1) / 2,
        "extras and payments every two weeks never cost more interest than the rounding of their payments");

    checkShown(PaymentText(plan, locale) + TablePaymentText(plan, figures, locale) + TotalsText(plan.chosen, locale)
            + SavingsText(plan, locale) + ChartDescription(plan, locale),
        "the window's texts");
    if (plan.costs) {
        checkShown(CostsText(plan, locale), "the costs");
        Cents escrow = 0, insurance = 0, hoa = 0;
        for (const ScheduleRow &row : plan.chosen.rows) {
            escrow += row.escrow;
            insurance += row.insurance;
            hoa += row.hoa;
        }
        Require(
            escrow == plan.chosen.totalEscrow && insurance == plan.chosen.totalInsurance && hoa == plan.chosen.totalHoa,
            "the costs' totals are their rows' sums");
        Require(plan.insuranceEndPayment <= plan.chosen.paymentCount(), "the insurance ends within the schedule");
    }
    PaymentScheduleModel model(locale);
    model.setSchedule(plan.chosen);
    for (const ScheduleView view : {ScheduleView::Payments, ScheduleView::Years}) {
        model.setView(view);
        for (const int row : {0, model.rowCount() - 1})
            for (int column = 0; column < model.columnCount(); ++column) {
                checkShown(model.index(row, column).data().toString(), "a cell");
                Require(
                    !model.index(row, column).data(ExportRole).toString().isEmpty(), "every cell has its plain form");
            }
    }
    return 0;
}
