// The typed boxes of a scenario: one table says each box's label, its kind and its range.
#include "scenarios/scenario_fields.h"

#include "common/format_value.h"
#include "common/typed_number.h"
#include "scenarios/scenario_texts.h"
#include "schedule/schedule_texts.h"

namespace quorvel::scenarios {

namespace {

enum class Kind {
    Text,  // the name
    Money,  // cents, at most 2 decimals
    MoneyOrPercent,  // an amount, or a percent of the price when the text ends in "%"
    Percent,  // thousandths, at most 3 decimals; a "%" after it is allowed
    Years,  // whole years
    Months,  // whole months
    Date,
    RateList,  // "payment: rate; ..."
};

// What ReadNumber and LimitText need to know of a box. The unit of min and max follows the kind:
// $300,000 is 30000000, 6.875 % is 6875, and a box of months counts months. For a rate list, max
// is the highest rate one entry may have.
struct Box {
    ScenarioField field;
    const char *label;  // visible label and accessible name
    const char *name;  // how its messages name it
    Kind kind;
    std::int64_t max;  // cents, thousandths of a percent or years
    std::int64_t min = 0;
    bool optional = false;  // empty means none (else an empty amount is 0)
};

// The single source of the ranges: typing goes through it, and ScenarioFault() reads whole
// scenarios back against it, in this order, so the first fault in the table is the one reported. A
// negative min lets a yearly change run downwards. For an amount-or-percent box max limits the
// amount alone; the percent has its own limit in ApplyAmountOrPercent(). An optional box with min
// 1 refuses a typed 0 yet takes an empty text as none. Dates are held to kFirstDate and kLastDate,
// not to max.
constexpr Box kBoxes[] = {
    {ScenarioField::Name, "Name", "Name", Kind::Text, kMaxNameLength},
    {ScenarioField::Price, "House price", "House price", Kind::Money, kMaxScenarioAmount},
    {ScenarioField::AppraisedValue, "Appraised value (optional)", "Appraised value", Kind::Money, kMaxScenarioAmount, 1,
        true},
    {ScenarioField::DownPayment, "Down payment (amount or %)", "Down payment", Kind::MoneyOrPercent,
        kMaxScenarioAmount},
    {ScenarioField::FirstPayment, "First payment date", "First payment date", Kind::Date, 0},
    {ScenarioField::TermYears, "Term (years)", "Term", Kind::Years, kMaxTermYears, kMinTermYears},
    {ScenarioField::Rate, "Rate (%)", "Rate", Kind::Percent, kMaxRate},
    {ScenarioField::Points, "Points (% of the loan)", "Points", Kind::Percent, kMaxPoints},
    {ScenarioField::PropertyTax, "Property tax a year (amount or %)", "Property tax", Kind::MoneyOrPercent,
        kMaxScenarioAmount},
    {ScenarioField::HomeInsurance, "Home insurance a year", "Home insurance", Kind::Money, kMaxScenarioAmount},
    {ScenarioField::MortgageInsurance, "Mortgage insurance (% of the loan a year)", "Mortgage insurance", Kind::Percent,
        kMaxMortgageInsurance},
    {ScenarioField::Hoa, "HOA or service charge a month", "HOA", Kind::Money, kMaxScenarioAmount},
    {ScenarioField::GrossIncome, "Gross income a year", "Gross income", Kind::Money, kMaxScenarioAmount},
    {ScenarioField::MonthlyDebts, "Monthly debts", "Monthly debts", Kind::Money, kMaxScenarioAmount},
    {ScenarioField::RateChanges, "Rate changes (payment: rate %; ...)", "Rate changes", Kind::RateList, kMaxRate},
    {ScenarioField::FixedYears, "Fixed for (years)", "Fixed for", Kind::Years, kMaxFixedYears, 1},
    {ScenarioField::AdjustEveryMonths, "Then adjusting every (months)", "Adjusting every", Kind::Months,
        kMaxAdjustEveryMonths, 1},
    {ScenarioField::IndexAtClosing, "Index at closing (%)", "Index at closing", Kind::Percent, kMaxRate},
    {ScenarioField::IndexStep, "Assumed index change a year (%)", "Assumed index change", Kind::Percent, kMaxRate,
        -kMaxRate},
    {ScenarioField::Margin, "Margin (%)", "Margin", Kind::Percent, kMaxRate},
    {ScenarioField::FirstCap, "First adjustment cap (%)", "First adjustment cap", Kind::Percent, kMaxRate},
    {ScenarioField::PeriodicCap, "Each later adjustment cap (%)", "Later adjustment cap", Kind::Percent, kMaxRate},
    {ScenarioField::LifetimeCap, "Lifetime cap (%)", "Lifetime cap", Kind::Percent, kMaxRate},
    {ScenarioField::RateFloor, "Floor (%)", "Floor", Kind::Percent, kMaxRate},
    {ScenarioField::BalanceToday, "Balance today", "Balance today", Kind::Money, kMaxScenarioAmount},
    {ScenarioField::RemainingMonths, "Months left", "Months left", Kind::Months, kMaxRemainingMonths, 1, true},
    {ScenarioField::CashOut, "Cash out", "Cash out", Kind::Money, kMaxScenarioAmount},
    {ScenarioField::RefinanceHorizon, "Saving counted over (years; empty: until the shorter loan ends)",
        "Saving counted over", Kind::Years, kMaxRefinanceHorizonYears, 1, true},
    {ScenarioField::RentToday, "Rent today a month", "Rent today", Kind::Money, kMaxScenarioAmount},
    {ScenarioField::RentIncrease, "Rent increase a year (%)", "Rent increase", Kind::Percent, kMaxYearlyChange,
        -kMaxYearlyChange},
    {ScenarioField::PriceChange, "Home price change a year (%)", "Home price change", Kind::Percent, kMaxYearlyChange,
        -kMaxYearlyChange},
    {ScenarioField::Maintenance, "Maintenance a year (% of the value)", "Maintenance", Kind::Percent, kMaxYearlyChange},
    {ScenarioField::SellingCosts, "Selling costs (% of the value)", "Selling costs", Kind::Percent, kMaxPercentOfPrice},
    {ScenarioField::InvestmentReturn, "Return on savings a year (%)", "Return on savings", Kind::Percent,
        kMaxYearlyChange, -kMaxYearlyChange},
    {ScenarioField::RentOrBuyHorizon, "Compare over (years)", "Compare over", Kind::Years, kMaxHorizonYears, 1},
};

// The first and last payment dates a box takes: far beyond any loan being weighed today.
const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(2199, 12, 1);

const Box &BoxOf(ScenarioField field)
{
    // A field without a row here would get the Name box, so a new ScenarioField needs its row in
    // the table.
    for (const Box &box : kBoxes)
        if (box.field == field)
            return box;
    return kBoxes[0];
}

QString NameOf(const Box &box)
{
    return QString::fromLatin1(box.name);
}

QString Whole(std::int64_t units, const QLocale &locale)
{
    // Works from the right, so that an inserted separator does not shift the places still to come:
    // 1234567 gets one at 4, then at 1, giving 1,234,567. Units must not be negative, since a
    // minus sign would count as a digit; AmountText() takes the sign off first.
    QString digits = QString::number(units);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, locale.groupSeparator());
    return digits;
}

// Cents as a box shows them: groups of three, the decimals only when there are cents.
QString AmountText(Cents amount, const QLocale &locale)
{
    // The sign is put in front and the rest written as a positive amount, because the remainder of
    // a negative number would be negative too and spoil the cents.
    if (amount < 0)
        return locale.negativeSign() + AmountText(-amount, locale);
    QString text = Whole(amount / 100, locale);
    // Cents are padded to two digits: 178371 becomes 1,783.71 and 5 becomes 0.05, not 0.5. A round
    // 30000000 is just 300,000.
    if (amount % 100 != 0)
        text += locale.decimalPoint() + QString::number(amount % 100).rightJustified(2, QLatin1Char('0'));
    return text;
}

QString LimitText(const Box &box, std::int64_t limit, bool percent, const QLocale &locale)
{
    // Years and months are told by the box's kind, but percent has to be passed in, because an
    // amount-or-percent box has limits of either sort depending on what was typed.
    if (box.kind == Kind::Years)
        return limit == 1 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(limit);
    if (box.kind == Kind::Months)
        return limit == 1 ? QStringLiteral("1 month") : QStringLiteral("%1 months").arg(limit);
    if (percent) {
        const QString text = PercentText(limit, locale);
        return box.kind == Kind::MoneyOrPercent ? text + QStringLiteral(" of the price") : text;
    }
    // The limit is in cents and is shown in dollars, with decimals only when it has cents: a
    // lowest value of 1 reads as $0.01.
    return FormatValue(static_cast<double>(limit) / 100,
        limit % 100 == 0 ? QStringLiteral("$###,##0") : QStringLiteral("$###,##0.00"), locale);
}

// Reads the number of a box into units of the given decimals; an empty text, a text that is not a
// number or a value out of range gives the message.
struct Reading {
    // An empty message means the reading succeeded. An empty text can succeed too, with value 0
    // and empty set, and the caller decides whether that stands for zero or for none.
    QString message;
    std::int64_t value = 0;
    bool empty = false;
};

// The range and the name are passed in rather than taken from the box, since a percent of the
// price, a rate in a list and a closing cost each bring their own. From the box itself come the
// kind, which words the limits, and whether it may be left empty. The checks run from the form of
// the text to its size, so the message names the first thing to put right.
Reading ReadNumber(const Box &box, const QString &name, const QString &typed, int decimals, std::int64_t min,
    std::int64_t max, bool percent, const QLocale &locale)
{
    Reading reading;
    const TypedNumber number = ReadTypedNumber(typed, locale);
    const QString shown = typed.trimmed();
    switch (number.status) {
    case TypedNumberStatus::Empty:
        reading.empty = true;
        // An empty box is refused only if 0 would be out of its range and the box is not optional.
        if (min > 0 && !box.optional)
            reading.message
                = QStringLiteral("%1: nothing is typed; type %2 to %3")
                      .arg(name, LimitText(box, min, percent, locale), LimitText(box, max, percent, locale));
        return reading;
    case TypedNumberStatus::NotANumber:
        reading.message = QStringLiteral("%1: \"%2\" is not a number").arg(name, shown);
        return reading;
    case TypedNumberStatus::TooLong:
        reading.message
            = QStringLiteral("%1: %2 has more than 18 digits; type %3 to %4")
                  .arg(name, shown, LimitText(box, min, percent, locale), LimitText(box, max, percent, locale));
        return reading;
    case TypedNumberStatus::Number: break;
    }
    std::int64_t value = 0;
    // Tested before the decimals, so that -2.5 in a box of whole years is said to be too low, not
    // to be no whole number.
    if (number.value.units < 0 && min >= 0) {
        reading.message = QStringLiteral("%1: %2 is below %3").arg(name, shown, LimitText(box, min, percent, locale));
        return reading;
    }
    // More decimals than the unit holds are refused rather than rounded, so what is stored is
    // exactly what was typed: 6.875 fits in thousandths, 6.8755 does not.
    if (number.value.decimals > decimals) {
        reading.message = decimals == 0
            ? QStringLiteral("%1: %2 is not a whole number of %3")
                  .arg(name, shown, box.kind == Kind::Months ? QStringLiteral("months") : QStringLiteral("years"))
            : QStringLiteral("%1: %2 has more than %3 decimals").arg(name, shown).arg(decimals);
        return reading;
    }
    // Scaling brings the number to the box's unit: with 3 decimals, 6.5 becomes 6500. Eighteen
    // typed digits can outgrow 64 bits on the way, so a number that cannot be scaled counts as too
    // low when negative and as too high otherwise. Until scaling has succeeded, value must not be
    // compared with the limits.
    if (!ScaleTypedDecimal(number.value, decimals, value) && number.value.units < 0) {
        reading.message = QStringLiteral("%1: %2 is below %3").arg(name, shown, LimitText(box, min, percent, locale));
        return reading;
    }
    if (!ScaleTypedDecimal(number.value, decimals, value) || value > max) {
        reading.message = QStringLiteral("%1: %2 is above %3").arg(name, shown, LimitText(box, max, percent, locale));
        return reading;
    }
    if (value < min) {
        reading.message = QStringLiteral("%1: %2 is below %3").arg(name, shown, LimitText(box, min, percent, locale));
        return reading;
    }
    reading.value = value;
    return reading;
}

// The text without a "%" at its end, and whether it had one.
bool TakePercentSign(QString &text)
{
    // The caller's text changes only when there is a sign to take. A lone "%" leaves an empty
    // text, which ReadNumber() then treats as an empty box.
    QString trimmed = text.trimmed();
    if (!trimmed.endsWith(QLatin1Char('%')))
        return false;
    trimmed.chop(1);
    text = trimmed;
    return true;
}

QString DateText(const QDate &date, const QLocale &locale)
{
    // An invalid date gives an empty text. ApplyDate() refuses that, which is how ScenarioFault()
    // notices a scenario without a first payment date.
    return date.isValid() ? PaymentDateText(date, locale) : QString();
}

QString ApplyDate(QDate &date, const Box &box, const QString &text, const QLocale &locale)
{
    const QString typed = text.trimmed();
    // ISO dates are tried first and so work in every locale; the locale's own short form comes
    // second.
    QDate read = QDate::fromString(typed, Qt::ISODate);
    if (!read.isValid()) {
        // A two-digit year would be read as one of the 1900s, 27 as 1927, so the short format is
        // widened: M/d/yy becomes M/d/yyyy. A format that already has four must be left alone, or
        // its year would be doubled to eight letters.
        QString format = locale.dateFormat(QLocale::ShortFormat);
        if (!format.contains(QStringLiteral("yyyy")))
            format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
        read = locale.toDate(typed, format);
    }
    const QString name = QString::fromLatin1(box.name);
    if (!read.isValid())
        return QStringLiteral("%1: \"%2\" is not a date; type one like %3 or %4")
            .arg(name, typed, DateText(QDate(2027, 1, 1), locale), QStringLiteral("2027-01-01"));
    // The range is checked on the local copy, and date is written only after both tests, so a
    // refused text leaves the old date in place.
    if (read < kFirstDate)
        return QStringLiteral("%1: %2 is before %3").arg(name, typed, DateText(kFirstDate, locale));
    if (read > kLastDate)
        return QStringLiteral("%1: %2 is after %3").arg(name, typed, DateText(kLastDate, locale));
    date = read;
    return {};
}

// A name of one line, at most kMaxNameLength characters, blanks around it dropped; what names the
// owner that needs one ("a scenario"), or is empty where a name may be left out. box is how the
// messages name the box.
QString ApplyName(QString &name, const QString &text, const QString &box, const QString &what)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() && !what.isEmpty())
        return QStringLiteral("%1: nothing is typed; %2 needs a name").arg(box, what);
    if (typed.size() > kMaxNameLength)
        return QStringLiteral("%1: %2 characters are more than %3").arg(box).arg(typed.size()).arg(kMaxNameLength);
    // Trimming has already dropped line breaks at either end, so this catches those within the
    // text, as well as tabs and other control characters, which a pasted name may bring along.
    for (const QChar c : typed)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return QStringLiteral("%1: a name is one line of text").arg(box);
    name = typed;
    return {};
}

QString ApplyAmount(Cents &amount, const Box &box, const QString &text, const QLocale &locale)
{
    // An empty text gives 0 here, unless the box has a lowest value above 0. On a message the
    // amount keeps its old value.
    const Reading reading = ReadNumber(box, NameOf(box), text, 2, box.min, box.max, false, locale);
    if (reading.message.isEmpty())
        amount = reading.value;
    return reading.message;
}

QString ApplyAmountOrPercent(AmountOrPercent &target, const Box &box, const QString &text, const QLocale &locale)
{
    QString typed = text;
    const bool percent = TakePercentSign(typed);
    // The sign at the end decides the unit, the decimals and the range together. "20%" is read in
    // thousandths and held to kMaxPercentOfPrice, giving 20000; "15,000" is read in cents and held
    // to the box's range, giving 1500000.
    const Reading reading = percent ? ReadNumber(box, NameOf(box), typed, 3, 0, kMaxPercentOfPrice, true, locale)
                                    : ReadNumber(box, NameOf(box), typed, 2, box.min, box.max, false, locale);
    if (!reading.message.isEmpty())
        return reading.message;
    // Both members are written, the one not in use as 0, so nothing is left over from an earlier
    // entry of the other sort.
    target = percent ? AmountOrPercent {true, 0, reading.value} : AmountOrPercent {false, reading.value, 0};
    return {};
}

QString AmountOrPercentText(const AmountOrPercent &value, const QLocale &locale)
{
    // The percent form has to show its sign, as ApplyAmountOrPercent() would otherwise read it
    // back as dollars.
    return value.isPercent ? PercentText(value.percent, locale) : AmountText(value.amount, locale);
}

// The figure a what-if box holds: cents or thousandths of a percent (wide), or whole years or months.
struct Target {
    // TargetOf() sets one of the two pointers, or neither for a field that is not a what-if box.
    std::int64_t *wide = nullptr;
    int *whole = nullptr;
};

// Ties each what-if field to its member once, for reading and writing alike, so ApplyWhatIf() and
// WhatIfText() cannot disagree about where a figure lives. The pointers lead into the scenario
// passed in and must not outlive it. A new what-if field needs a case here: without one it has no
// target, and what is typed for it is dropped without a message.
Target TargetOf(Scenario &scenario, ScenarioField field)
{
    HybridRate &hybrid = scenario.ratePlan.hybrid;
    RentOrBuyInputs &rent = scenario.rentOrBuy;
    switch (field) {
    case ScenarioField::FixedYears: return {nullptr, &hybrid.fixedYears};
    case ScenarioField::AdjustEveryMonths: return {nullptr, &hybrid.adjustEveryMonths};
    case ScenarioField::IndexAtClosing: return {&hybrid.indexAtClosing};
    case ScenarioField::IndexStep: return {&hybrid.indexStepPerYear};
    case ScenarioField::Margin: return {&hybrid.margin};
    case ScenarioField::FirstCap: return {&hybrid.firstCap};
    case ScenarioField::PeriodicCap: return {&hybrid.periodicCap};
    case ScenarioField::LifetimeCap: return {&hybrid.lifetimeCap};
    case ScenarioField::RateFloor: return {&hybrid.floor};
    case ScenarioField::BalanceToday: return {&scenario.currentLoan.balanceToday};
    case ScenarioField::RemainingMonths: return {nullptr, &scenario.currentLoan.remainingMonths};
    case ScenarioField::CashOut: return {&scenario.refinance.cashOut};
    case ScenarioField::RefinanceHorizon: return {nullptr, &scenario.refinance.horizonYears};
    case ScenarioField::RentToday: return {&rent.rentToday};
    case ScenarioField::RentIncrease: return {&rent.rentIncrease};
    case ScenarioField::PriceChange: return {&rent.priceChange};
    case ScenarioField::Maintenance: return {&rent.maintenance};
    case ScenarioField::SellingCosts: return {&rent.sellingCosts};
    case ScenarioField::InvestmentReturn: return {&rent.investmentReturn};
    case ScenarioField::RentOrBuyHorizon: return {nullptr, &rent.horizonYears};
    default: break;
    }
    return {};
}

// A what-if box's figure read from what was typed, into its target.
QString ApplyWhatIf(Scenario &scenario, const Box &box, const QString &text, const QLocale &locale)
{
    QString typed = text;
    const bool percent = box.kind == Kind::Percent;
    // The sign is optional, since the box is a percent with or without it; "6.875" and "6.875 %"
    // give the same figure.
    if (percent)
        TakePercentSign(typed);
    // The decimals fix the stored unit: thousandths of a percent, cents, or whole years and
    // months.
    const int decimals = percent ? 3 : box.kind == Kind::Money ? 2 : 0;
    const Reading reading = ReadNumber(box, NameOf(box), typed, decimals, box.min, box.max, percent, locale);
    if (!reading.message.isEmpty())
        return reading.message;
    const Target target = TargetOf(scenario, box.field);
    // An empty text that passed is stored as 0. For the optional boxes of months left and of the
    // refinance horizon, that 0 stands for none.
    if (target.wide)
        *target.wide = reading.value;
    else if (target.whole)
        *target.whole = static_cast<int>(reading.value);
    return {};
}

QString WhatIfText(const Scenario &scenario, const Box &box, const QLocale &locale)
{
    // The cast lets reading share TargetOf() with writing; nothing may be written through this
    // target.
    const Target target = TargetOf(const_cast<Scenario &>(scenario), box.field);
    // In an optional box 0 means nothing was given and is shown as empty. It cannot be mistaken
    // for a typed 0, which these boxes refuse because their lowest value is 1.
    if (target.whole)
        return box.optional && *target.whole == 0 ? QString() : QString::number(*target.whole);
    if (!target.wide)
        return {};
    return box.kind == Kind::Money ? AmountText(*target.wide, locale) : PercentNumber(*target.wide, locale);
}

// "61: 7.5; 73: 8": from which payment each rate applies, in order, each after payment 1.
QString ApplyRateChanges(RatePlan &plan, const Box &box, const QString &text, const QLocale &locale)
{
    // Entries are gathered in a local list, and the plan's own changes are replaced at the end, so
    // one bad entry leaves the old list whole. An empty text gives an empty list and thus removes
    // every change.
    const QString name = NameOf(box);
    std::vector<RateChange> changes;
    // Empty and blank entries are passed over, so a semicolon at the end does no harm.
    const QStringList entries = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        if (entry.trimmed().isEmpty())
            continue;
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() != 2)
            return QStringLiteral("%1: \"%2\" is not a payment and a rate, like 61: 7.5").arg(name, entry.trimmed());
        const TypedNumber payment = ReadTypedNumber(parts[0], locale);
        // Each payment must come after the one before it, which keeps the list sorted and free of
        // duplicates. The first is measured against 1, because payment 1 has the start rate. In
        // "61: 7.5; 73: 8" the second may begin at 62; written the other way round, 61 is refused
        // because 74 is then the lowest. The upper end follows the longest term a scenario may
        // have, not this scenario's own term.
        const int previous = changes.empty() ? 1 : changes.back().fromPayment;
        const std::int64_t last = static_cast<std::int64_t>(kMaxTermYears) * 12;
        if (payment.status != TypedNumberStatus::Number || payment.value.decimals != 0
            || payment.value.units <= previous || payment.value.units > last)
            return QStringLiteral("%1: in \"%2\", the payment must be a whole number from %3 to %4")
                .arg(name, entry.trimmed())
                .arg(previous + 1)
                .arg(last);
        QString rateText = parts[1];
        TakePercentSign(rateText);
        // Zero is a permitted rate, so ReadNumber() takes an empty text without a message. The
        // test on empty below is what keeps "61:" from becoming a change to 0 %.
        const Reading rate = ReadNumber(box, name, rateText, 3, 0, box.max, true, locale);
        if (!rate.message.isEmpty())
            return rate.message;
        if (rate.empty)
            return QStringLiteral("%1: in \"%2\", no rate is typed").arg(name, entry.trimmed());
        changes.push_back({static_cast<int>(payment.value.units), rate.value});
    }
    // Counted after the whole text is read, so the message can say how many there are.
    if (changes.size() > static_cast<std::size_t>(kMaxRateChanges))
        return QStringLiteral("%1: %2 changes are more than %3").arg(name).arg(changes.size()).arg(kMaxRateChanges);
    plan.changes = changes;
    return {};
}

QString RateChangesText(const RatePlan &plan, const QLocale &locale)
{
    // Writes the form ApplyRateChanges() reads, with the same colon and semicolon, so the text can
    // go back through it.
    QStringList entries;
    for (const RateChange &change : plan.changes)
        entries << QStringLiteral("%1: %2").arg(change.fromPayment).arg(PercentNumber(change.rate, locale));
    return entries.join(QStringLiteral("; "));
}

}  // namespace

QString FieldLabel(ScenarioField field)
{
    return QString::fromLatin1(BoxOf(field).label);
}

namespace {

// Puts what was typed into the field, by the box's own rules alone.
QString ApplyBox(Scenario &scenario, ScenarioField field, const QString &text, const QLocale &locale)
{
    // The members with a type or rule of their own are handled here and the rest go on to
    // ApplyWhatIf(). Each branch leaves its member as it was when it returns a message. Rules that
    // join several boxes belong to ApplyField().
    const Box &box = BoxOf(field);
    switch (field) {
    case ScenarioField::Name:
        return ApplyName(scenario.name, text, QStringLiteral("Name"), QStringLiteral("a scenario"));
    case ScenarioField::AppraisedValue: {
        const Reading reading = ReadNumber(box, NameOf(box), text, 2, box.min, box.max, false, locale);
        // An empty box clears the value instead of storing 0, as having no appraisal is not the
        // same as being appraised at nothing.
        if (reading.message.isEmpty())
            scenario.appraisedValue = reading.empty ? std::nullopt : std::optional<Cents>(reading.value);
        return reading.message;
    }
    case ScenarioField::DownPayment: return ApplyAmountOrPercent(scenario.downPayment, box, text, locale);
    case ScenarioField::PropertyTax: return ApplyAmountOrPercent(scenario.propertyTax, box, text, locale);
    case ScenarioField::FirstPayment: return ApplyDate(scenario.firstPayment, box, text, locale);
    case ScenarioField::TermYears: {
        const Reading reading = ReadNumber(box, NameOf(box), text, 0, box.min, box.max, false, locale);
        if (reading.message.isEmpty())
            scenario.termYears = static_cast<int>(reading.value);
        return reading.message;
    }
    case ScenarioField::Rate:
    case ScenarioField::Points:
    case ScenarioField::MortgageInsurance: {
        QString typed = text;
        TakePercentSign(typed);
        const Reading reading = ReadNumber(box, NameOf(box), typed, 3, box.min, box.max, true, locale);
        // Rate, points and mortgage insurance share unit and parsing; the conditional picks the
        // member that is assigned.
        if (reading.message.isEmpty())
            (field == ScenarioField::Rate            ? scenario.rate
                    : field == ScenarioField::Points ? scenario.points
                                                     : scenario.mortgageInsurance)
                = reading.value;
        return reading.message;
    }
    case ScenarioField::Price: return ApplyAmount(scenario.price, box, text, locale);
    case ScenarioField::HomeInsurance: return ApplyAmount(scenario.homeInsurance, box, text, locale);
    case ScenarioField::Hoa: return ApplyAmount(scenario.hoa, box, text, locale);
    case ScenarioField::GrossIncome: return ApplyAmount(scenario.grossIncome, box, text, locale);
    case ScenarioField::MonthlyDebts: return ApplyAmount(scenario.monthlyDebts, box, text, locale);
    case ScenarioField::RateChanges: return ApplyRateChanges(scenario.ratePlan, box, text, locale);
    default: break;
    }
    return ApplyWhatIf(scenario, box, text, locale);
}

}  // namespace

// Checks that neither the floor nor the margin lies above the highest rate the loan can reach.
// With a start rate of 6 % and a lifetime cap of 5 % that is 11 %, so a margin of 12 % is a fault.
// edited is the box just changed, or empty to judge the scenario as a whole; it also decides how
// the message begins.
QString RateLimitsFault(const Scenario &scenario, std::optional<ScenarioField> edited, const QLocale &locale)
{
    const HybridRate &hybrid = scenario.ratePlan.hybrid;
    const bool hybridBox
        = edited == ScenarioField::Margin || edited == ScenarioField::RateFloor || edited == ScenarioField::LifetimeCap;
    // Limits left in a scenario whose plan is not hybrid do not block a change of its rate.
    // Editing the margin, floor or lifetime cap is checked under any plan.
    if (!hybridBox && scenario.ratePlan.kind != RateKind::Hybrid)
        return {};
    const MilliPercent ceiling = RateCeiling(scenario.rate, hybrid);
    // The edited box, when it is the one above; else the higher of the two.
    ScenarioField low = hybrid.floor >= hybrid.margin ? ScenarioField::RateFloor : ScenarioField::Margin;
    if (edited == ScenarioField::Margin || edited == ScenarioField::RateFloor)
        low = *edited;
    const MilliPercent lowRate = low == ScenarioField::Margin ? hybrid.margin : hybrid.floor;
    if (lowRate <= ceiling)
        return {};
    const QString above
        = QStringLiteral("is above the highest rate the loan can reach, the start rate plus %1 (%2 + %3 = %4)")
              .arg(NameOf(BoxOf(ScenarioField::LifetimeCap)), PercentText(scenario.rate, locale),
                  PercentText(hybrid.lifetimeCap, locale), PercentText(ceiling, locale));
    // The message opens with the box the user is in. A margin that was edited reads "Margin: 12 %
    // is above ..."; if the lifetime cap was lowered under it, "Lifetime cap: Margin 12 % is above
    // ..."; with no box edited, there is no opening name.
    if (edited == low)
        return QStringLiteral("%1: %2 %3").arg(NameOf(BoxOf(low)), PercentText(lowRate, locale), above);
    const QString fault = QStringLiteral("%1 %2 %3").arg(NameOf(BoxOf(low)), PercentText(lowRate, locale), above);
    return edited ? NameOf(BoxOf(*edited)) + QStringLiteral(": ") + fault : fault;
}

// Returns an empty text when the field was taken, else the message to show, with the scenario
// unchanged.
QString ApplyField(Scenario &scenario, ScenarioField field, const QString &text, const QLocale &locale)
{
    switch (field) {
    // These four make up the comparison in RateLimitsFault(), so each can break it although its
    // own range is kept. The other boxes need no more than their own rules.
    case ScenarioField::Rate:
    case ScenarioField::Margin:
    case ScenarioField::LifetimeCap:
    case ScenarioField::RateFloor: break;
    default: return ApplyBox(scenario, field, text, locale);
    }
    // A rate limit is taken only when the floor stays within the ceiling.
    Scenario changed = scenario;
    // The box's own rules run first, because the limits can be compared only once the typed number
    // has been read. Both steps work on the copy, which replaces the scenario after both have
    // passed.
    QString message = ApplyBox(changed, field, text, locale);
    if (message.isEmpty())
        message = RateLimitsFault(changed, field, locale);
    if (message.isEmpty())
        scenario = std::move(changed);
    return message;
}

QString FieldHint(ScenarioField field)
{
    // Hints go to the boxes that FieldText() leaves empty when their figure is 0.
    switch (field) {
    case ScenarioField::Price: return QStringLiteral("e.g. 300,000");
    case ScenarioField::DownPayment: return QStringLiteral("e.g. 15,000");
    case ScenarioField::GrossIncome: return QStringLiteral("e.g. 85,000");
    default: return {};
    }
}

// The counterpart of ApplyBox(): the text given for a field must read back to the same figure in
// the same locale, since ScenarioFault() relies on that round trip. A change to one side needs the
// matching change to the other.
QString FieldText(const Scenario &scenario, ScenarioField field, const QLocale &locale)
{
    switch (field) {
    case ScenarioField::Name: return scenario.name;
    // A price of 0 is shown as an empty box, which reads back as 0.
    case ScenarioField::Price: return scenario.price == 0 ? QString() : AmountText(scenario.price, locale);
    case ScenarioField::AppraisedValue:
        // Here an empty text stands for no appraisal, and ApplyBox() turns it back into none.
        return scenario.appraisedValue ? AmountText(*scenario.appraisedValue, locale) : QString();
    case ScenarioField::DownPayment:
        // 0 % stays as typed: an empty box reads as an amount.
        return !scenario.downPayment.isPercent && scenario.downPayment.amount == 0
            ? QString()
            : AmountOrPercentText(scenario.downPayment, locale);
    case ScenarioField::FirstPayment: return DateText(scenario.firstPayment, locale);
    case ScenarioField::TermYears: return QString::number(scenario.termYears);
    // Just the number, since the label already carries the percent sign.
    case ScenarioField::Rate: return PercentNumber(scenario.rate, locale);
    case ScenarioField::Points: return PercentNumber(scenario.points, locale);
    case ScenarioField::PropertyTax: return AmountOrPercentText(scenario.propertyTax, locale);
    case ScenarioField::HomeInsurance: return AmountText(scenario.homeInsurance, locale);
    case ScenarioField::MortgageInsurance: return PercentNumber(scenario.mortgageInsurance, locale);
    case ScenarioField::Hoa: return AmountText(scenario.hoa, locale);
    case ScenarioField::GrossIncome:
        return scenario.grossIncome == 0 ? QString() : AmountText(scenario.grossIncome, locale);
    case ScenarioField::MonthlyDebts: return AmountText(scenario.monthlyDebts, locale);
    case ScenarioField::RateChanges: return RateChangesText(scenario.ratePlan, locale);
    default: break;
    }
    return WhatIfText(scenario, BoxOf(field), locale);
}

QString ApplyClosingCostName(QString &name, const QString &text)
{
    // The amount is what counts; a cost may stay unnamed.
    return ApplyName(name, text, QStringLiteral("Closing cost name"), QString());
}

QString ApplyClosingCostAmount(Cents &amount, const QString &costName, const QString &text, const QLocale &locale)
{
    // The home insurance box is borrowed for its kind, so that limits are worded in dollars; the
    // name and the range are given here.
    const Reading reading = ReadNumber(BoxOf(ScenarioField::HomeInsurance),
        QStringLiteral("Closing cost \"%1\"").arg(costName), text, 2, 0, kMaxScenarioAmount, false, locale);
    if (reading.message.isEmpty())
        amount = reading.value;
    return reading.message;
}

QString ScenarioFault(const Scenario &scenario)
{
    // What the box would show, read back as if typed: the ranges live in one place, the table.
    const QLocale c = QLocale::c();
    // Each box is tried on a fresh copy, so one field's result cannot hide another's fault. A
    // price of -500 cents becomes "-5" and is refused as below the lowest. This goes through
    // ApplyBox(), not ApplyField(), so it covers each box's own rules; RateLimitsFault() is the
    // separate check across boxes.
    for (const Box &box : kBoxes) {
        const ScenarioField field = box.field;
        Scenario copy = scenario;
        const QString message = ApplyBox(copy, field, FieldText(scenario, field, c), c);
        if (!message.isEmpty())
            return message;
        // Catches a value that reads back without a message but not as itself, such as a name with
        // a blank at its end, which loses it on the way.
        if (!(copy == scenario))
            return QStringLiteral("%1: the figure cannot be shown as it is").arg(FieldLabel(field));
    }
    if (scenario.closingCosts.size() > static_cast<std::size_t>(kMaxClosingCosts))
        return QStringLiteral("Closing costs: %1 are more than %2")
            .arg(scenario.closingCosts.size())
            .arg(kMaxClosingCosts);
    // Closing costs are a list and have no row in the table, so they make the same round trip
    // here, through their own two functions. An empty name passes; one with blanks around it comes
    // back shorter and is reported.
    for (const ClosingCost &cost : scenario.closingCosts) {
        QString name = cost.name;
        const QString message = ApplyClosingCostName(name, cost.name);
        if (!message.isEmpty())
            return message;
        if (name != cost.name)
            return QStringLiteral("Closing cost \"%1\": blanks around its name").arg(cost.name);
        // A throwaway target: the message alone matters.
        Cents amount = 0;
        const QString amountMessage = ApplyClosingCostAmount(amount, cost.name, AmountText(cost.amount, c), c);
        if (!amountMessage.isEmpty())
            return amountMessage;
    }
    return {};
}

}  // namespace quorvel::scenarios
