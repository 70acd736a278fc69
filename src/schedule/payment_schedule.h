// The payment schedule as the window shows it: the loan's payments (loan/loan_payments.h), their
// yearly subtotals, and months between dates.
#pragma once

#include <QDate>
#include <vector>

#include "loan/loan_payments.h"

namespace quorvel {

// What one calendar year of payments adds up to.
struct ScheduleYear {
    int year = 0;
    int payments = 0;
    Cents paid = 0;  // payments and extras
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0;  // closing balance
    Cents escrow = 0;
    Cents insurance = 0;
    Cents hoa = 0;
};

// The payments grouped by the calendar year of their date, in order.
std::vector<ScheduleYear> YearlySubtotals(const PaymentSchedule &schedule);

// Whole months from one date to a later one (2056-12-22 to 2057-03-21 is 2).
int MonthsBetween(const QDate &from, const QDate &to);

}  // namespace quorvel
