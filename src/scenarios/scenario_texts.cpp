// Texts of the loan scenarios' figures.
#include "scenarios/scenario_texts.h"

#include "schedule/schedule_texts.h"

namespace quorvel::scenarios {

QString PercentNumber(MilliPercent value, const QLocale &locale, int decimals)
{
    // scale is the worth in thousandths of one unit of the last decimal: 1 for three decimals, 10
    // for two, 100 for one. At two decimals 6875 becomes (6875 + 5) / 10 = 688, written 6.88.
    std::int64_t scale = 1;
    for (int i = decimals; i < 3; ++i)
        scale *= 10;
    const bool negative = value < 0;
    std::int64_t units = negative ? -value : value;
    units = (units + scale / 2) / scale;  // halves away from zero
    std::int64_t divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    // Padding on the left keeps the zeros after the decimal sign: 6050 leaves 50, padded to 050,
    // chopped to 05, so 6.05.
    QString fraction = QString::number(units % divisor).rightJustified(decimals, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = QString::number(units / divisor);
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    // A negative value that rounds to zero gets no sign: -4 at two decimals is 0.
    return negative && units != 0 ? locale.negativeSign() + text : text;
}

QString PercentText(MilliPercent value, const QLocale &locale, int decimals)
{
    return PercentNumber(value, locale, decimals) + QStringLiteral(" %");
}

QString MoneyText(Cents amount, const QLocale &locale)
{
    return FormatCents(amount, locale);
}

QString PaymentWhenText(int payment, const QDate &date)
{
    return QStringLiteral("payment %1 (%2)").arg(payment).arg(PayoffMonthText(date));
}

}  // namespace quorvel::scenarios
