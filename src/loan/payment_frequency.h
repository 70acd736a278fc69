// How often a loan is paid: the payments a year, the dates of the payments and the words for each.
#pragma once

#include <QDate>
#include <QString>

namespace quorvel {

// How often the loan is paid. Weekly and every two weeks fall every 7 and 14 days from the first
// payment, twice a month on the 1st and the 15th. Their level payment is the annuity of that
// period. Accelerated every two weeks and accelerated weekly are the monthly payment ÷ 2 or ÷ 4,
// rounded to the cent half away from zero, every 14 or 7 days, so that a year pays thirteen monthly
// payments.
enum class PaymentFrequency {
    Monthly,
    AcceleratedEveryTwoWeeks,
    TwiceAMonth,
    EveryTwoWeeks,
    Weekly,
    AcceleratedWeekly
};

// 12, 24, 26 or 52.
int PaymentsPerYear(PaymentFrequency frequency);

// What an accelerated payment divides the monthly payment by: 2 or 4; 0 for the others.
int MonthlyPaymentParts(PaymentFrequency frequency);

// The frequency in words, lower case, to follow "paid" or to stand in a list: "monthly", "twice a
// month, on the 1st and the 15th", "every two weeks", "weekly", "accelerated every two weeks",
// "accelerated weekly".
QString FrequencyWords(PaymentFrequency frequency);

// The payment one period after date: a month later (the month's last day where it is shorter), 7 or
// 14 days later, or twice a month the next 1st or 15th.
QDate OnePeriodAfter(PaymentFrequency frequency, const QDate &date);

}  // namespace quorvel
