// From the last Calculate and the schedule window's inputs to the schedules it shows: the plain
// one and the one with extra payments or payments every two weeks.
#pragma once

#include <QLocale>
#include <optional>

#include "mortgage/mortgage_figures.h"
#include "schedule/payment_schedule.h"

namespace quorvel {

// The monthly costs that come with each payment of a loan typed in full (a loan scenario's), besides
// principal and interest; whole cents.
struct MonthlyCosts {
    Cents escrow = 0;  // property tax + home insurance
    Cents mortgageInsurance = 0;  // 0 when none is charged
    int insuranceLastPayment = 0;  // the last monthly payment of the schedule without extras that carries it
    Cents originalValue = 0;  // the borrower may ask to cancel the insurance at 80 % of it
    Cents hoa = 0;
};

// A loan shown on its own terms instead of the last Calculate's.
struct OwnLoan {
    LoanTerms loan;
    MonthlyCosts costs;
};

// What the schedule window holds when it recomputes.
struct ScheduleInputs {
    QDate start;  // the first monthly payment falls one month later
    QString monthlyExtra;  // amount texts in the user's number format; empty for none
    int monthlyFrom = 1;  // payment number
    QString yearlyExtra;
    int yearlyMonth = 1;  // calendar month, 1 to 12
    std::vector<OneOffPayment> oneOffs;  // read with ReadExtraAmount when the user added them
    bool everyTwoWeeks = false;  // then the extras are left out
    std::optional<OwnLoan> ownLoan;  // when set, its loan and costs instead of the last Calculate's
};

enum class ScheduleKind { Plain, WithExtras, EveryTwoWeeks };

struct SchedulePlan {
    LoanTerms loan;
    ScheduleKind kind = ScheduleKind::Plain;
    PaymentSchedule plain;  // monthly, without extras
    PaymentSchedule chosen;  // with the extras or every two weeks; the plain one again for Plain
    bool extrasUnused = false;  // extras were typed, but none falls on a payment of the loan
    // An own loan's costs, and the payments of the chosen schedule from which its borrower may ask to
    // cancel the mortgage insurance (balance at most 80 % of the original value, extras included) and
    // the last that carries it; 0 for none.
    std::optional<MonthlyCosts> costs;
    int insuranceCancelPayment = 0;
    int insuranceEndPayment = 0;
};

// Puts the costs on every row of schedule (and in its totals): escrow and HOA with each payment,
// mortgage insurance with the payments dated no later than payment costs.insuranceLastPayment of
// plain (the monthly schedule without extras, whose end the insurance follows even with extras).
// Payments every two weeks carry 12/26 of each monthly cost, rounded to the cent, so a year costs
// what twelve months do. Throws ScheduleProblem when a total would pass kMaxScheduleCents.
void AddMonthlyCosts(PaymentSchedule &schedule, const MonthlyCosts &costs, const PaymentSchedule &plain);

// The first payment of schedule after which its balance is at most 80 % of originalValue, compared
// exactly in cents; 0 when none is.
int EightyPercentPayment(const PaymentSchedule &schedule, Cents originalValue);

// One calendar year of the chart: the balances at its end without and with the extras (or the
// payments every two weeks), and the chosen schedule's interest, principal and extras, counted as the
// table's columns count them (principal is the regular payments' share, the extras apart).
struct ChartYear {
    int year = 0;
    Cents plainBalance = 0;
    Cents chosenBalance = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
};

// The chart's years, every calendar year from the first payment of either schedule to the last;
// a schedule already paid off has a balance of 0.
std::vector<ChartYear> ChartYears(const SchedulePlan &plan);

// True once a Calculate has looked up a loan length and an interest rate from the lists (a term of
// 1 to 100 years at a rate above 0 and at most 100 %).
bool HasCalculation(const MortgageFigures &figures);

// True when the loan of the figures is their house price less their deposit, as a Calculate whose
// loan step succeeded leaves them (to the calculator's roundings). A Calculate that failed in that
// step leaves the loan of an earlier one beside the new price and deposit.
bool LoanAgreesWithPrice(const MortgageFigures &figures);

// The loan of the last Calculate in whole cents, at its rate, over its years, from start. Throws
// ScheduleProblem with the text the window shows: before any Calculate (no loan length and rate
// from the lists yet) that a calculation is needed; for a loan beyond kMaxScheduleCents (or not
// finite) that it is too large; for a loan that does not agree with the price and deposit
// (LoanAgreesWithPrice) that the last Calculate could not work it out; for a loan of 0 or below
// that there is nothing to repay.
LoanTerms LoanOfLastCalculation(const MortgageFigures &figures, const QDate &start);

// An extra amount typed by the user, in cents (halves of a cent away from zero), read strictly as
// the added windows read numbers (ReadTypedNumber: "100,50" is no amount in English, "1,00,000"
// in none). An empty or blank text is 0; an amount beyond kMaxScheduleCents counts as
// kMaxScheduleCents, which repays any loan. Throws ScheduleProblem naming the field (such as "extra
// every month") when the text is not a number so read, is negative, or has more than 18 digits.
Cents ReadExtraAmount(const QString &text, const QString &field, const QLocale &locale = QLocale::system());

// The schedules for the inputs: of the last Calculate, or of inputs.ownLoan with its costs on
// every row. Throws ScheduleProblem as the two operations above and the schedule builders do; then
// nothing is computed.
SchedulePlan PlanSchedule(
    const MortgageFigures &figures, const ScheduleInputs &inputs, const QLocale &locale = QLocale::system());

}  // namespace quorvel
