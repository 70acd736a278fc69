// From the last Calculate and the schedule window's inputs to the schedules it shows: the plain
// one and the one with extra payments or payments every two weeks.
#pragma once

#include <QLocale>

#include "mortgage/mortgage_figures.h"
#include "schedule/payment_schedule.h"

namespace quorvel {

// What the schedule window holds when it recomputes.
struct ScheduleInputs {
    QDate start;  // the first monthly payment falls one month later
    QString monthlyExtra;  // amount texts in the user's number format; empty for none
    int monthlyFrom = 1;  // payment number
    QString yearlyExtra;
    int yearlyMonth = 1;  // calendar month, 1 to 12
    std::vector<OneOffPayment> oneOffs;  // read with ReadExtraAmount when the user added them
    bool everyTwoWeeks = false;  // then the extras are left out
};

enum class ScheduleKind { Plain, WithExtras, EveryTwoWeeks };

struct SchedulePlan {
    ScheduleLoan loan;
    ScheduleKind kind = ScheduleKind::Plain;
    PaymentSchedule plain;  // monthly, without extras
    PaymentSchedule chosen;  // with the extras or every two weeks; the plain one again for Plain
};

// One calendar year of the chart: the balances at its end without and with the extras (or the
// payments every two weeks), and the chosen schedule's interest and principal (extras included).
struct ChartYear {
    int year = 0;
    Cents plainBalance = 0;
    Cents chosenBalance = 0;
    Cents interest = 0;
    Cents principal = 0;
};

// The chart's years, every calendar year from the first payment of either schedule to the last;
// a schedule already paid off has a balance of 0.
std::vector<ChartYear> ChartYears(const SchedulePlan &plan);

// True once a Calculate has looked up a loan length and an interest rate from the lists (a term of
// 1 to 100 years at a rate above 0 and at most 100 %).
bool HasCalculation(const MortgageFigures &figures);

// The loan of the last Calculate in whole cents, at its rate, over its years, from start. Throws
// ScheduleProblem with the text the window shows: before any Calculate (no loan length and rate
// from the lists yet) that a calculation is needed; for a loan of 0 or below that there is
// nothing to repay; for a loan beyond kMaxScheduleCents (or not finite) that it is too large.
ScheduleLoan LoanOfLastCalculation(const MortgageFigures &figures, const QDate &start);

// An extra amount typed by the user, in cents (halves of a cent away from zero). An empty or
// blank text is 0; an amount beyond kMaxScheduleCents counts as kMaxScheduleCents, which repays
// any loan. Throws ScheduleProblem naming the field (such as "extra every month") when the text is
// not a number in the user's format, is negative, or is beyond what a number can hold.
Cents ReadExtraAmount(const QString &text, const QString &field, const QLocale &locale = QLocale::system());

// The schedules for the inputs. Throws ScheduleProblem as the two operations above and the
// schedule builders do; then nothing is computed.
SchedulePlan PlanSchedule(
    const MortgageFigures &figures, const ScheduleInputs &inputs, const QLocale &locale = QLocale::system());

}  // namespace quorvel
