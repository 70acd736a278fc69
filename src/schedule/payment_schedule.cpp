// The yearly subtotals of a schedule, and months between dates.
#include "schedule/payment_schedule.h"

namespace quorvel {

std::vector<ScheduleYear> YearlySubtotals(const PaymentSchedule &schedule)
{
    std::vector<ScheduleYear> years;
    for (const ScheduleRow &row : schedule.rows) {
        // Relies on the rows being in date order; otherwise a year could appear twice.
        if (years.empty() || years.back().year != row.date.year())
            years.push_back(ScheduleYear {row.date.year()});
        ScheduleYear &year = years.back();
        ++year.payments;
        year.paid += row.payment + row.extra;  // within the checked total, so it cannot overflow
        year.interest += row.interest;
        year.principal += row.principal;
        year.extra += row.extra;
        // Overwritten, not added, so the year's last payment leaves its closing balance.
        year.balance = row.balance;
        year.escrow += row.escrow;
        year.insurance += row.insurance;
        year.hoa += row.hoa;
    }
    return years;
}

int MonthsBetween(const QDate &from, const QDate &to)
{
    int months = (to.year() - from.year()) * 12 + (to.month() - from.month());
    // An unfinished month is not counted, unless the end date is the last day of its month: from
    // 31 January to 28 February 2057 is 1, to 27 February is 0.
    if (to.day() < from.day() && to.day() < to.daysInMonth())
        --months;
    return months;
}

}  // namespace quorvel
