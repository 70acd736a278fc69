// FormatValue with any value, in every display pattern the program uses and in arbitrary short
// patterns: it fails only with AppError 6 and only for a value it cannot write; a text never
// shows "inf" or "nan"; and in the program's patterns the text reads back as the value rounded to
// the pattern's decimals, with the pattern's literals, padding and sign.
#include "common/app_error.h"
#include "common/format_value.h"
#include "common/numbers.h"
#include "fuzz_support.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::fuzzing;

namespace {

struct PatternShape {
    int fractionPlaces = 0;  // placeholders after the first "."
    int fractionZeros = 0;  // "0" placeholders after the first "."
    int integerZeros = 0;  // "0" placeholders before it
    bool percent = false;
};

PatternShape shapeOf(const QString &pattern)
{
    PatternShape shape;
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const bool after = point >= 0 && i > point;
        if (c == u'%')
            shape.percent = true;
        if (c == u'0' || c == u'#') {
            if (after)
                ++shape.fractionPlaces;
            if (c == u'0')
                ++(after ? shape.fractionZeros : shape.integerZeros);
        }
    }
    return shape;
}

// The text, or nothing when FormatValue failed as it may (error 6 for a value beyond writing).
std::optional<QString> format(double value, const QString &pattern, const QLocale &locale)
{
    try {
        return FormatValue(value, pattern, locale);
    } catch (const AppError &error) {
        Require(error.number == ErrorNumber::Overflow, "only an overflow",
            Describe(value) + " in " + pattern + " failed with " + QString::number(error.number));
        return std::nullopt;
    }
}

void checkProgramPattern(double value, const QString &pattern, const QLocale &locale)
{
    const std::optional<QString> text = format(value, pattern, locale);
    const PatternShape shape = shapeOf(pattern);
    const double shown = shape.percent ? value * 100 : value;
    const QString where = Describe(value) + " in " + pattern + " (" + locale.name() + ")";
    if (!text) {
        Require(!std::isfinite(shown), "a finite value is always written", where);
        return;
    }
    Require(!testing::ShowsInfinityOrNaN(*text), "no infinity or NaN in the text", where + ": " + *text);

    // Take the literals off and read the figure back.
    const bool leadingHyphen = pattern.startsWith(QLatin1Char('-'));
    QString rest = *text;
    bool negative = false;
    if (rest.startsWith(QLatin1Char('-')) && (!leadingHyphen || rest.startsWith(QStringLiteral("--")))) {
        negative = true;
        rest.remove(0, 1);
    }
    QString expectedLiterals = pattern;
    expectedLiterals.remove(QRegularExpression(QStringLiteral("[0#,.]")));
    QString digits;
    QString literals;
    qsizetype pointAt = -1;
    for (const QChar c : rest) {
        if (c.unicode() >= '0' && c.unicode() <= '9')
            digits.append(c);
        else if (QString(c) == locale.decimalPoint() && pointAt < 0)
            pointAt = digits.size();
        else if (QString(c) != locale.groupSeparator())
            literals.append(c);
    }
    Require(literals == expectedLiterals, "the pattern's literals show as they stand", where + ": " + *text);
    const bool hasPoint = pattern.contains(QLatin1Char('.'));
    Require(
        (pointAt >= 0) == hasPoint, "the decimal point shows exactly when the pattern has one", where + ": " + *text);
    if (!hasPoint)
        pointAt = digits.size();
    const qsizetype fraction = digits.size() - pointAt;
    Require(fraction >= shape.fractionZeros && fraction <= shape.fractionPlaces,
        "as many decimals as the placeholders allow", where + ": " + *text);
    Require(pointAt >= shape.integerZeros, "the integer part pads to its zeros", where + ": " + *text);

    if (std::fabs(shown) < 1e15) {
        const QString figure = digits.left(pointAt) + QLatin1Char('.') + digits.mid(pointAt);
        const double back = (negative ? -1 : 1) * (figure == QStringLiteral(".") ? 0.0 : figure.toDouble());
        const double step = std::pow(10.0, -shape.fractionPlaces);
        Require(std::fabs(back - shown) <= step / 2 + std::fabs(shown) * 1e-14,
            "the text is the value rounded to the pattern's decimals", where + ": " + *text);
        Require(negative == (value < 0), "exactly a negative value has the minus sign, also when it rounds to zero",
            where + ": " + *text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = FuzzLocale(data.ConsumeIntegralInRange<int>(0, 2));
    const double value = TakeAnyDouble(data);

    if (data.ConsumeBool()) {
        for (const QString &pattern : ProgramPatterns())
            checkProgramPattern(value, pattern, locale);
        return 0;
    }

    // An arbitrary short pattern: placeholders, points, commas and literals that spell no word.
    static const char16_t alphabet[] = u"0#.,%$-0#.,; E+()/\\\"'x\u00a0";
    QString pattern;
    const int length = data.ConsumeIntegralInRange<int>(0, 10);
    for (int i = 0; i < length; ++i)
        pattern.append(QChar(alphabet[data.ConsumeIntegralInRange<std::size_t>(0, std::size(alphabet) - 2)]));
    const std::optional<QString> text = format(value, pattern, locale);
    if (text) {
        Require(!testing::ShowsInfinityOrNaN(*text), "no infinity or NaN in the text",
            Describe(value) + " in " + pattern + ": " + *text);
        Require(text->size() <= pattern.size() + 420, "the text is no longer than the figure needs",
            Describe(value) + " in " + pattern);
    } else {
        Require(!std::isfinite(value) || pattern.contains(QLatin1Char('%')), "a finite value is always written",
            Describe(value) + " in " + pattern);
    }
    return 0;
}
