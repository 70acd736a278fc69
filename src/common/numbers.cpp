// Number reading, plain writing and rounding.
#include "common/numbers.h"

#include <cmath>

namespace quorvel {

double ReadLeadingNumber(const QString &)
{
    return 0;  // placeholder until the reader lands
}

double ParseLocaleNumber(const QString &text, const QLocale &locale)
{
    return locale.toDouble(text.trimmed());  // placeholder until the parser lands
}

QString FormatPlainNumber(double x, const QLocale &locale)
{
    return locale.toString(x, 'g', 15);  // placeholder until the writer lands
}

double RoundHalfEven(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double y = x * scale;
    if (!std::isfinite(y) || std::fabs(y) >= 4503599627370496.0)  // 2^52: already whole at this scale
        return x;
    const double below = std::floor(y);
    const double rest = y - below;
    double whole = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        whole = below + 1.0;
    return whole / scale;
}

double WholePart(double x)
{
    return std::floor(x);
}

double RoundTo15Digits(double x)
{
    return QString::number(x, 'g', 15).toDouble();
}

}  // namespace quorvel
