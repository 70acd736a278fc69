// Number reading, plain writing and rounding. Decimal digits are gathered as ASCII and converted
// to a double exactly once, so reading is correctly rounded and linear in the length of the text.
#include "common/numbers.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "common/app_error.h"

namespace quorvel {

namespace {

// Past this many decimal places a value is beyond any double, or below the smallest one.
constexpr qint64 kBeyondDoubleRange = 400;
// Exponent digits are read with saturation, so "1E99999999999999999999" cannot overflow an integer.
constexpr qint64 kExponentCap = 1'000'000'000;

int asciiDigit(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = 99;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

bool isExponentLetter(QChar c)
{
    return c == u'E' || c == u'e' || c == u'D' || c == u'd';
}

double withSign(bool negative, double magnitude)
{
    if (magnitude == 0.0)
        return 0.0;  // never -0: it would write as "-0"
    return negative ? -magnitude : magnitude;
}

// The significant digits of a decimal number as they are read, with the decimal point's place.
struct DigitCollector {
    std::string digits;  // no leading zeros
    qint64 pointPosition = 0;  // value = 0.<digits> × 10^pointPosition
    bool anyDigit = false;

    void add(char digit, bool afterPoint)
    {
        anyDigit = true;
        if (digits.empty() && digit == '0') {
            if (afterPoint)
                --pointPosition;
            return;
        }
        digits.push_back(digit);
        if (!afterPoint)
            ++pointPosition;
    }
};

struct Conversion {
    double value = 0.0;
    bool overflow = false;
};

// ±0.<digits> × 10^(pointPosition + exponent), correctly rounded; overflow flagged, underflow 0.
Conversion toDouble(bool negative, const std::string &digits, qint64 pointPosition, qint64 exponent = 0)
{
    const auto last = digits.find_last_not_of('0');
    if (last == std::string::npos)
        return {};
    const qint64 place = pointPosition + exponent;
    if (place > kBeyondDoubleRange)
        return {0.0, true};
    if (place < -kBeyondDoubleRange)
        return {};
    std::string text = "0.";
    text.append(digits, 0, last + 1);
    text += 'e';
    text += std::to_string(place);
    double magnitude = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range)
        return place > 0 ? Conversion {0.0, true} : Conversion {};
    return {withSign(negative, magnitude), false};
}

// After "&": the base that "H" or "O" introduces, 0 for anything else.
template <typename Cursor> int takeRadixLetter(Cursor &cursor)
{
    const QChar kind = cursor.peek().toUpper();
    const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base != 0)
        cursor.advance();
    return base;
}

// A run of digits in the given base as a plain non-negative value; an infinity past the range.
template <typename Cursor> double readRadixDigits(Cursor &cursor, int base, bool *anyDigit)
{
    double value = 0.0;
    int digit = 0;
    while ((digit = asciiDigit(cursor.peek(), base)) >= 0) {
        *anyDigit = true;
        value = value * base + digit;
        cursor.advance();
    }
    return value;
}

// A cursor over a text that steps over blanks, tabs and line feeds wherever they stand.
class BlankSkippingCursor {
public:
    explicit BlankSkippingCursor(const QString &text)
        : m_text(text)
    {
    }

    QChar peek()
    {
        while (m_index < m_text.size() && isBlank(m_text.at(m_index)))
            ++m_index;
        return m_index < m_text.size() ? m_text.at(m_index) : QChar();
    }
    void advance() { ++m_index; }

private:
    static bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    const QString &m_text;
    qsizetype m_index = 0;
};

// An exponent's digits, read with saturation; none at all reads as 0.
template <typename Cursor> qint64 readExponent(Cursor &cursor, bool *anyDigit)
{
    bool negative = false;
    const QChar sign = cursor.peek();
    if (sign == u'+' || sign == u'-') {
        negative = sign == u'-';
        cursor.advance();
    }
    qint64 exponent = 0;
    int digit = 0;
    while ((digit = asciiDigit(cursor.peek(), 10)) >= 0) {
        *anyDigit = true;
        exponent = std::min(exponent * 10 + digit, kExponentCap);
        cursor.advance();
    }
    return negative ? -exponent : exponent;
}

// A cursor over a whole text, for ParseLocaleNumber; blanks are significant here.
class TextCursor {
public:
    explicit TextCursor(const QString &text)
        : m_text(text)
    {
    }

    QChar peek() const { return m_index < m_text.size() ? m_text.at(m_index) : QChar(); }
    QChar peekAt(qsizetype offset) const
    {
        return m_index + offset < m_text.size() ? m_text.at(m_index + offset) : QChar();
    }
    void advance(qsizetype count = 1) { m_index += count; }
    bool atEnd() const { return m_index >= m_text.size(); }
    bool take(const QString &word)
    {
        if (word.isEmpty() || !QStringView(m_text).mid(m_index).startsWith(word))
            return false;
        m_index += word.size();
        return true;
    }
    void skipBlanks()
    {
        while (!atEnd() && peek().isSpace())
            ++m_index;
    }

private:
    const QString &m_text;
    qsizetype m_index = 0;
};

[[noreturn]] void notANumber()
{
    RaiseError(ErrorNumber::TypeMismatch);
}

bool isBlankLike(const QString &separator)
{
    return separator.size() == 1 && separator.at(0).isSpace();
}

// The length of a group separator at the cursor, 0 when there is none.
qsizetype groupSeparatorAt(const TextCursor &cursor, const QString &group, bool blankGroups)
{
    if (blankGroups) {
        const QChar c = cursor.peek();
        return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) ? 1 : 0;
    }
    if (group.isEmpty())
        return 0;
    for (qsizetype i = 0; i < group.size(); ++i) {
        if (cursor.peekAt(i) != group.at(i))
            return 0;
    }
    return group.size();
}

Conversion parseRadix(TextCursor &cursor, bool negative)
{
    const int base = takeRadixLetter(cursor);
    if (base == 0)
        notANumber();
    bool any = false;
    const double value = readRadixDigits(cursor, base, &any);
    if (!any)
        notANumber();
    if (!std::isfinite(value))
        return {0.0, true};
    return {withSign(negative, value), false};
}

Conversion parseDecimal(TextCursor &cursor, bool negative, const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const bool blankGroups = isBlankLike(group);
    DigitCollector collector;
    bool afterPoint = false;
    for (;;) {
        const int digit = asciiDigit(cursor.peek(), 10);
        if (digit >= 0) {
            collector.add(char('0' + digit), afterPoint);
            cursor.advance();
            continue;
        }
        if (!afterPoint && collector.anyDigit) {
            // A group separator counts only between two digits of the integer part.
            const qsizetype length = groupSeparatorAt(cursor, group, blankGroups);
            if (length > 0 && asciiDigit(cursor.peekAt(length), 10) >= 0) {
                cursor.advance(length);
                continue;
            }
        }
        if (!afterPoint && cursor.take(decimal)) {
            afterPoint = true;
            continue;
        }
        break;
    }
    if (!collector.anyDigit)
        notANumber();
    qint64 exponent = 0;
    if (isExponentLetter(cursor.peek())) {
        cursor.advance();
        bool anyExponentDigit = false;
        exponent = readExponent(cursor, &anyExponentDigit);
        if (!anyExponentDigit)
            notANumber();
    }
    return toDouble(negative, collector.digits, collector.pointPosition, exponent);
}

// The 15-digit decimal form of a finite x, as ASCII digits (exactly 15, or "" for zero).
DecimalDigits roundedDigits(double x)
{
    DecimalDigits out;
    if (x == 0.0)
        return out;
    out.negative = std::signbit(x);
    // Enough places for every digit of a double's exact value, so the rounding below is exact.
    std::array<char, 800> buffer {};
    const auto written
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x), std::chars_format::scientific, 780);
    const std::string_view text(buffer.data(), written.ptr - buffer.data());  // d.ddd…e±XX
    const auto e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string digits;
    digits.reserve(16);
    digits.push_back(text[0]);
    digits.append(text.substr(2, 14));
    // Halves away from zero: the 16th digit decides, whatever follows it.
    if (text[16] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    out.pointPosition = exponent + 1;
    // Rounding up past the largest double would leave the range: round down there instead.
    static const std::string kLargest = "179769313486231";
    if (out.pointPosition == 309 && digits > kLargest)
        digits = kLargest;
    out.digits = std::move(digits);
    return out;
}

}  // namespace

double ReadLeadingNumber(const QString &text)
{
    BlankSkippingCursor cursor(text);
    bool negative = false;
    const QChar sign = cursor.peek();
    if (sign == u'+' || sign == u'-') {
        negative = sign == u'-';
        cursor.advance();
    }
    if (cursor.peek() == u'&') {
        cursor.advance();
        const int base = takeRadixLetter(cursor);
        if (base == 0)
            return 0.0;
        bool any = false;
        const double value = readRadixDigits(cursor, base, &any);
        return withSign(negative, std::isfinite(value) ? value : DBL_MAX);
    }
    DigitCollector collector;
    bool afterPoint = false;
    for (;;) {
        const QChar c = cursor.peek();
        const int digit = asciiDigit(c, 10);
        if (digit >= 0) {
            collector.add(char('0' + digit), afterPoint);
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
        cursor.advance();
    }
    if (!collector.anyDigit)
        return 0.0;
    qint64 exponent = 0;
    if (isExponentLetter(cursor.peek())) {
        cursor.advance();
        bool anyExponentDigit = false;
        exponent = readExponent(cursor, &anyExponentDigit);
    }
    const Conversion result = toDouble(negative, collector.digits, collector.pointPosition, exponent);
    return result.overflow ? withSign(negative, DBL_MAX) : result.value;
}

double ParseLocaleNumber(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    TextCursor cursor(trimmed);
    const QString currency = locale.currencySymbol();
    const QString signs[] = {locale.negativeSign(), QStringLiteral("-"), locale.positiveSign(), QStringLiteral("+")};
    bool haveSign = false;
    bool negative = false;
    bool haveCurrency = false;
    // Sign and currency symbol may come in either order before the number.
    for (int round = 0; round < 2; ++round) {
        if (!haveSign) {
            for (int i = 0; i < 4 && !haveSign; ++i) {
                if (cursor.take(signs[i])) {
                    haveSign = true;
                    negative = i < 2;
                }
            }
            if (haveSign) {
                cursor.skipBlanks();
                continue;
            }
        }
        if (!haveCurrency && cursor.take(currency)) {
            haveCurrency = true;
            cursor.skipBlanks();
        }
    }
    Conversion number;
    if (cursor.peek() == u'&') {
        cursor.advance();
        number = parseRadix(cursor, negative);
    } else {
        number = parseDecimal(cursor, negative, locale);
    }
    cursor.skipBlanks();
    if (!haveCurrency && cursor.take(currency))
        cursor.skipBlanks();
    // Only a whole number can be too large: "9…9x" is not a number at all.
    if (!cursor.atEnd())
        notANumber();
    if (number.overflow)
        RaiseError(ErrorNumber::Overflow);
    return number.value;
}

QString FormatPlainNumber(double x, const QLocale &locale)
{
    const DecimalDigits d = SignificantDigits(x);
    if (d.digits.empty())
        return QStringLiteral("0");
    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    const QString point = locale.decimalPoint();
    const int count = int(digits.size());
    QString out;
    if (d.negative)
        out += u'-';
    if (d.pointPosition > 15 || d.pointPosition < -3) {
        const int exponent = d.pointPosition - 1;
        out += digits.at(0);
        if (count > 1)
            out += point + digits.mid(1);
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else if (d.pointPosition <= 0) {
        out += u'0' + point + QString(-d.pointPosition, u'0') + digits;
    } else if (d.pointPosition >= count) {
        out += digits + QString(d.pointPosition - count, u'0');
    } else {
        out += digits.left(d.pointPosition) + point + digits.mid(d.pointPosition);
    }
    return out;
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

DecimalDigits SignificantDigits(double x)
{
    if (!std::isfinite(x))
        RaiseError(ErrorNumber::Overflow);
    DecimalDigits d = roundedDigits(x);
    const auto last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty())
        d = DecimalDigits {};
    return d;
}

double RoundTo15Digits(double x)
{
    if (!std::isfinite(x))
        return x;
    const DecimalDigits d = SignificantDigits(x);
    return toDouble(d.negative, d.digits, d.pointPosition).value;
}

}  // namespace quorvel
