// The texts of the schedule window: amounts, the payment and its comparison with the table
// payment, totals, what the extras or payments every two weeks save, and the chart in words.
#pragma once

#include <QLocale>

#include "mortgage/mortgage_figures.h"
#include "schedule/schedule_plan.h"

namespace quorvel {

// The schedule's amount pattern: the program's dollar pattern with a digit before the point.
inline constexpr char kScheduleMoneyPattern[] = "$###,##0.00";

// Cents with kScheduleMoneyPattern through FormatValue in the locale ("$1,264.14", "$0.39").
QString FormatCents(Cents amount, const QLocale &locale = QLocale::system());

// Cents in the plain form of files: "." as point, no grouping, no sign of currency ("1264.14", "-0.05").
QString PlainCents(Cents amount);

// A payment's date in the locale's short form with a four-digit year, for the table's cells.
QString PaymentDateText(const QDate &date, const QLocale &locale = QLocale::system());
// A month and year for the English sentences ("December 2056"), in English in every locale.
QString PayoffMonthText(const QDate &date);

// How an amount box was read, for the window's message line: "Extra every month: read as $10,050.00."
QString ReadAsText(const QString &field, Cents amount, const QLocale &locale = QLocale::system());

// "3 years 7 months", "1 year", "11 months", "0 months".
QString DurationText(int months);

// "Monthly payment: $1,264.14 over 360 months at 6.5 %", or for payments every two weeks the
// half payment and the monthly payment it halves; for a loan whose rate changes, each change and the
// payment worked out anew at it follow ("; from payment 61 at 7 %: $1,330.60").
QString PaymentText(const SchedulePlan &plan, const QLocale &locale = QLocale::system());

// One line naming the calculator's table payment (dblMonthlyPayment) and how far it is from the
// exact payment; empty when the two are the same to the cent.
QString TablePaymentText(
    const SchedulePlan &plan, const MortgageFigures &figures, const QLocale &locale = QLocale::system());

// "Total paid: $455,088.98; total interest: $255,085.82; 360 payments; paid off in December 2056."
// With costs the total paid includes them and names each: "Total paid: $X, of which escrow $E,
// mortgage insurance $M and HOA $H; ...".
QString TotalsText(const PaymentSchedule &schedule, const QLocale &locale = QLocale::system());

// The heading of an own loan's schedule: "Scenario “Quote”: $285,000.00 at 6.875 % over 180 months,
// first payment January 1, 2027" (just "Scenario" for an empty name).
QString OwnLoanHeading(const QString &name, const LoanTerms &loan, const QLocale &locale = QLocale::system());

// For a plan with costs: what comes with each payment and its sum with it, then the payments after
// which the mortgage insurance ends and from which its cancellation may be asked (when that comes
// before the end): "Every month also: escrow $350.00, mortgage insurance $118.75, HOA $150.00;
// $2,402.46 in all. Mortgage insurance ends after payment 60 (December 2031); you may ask to cancel
// it from payment 34 (February 2030), when the balance reaches 80 % of the original value of
// $300,000.00." Empty for a plan without costs.
QString CostsText(const SchedulePlan &plan, const QLocale &locale = QLocale::system());

// What the extras or the payments every two weeks change against the plain schedule: payments or
// time saved, interest saved, the new payoff month. Empty for a plain schedule, unless extras were
// typed that no payment carries, which it says.
QString SavingsText(const SchedulePlan &plan, const QLocale &locale = QLocale::system());

// One year of the chart, for hovering and the keyboard: "2031: balance $186,108.71, with the
// extra payments $170,000.00; interest $12,000.00, principal $3,000.00, extra $2,400.00" (the extra
// only with extra payments; principal without them, as in the table).
QString ChartYearText(const ChartYear &year, ScheduleKind kind, const QLocale &locale = QLocale::system());

// The chart's figures in words, for screen readers: the balance every five years to its payoff,
// with and without the extras, and the interest and principal of the first and the last year and
// the year in which principal first passes interest.
QString ChartDescription(const SchedulePlan &plan, const QLocale &locale = QLocale::system());

}  // namespace quorvel
