// The input form's checks of typed texts.
#include "mortgage/input_validation.h"

#include "common/app_error.h"
#include "common/numbers.h"
#include "mortgage/payment_factors.h"

namespace quorvel::modVOZORURErazgage {

// Checks typed text in two ways. A box's text is kept or replaced by its default, and a parse
// failure passes to the caller. A list's text is matched to an entry, first by wording and then by
// value, with a parse failure turned into -1. The helpers supply the values, wording and unit of
// each list, so all three must agree on the entry order.
QString ValidateInputText(const QString &text, const QString &defaultText, const QLocale &locale)
{
    if (text.isEmpty())
        return defaultText;
    return ParseLocaleNumber(text, locale) <= 0 ? defaultText : text;
}

namespace {

// The value of each entry, in the list's order.
QList<double> EntryValues(EntryList list)
{
    QList<double> values;
    switch (list) {
    case EntryList::LoanLength:
        for (int i = 0; i < kLoanLengthCount; ++i)
            values << LoanYears(i);
        break;
    case EntryList::InterestRate:
        for (int i = 0; i < kRateCount; ++i)
            values << InterestRate(i);
        break;
    case EntryList::Points:
        for (int points = 0; points <= 5; ++points)
            values << points;
        break;
    }
    return values;
}

QString EntryText(EntryList list, int index)
{
    switch (list) {
    case EntryList::LoanLength: return LoanLengthText(index);
    case EntryList::InterestRate: return RateText(index);
    case EntryList::Points: break;
    }
    // For points the position is also the value, so entry 3 reads "3".
    return QString::number(index);
}

QString UnitOf(EntryList list)
{
    switch (list) {
    case EntryList::LoanLength: return QStringLiteral("Years");
    case EntryList::InterestRate: return QStringLiteral("%");
    case EntryList::Points: break;
    }
    return QString();
}

}  // namespace

int TypedListEntry(EntryList list, const QString &text, const QLocale &locale)
{
    const QList<double> values = EntryValues(list);
    QString number = text.trimmed();
    // An entry's own text names it in every locale (the rates are written with "." everywhere).
    for (int i = 0; i < int(values.size()); ++i)
        if (number == EntryText(list, i))
            return i;
    // The unit is cut before parsing, whatever its case: "30 YEARS" leaves "30 " to be read as a
    // number.
    const QString unit = UnitOf(list);
    if (!unit.isEmpty() && number.endsWith(unit, Qt::CaseInsensitive))
        number.chop(unit.size());
    double value = 0;
    try {
        value = ParseLocaleNumber(number, locale);
    } catch (const AppError &) {
        return -1;
    }
    // The match is exact, with no rounding to a neighbour: 2.5 points equals none of 0 to 5, and
    // indexOf gives -1.
    return int(values.indexOf(value));
}

QString TypedListRefusal(EntryList list, const QString &text)
{
    const QString quoted = QStringLiteral("\"%1\"").arg(text);
    const QString anyTerm = QStringLiteral(" For any rate or term use File, Loan Scenarios.");
    switch (list) {
    case EntryList::LoanLength:
        // All three texts go into one arg call, which replaces the markers in a single pass.
        // Chained calls would also replace a "%2" that the user typed inside the quoted text.
        return QStringLiteral("Loan Length: %1 is not one of the list's terms (%2 to %3 in 5-year steps).")
                   .arg(quoted, LoanLengthText(0), LoanLengthText(kLoanLengthCount - 1))
            + anyTerm;
    case EntryList::InterestRate:
        return QStringLiteral("Interest Rate: %1 is not one of the list's rates (%2 to %3 in \u00BD % steps).")
                   .arg(quoted, RateText(0), RateText(kRateCount - 1))
            + anyTerm;
    case EntryList::Points: break;
    }
    return QStringLiteral("Points Purchased: %1 is not one of the list's points (0 to 5 in whole points). For any "
                          "number of points use File, Loan Scenarios.")
        .arg(quoted);
}

}  // namespace quorvel::modVOZORURErazgage
