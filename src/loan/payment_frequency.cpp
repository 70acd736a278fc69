// The payment frequencies.
#include "loan/payment_frequency.h"

namespace quorvel {

// Answers questions about a payment frequency with one switch each, sharing no state. A new
// frequency therefore needs a case in every switch. Without one it falls to the value after the
// switch, or to the divisor's default of 0.
int PaymentsPerYear(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly: return 12;
    case PaymentFrequency::TwiceAMonth: return 24;
    case PaymentFrequency::EveryTwoWeeks:
    case PaymentFrequency::AcceleratedEveryTwoWeeks: return 26;
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly: return 52;
    }
    return 12;
}

int MonthlyPaymentParts(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::AcceleratedEveryTwoWeeks: return 2;
    case PaymentFrequency::AcceleratedWeekly: return 4;
    default: return 0;
    }
}

QString FrequencyWords(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly: return QStringLiteral("monthly");
    case PaymentFrequency::TwiceAMonth: return QStringLiteral("twice a month, on the 1st and the 15th");
    case PaymentFrequency::EveryTwoWeeks: return QStringLiteral("every two weeks");
    case PaymentFrequency::Weekly: return QStringLiteral("weekly");
    case PaymentFrequency::AcceleratedEveryTwoWeeks: return QStringLiteral("accelerated every two weeks");
    case PaymentFrequency::AcceleratedWeekly: return QStringLiteral("accelerated weekly");
    }
    return {};
}

QDate OnePeriodAfter(PaymentFrequency frequency, const QDate &date)
{
    switch (frequency) {
    // addMonths clamps to the month's last day, so chained calls lose the day: 31 January gives 28
    // February in a common year, then 28 March.
    case PaymentFrequency::Monthly: return date.addMonths(1);
    case PaymentFrequency::TwiceAMonth:
        // The 1st gives the 15th of that month. From the 15th on, the date goes back to the 1st
        // before the month is added, so 20 December gives 1 January.
        return date.day() < 15 ? QDate(date.year(), date.month(), 15)
                               : QDate(date.year(), date.month(), 1).addMonths(1);
    case PaymentFrequency::EveryTwoWeeks:
    case PaymentFrequency::AcceleratedEveryTwoWeeks: return date.addDays(14);
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly: return date.addDays(7);
    }
    return {};
}

}  // namespace quorvel
