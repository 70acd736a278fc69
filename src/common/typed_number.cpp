// Strict reading of numbers typed into the added windows.
#include "common/typed_number.h"

namespace quorvel {

namespace {

// Eighteen nines stay below the 64-bit maximum of about 9.22 * 10^18, so neither adding a digit
// nor changing the sign can overflow.
constexpr int kMaxDigits = 18;
constexpr std::int64_t kLimit = 1'000'000'000'000'000'000;  // 10^18: the first value with 19 digits

bool isBlank(QChar c)
{
    // Line breaks are not blanks here, so a text containing one is not a number.
    return c == u' ' || c == u'\t' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// Only ASCII digits, because addDigit turns a character into its value by subtracting '0'.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether the text at position starts with part (an empty part never matches).
bool startsAt(const QString &text, qsizetype position, const QString &part)
{
    // Without the check for an empty part, take would report success without moving on.
    return !part.isEmpty() && QStringView(text).mid(position).startsWith(part);
}

// Reads one text in a single forward pass: at only grows, and what is left at the end decides
// whether the whole text was a number. The state is never reset, so each text needs its own
// Reader, and the text must outlive it.
class Reader {
public:
    Reader(const QString &text, const QLocale &locale)
        : text(text)
        , currency(locale.currencySymbol())
        , group(locale.groupSeparator())
        , decimal(locale.decimalPoint())
        , minus(locale.negativeSign())
        , plus(locale.positiveSign())
        , groupIsBlank(group.size() == 1 && isBlank(group.front()))
    {
    }

    TypedNumber read()
    {
        skipBlanks();
        if (at == text.size())
            return {TypedNumberStatus::Empty, {}};
        bool negative = false;
        bool currencyFirst = false;
        // Two rounds allow the sign and the currency symbol in either order, each once: "-$5" and
        // "$-5" both pass, while "--5" stops at the second sign and readDigits then finds no
        // digit.
        for (int lead = 0; lead < 2; ++lead) {
            if (!signSeen && takeSign(negative)) {
                signSeen = true;
            } else if (!currencyFirst && take(currency)) {
                currencyFirst = true;
            } else {
                break;
            }
            skipBlanks();
        }
        TypedNumber number;
        // The 19th digit ends the reading at once, so the result is TooLong whatever follows it.
        if (!readDigits(number.value))
            return {overflow ? TypedNumberStatus::TooLong : TypedNumberStatus::NotANumber, {}};
        skipBlanks();
        // In "$5$" the second symbol is left unread, and the check below refuses the text.
        if (!currencyFirst && take(currency))
            skipBlanks();
        if (at != text.size())
            return {TypedNumberStatus::NotANumber, {}};
        if (negative)
            number.value.units = -number.value.units;
        number.status = TypedNumberStatus::Number;
        return number;
    }

private:
    bool take(const QString &part)
    {
        if (!startsAt(text, at, part))
            return false;
        at += part.size();
        return true;
    }

    bool takeSign(bool &negative)
    {
        if (take(QStringLiteral("-")) || take(minus)) {
            negative = true;
            return true;
        }
        return take(QStringLiteral("+")) || take(plus);
    }

    void skipBlanks()
    {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    }

    // A group separator at the position: the locale's, or any blank where the locale's is a blank.
    qsizetype groupSeparatorLength() const
    {
        if (startsAt(text, at, group))
            return group.size();
        if (groupIsBlank && at < text.size() && isBlank(text[at]))
            return 1;
        return 0;
    }

    bool addDigit(TypedDecimal &value, QChar c)
    {
        // Counts digits on both sides of the decimal sign, leading zeros included.
        if (++digits > kMaxDigits) {
            overflow = true;
            return false;
        }
        value.units = value.units * 10 + (c.unicode() - u'0');
        return true;
    }

    bool readDigits(TypedDecimal &value)
    {
        int groupLength = 0;
        bool grouped = false;
        bool any = false;
        while (at < text.size()) {
            if (isDigit(text[at])) {
                if (!addDigit(value, text[at]))
                    return false;
                ++at;
                ++groupLength;
                any = true;
                continue;
            }
            // In French "5 €" the blank could be a separator, but no digit follows, so the loop
            // ends and read() skips it.
            const qsizetype separator = groupSeparatorLength();
            // A separator must follow 1 to 3 digits (the first group) or exactly 3, and be followed by a digit.
            if (separator > 0 && any && at + separator < text.size() && isDigit(text[at + separator])) {
                // "1,00,000" fails at its second comma with a group of 2, "1000,000" at its first
                // with 4 digits.
                if ((grouped && groupLength != 3) || (!grouped && groupLength > 3))
                    return false;
                grouped = true;
                groupLength = 0;
                at += separator;
                continue;
            }
            break;
        }
        // The last group has no separator after it to trigger the check above; this refuses
        // "100,50".
        if (grouped && groupLength != 3)
            return false;
        // Whole digits are not required here: ".5" gives units 5 and decimals 1.
        if (take(decimal)) {
            bool fraction = false;
            while (at < text.size() && isDigit(text[at])) {
                if (!addDigit(value, text[at]))
                    return false;
                ++value.decimals;
                ++at;
                fraction = true;
            }
            // "5." is not taken: a decimal sign needs a digit after it.
            return fraction;
        }
        return any;
    }

    const QString &text;
    const QString currency;
    const QString group;
    const QString decimal;
    const QString minus;
    const QString plus;
    // Initialised from group, so it must stay declared after it.
    const bool groupIsBlank;
    qsizetype at = 0;
    int digits = 0;
    bool signSeen = false;
    bool overflow = false;
};

}  // namespace

TypedNumber ReadTypedNumber(const QString &text, const QLocale &locale)
{
    return Reader(text, locale).read();
}

bool ScaleTypedDecimal(const TypedDecimal &value, int decimals, std::int64_t &result)
{
    const bool negative = value.units < 0;
    std::int64_t magnitude = negative ? -value.units : value.units;
    for (int d = value.decimals; d < decimals; ++d) {
        // From 10^17 on, another factor of ten would reach 19 digits.
        if (magnitude >= kLimit / 10)
            return false;
        magnitude *= 10;
    }
    if (value.decimals > decimals) {
        std::int64_t divisor = 1;
        for (int d = decimals; d < value.decimals; ++d)
            divisor *= 10;
        // Works on the magnitude, so halves round away from zero: -2.5 to 0 decimals is 25 / 10 =
        // 2, remainder 5, doubled 10 >= 10, giving -3.
        magnitude = magnitude / divisor + (magnitude % divisor * 2 >= divisor ? 1 : 0);
    }
    result = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace quorvel
