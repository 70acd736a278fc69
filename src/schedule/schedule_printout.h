// The payment schedule on paper and in a workbook: the loan it is of, its texts, the table as the
// window shows it (by payment, a calendar year to a page with its subtotal; or by year), the
// totals, and the chart on its own page.
#pragma once

#include <QDate>
#include <QLocale>
#include <optional>
#include <utility>

#include "printing/printout.h"
#include "printing/table_workbook.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_plan.h"

namespace quorvel {

// Calendar years from the first to the last, both included.
using YearRange = std::pair<int, int>;

// What the schedule is of: the loan, its rate, its term, the start and first payment, how often
// it is paid, and each extra payment (or that there are none), each with its kind, for the
// workbook's first sheet and the printout's first page. Empty for an empty plan. Never throws.
QList<WorkbookFact> ScheduleFacts(
    const SchedulePlan &plan, const ScheduleInputs &inputs, const QLocale &locale = QLocale::system());

// The figures of the schedule's chart for a workbook, a row per calendar year: the balance at its
// end (with and without the extra payments, or paying every two weeks, where the plan has them) as
// lines, and the year's interest and principal (and extras) as stacked columns. Never throws.
WorkbookChart ScheduleYearsChart(const SchedulePlan &plan);

// The facts as lines "label: value", amounts and dates as the locale writes them.
QString ScheduleFactsText(const QList<WorkbookFact> &facts, const QLocale &locale = QLocale::system());

// The name a file of this schedule is suggested: "Payment schedule" and the loan, its rate and
// its term ("Payment schedule, $90,000.00 at 6 % over 20 years"); the title alone without a loan.
QString ScheduleFileName(const SchedulePlan *plan, const QLocale &locale = QLocale::system());

// What the user chose for the schedule on paper, both off at first: each calendar year on a page
// of its own (else the years run on, each kept whole where it fits), and two more columns, the
// interest and the principal (extras included) paid to date.
struct SchedulePaper {
    bool pagePerYear = false;
    bool paidToDate = false;
};
inline const QString kPagePerYearChoice = QStringLiteral("a page for each year");
inline const QString kPaidToDateChoice = QStringLiteral("interest and principal paid to date");

// The model's rows as a printed table, those of the calendar years in years when given. By
// payment: one group per calendar year of the payments' dates, each closed by "Year N" with the
// year's payments, interest, principal and extras, its closing balance and, for a schedule with
// costs, its escrow, mortgage insurance and HOA. By year: the years as they stand. Either way a
// "Total" row of the rows printed (the costs' too) ends it; paper says how the years are paged
// and whether "Interest paid to date" and "Principal paid to date" follow (at each payment, at
// the end of each year). Amounts as the model shows them. Never throws.
PrintTable SchedulePrintTable(const PaymentScheduleModel &model, const QLocale &locale = QLocale::system(),
    const std::optional<YearRange> &years = std::nullopt, const SchedulePaper &paper = {});

// The whole printout: title "Payment schedule", date, what it is of (facts, when there are any),
// the window's texts (those not empty), the table when it has rows (of years alone when given),
// the totals text, and, for the whole schedule, the chart of plan, when there is one, on a page of
// its own.
Printout SchedulePrintout(const QList<WorkbookFact> &facts, const QStringList &texts, const PaymentScheduleModel &model,
    const QString &totals, const std::optional<SchedulePlan> &plan, const QDate &date,
    const QLocale &locale = QLocale::system(), const std::optional<YearRange> &years = std::nullopt,
    const SchedulePaper &paper = {});

}  // namespace quorvel
