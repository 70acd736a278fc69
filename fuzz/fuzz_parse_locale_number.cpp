// ParseLocaleNumber in two locales on any text: a finite number or AppError 13 or 6 and nothing
// else; blanks around a number change nothing; every plain number the program writes reads back
// as its 15-digit value; and a text the C reader and the locale reader both take means the same.
#include "common/app_error.h"
#include "common/numbers.h"
#include "fuzz_support.h"

using namespace quorvel;
using namespace quorvel::fuzzing;

namespace {

// The number, or the error number it fails with (an unexpected error stops the run).
struct Parsed {
    bool ok = false;
    double value = 0;
    int error = 0;
};

Parsed parse(const QString &text, const QLocale &locale)
{
    try {
        return {true, ParseLocaleNumber(text, locale), 0};
    } catch (const AppError &error) {
        Require(error.number == ErrorNumber::TypeMismatch || error.number == ErrorNumber::Overflow,
            "only a type mismatch or an overflow", text + " failed with " + QString::number(error.number));
        return {false, 0, error.number};
    }
}

bool onlyPlainCharacters(const QString &text)
{
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && !QStringLiteral(".+-eEdD").contains(c))
            return false;
    return !text.isEmpty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = FuzzLocale(data.ConsumeIntegralInRange<int>(0, 1));
    const double x = TakeFiniteDouble(data);
    const QString text = TakeText(data, 48);

    const Parsed parsed = parse(text, locale);
    if (parsed.ok) {
        Require(std::isfinite(parsed.value), "the number is finite", text);
        Require(!IsNegativeZero(parsed.value), "the number is never -0", text);
        const Parsed padded = parse(QStringLiteral("  ") + text + QStringLiteral(" "), locale);
        Require(padded.ok && padded.value == parsed.value, "blanks around a number change nothing", text);
    }

    const QString plain = FormatPlainNumber(x, locale);
    const Parsed back = parse(plain, locale);
    Require(back.ok && back.value == RoundTo15Digits(x), "a plain number reads back as its 15 digits",
        Describe(x) + " wrote " + plain + " in " + locale.name() + " read " + Describe(back.value));

    // Digits, a point, signs and exponents only: in English both readers take the same number.
    if (locale.language() == QLocale::English && onlyPlainCharacters(text) && parsed.ok)
        Require(ReadLeadingNumber(text) == parsed.value, "both readers agree on a plain number",
            text + ": " + Describe(ReadLeadingNumber(text)) + " and " + Describe(parsed.value));
    return 0;
}
