// Input box check.
#include "mortgage/input_validation.h"

#include "common/numbers.h"

namespace quorvel::modVOZORURErazgage {

// Keeps a usable amount in an input box: empty text is caught before parsing, "-3" gives the
// default, "0.5" stays.
QString ValidateInputText(const QString &text, const QString &defaultText, const QLocale &locale)
{
    if (text.isEmpty())
        return defaultText;
    return ParseLocaleNumber(text, locale) <= 0 ? defaultText : text;
}

}  // namespace quorvel::modVOZORURErazgage
