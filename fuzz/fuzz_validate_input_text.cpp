// ValidateInputText on any text: the box keeps either the text exactly as typed (only when it is
// a number above 0) or its default (when it is empty or a number of 0 or less); anything else is
// a type mismatch, or an overflow for a number beyond a double.
#include "common/app_error.h"
#include "common/numbers.h"
#include "fuzz_support.h"
#include "mortgage/input_validation.h"

using namespace quorvel;
using namespace quorvel::fuzzing;
using quorvel::modVOZORURErazgage::ValidateInputText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = FuzzLocale(data.ConsumeIntegralInRange<int>(0, 2));
    static const char *const defaults[] = {"0", "1", "28"};
    const QString defaultText = QString::fromLatin1(defaults[data.ConsumeIntegralInRange<int>(0, 2)]);
    const QString text = data.ConsumeBool() ? TakeNumberText(data) : TakeText(data, 48);

    std::optional<double> number;
    int parseError = 0;
    try {
        number = ParseLocaleNumber(text, locale);
    } catch (const AppError &error) {
        parseError = error.number;
    }

    try {
        const QString kept = ValidateInputText(text, defaultText, locale);
        if (text.isEmpty()) {
            Require(kept == defaultText, "an empty box gets its default", defaultText);
            return 0;
        }
        Require(number.has_value(), "only a number passes the check", text);
        Require(kept == (*number > 0 ? text : defaultText),
            "a number above 0 stays as typed, any other number becomes the default", text + " kept " + kept);
    } catch (const AppError &error) {
        Require(!text.isEmpty() && !number && error.number == parseError,
            "the check fails exactly as reading the number does", text + ": " + QString::number(error.number));
        Require(error.number == ErrorNumber::TypeMismatch || error.number == ErrorNumber::Overflow,
            "only a type mismatch or an overflow", text);
    }
    return 0;
}
