// Display patterns.
#include "common/format_value.h"

namespace quorvel {

QString FormatValue(double value, const QString &, const QLocale &locale)
{
    return locale.toString(value, 'f', 2);  // placeholder until the pattern renderer lands
}

QString FormatValue(const QDate &date, const QString &, const QLocale &locale)
{
    return locale.toString(date, QLocale::LongFormat);
}

QString FormatValue(const QString &text, const QString &)
{
    return text.toUpper();
}

}  // namespace quorvel
