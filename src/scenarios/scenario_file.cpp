// Reading and writing the scenarios file. The writer is Qt's indented JSON of one object; the
// reader checks the bytes before parsing (size, nesting), then every entry, then that writing the
// book again gives the same bytes.
#include "scenarios/scenario_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "scenarios/scenario_fields.h"
#include "whatif/scenario_what_if.h"

namespace quorvel::scenarios {

namespace {

// Shared by the writer and the reader's first check, so the two sides cannot drift apart; a
// changed value makes existing files count as foreign.
const QString kFormat = QString::fromLatin1(kScenarioFileFormat);

// Ties a guideline to the text that stands for it in the file. The texts are part of the format:
// renaming one makes files already saved with it unreadable.
struct GuidelineKey {
    Guideline guideline;
    const char *key;
};
// Searched by value in both directions, so the order of these rows is free, unlike kRateKinds and
// kCosts below. A new guideline needs a row here, or ScenarioObject leaves its entry out and
// ReadScenario refuses the result.
constexpr GuidelineKey kGuidelines[]
    = {{Guideline::Conventional, "28/36"}, {Guideline::FhaStyle, "31/43"}, {Guideline::CommonLimit, "43"}};

// The cast picks the integer constructor: where std::int64_t is long and qint64 is long long, the
// call would otherwise be ambiguous between QJsonValue's number types.
QJsonValue Number(std::int64_t value)
{
    return QJsonValue(static_cast<qint64>(value));
}

// Being noreturn lets callers use the checked value right after the test, and lets ReadChoice end
// on a refusal without returning anything.
[[noreturn]] void Refuse(const QString &fault)
{
    throw ScenarioFileProblem {fault};
}

int LineAt(const QByteArray &bytes, qsizetype offset)
{
    return 1 + static_cast<int>(QByteArrayView(bytes).first(std::min(offset, bytes.size())).count('\n'));
}

// Nesting counted on the bytes, so that no parser ever descends deeper.
void CheckNesting(const QByteArray &bytes)
{
    // Brackets inside a string are text, not nesting, so the scan tracks whether it is within
    // quotes. It judges nothing but depth; unbalanced brackets are left for the JSON parser to
    // report.
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            // Skips the byte after a backslash, so \" does not end the string, while in \\" the
            // pair is consumed together and the quote does end it. A backslash as the last byte
            // just ends the loop.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Counts first and compares after, so exactly kMaxScenarioFileNesting open levels pass
            // and the next bracket is refused.
            if (++depth > kMaxScenarioFileNesting)
                Refuse(QStringLiteral("line %1: nested deeper than %2")
                           .arg(LineAt(bytes, i))
                           .arg(kMaxScenarioFileNesting));
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
}

// The ending of the key records which form was typed: 20 % down becomes "downPaymentMilliPercent":
// 20000, an amount of $500 becomes "downPaymentCents": 50000. The form not in use is not written.
// The object is a copy, so the caller must take the returned one.
QJsonObject AmountOrPercentEntry(QJsonObject object, const QString &key, const AmountOrPercent &value)
{
    if (value.isPercent)
        object.insert(key + QStringLiteral("MilliPercent"), Number(value.percent));
    else
        object.insert(key + QStringLiteral("Cents"), Number(value.amount));
    return object;
}

struct RateKindKey {
    RateKind kind;
    const char *key;
};
// The rows must follow the order of RateKind from zero, because ReadChoice turns a row's position
// into the enum value. The writer searches by kind instead, so a misplaced row would write one
// kind and read back another.
constexpr RateKindKey kRateKinds[]
    = {{RateKind::Fixed, "fixed"}, {RateKind::Changes, "changes"}, {RateKind::Hybrid, "hybrid"}};

struct CostsKey {
    RefinanceCosts costs;
    const char *key;
};
// Bound to the order of RefinanceCosts for the same reason: "in cash" is row 1 and is read as
// value 1.
constexpr CostsKey kCosts[] = {{RefinanceCosts::RolledIn, "rolled in"}, {RefinanceCosts::PaidInCash, "in cash"},
    {RefinanceCosts::CashOut, "cash out"}};

// The entries version 2 added to a scenario: its rate plan, the current loan, refinancing, rent or buy.
void AddWhatIfEntries(QJsonObject &object, const Scenario &scenario)
{
    // Every group is written whatever the kind of rate in use, so a fixed-rate scenario still
    // keeps its hybrid figures, and ReadWhatIfEntries can demand each entry without exceptions.
    const RatePlan &plan = scenario.ratePlan;
    const HybridRate &hybrid = plan.hybrid;
    // The changes keep the order of the plan, as a JSON array preserves it.
    QJsonArray changes;
    for (const RateChange &change : plan.changes)
        changes.append(QJsonObject {{QStringLiteral("fromPayment"), change.fromPayment},
            {QStringLiteral("rateMilliPercent"), Number(change.rate)}});
    // Stays empty if no row matches, and ReadChoice would refuse an empty kind, so a new RateKind
    // must get its row before it can be saved.
    QString kind;
    for (const RateKindKey &entry : kRateKinds)
        if (entry.kind == plan.kind)
            kind = QString::fromLatin1(entry.key);
    object.insert(QStringLiteral("ratePlan"),
        QJsonObject {
            {QStringLiteral("kind"), kind},
            {QStringLiteral("changes"), changes},
            {QStringLiteral("hybrid"),
                QJsonObject {
                    {QStringLiteral("fixedYears"), hybrid.fixedYears},
                    {QStringLiteral("adjustEveryMonths"), hybrid.adjustEveryMonths},
                    {QStringLiteral("indexAtClosingMilliPercent"), Number(hybrid.indexAtClosing)},
                    {QStringLiteral("indexStepMilliPercent"), Number(hybrid.indexStepPerYear)},
                    {QStringLiteral("marginMilliPercent"), Number(hybrid.margin)},
                    {QStringLiteral("firstCapMilliPercent"), Number(hybrid.firstCap)},
                    {QStringLiteral("periodicCapMilliPercent"), Number(hybrid.periodicCap)},
                    {QStringLiteral("lifetimeCapMilliPercent"), Number(hybrid.lifetimeCap)},
                    {QStringLiteral("floorMilliPercent"), Number(hybrid.floor)},
                }},
        });
    const CurrentLoan &current = scenario.currentLoan;
    object.insert(QStringLiteral("currentLoan"),
        QJsonObject {
            {QStringLiteral("isCurrent"), current.isCurrent},
            {QStringLiteral("fromOriginalTerms"), current.fromOriginalTerms},
            {QStringLiteral("balanceTodayCents"), Number(current.balanceToday)},
            {QStringLiteral("remainingMonths"), current.remainingMonths},
        });
    // Found like the rate kind above, with the same need for a row per value.
    QString costs;
    for (const CostsKey &entry : kCosts)
        if (entry.costs == scenario.refinance.costs)
            costs = QString::fromLatin1(entry.key);
    object.insert(QStringLiteral("refinance"),
        QJsonObject {
            {QStringLiteral("costs"), costs},
            {QStringLiteral("cashOutCents"), Number(scenario.refinance.cashOut)},
            {QStringLiteral("horizonYears"), scenario.refinance.horizonYears},
        });
    const RentOrBuyInputs &rent = scenario.rentOrBuy;
    object.insert(QStringLiteral("rentOrBuy"),
        QJsonObject {
            {QStringLiteral("rentTodayCents"), Number(rent.rentToday)},
            {QStringLiteral("rentIncreaseMilliPercent"), Number(rent.rentIncrease)},
            {QStringLiteral("priceChangeMilliPercent"), Number(rent.priceChange)},
            {QStringLiteral("maintenanceMilliPercent"), Number(rent.maintenance)},
            {QStringLiteral("sellingCostsMilliPercent"), Number(rent.sellingCosts)},
            {QStringLiteral("investmentReturnMilliPercent"), Number(rent.investmentReturn)},
            {QStringLiteral("horizonYears"), rent.horizonYears},
        });
}

// QJsonObject keeps its keys sorted, so the order of the inserts here does not affect the bytes;
// the names and values of the entries do, and those must stay the same for each version already in
// use.
QJsonObject ScenarioObject(const Scenario &scenario, int version)
{
    QJsonArray costs;
    for (const ClosingCost &cost : scenario.closingCosts)
        costs.append(QJsonObject {{QStringLiteral("name"), cost.name}, {QStringLiteral("cents"), Number(cost.amount)},
            {QStringLiteral("financeCharge"), cost.financeCharge}});
    // A missing appraisal is written as null rather than left out, so the reader can tell "none"
    // from an entry that was lost.
    QJsonObject object {
        {QStringLiteral("name"), scenario.name},
        {QStringLiteral("priceCents"), Number(scenario.price)},
        {QStringLiteral("appraisedValueCents"),
            scenario.appraisedValue ? Number(*scenario.appraisedValue) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("firstPayment"), scenario.firstPayment.toString(Qt::ISODate)},
        {QStringLiteral("termYears"), scenario.termYears},
        {QStringLiteral("rateMilliPercent"), Number(scenario.rate)},
        {QStringLiteral("pointsMilliPercent"), Number(scenario.points)},
        {QStringLiteral("closingCosts"), costs},
        {QStringLiteral("homeInsuranceCents"), Number(scenario.homeInsurance)},
        {QStringLiteral("mortgageInsuranceMilliPercent"), Number(scenario.mortgageInsurance)},
        {QStringLiteral("hoaCents"), Number(scenario.hoa)},
        {QStringLiteral("grossIncomeCents"), Number(scenario.grossIncome)},
        {QStringLiteral("monthlyDebtsCents"), Number(scenario.monthlyDebts)},
    };
    for (const GuidelineKey &entry : kGuidelines)
        if (entry.guideline == scenario.guideline)
            object.insert(QStringLiteral("guideline"), QString::fromLatin1(entry.key));
    object = AmountOrPercentEntry(object, QStringLiteral("downPayment"), scenario.downPayment);
    object = AmountOrPercentEntry(object, QStringLiteral("propertyTax"), scenario.propertyTax);
    // Version 1 output must stay without these entries: the reader writes a version 1 file again
    // in that form and compares the bytes.
    if (version >= 2)
        AddWhatIfEntries(object, scenario);
    return object;
}

// Reads the entries of one object, each once, and refuses any it did not read.
class Entries {
public:
    // Keeps its own copies, so an Entries may be built from a temporary such as child() returns.
    // The prefix goes in front of every message and carries its own ": "; it is empty for the root
    // object.
    Entries(const QJsonObject &object, const QString &where)
        : object(object)
        , where(where)
    {
    }

    std::int64_t whole(const QString &key)
    {
        const QJsonValue value = take(key);
        // isDouble holds for whole and broken numbers alike, so the second test is what refuses
        // 1.5. A number written as 1.0 passes here but is written again as 1, which the byte
        // comparison then refuses.
        if (!value.isDouble() || value.toDouble() != std::trunc(value.toDouble()))
            Refuse(QStringLiteral("%1\"%2\" is not a whole number").arg(where, key));
        // Within 2^53 a double holds every whole number exactly; larger ones are out of any range.
        if (std::abs(value.toDouble()) > 9e15)
            Refuse(QStringLiteral("%1\"%2\" is out of range").arg(where, key));
        // The limit of 9e15 lies just under 2^53 (about 9.007e15), so the tests made on the double
        // above also hold for the integer taken here.
        return value.toInteger();
    }

    QString text(const QString &key)
    {
        const QJsonValue value = take(key);
        if (!value.isString())
            Refuse(QStringLiteral("%1\"%2\" is not a text").arg(where, key));
        return value.toString();
    }

    bool flag(const QString &key)
    {
        // No conversion is made: 1, "true" and null are all refused, which keeps one spelling for
        // each value.
        const QJsonValue value = take(key);
        if (!value.isBool())
            Refuse(QStringLiteral("%1\"%2\" is not true or false").arg(where, key));
        return value.toBool();
    }

    QJsonArray array(const QString &key)
    {
        const QJsonValue value = take(key);
        if (!value.isArray())
            Refuse(QStringLiteral("%1\"%2\" is not a list").arg(where, key));
        return value.toArray();
    }

    // A whole number that a figure of type int holds; one out of its box's range stays out of it.
    int count(const QString &key)
    {
        // Without the clamp the cast could wrap a wrong number into a believable one: 4294967326
        // is 2^32 + 30 and would become 30. Clamped, it becomes 1000000.
        return static_cast<int>(std::clamp<std::int64_t>(whole(key), -1'000'000, 1'000'000));
    }

    // The object of an entry, read by its own Entries.
    QJsonObject child(const QString &key)
    {
        // Only the entry itself is ticked off here. What is inside needs its own Entries and its
        // own finish(), or unknown entries one level down go unnoticed.
        const QJsonValue value = take(key);
        if (!value.isObject())
            Refuse(QStringLiteral("%1\"%2\" is not an object").arg(where, key));
        return value.toObject();
    }

    // Asks without marking the entry as read, so finish() still refuses it unless a reading method
    // follows.
    bool has(const QString &key) const { return object.contains(key); }

    // A missing key gives an undefined value, not null, so this is false for it and the reading
    // method called next reports the entry as missing.
    bool isNull(const QString &key) const { return object.value(key).isNull(); }

    // Marks an entry as read when its value needs no reading, as for a null appraisal; it still
    // refuses a missing one.
    void skip(const QString &key) { take(key); }

    // Refuses the first entry not read.
    void finish() const
    {
        // Call it last, once every expected entry has been read. The walk goes in key order, so
        // the entry named is the first by name, not by place in the file.
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!taken.contains(it.key()))
                Refuse(QStringLiteral("%1unknown entry \"%2\"").arg(where, it.key()));
    }

private:
    // The single way to a value for the reading methods: it refuses a missing key and notes the
    // key for finish(). A new reading method must go through it too, or its entry would be refused
    // as unknown.
    QJsonValue take(const QString &key)
    {
        if (!object.contains(key))
            Refuse(QStringLiteral("%1no \"%2\" entry").arg(where, key));
        taken << key;
        return object.value(key);
    }

    QJsonObject object;
    QString where;
    // The keys read so far; finish() compares the object with it.
    QStringList taken;
};

AmountOrPercent ReadAmountOrPercent(Entries &entries, const QString &key, const QString &where)
{
    const QString cents = key + QStringLiteral("Cents"), percent = key + QStringLiteral("MilliPercent");
    // Equal answers mean both keys are there or neither is, and either case leaves the typed form
    // undecided.
    if (entries.has(cents) == entries.has(percent))
        Refuse(QStringLiteral("%1either \"%2\" or \"%3\", not both or neither").arg(where, cents, percent));
    // The form not in use is set to zero, since the file does not hold it.
    if (entries.has(percent))
        return {true, 0, entries.whole(percent)};
    return {false, entries.whole(cents), 0};
}

// A choice by its key; the table lists the choices in the order of their enum.
template <typename Enum, std::size_t N, typename Key>
Enum ReadChoice(Entries &entries, const QString &key, const Key (&table)[N], const QString &where)
{
    // The position of the matching row becomes the enum value, so the loop must go by reference:
    // the address of a copy would not give a position. The keys passed over are gathered for the
    // message, which lists every choice when none matches.
    const QString text = entries.text(key);
    QStringList names;
    for (const Key &entry : table) {
        if (text == QLatin1String(entry.key))
            return static_cast<Enum>(&entry - table);
        names << QString::fromLatin1(entry.key);
    }
    Refuse(QStringLiteral("%1\"%2\" is not one of %3").arg(where, text, names.join(QStringLiteral(", "))));
}

void ReadWhatIfEntries(Entries &entries, Scenario &scenario, const QString &where)
{
    // Prefixes add up as the reading goes deeper, giving messages such as "scenario 2: rate plan:
    // change 1: not an object".
    const QString planWhere = where + QStringLiteral("rate plan: ");
    Entries plan(entries.child(QStringLiteral("ratePlan")), planWhere);
    scenario.ratePlan.kind = ReadChoice<RateKind>(plan, QStringLiteral("kind"), kRateKinds, planWhere);
    const QJsonArray changes = plan.array(QStringLiteral("changes"));
    // Checked on the array before the loop, so an overlong list is refused before any change is
    // read.
    if (changes.size() > kMaxRateChanges)
        Refuse(
            planWhere + QStringLiteral("%1 changes; a plan has at most %2").arg(changes.size()).arg(kMaxRateChanges));
    for (const QJsonValue &change : changes) {
        // Changes are appended at the end of each round, so the size plus one is the number, from
        // 1, of the change being read.
        const QString changeWhere = planWhere + QStringLiteral("change %1: ").arg(scenario.ratePlan.changes.size() + 1);
        if (!change.isObject())
            Refuse(changeWhere + QStringLiteral("not an object"));
        Entries changeEntries(change.toObject(), changeWhere);
        RateChange read;
        read.fromPayment = changeEntries.count(QStringLiteral("fromPayment"));
        read.rate = changeEntries.whole(QStringLiteral("rateMilliPercent"));
        changeEntries.finish();
        scenario.ratePlan.changes.push_back(read);
    }
    const QString hybridWhere = planWhere + QStringLiteral("hybrid: ");
    Entries hybridEntries(plan.child(QStringLiteral("hybrid")), hybridWhere);
    HybridRate &hybrid = scenario.ratePlan.hybrid;
    hybrid.fixedYears = hybridEntries.count(QStringLiteral("fixedYears"));
    hybrid.adjustEveryMonths = hybridEntries.count(QStringLiteral("adjustEveryMonths"));
    hybrid.indexAtClosing = hybridEntries.whole(QStringLiteral("indexAtClosingMilliPercent"));
    hybrid.indexStepPerYear = hybridEntries.whole(QStringLiteral("indexStepMilliPercent"));
    hybrid.margin = hybridEntries.whole(QStringLiteral("marginMilliPercent"));
    hybrid.firstCap = hybridEntries.whole(QStringLiteral("firstCapMilliPercent"));
    hybrid.periodicCap = hybridEntries.whole(QStringLiteral("periodicCapMilliPercent"));
    hybrid.lifetimeCap = hybridEntries.whole(QStringLiteral("lifetimeCapMilliPercent"));
    hybrid.floor = hybridEntries.whole(QStringLiteral("floorMilliPercent"));
    hybridEntries.finish();
    // Comes after child() has taken "hybrid"; any earlier, that entry would count as unknown.
    plan.finish();

    const QString currentWhere = where + QStringLiteral("current loan: ");
    Entries current(entries.child(QStringLiteral("currentLoan")), currentWhere);
    scenario.currentLoan.isCurrent = current.flag(QStringLiteral("isCurrent"));
    scenario.currentLoan.fromOriginalTerms = current.flag(QStringLiteral("fromOriginalTerms"));
    scenario.currentLoan.balanceToday = current.whole(QStringLiteral("balanceTodayCents"));
    scenario.currentLoan.remainingMonths = current.count(QStringLiteral("remainingMonths"));
    current.finish();

    const QString refinanceWhere = where + QStringLiteral("refinance: ");
    Entries refinance(entries.child(QStringLiteral("refinance")), refinanceWhere);
    // The template names the enum because only the table's row type can be deduced from the
    // arguments.
    scenario.refinance.costs = ReadChoice<RefinanceCosts>(refinance, QStringLiteral("costs"), kCosts, refinanceWhere);
    scenario.refinance.cashOut = refinance.whole(QStringLiteral("cashOutCents"));
    scenario.refinance.horizonYears = refinance.count(QStringLiteral("horizonYears"));
    refinance.finish();

    Entries rent(entries.child(QStringLiteral("rentOrBuy")), where + QStringLiteral("rent or buy: "));
    RentOrBuyInputs &inputs = scenario.rentOrBuy;
    inputs.rentToday = rent.whole(QStringLiteral("rentTodayCents"));
    inputs.rentIncrease = rent.whole(QStringLiteral("rentIncreaseMilliPercent"));
    inputs.priceChange = rent.whole(QStringLiteral("priceChangeMilliPercent"));
    inputs.maintenance = rent.whole(QStringLiteral("maintenanceMilliPercent"));
    inputs.sellingCosts = rent.whole(QStringLiteral("sellingCostsMilliPercent"));
    inputs.investmentReturn = rent.whole(QStringLiteral("investmentReturnMilliPercent"));
    inputs.horizonYears = rent.count(QStringLiteral("horizonYears"));
    rent.finish();
}

Scenario ReadScenario(const QJsonValue &value, int number, int version)
{
    const QString where = QStringLiteral("scenario %1: ").arg(number);
    if (!value.isObject())
        Refuse(where + QStringLiteral("not an object"));
    Entries entries(value.toObject(), where);
    Scenario scenario;
    scenario.name = entries.text(QStringLiteral("name"));
    scenario.price = entries.whole(QStringLiteral("priceCents"));
    // A null leaves appraisedValue unset, so the figures go by the price. A missing entry takes
    // the other branch, where whole() refuses it.
    if (entries.isNull(QStringLiteral("appraisedValueCents")))
        entries.skip(QStringLiteral("appraisedValueCents"));
    else
        scenario.appraisedValue = entries.whole(QStringLiteral("appraisedValueCents"));
    scenario.downPayment = ReadAmountOrPercent(entries, QStringLiteral("downPayment"), where);
    // Text that is no ISO date gives an invalid QDate without a refusal here. An invalid date is
    // written again as an empty text, so a garbled one fails the byte comparison at the latest.
    scenario.firstPayment = QDate::fromString(entries.text(QStringLiteral("firstPayment")), Qt::ISODate);
    const std::int64_t years = entries.whole(QStringLiteral("termYears"));
    scenario.termYears
        = static_cast<int>(std::clamp<std::int64_t>(years, -1'000'000, 1'000'000));  // its box says what is wrong
    scenario.rate = entries.whole(QStringLiteral("rateMilliPercent"));
    scenario.points = entries.whole(QStringLiteral("pointsMilliPercent"));
    const QJsonArray costs = entries.array(QStringLiteral("closingCosts"));
    if (costs.size() > kMaxClosingCosts)
        Refuse(where
            + QStringLiteral("%1 closing costs; a scenario has at most %2").arg(costs.size()).arg(kMaxClosingCosts));
    for (const QJsonValue &cost : costs) {
        // Numbers the costs from 1 by those already appended, as for the rate changes.
        const QString costWhere = where + QStringLiteral("closing cost %1: ").arg(scenario.closingCosts.size() + 1);
        if (!cost.isObject())
            Refuse(costWhere + QStringLiteral("not an object"));
        Entries costEntries(cost.toObject(), costWhere);
        ClosingCost read;
        read.name = costEntries.text(QStringLiteral("name"));
        read.amount = costEntries.whole(QStringLiteral("cents"));
        read.financeCharge = costEntries.flag(QStringLiteral("financeCharge"));
        costEntries.finish();
        scenario.closingCosts.push_back(read);
    }
    scenario.propertyTax = ReadAmountOrPercent(entries, QStringLiteral("propertyTax"), where);
    scenario.homeInsurance = entries.whole(QStringLiteral("homeInsuranceCents"));
    scenario.mortgageInsurance = entries.whole(QStringLiteral("mortgageInsuranceMilliPercent"));
    scenario.hoa = entries.whole(QStringLiteral("hoaCents"));
    scenario.grossIncome = entries.whole(QStringLiteral("grossIncomeCents"));
    scenario.monthlyDebts = entries.whole(QStringLiteral("monthlyDebtsCents"));
    const QString guideline = entries.text(QStringLiteral("guideline"));
    // Takes the guideline from the row found rather than from its position, which is why this
    // table needs no fixed order.
    const auto known = std::find_if(std::begin(kGuidelines), std::end(kGuidelines),
        [&](const GuidelineKey &entry) { return guideline == QLatin1String(entry.key); });
    if (known == std::end(kGuidelines))
        Refuse(where + QStringLiteral("\"%1\" is not a guideline (28/36, 31/43 or 43)").arg(guideline));
    scenario.guideline = known->guideline;
    // A version 1 scenario keeps the defaults of Scenario for these parts. If such a file does
    // contain "ratePlan", nothing reads it and finish() below refuses it.
    if (version >= 2)
        ReadWhatIfEntries(entries, scenario, where);
    entries.finish();
    // Runs once everything is filled in; until here only the JSON types and list lengths were
    // checked, and clamped counts rely on this step to be turned down.
    const QString fault = ScenarioFault(scenario);
    // Name and fault go into one arg() call, which replaces both places at once. Chained calls
    // would put the fault into a name that itself contains "%3".
    if (!fault.isEmpty())
        Refuse(QStringLiteral("scenario %1 (\"%2\"): %3").arg(number).arg(scenario.name, fault));
    return scenario;
}

}  // namespace

QByteArray WriteScenarioFile(const ScenarioBook &book)
{
    // A book read from a version 1 file is therefore saved with the later entries too, at the
    // values it holds in memory.
    return WriteScenarioFileVersion(book, kScenarioFileVersion);
}

QByteArray WriteScenarioFileVersion(const ScenarioBook &book, int version)
{
    // The reader compares files with this output, so any change to what an existing version writes
    // makes files already saved in that version unreadable. New entries need a new version number
    // and a test on it.
    QJsonArray scenarios;
    for (const Scenario &scenario : book.scenarios)
        scenarios.append(ScenarioObject(scenario, version));
    // The list of recent files is cut to its first kMaxRecentFiles names, since the reader refuses
    // a longer one.
    QJsonObject root {
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("version"), version},
        {QStringLiteral("current"), book.current},
        {QStringLiteral("recentFiles"), QJsonArray::fromStringList(book.recentFiles.mid(0, kMaxRecentFiles))},
        {QStringLiteral("scenarios"), scenarios},
    };
    if (version >= 3)
        root.insert(QStringLiteral("showEveryRow"), book.showEveryRow);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ScenarioBook ReadScenarioFile(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        Refuse(QStringLiteral("the file is empty"));
    if (bytes.size() > kMaxScenarioFileBytes)
        Refuse(QStringLiteral("the file is larger than 1 MiB (%1 bytes)").arg(bytes.size()));
    // Must come before fromJson, which would otherwise meet the deep nesting itself.
    CheckNesting(bytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Refuse(QStringLiteral("line %1: %2 (damaged or cut short)")
                   .arg(LineAt(bytes, error.offset))
                   .arg(error.errorString()));
    // A list at the top level is valid JSON too, but has no entries to read.
    if (!document.isObject())
        Refuse(QStringLiteral("not a loan scenarios file"));
    Entries entries(document.object(), QString());
    // Asking has() first gives JSON from elsewhere the plain message instead of one about a
    // missing entry.
    if (!entries.has(QStringLiteral("format")) || entries.text(QStringLiteral("format")) != kFormat)
        Refuse(QStringLiteral("not a loan scenarios file"));
    // Read before the rest, because a newer version may hold entries this reader does not know,
    // and those would otherwise be reported as faults.
    const std::int64_t version = entries.whole(QStringLiteral("version"));
    // Thrown directly because Refuse fills in the text alone; the second member, set to true, sets
    // this case apart from a damaged file.
    if (version > kScenarioFileVersion)
        throw ScenarioFileProblem {
            QStringLiteral("written by a newer version of the program (format version %1; this one reads %2)")
                .arg(version)
                .arg(kScenarioFileVersion),
            true};
    if (version < 1)
        Refuse(QStringLiteral("format version %1 is not one this program wrote").arg(version));
    ScenarioBook book;
    const QJsonArray scenarios = entries.array(QStringLiteral("scenarios"));
    if (scenarios.size() > kMaxScenarios)
        Refuse(QStringLiteral("%1 scenarios; a file holds at most %2").arg(scenarios.size()).arg(kMaxScenarios));
    for (const QJsonValue &scenario : scenarios) {
        const int number = static_cast<int>(book.scenarios.size()) + 1;
        book.scenarios.push_back(ReadScenario(scenario, number, static_cast<int>(version)));
        // Works only after the append and relies on CurrentLoanIndex giving the first marked
        // scenario. With 1 and 3 marked, reading the third finds index 0, and 0 + 1 differs from
        // 3, so both numbers go into the message.
        if (book.scenarios.back().currentLoan.isCurrent && CurrentLoanIndex(book.scenarios) + 1 != number)
            Refuse(QStringLiteral("scenarios %1 and %2 are both marked as the current loan")
                       .arg(CurrentLoanIndex(book.scenarios) + 1)
                       .arg(number));
    }
    const std::int64_t current = entries.whole(QStringLiteral("current"));
    // With three scenarios 0 to 2 are accepted. With none the limit is 1, so 0 is accepted though
    // it points at nothing; check for an empty book before using it as an index.
    if (current < 0 || current >= std::max<std::int64_t>(1, scenarios.size()))
        Refuse(QStringLiteral("\"current\" is %1, not one of the scenarios").arg(current));
    book.current = static_cast<int>(current);
    const QJsonArray recent = entries.array(QStringLiteral("recentFiles"));
    if (recent.size() > kMaxRecentFiles)
        Refuse(QStringLiteral("%1 recent files; at most %2 are kept").arg(recent.size()).arg(kMaxRecentFiles));
    for (const QJsonValue &file : recent) {
        if (!file.isString() || file.toString().isEmpty())
            Refuse(QStringLiteral("recent file %1 is not a file name").arg(book.recentFiles.size() + 1));
        book.recentFiles << file.toString();
    }
    // For older versions the book keeps its default, and a "showEveryRow" entry in them is refused
    // as unknown just below.
    if (version >= 3)
        book.showEveryRow = entries.flag(QStringLiteral("showEveryRow"));
    entries.finish();
    // A file of an older version is compared with what that version wrote; it is saved as the newest.
    const QByteArray written = WriteScenarioFileVersion(book, static_cast<int>(version));
    // Catches what parsing lets through: other spacing or key order, numbers spelled differently,
    // and a key given twice, of which the parsed object holds one. A file edited by hand must
    // therefore match the writer's layout exactly.
    if (written != bytes) {
        // Finds the first differing byte to name its line. If one text is the start of the other,
        // the search stops at the end of the shorter.
        qsizetype at = 0;
        while (at < written.size() && at < bytes.size() && written[at] == bytes[at])
            ++at;
        Refuse(QStringLiteral("line %1 is not written as this program writes its files").arg(LineAt(bytes, at)));
    }
    return book;
}

}  // namespace quorvel::scenarios
