// ReadLeadingNumber on any text: never throws, never gives an infinity, a NaN or -0, ignores
// blanks wherever they stand, stops at a character that cannot continue a number, and reads every
// plain number the program writes back as its 15-digit value.
#include "common/app_error.h"
#include "common/numbers.h"
#include "fuzz_support.h"

using namespace quorvel;
using namespace quorvel::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const double x = TakeFiniteDouble(data);
    const int blankAt = data.ConsumeIntegral<std::uint8_t>();
    const QString text = TakeText(data, 64);

    const double read = ReadLeadingNumber(text);
    Require(std::isfinite(read), "the number read is finite", text);
    Require(!IsNegativeZero(read), "the number read is never -0", text);

    QString withBlank = text;
    withBlank.insert(text.isEmpty() ? 0 : blankAt % (text.size() + 1), QLatin1Char(' '));
    Require(ReadLeadingNumber(withBlank) == read, "a blank anywhere changes nothing",
        text + " | " + withBlank + " gives " + Describe(ReadLeadingNumber(withBlank)) + " not " + Describe(read));
    Require(ReadLeadingNumber(text + QLatin1Char('Z')) == read, "a letter after the text ends the number", text);

    // The plain form is read back whatever the locale's decimal separator, as long as it is a ".".
    const QString plain = FormatPlainNumber(x, QLocale::c());
    Require(ReadLeadingNumber(plain) == RoundTo15Digits(x), "a plain number reads back as its 15 digits",
        Describe(x) + " wrote " + plain + " read " + Describe(ReadLeadingNumber(plain)));
    return 0;
}
