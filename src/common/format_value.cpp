// Display patterns: numbers are rounded in decimal digits, never by scaling doubles, so what a
// pattern shows is exactly the value's 15-digit decimal form rounded once.
#include "common/format_value.h"

#include <cmath>
#include <string>

#include "common/app_error.h"
#include "common/numbers.h"

namespace quorvel {

namespace {

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

// What a pattern asks for, read once before the value is laid into it.
struct PatternLayout {
    qsizetype point = -1;  // index of the first ".", which is the decimal point; -1 when none
    int integerPlaceholders = 0;
    int integerMinimum = 0;  // integer digits always shown: one for each placeholder from the first "0" on
    int fractionPlaceholders = 0;
    int fractionMinimum = 0;  // fraction digits always shown: up to the last "0" after the point
    qsizetype firstInteger = -1;  // indexes of the outermost integer placeholders
    qsizetype lastInteger = -1;
    bool grouping = false;
    bool percent = false;

    bool isIntegerPart(qsizetype index) const { return point < 0 || index < point; }
    bool isGroupingComma(qsizetype index) const { return firstInteger < index && index < lastInteger; }
};

PatternLayout readPattern(const QString &pattern)
{
    PatternLayout layout;
    layout.point = pattern.indexOf(u'.');
    int firstZero = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%')
            layout.percent = true;
        if (!isPlaceholder(c))
            continue;
        if (layout.isIntegerPart(i)) {
            if (c == u'0' && firstZero < 0)
                firstZero = layout.integerPlaceholders;
            if (layout.firstInteger < 0)
                layout.firstInteger = i;
            layout.lastInteger = i;
            ++layout.integerPlaceholders;
        } else {
            ++layout.fractionPlaceholders;
            if (c == u'0')
                layout.fractionMinimum = layout.fractionPlaceholders;
        }
    }
    if (firstZero >= 0)
        layout.integerMinimum = layout.integerPlaceholders - firstZero;
    for (qsizetype i = layout.firstInteger + 1; i < layout.lastInteger; ++i) {
        if (pattern.at(i) == u',')
            layout.grouping = true;
    }
    return layout;
}

// A value rounded to a fixed number of decimals, as ASCII digits.
struct FixedDigits {
    std::string integer;  // without leading zeros; "" below 1
    std::string fraction;  // exactly as many digits as decimals
};

// Rounds the 15-digit form to the given decimals, halves away from zero.
FixedDigits roundToDecimals(const DecimalDigits &d, int decimals)
{
    const int integerPlaces = std::max(d.pointPosition, 0);
    std::string places(std::size_t(integerPlaces) + std::size_t(decimals), '0');
    // Digit k stands for 10^(pointPosition - 1 - k), which is place integerPlaces - pointPosition + k.
    const std::size_t offset = std::size_t(integerPlaces - d.pointPosition);
    bool roundUp = false;
    for (std::size_t k = 0; k < d.digits.size(); ++k) {
        const std::size_t place = offset + k;
        if (place < places.size()) {
            places[place] = d.digits[k];
        } else {
            roundUp = place == places.size() && d.digits[k] >= '5';
            break;
        }
    }
    if (roundUp) {
        std::size_t i = places.size();
        while (i > 0 && places[i - 1] == '9')
            places[--i] = '0';
        if (i > 0)
            ++places[i - 1];
        else
            places.insert(places.begin(), '1');
    }
    FixedDigits fixed;
    const std::size_t integerLength = places.size() - std::size_t(decimals);
    fixed.integer = places.substr(0, integerLength);
    fixed.fraction = places.substr(integerLength);
    fixed.integer.erase(0, std::min(fixed.integer.find_first_not_of('0'), fixed.integer.size()));
    return fixed;
}

}  // namespace

QString FormatValue(double value, const QString &pattern, const QLocale &locale)
{
    if (!std::isfinite(value))
        RaiseError(ErrorNumber::Overflow);
    if (pattern.isEmpty())
        return FormatPlainNumber(value, locale);
    const PatternLayout layout = readPattern(pattern);
    DecimalDigits decimal = SignificantDigits(value);
    if (layout.percent && !decimal.digits.empty())
        decimal.pointPosition += 2;
    const FixedDigits fixed = roundToDecimals(decimal, layout.fractionPlaceholders);

    std::string integer = fixed.integer;
    if (int(integer.size()) < layout.integerMinimum)
        integer.insert(0, std::size_t(layout.integerMinimum) - integer.size(), '0');
    const int length = int(integer.size());
    const QString group = locale.groupSeparator();
    QString out;
    // Integer digits [from, to), each followed by a group separator where three digits follow it.
    const auto putIntegerDigits = [&](int from, int to) {
        for (int j = from; j < to; ++j) {
            out += QLatin1Char(integer[std::size_t(j)]);
            const int after = length - 1 - j;
            if (layout.grouping && after > 0 && after % 3 == 0)
                out += group;
        }
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    const int fractionShown = [&] {
        const auto lastSignificant = fixed.fraction.find_last_not_of('0');
        const int significant = lastSignificant == std::string::npos ? 0 : int(lastSignificant) + 1;
        return std::max(significant, layout.fractionMinimum);
    }();
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (i == layout.point) {
            if (layout.integerPlaceholders == 0)
                putIntegerDigits(0, length);  // the integer part is never cut
            out += locale.decimalPoint();
        } else if (layout.isIntegerPart(i) && isPlaceholder(c)) {
            // Placeholders take digits from the right; the leftmost takes every digit left over.
            const int fromRight = layout.integerPlaceholders - 1 - integerIndex;
            if (integerIndex == 0)
                putIntegerDigits(0, std::max(0, length - fromRight));
            else if (fromRight < length)
                putIntegerDigits(length - 1 - fromRight, length - fromRight);
            ++integerIndex;
        } else if (layout.isIntegerPart(i) && c == u',' && layout.isGroupingComma(i)) {
            // grouping: the separators are placed with the digits
        } else if (!layout.isIntegerPart(i) && isPlaceholder(c)) {
            if (fractionIndex < fractionShown)
                out += QLatin1Char(fixed.fraction[std::size_t(fractionIndex)]);
            ++fractionIndex;
        } else {
            out += c;
        }
    }
    if (layout.point < 0 && layout.integerPlaceholders == 0)
        putIntegerDigits(0, length);
    if (decimal.negative)  // a negative that rounds to zero keeps its sign; -0 has none
        out.prepend(u'-');
    return out;
}

QString FormatValue(const QDate &date, const QString &, const QLocale &locale)
{
    return locale.toString(date, QLocale::LongFormat);
}

QString FormatValue(const QString &text, const QString &pattern)
{
    if (pattern == QLatin1String(">"))
        return text.toUpper();
    if (pattern == QLatin1String("<"))
        return text.toLower();
    return text;
}

}  // namespace quorvel
