// Reading the closing costs typed into the scenarios window.
#include "scenarios/closing_cost_entry.h"

#include "common/typed_number.h"

namespace quorvel::scenarios {

namespace {

// Checks typed closing cost fields and stores them only once they have passed, so a refused entry
// leaves the cost untouched. Both Apply functions answer with an empty text for success or with
// the message to show, and amounts are held in cents.
QString costLabel(const ClosingCost &cost)
{
    return cost.name.isEmpty() ? QStringLiteral("Closing cost") : QStringLiteral("Closing cost %1").arg(cost.name);
}

}  // namespace

QString ApplyClosingCostAmount(ClosingCost &cost, const QString &text, const QLocale &locale)
{
    const QString shown = text.trimmed();
    const TypedNumber typed = ReadTypedNumber(text, locale);
    std::int64_t cents = 0;
    switch (typed.status) {
    case TypedNumberStatus::Empty: cents = 0; break;
    // The two-argument arg fills both places in one pass, so a "%2" inside the cost's name is not
    // replaced.
    case TypedNumberStatus::NotANumber: return QStringLiteral("%1: %2 is not a number").arg(costLabel(cost), shown);
    case TypedNumberStatus::TooLong:
        return QStringLiteral("%1: %2 is above %3").arg(costLabel(cost), shown, locale.toString(1'000'000'000));
    case TypedNumberStatus::Number:
        if (!ScaleTypedDecimal(typed.value, 2, cents) || cents > kMaxScenarioAmount)
            return QStringLiteral("%1: %2 is above %3").arg(costLabel(cost), shown, locale.toString(1'000'000'000));
        // Tested after scaling, on the cents that would be stored.
        if (cents < 0)
            return QStringLiteral("%1: %2 is below 0").arg(costLabel(cost), shown);
        break;
    }
    cost.amount = cents;
    return {};
}

QString ClosingCostAmountText(const ClosingCost &cost, const QLocale &locale)
{
    // Must use the locale that later reads the cell, since separators differ between locales.
    return locale.toString(double(cost.amount) / 100.0, 'f', 2);
}

QString ApplyClosingCostName(ClosingCost &cost, const QString &text)
{
    const QString name = text.trimmed();
    // Counted after trimming, in UTF-16 units, so a character outside the basic plane counts as
    // two.
    if (name.size() > kMaxNameLength)
        return QStringLiteral("Closing cost name: %1 characters are more than %2").arg(name.size()).arg(kMaxNameLength);
    cost.name = name;
    return {};
}

}  // namespace quorvel::scenarios
