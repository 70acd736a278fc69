// Every scenario side by side: one table of rows under their sections' headings, each a figure's
// name, how a column shows it, and which scenarios it applies to.
#include "scenarios/scenario_comparison.h"

#include <algorithm>

#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_texts.h"
#include "schedule/schedule_texts.h"
#include "whatif/scenario_what_if.h"

namespace quorvel::scenarios {

namespace {

// The what-if answers of one column, each worked out once: refinancing the current loan with it,
// and renting instead of buying; or why there is none.
struct WhatIf {
    // Empty means noRefinance holds the reason. The rows test this optional first and print the
    // reason otherwise, so one of the two has to be filled for a column that has figures.
    std::optional<Refinance> refinance;
    QString noRefinance;
    // Same pairing with noRentOrBuy: a result, or the text that stands in for it in each row of
    // its section.
    std::optional<RentOrBuyResult> rentOrBuy;
    QString noRentOrBuy;
};

// Settles both answers independently, so a refinance that cannot be worked out still leaves the
// rent-or-buy answer in place. It runs once per scenario and not once per row, since many rows
// read the same result. Only ScenarioProblem becomes a text; another exception passes on to the
// caller.
WhatIf WhatIfOf(
    const Scenario &scenario, const ScenarioFigures &figures, const Scenario *currentLoan, const QDate &today)
{
    WhatIf answers;
    // The null test comes first because RefinanceOf below takes the current loan by reference. The
    // next test compares addresses, not contents, so a second scenario with identical inputs still
    // gets its own refinance answer; for that, currentLoan has to point into the same vector
    // scenario comes from.
    if (!currentLoan)
        answers.noRefinance = QStringLiteral("no scenario is marked as the current loan");
    else if (currentLoan == &scenario)
        answers.noRefinance = QStringLiteral("the current loan");
    else
        try {
            answers.refinance = RefinanceOf(*currentLoan, scenario, today);
        } catch (const ScenarioProblem &problem) {
            answers.noRefinance = problem.reason;
        }
    // Zero or less counts as no rent typed. RentTyped uses the same limit to decide whether the
    // section applies, so the two tests have to change together.
    if (scenario.rentOrBuy.rentToday <= 0)
        answers.noRentOrBuy = QStringLiteral("no rent is typed");
    else
        try {
            // The owner's costs come from this scenario's finished figures, which is why a column
            // without figures never gets here.
            answers.rentOrBuy = CompareRentAndBuy(OwnerCostsOf(scenario, figures), scenario.rentOrBuy);
        } catch (const ScenarioProblem &problem) {
            answers.noRentOrBuy = problem.reason;
        }
    return answers;
}

// What a row may read for one column: the scenario, its figures, the first scenario and its
// figures (null when it has none), and the current loan (null when none is marked).
struct Column {
    // The members are references and plain pointers, so a Column owns nothing and may only be used
    // while the scenarios, figures, what-if answers and locale it was built from are alive and
    // unmoved. CompareScenarios builds one for each cell and drops it straight after.
    const Scenario &scenario;
    const ScenarioFigures &figures;
    const Scenario &firstScenario;
    // Can be null while firstScenario is still valid: the first scenario may have inputs but no
    // figures. A cell has to test it before reading through it.
    const ScenarioFigures *first;
    bool isFirst;
    // Points into the compared scenarios, so a column can tell whether it is the current loan by
    // comparing this address with its own scenario's.
    const Scenario *currentLoan;
    const QLocale &locale;
    const WhatIf &whatIf;
};

// The text doubles as the cell's value, so explanations such as "the rate is fixed" have a value
// like the number cells do.
ComparisonCell Text(const QString &text)
{
    return {text, CellKind::Text, text};
}

// The value is in whole currency units while the amount is in cents: 126414 gives 1264.14. The
// words in after go into the text only, so a remark such as ", the appraisal" leaves the value a
// plain number.
ComparisonCell Money(Cents amount, const QLocale &locale, const QString &after = QString())
{
    return {MoneyText(amount, locale) + after, CellKind::Money, static_cast<double>(amount) / 100};
}

// The value is in percent, not a fraction: 6500 thousandths gives 6.5. Three decimals is the
// default because a MilliPercent can hold no finer step; fewer decimals shorten the text but leave
// the value exact.
ComparisonCell Percent(MilliPercent value, const QLocale &locale, int decimals = 3)
{
    return {PercentText(value, locale, decimals), CellKind::Percent, static_cast<double>(value) / 1000};
}

// The caller supplies the wording, so "month 14" and "year 14" both keep the bare number 14 as
// their value.
ComparisonCell Count(int count, const QString &text)
{
    return {text, CellKind::Count, count};
}

// The text names the payment and its date, while the value is the date alone.
ComparisonCell Payment(int payment, const QDate &date, const QString &after = QString())
{
    return {PaymentWhenText(payment, date) + after, CellKind::Date, date};
}

// The text of the ratios and checks that need an income.
const QString kNoIncome = QStringLiteral("no gross income is typed");

// Without an income there is nothing to divide by, so the ratio passed in is ignored and the
// reason shown. The qualifying-rate rows use this too, so they answer a missing income in the same
// words.
ComparisonCell Ratio(MilliPercent ratio, const Column &c)
{
    return c.figures.grossIncome > 0 ? Percent(ratio, c.locale, 2) : Text(kNoIncome);
}

// The income test has to come first, since without one a "met" or "not met" would say nothing.
// When the guideline fails, only the limits that were broken are listed, joined by commas: with
// both broken under 28/36 the cell names the front-end limit and then the back-end one.
ComparisonCell GuidelineCell(const Column &c, Guideline guideline)
{
    if (c.figures.grossIncome <= 0)
        return Text(kNoIncome);
    // The enumerator's position is the index, so the guidelines in the figures have to stay in the
    // order of the Guideline enum: Conventional 0, FhaStyle 1, CommonLimit 2.
    const GuidelineCheck &check = c.figures.guidelines[static_cast<std::size_t>(guideline)];
    const GuidelineLimits limits = LimitsOf(guideline);
    if (check.met())
        return Text(QStringLiteral("met"));
    QStringList above;
    if (!check.frontMet)
        above << QStringLiteral("front-end above %1 %").arg(limits.front);
    if (!check.backMet)
        above << QStringLiteral("back-end above %1 %").arg(limits.back);
    return Text(QStringLiteral("not met: ") + above.join(QStringLiteral(", ")));
}

// Above 80 % of the value with no premium typed, there are no premiums to end or cancel.
const QString kNoPremium = QStringLiteral("no premium typed");

// Two different reasons for having no end date are told apart, in this order: the loan is small
// enough that insurance isn't charged, or it would be charged but no premium was typed. Only after
// both tests are the last payment and its date shown, with which of the two rules ended it.
ComparisonCell InsuranceEnd(const Column &c)
{
    const MortgageInsurance &insurance = c.figures.mortgageInsurance;
    if (!insurance.charged)
        return Text(QStringLiteral("none: the loan is not above 80 % of the value"));
    if (c.scenario.mortgageInsurance <= 0)
        return Text(kNoPremium);
    return Payment(insurance.lastPayment, insurance.lastPaymentDate,
        insurance.endsAtMidpoint ? QStringLiteral(", the midpoint of the term") : QStringLiteral(", at 78 %"));
}

// Follows the same order of tests as InsuranceEnd, so the two rows agree on whether there is
// anything to end or cancel.
ComparisonCell InsuranceRequest(const Column &c)
{
    const MortgageInsurance &insurance = c.figures.mortgageInsurance;
    if (!insurance.charged)
        return Text(QStringLiteral("none charged"));
    if (c.scenario.mortgageInsurance <= 0)
        return Text(kNoPremium);
    return Payment(insurance.requestPayment, insurance.requestDate, QStringLiteral(", at 80 %"));
}

// The APR is an optional that has to be tested before it is read; an empty one is shown as a
// reason, not as 0 %.
ComparisonCell AprCell(const Column &c)
{
    if (!c.figures.apr)
        return Text(QStringLiteral("cannot be worked out: nothing is financed"));
    return Percent(*c.figures.apr, c.locale);
}

// The cases run from the ones that need no figures to the one that does. The first scenario cannot
// be measured against itself, and equal points leave nothing to recover. Only then is the first
// scenario's stream needed, so its null test comes just before it is used.
ComparisonCell BreakEvenCell(const Column &c)
{
    if (c.isFirst)
        return Text(QStringLiteral("the scenario the others are measured against"));
    if (c.scenario.points == c.firstScenario.points)
        return Text(QStringLiteral("the same points as the first scenario"));
    if (!c.first)
        return Text(QStringLiteral("cannot be worked out: the first scenario has no figures"));
    // The first scenario's stream goes in first and this column's second. An empty result means no
    // break-even within the term, which differs from month 0, a break-even from the start.
    const std::optional<int> month = BreakEvenMonth(c.first->stream, c.figures.stream);
    if (!month)
        return Text(QStringLiteral("never within the term"));
    if (*month == 0)
        return Count(0, QStringLiteral("from the start"));
    return Count(*month, QStringLiteral("month %1").arg(*month));
}

// The text an adjustable-rate row shows for a fixed rate.
const QString kFixedRate = QStringLiteral("the rate is fixed");

// The switch has no default, so a compiler that warns about unhandled enumerators will point here
// when a RateKind is added. Fixed leaves the switch and reaches the shared text at the end.
ComparisonCell RatePlanCell(const Column &c)
{
    const RatePlan &plan = c.scenario.ratePlan;
    switch (plan.kind) {
    case RateKind::Fixed: break;
    case RateKind::Changes: {
        QStringList changes;
        // Changes are listed in the order the plan holds them; nothing is sorted here.
        for (const RateChange &change : plan.changes)
            changes << QStringLiteral("from payment %1: %2")
                           .arg(change.fromPayment)
                           .arg(PercentText(change.rate, c.locale));
        return Text(changes.isEmpty() ? QStringLiteral("changes: none typed")
                                      : QStringLiteral("changes ") + changes.join(QStringLiteral(", ")));
    }
    case RateKind::Hybrid: {
        const HybridRate &h = plan.hybrid;
        // The two whole numbers are filled in one by one, then the six percent texts in a single
        // call. Qt replaces those together, so a percent sign inside an inserted text cannot be
        // taken for a later place marker. The caps read first, periodic, lifetime.
        return Text(QStringLiteral("fixed for %1 years, then every %2 months: index %3 + margin %4, caps %5/%6/%7, "
                                   "floor %8")
                        .arg(h.fixedYears)
                        .arg(h.adjustEveryMonths)
                        .arg(PercentText(h.indexAtClosing, c.locale), PercentText(h.margin, c.locale),
                            PercentNumber(h.firstCap, c.locale), PercentNumber(h.periodicCap, c.locale),
                            PercentNumber(h.lifetimeCap, c.locale), PercentText(h.floor, c.locale)));
    }
    }
    return Text(kFixedRate);
}

// A row of an adjustable rate's figures; a fixed rate says so.
template <typename Cell> ComparisonCell Adjustable(const Column &c, Cell cell)
{
    // The cell function is called only when adjustable figures exist, so the lambdas passed in can
    // use them without a test of their own.
    return c.figures.adjustable ? cell(*c.figures.adjustable) : Text(kFixedRate);
}

// Payment 1 and each payment at which the rate changes: "payment 1: 6.5 %, $1,264.14; ...".
ComparisonCell PathCell(const std::vector<PaymentChange> &path, const QLocale &locale)
{
    QStringList points;
    // Rates run from 0 upwards, so -1 matches none of them and the first entry is always shown,
    // even at a rate of 0 %.
    MilliPercent previous = -1;
    for (const PaymentChange &change : path) {
        // An entry that repeats the last rate shown is dropped. With entries at payments 1, 61 and
        // 73 at 6.5 %, 6.5 % and 7 %, the cell lists payments 1 and 73.
        if (change.rate == previous)
            continue;
        previous = change.rate;
        points << QStringLiteral("payment %1: %2, %3")
                      .arg(change.fromPayment)
                      .arg(PercentText(change.rate, locale), MoneyText(change.payment, locale));
    }
    return Text(points.join(QStringLiteral("; ")));
}

// Shared by the typed rate and the qualifying rate; the caller chooses which result to pass. Each
// outcome ends with the scenario's guideline, because the price means little without the limit it
// was searched under. At the search limit the price is a lower bound, hence "or more".
ComparisonCell HighestPriceOf(const Column &c, const HighestPrice &highest)
{
    const QString guideline = QStringLiteral(" (%1)").arg(GuidelineName(c.scenario.guideline));
    switch (highest.outcome) {
    case HighestPrice::Outcome::Found: return Money(highest.price, c.locale, guideline);
    case HighestPrice::Outcome::AtSearchLimit:
        return Money(highest.price, c.locale, QStringLiteral(" or more: the search stops there") + guideline);
    case HighestPrice::Outcome::NothingMeets: break;
    }
    return Text(QStringLiteral("none: ") + highest.reason + guideline);
}

// Each check carries its own guideline, so the names come from the checks themselves and not from
// their positions. Without an income the list is discarded and the reason shown.
ComparisonCell QualifyingChecks(const Column &c, const AdjustableFigures &a)
{
    QStringList met;
    for (const GuidelineCheck &check : a.qualifyingGuidelines)
        met << QStringLiteral("%1 %2").arg(
            GuidelineName(check.guideline), check.met() ? QStringLiteral("met") : QStringLiteral("not met"));
    return c.figures.grossIncome > 0 ? Text(met.join(QStringLiteral(", "))) : Text(kNoIncome);
}

// A refinance row: the current loan against this scenario, or why there is none.
template <typename Cell> ComparisonCell Refinancing(const Column &c, Cell cell)
{
    // As with Adjustable, the cell function sees only a result that exists. The reason was stored
    // by WhatIfOf, so each refinance row of a column gives the same one.
    return c.whatIf.refinance ? cell(*c.whatIf.refinance) : Text(c.whatIf.noRefinance);
}

// Serves both ways of refinancing, the plain one and the one that keeps the old payment. The
// optional is tested before it is read, and month 0 gets its own wording because "month 0" would
// not read as a point in time.
ComparisonCell BreakEvenOf(const RefinancePath &path)
{
    if (!path.breakEven)
        return Text(QStringLiteral("never within %1 months").arg(path.shorterTerm));
    if (*path.breakEven == 0)
        return Count(0, QStringLiteral("from the start"));
    return Count(*path.breakEven, QStringLiteral("month %1").arg(*path.breakEven));
}

// A rent-or-buy row, or why there is none.
template <typename Cell> ComparisonCell RentingOrBuying(const Column &c, Cell cell)
{
    // The result or its stored reason, chosen the same way as in Refinancing.
    return c.whatIf.rentOrBuy ? cell(*c.whatIf.rentOrBuy) : Text(c.whatIf.noRentOrBuy);
}

// Which scenarios a row applies to.
using Applies = bool (*)(const Column &);

bool ChargedInsurance(const Column &c)
{
    return c.figures.mortgageInsurance.charged;
}

// True exactly where BreakEvenCell gets past its first two answers. The points are whole
// thousandths of a percent, so the comparison is exact: 1000 and 1001 count as different.
bool OtherPoints(const Column &c)
{
    return !c.isFirst && c.scenario.points != c.firstScenario.points;
}

bool RateChanges(const Column &c)
{
    return c.scenario.ratePlan.kind != RateKind::Fixed;
}

// False for every column when no scenario is marked, so the whole refinance section then drops out
// of ShownLines unless every row is asked for.
bool RefinancesTheCurrentLoan(const Column &c)
{
    return c.currentLoan && c.currentLoan != &c.scenario;
}

bool RentTyped(const Column &c)
{
    return c.scenario.rentOrBuy.rentToday > 0;
}

// A row of figures, or (without a cell) the heading of the rows after it. applies says which
// scenarios the row, or on a heading every row of the section, applies to; none: every one.
struct Row {
    // Plain UTF-8 text, turned into a QString when the table is built.
    const char *name;
    // A plain function pointer, so a lambda in kRows may not capture anything; all it needs has to
    // come through the Column. A null pointer is what marks a heading.
    ComparisonCell (*cell)(const Column &);
    // Null means no condition. A row's own condition is added to its heading's: both have to hold
    // for the cell to apply.
    Applies applies = nullptr;
};

constexpr Row Section(const char *name, Applies applies = nullptr)
{
    return {name, nullptr, applies};
}

// The order here is the order of the table. The first entry has to be a heading, because
// CompareScenarios counts each row into the latest section and reads that heading's condition. A
// row belongs to the nearest heading above it, so moving one across a heading also changes which
// scenarios it applies to.
const Row kRows[] = {
    Section("The loan"),
    {"House price", [](const Column &c) { return Money(c.scenario.price, c.locale); }},
    {"Original value (the lesser of price and appraisal)",
        [](const Column &c) {
            return Money(c.figures.originalValue, c.locale,
                c.figures.valueIsAppraisal ? QStringLiteral(", the appraisal") : QStringLiteral(", the price"));
        }},
    {"Down payment", [](const Column &c) { return Money(c.figures.downPayment, c.locale); }},
    {"Down payment (% of the price)", [](const Column &c) { return Percent(c.figures.downPaymentPercent, c.locale); }},
    {"Loan amount", [](const Column &c) { return Money(c.figures.loan, c.locale); }},
    {"Loan-to-value", [](const Column &c) { return Percent(c.figures.loanToValue, c.locale); }},
    {"Rate", [](const Column &c) { return Percent(c.scenario.rate, c.locale); }},
    {"Term (years)",
        [](const Column &c) { return Count(c.scenario.termYears, QString::number(c.scenario.termYears)); }},
    {"First payment",
        [](const Column &c) {
            // Built by hand because the text here is the date alone; Payment would name a payment
            // number as well.
            return ComparisonCell {
                PaymentDateText(c.scenario.firstPayment, c.locale), CellKind::Date, c.scenario.firstPayment};
        }},
    {"Number of payments",
        [](const Column &c) { return Count(c.figures.payments, QString::number(c.figures.payments)); }},
    Section("Each month"),
    {"Principal and interest a month", [](const Column &c) { return Money(c.figures.principalAndInterest, c.locale); }},
    {"Property tax a month", [](const Column &c) { return Money(c.figures.monthlyTax, c.locale); }},
    {"Home insurance a month", [](const Column &c) { return Money(c.figures.monthlyInsurance, c.locale); }},
    {"Mortgage insurance a month",
        [](const Column &c) { return Money(c.figures.mortgageInsurance.monthly, c.locale); }},
    {"HOA a month", [](const Column &c) { return Money(c.figures.hoa, c.locale); }},
    {"Whole monthly payment", [](const Column &c) { return Money(c.figures.monthlyPayment, c.locale); }},
    Section("Mortgage insurance", ChargedInsurance),
    {"Mortgage insurance ends after", InsuranceEnd},
    {"Mortgage insurance may be cancelled on request after", InsuranceRequest},
    {"Total mortgage insurance", [](const Column &c) { return Money(c.figures.totalMortgageInsurance, c.locale); }},
    Section("The lender's ratios"),
    {"Front-end ratio (housing / income)", [](const Column &c) { return Ratio(c.figures.frontRatio, c); }},
    {"Back-end ratio (housing and debts / income)", [](const Column &c) { return Ratio(c.figures.backRatio, c); }},
    {"28/36 (conventional)", [](const Column &c) { return GuidelineCell(c, Guideline::Conventional); }},
    {"31/43 (FHA-style)", [](const Column &c) { return GuidelineCell(c, Guideline::FhaStyle); }},
    {"43 % back-end (common limit)", [](const Column &c) { return GuidelineCell(c, Guideline::CommonLimit); }},
    {"Highest price within its guideline", [](const Column &c) { return HighestPriceOf(c, c.figures.highestPrice); }},
    Section("Costs and totals"),
    {"Closing costs", [](const Column &c) { return Money(c.figures.closingCosts, c.locale); }},
    {"Cash to close (down payment, points, closing costs)",
        [](const Column &c) { return Money(c.figures.cashToClose, c.locale); }},
    {"Total interest", [](const Column &c) { return Money(c.figures.totalInterest, c.locale); }},
    {"Total cost (cash to close, principal, interest, mortgage insurance)",
        [](const Column &c) { return Money(c.figures.totalCost, c.locale); }},
    {"Taxes, home insurance and HOA over the term",
        [](const Column &c) { return Money(c.figures.totalTaxesInsuranceHoa, c.locale); }},
    Section("APR and points"),
    {"Points", [](const Column &c) { return Percent(c.scenario.points, c.locale); }},
    {"Points cost", [](const Column &c) { return Money(c.figures.pointsCost, c.locale); }},
    {"Amount financed", [](const Column &c) { return Money(c.figures.amountFinanced, c.locale); }},
    {"APR", AprCell},
    {"Points break-even against the first scenario", BreakEvenCell, OtherPoints},
    Section("Adjustable rate", RateChanges),
    {"Rate plan", RatePlanCell},
    {"Qualifying rate (highest the caps allow in the first five years)",
        [](const Column &c) {
            // The inner lambda may capture by reference since Adjustable calls it before
            // returning, while c is still alive. The other inner lambdas of this table rely on the
            // same thing.
            return Adjustable(c, [&](const AdjustableFigures &a) { return Percent(a.qualifyingRate, c.locale); });
        }},
    {"Principal and interest at the qualifying rate",
        [](const Column &c) {
            return Adjustable(
                c, [&](const AdjustableFigures &a) { return Money(a.qualifyingPrincipalAndInterest, c.locale); });
        }},
    {"Whole monthly payment at the qualifying rate",
        [](const Column &c) {
            return Adjustable(
                c, [&](const AdjustableFigures &a) { return Money(a.qualifyingMonthlyPayment, c.locale); });
        }},
    {"Front-end ratio at the qualifying rate",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) { return Ratio(a.qualifyingFrontRatio, c); });
        }},
    {"Back-end ratio at the qualifying rate",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) { return Ratio(a.qualifyingBackRatio, c); });
        }},
    {"Guidelines at the qualifying rate",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) { return QualifyingChecks(c, a); });
        }},
    {"Highest price within its guideline at the qualifying rate",
        [](const Column &c) {
            return Adjustable(
                c, [&](const AdjustableFigures &a) { return HighestPriceOf(c, a.qualifyingHighestPrice); });
        }},
    {"Payment path, index held at closing",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) { return PathCell(a.atClosingPath, c.locale); });
        }},
    {"Payment path, assumed index",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) { return PathCell(a.assumedPath, c.locale); });
        }},
    {"Payment path, worst case the caps allow",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) { return PathCell(a.worstCasePath, c.locale); });
        }},
    {"Highest rate the loan can reach",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) { return Percent(a.highestRate, c.locale); });
        }},
    {"Highest payment the loan can reach",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) {
                return Money(a.highestPayment, c.locale,
                    QStringLiteral(", from ") + PaymentWhenText(a.highestPaymentNumber, a.highestPaymentDate));
            });
        }},
    {"APR along the assumed index (an illustration, not the APR)",
        [](const Column &c) {
            return Adjustable(c, [&](const AdjustableFigures &a) {
                // This APR is an optional of its own, separate from the one AprCell shows, so it
                // needs its own test.
                return a.assumedApr ? Percent(*a.assumedApr, c.locale)
                                    : Text(QStringLiteral("cannot be worked out: nothing is financed"));
            });
        }},
    Section("Refinance", RefinancesTheCurrentLoan),
    {"Refinance: new loan amount",
        [](const Column &c) { return Refinancing(c, [&](const Refinance &r) { return Money(r.newLoan, c.locale); }); }},
    {"Refinance: costs (points and closing costs)",
        [](const Column &c) { return Refinancing(c, [&](const Refinance &r) { return Money(r.costs, c.locale); }); }},
    {"Refinance: monthly saving",
        [](const Column &c) {
            return Refinancing(c, [&](const Refinance &r) { return Money(r.monthlySaving, c.locale); });
        }},
    {"Refinance: break-even",
        [](const Column &c) { return Refinancing(c, [&](const Refinance &r) { return BreakEvenOf(r.plain); }); }},
    {"Refinance: saving over the horizon, counting what is still owed",
        [](const Column &c) {
            return Refinancing(c, [&](const Refinance &r) { return Money(r.plain.savingAtHorizon, c.locale); });
        }},
    {"Refinance",
        [](const Column &c) {
            return Refinancing(c, [&](const Refinance &r) {
                return Text(RefinanceVerdict(r, r.plain, c.scenario.firstPayment, c.locale));
            });
        }},
    {"Refinance keeping the old payment: payments",
        [](const Column &c) {
            return Refinancing(c, [&](const Refinance &r) {
                return Count(r.keepingOldPayment.payments, QString::number(r.keepingOldPayment.payments));
            });
        }},
    {"Refinance keeping the old payment: break-even",
        [](const Column &c) {
            return Refinancing(c, [&](const Refinance &r) { return BreakEvenOf(r.keepingOldPayment); });
        }},
    {"Refinance keeping the old payment",
        [](const Column &c) {
            return Refinancing(c, [&](const Refinance &r) {
                return Text(RefinanceVerdict(r, r.keepingOldPayment, c.scenario.firstPayment, c.locale));
            });
        }},
    Section("Rent or buy", RentTyped),
    {"Rent or buy: buying ahead from",
        [](const Column &c) {
            return RentingOrBuying(c, [&](const RentOrBuyResult &r) {
                // A year of 0 stands for buying never getting ahead within the horizon; years that
                // count start at 1.
                return r.buyingAheadFrom > 0
                    ? Count(r.buyingAheadFrom, QStringLiteral("year %1").arg(r.buyingAheadFrom))
                    : Text(QStringLiteral("not within %1 years").arg(c.scenario.rentOrBuy.horizonYears));
            });
        }},
    {"Rent or buy: net worth of buying at the horizon",
        [](const Column &c) {
            // The last year of the result is taken as the horizon, so years has to hold at least
            // one entry whenever there is a result.
            return RentingOrBuying(
                c, [&](const RentOrBuyResult &r) { return Money(r.years.back().buyNetWorth, c.locale); });
        }},
    {"Rent or buy: net worth of renting at the horizon",
        [](const Column &c) {
            return RentingOrBuying(
                c, [&](const RentOrBuyResult &r) { return Money(r.years.back().rentNetWorth, c.locale); });
        }},
    {"Rent or buy",
        [](const Column &c) {
            return RentingOrBuying(c, [&](const RentOrBuyResult &r) { return Text(RentOrBuyVerdict(r, c.locale)); });
        }},
};

}  // namespace

// Works in passes: figures for every scenario, then the what-if answers, then the cells row by
// row. The order matters because a cell may read the first scenario's figures and the current loan
// as well as its own column. One scenario's ScenarioProblem fills its own column with the reason
// and leaves the others standing.
ComparisonTable CompareScenarios(const std::vector<Scenario> &scenarios, const QLocale &locale, const QDate &today)
{
    const int current = CurrentLoanIndex(scenarios);
    // A negative index means no scenario is marked. The address has to be that of the element in
    // scenarios, not of a copy, for the identity tests in WhatIfOf and RefinancesTheCurrentLoan to
    // work.
    const Scenario *currentLoan = current >= 0 ? &scenarios[static_cast<std::size_t>(current)] : nullptr;
    ComparisonTable table;
    // Runs parallel to problems and scenarios: each scenario adds exactly one entry to both
    // vectors, so the same index fits all three.
    std::vector<std::optional<ScenarioFigures>> figures;
    std::vector<QString> problems;
    for (const Scenario &scenario : scenarios) {
        table.columns << scenario.name;
        try {
            // If WorkOutScenario throws, nothing has been added yet, so the handler can add the
            // empty entry without the vectors getting out of step.
            figures.emplace_back(WorkOutScenario(scenario, locale));
            problems.emplace_back();
        } catch (const ScenarioProblem &problem) {
            figures.emplace_back();
            problems.push_back(problem.reason);
        }
    }
    // Taken only once figures is complete, since a growing vector could move its elements and
    // leave this pointer dangling. It is null for an empty list too, and the emptiness test has to
    // come before front().
    const ScenarioFigures *first = !figures.empty() && figures.front() ? &*figures.front() : nullptr;
    std::vector<WhatIf> whatIf;
    for (std::size_t i = 0; i < scenarios.size(); ++i)
        whatIf.push_back(figures[i] ? WhatIfOf(scenarios[i], *figures[i], currentLoan, today) : WhatIf());
    // Remembers the latest heading so its condition can be combined with each row's below.
    const Row *heading = nullptr;
    for (const Row &row : kRows) {
        if (!row.cell) {
            heading = &row;
            // The rows added so far give the section's first row, and its count starts at 0 and
            // grows with each row. "The loan" has 10 rows, so "Each month" starts at row 10.
            // Headings take no row number themselves.
            table.sections.push_back({QString::fromUtf8(row.name), int(table.rows.size()), 0});
            continue;
        }
        // Names, cells and the section's count grow together, one each per row; ShownLines relies
        // on that to find a section's cells.
        ++table.sections.back().rowCount;
        table.rows << QString::fromUtf8(row.name);
        std::vector<ComparisonCell> &cells = table.cells.emplace_back();
        for (std::size_t i = 0; i < scenarios.size(); ++i) {
            // Has to come before the Column is built, since that reads through the optional.
            if (!figures[i]) {
                // Without figures a scenario says why in the rows that apply to every scenario.
                cells.push_back(Text(problems[i]));
                // With no figures the conditions cannot be asked, so any condition at all counts
                // as not applying. The reason then appears under "The loan" but does not by itself
                // keep "Adjustable rate" in view.
                cells.back().applies = !heading->applies && !row.applies;
                continue;
            }
            const Column column {
                scenarios[i], *figures[i], scenarios.front(), first, i == 0, currentLoan, locale, whatIf[i]};
            // The cell is worked out even where the row does not apply, because a view of every
            // row still shows it. Each cell function therefore has to have an answer for such
            // columns, as BreakEvenCell has for the first scenario.
            cells.push_back(row.cell(column));
            cells.back().applies
                = (!heading->applies || heading->applies(column)) && (!row.applies || row.applies(column));
        }
    }
    return table;
}

// Turns the table into the lines to display. A heading has row -1 and a row carries its section's
// index. A row is kept when at least one scenario's cell applies, so a figure that matters to one
// column is shown for all of them.
std::vector<ComparisonLine> ShownLines(const ComparisonTable &table, bool everyRow)
{
    std::vector<ComparisonLine> lines;
    const auto applies = [&](int row) {
        const std::vector<ComparisonCell> &cells = table.cells[std::size_t(row)];
        return everyRow || std::any_of(cells.begin(), cells.end(), [](const ComparisonCell &c) { return c.applies; });
    };
    // Without sections, each row is listed with section -1 and no filtering, whatever everyRow
    // says.
    if (table.sections.empty()) {
        for (int row = 0; row < int(table.cells.size()); ++row)
            lines.push_back({-1, row});
        return lines;
    }
    for (int section = 0; section < int(table.sections.size()); ++section) {
        const ComparisonSection &s = table.sections[std::size_t(section)];
        // Marks where the heading would go. It is added only after the rows, once it is known
        // whether any were kept.
        const std::size_t heading = lines.size();
        for (int row = s.firstRow; row < s.firstRow + s.rowCount && row < int(table.cells.size()); ++row)
            if (applies(row))
                lines.push_back({section, row});
        // No growth means no row of the section was kept, so the heading is left out too. If three
        // lines came before and two rows were added, the heading goes in at index 3 and the rows
        // move to 4 and 5.
        if (lines.size() > heading)
            lines.insert(lines.begin() + std::ptrdiff_t(heading), ComparisonLine {section, -1});
    }
    return lines;
}

}  // namespace quorvel::scenarios
