// The payment schedule on paper: its texts, the table as the window shows it (by payment, a
// calendar year to a page with its subtotal; or by year), the totals, and the chart on its own page.
#pragma once

#include <QDate>
#include <QLocale>
#include <optional>

#include "printing/printout.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_plan.h"

namespace quorvel {

// The model's rows as a printed table. By payment: one group per calendar year of the payments'
// dates, each closed by "Year N" with the year's payments, interest, principal and extras and its
// closing balance, one year to a page where it fits. By year: the years as they stand. Either way
// a "Total" row ends it. Amounts as the model shows them. Never throws.
PrintTable SchedulePrintTable(const PaymentScheduleModel &model, const QLocale &locale = QLocale::system());

// The whole printout: title "Payment schedule", date, the window's texts (those not empty), the
// table when it has rows, the totals text, and the chart of plan, when there is one, on a page of
// its own.
Printout SchedulePrintout(const QStringList &texts, const PaymentScheduleModel &model, const QString &totals,
    const std::optional<SchedulePlan> &plan, const QDate &date, const QLocale &locale = QLocale::system());

}  // namespace quorvel
