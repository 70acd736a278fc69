// Every scenario side by side: one table of rows, each a figure's name and how a column shows it.
#include "scenarios/scenario_comparison.h"

#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_texts.h"
#include "schedule/schedule_texts.h"

namespace quorvel::scenarios {

namespace {

// What a row may read for one column: the scenario, its figures, and the first column's figures
// (null when the first scenario has none).
struct Column {
    const Scenario &scenario;
    const ScenarioFigures &figures;
    const ScenarioFigures *first;
    bool isFirst;
    const QLocale &locale;
};

ComparisonCell Text(const QString &text)
{
    return {text, CellKind::Text, text};
}

ComparisonCell Money(Cents amount, const QLocale &locale, const QString &after = QString())
{
    return {MoneyText(amount, locale) + after, CellKind::Money, static_cast<double>(amount) / 100};
}

ComparisonCell Percent(MilliPercent value, const QLocale &locale, int decimals = 3)
{
    return {PercentText(value, locale, decimals), CellKind::Percent, static_cast<double>(value) / 1000};
}

ComparisonCell Count(int count, const QString &text)
{
    return {text, CellKind::Count, count};
}

ComparisonCell Payment(int payment, const QDate &date, const QLocale &locale, const QString &after = QString())
{
    return {PaymentWhenText(payment, date, locale) + after, CellKind::Date, date};
}

ComparisonCell Ratio(MilliPercent ratio, const Column &c)
{
    return c.figures.grossIncome > 0 ? Percent(ratio, c.locale, 2) : Text(QStringLiteral("no gross income is typed"));
}

ComparisonCell GuidelineCell(const Column &c, Guideline guideline)
{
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

ComparisonCell HighestPriceCell(const Column &c)
{
    const HighestPrice &highest = c.figures.highestPrice;
    const QString guideline = QStringLiteral(" (%1)").arg(GuidelineName(c.scenario.guideline));
    switch (highest.outcome) {
    case HighestPrice::Outcome::Found: return Money(highest.price, c.locale, guideline);
    case HighestPrice::Outcome::AtSearchLimit:
        return Money(highest.price, c.locale, QStringLiteral(" or more: the search stops there") + guideline);
    case HighestPrice::Outcome::NothingMeets: break;
    }
    return Text(QStringLiteral("none: ") + highest.reason + guideline);
}

ComparisonCell InsuranceEnd(const Column &c)
{
    const MortgageInsurance &insurance = c.figures.mortgageInsurance;
    if (!insurance.charged)
        return Text(QStringLiteral("none: the loan is not above 80 % of the value"));
    return Payment(insurance.lastPayment, insurance.lastPaymentDate, c.locale,
        insurance.endsAtMidpoint ? QStringLiteral(", the midpoint of the term") : QStringLiteral(", at 78 %"));
}

ComparisonCell InsuranceRequest(const Column &c)
{
    const MortgageInsurance &insurance = c.figures.mortgageInsurance;
    if (!insurance.charged)
        return Text(QStringLiteral("none charged"));
    return Payment(insurance.requestPayment, insurance.requestDate, c.locale, QStringLiteral(", at 80 %"));
}

ComparisonCell AprCell(const Column &c)
{
    if (!c.figures.apr)
        return Text(QStringLiteral("cannot be worked out: nothing is financed"));
    return Percent(*c.figures.apr, c.locale);
}

ComparisonCell BreakEvenCell(const Column &c)
{
    if (c.isFirst)
        return Text(QStringLiteral("the scenario the others are measured against"));
    if (!c.first)
        return Text(QStringLiteral("cannot be worked out: the first scenario has no figures"));
    const std::optional<int> month = BreakEvenMonth(c.first->stream, c.figures.stream);
    if (!month)
        return Text(QStringLiteral("never within the term"));
    if (*month == 0)
        return Count(0, QStringLiteral("from the start"));
    return Count(*month, QStringLiteral("month %1").arg(*month));
}

struct Row {
    const char *name;
    ComparisonCell (*cell)(const Column &);
};

const Row kRows[] = {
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
            return ComparisonCell {
                PaymentDateText(c.scenario.firstPayment, c.locale), CellKind::Date, c.scenario.firstPayment};
        }},
    {"Principal and interest a month", [](const Column &c) { return Money(c.figures.principalAndInterest, c.locale); }},
    {"Property tax a month", [](const Column &c) { return Money(c.figures.monthlyTax, c.locale); }},
    {"Home insurance a month", [](const Column &c) { return Money(c.figures.monthlyInsurance, c.locale); }},
    {"Mortgage insurance a month",
        [](const Column &c) { return Money(c.figures.mortgageInsurance.monthly, c.locale); }},
    {"HOA a month", [](const Column &c) { return Money(c.figures.hoa, c.locale); }},
    {"Whole monthly payment", [](const Column &c) { return Money(c.figures.monthlyPayment, c.locale); }},
    {"Mortgage insurance ends after", InsuranceEnd},
    {"Mortgage insurance may be cancelled on request after", InsuranceRequest},
    {"Front-end ratio (housing / income)", [](const Column &c) { return Ratio(c.figures.frontRatio, c); }},
    {"Back-end ratio (housing and debts / income)", [](const Column &c) { return Ratio(c.figures.backRatio, c); }},
    {"28/36 (conventional)", [](const Column &c) { return GuidelineCell(c, Guideline::Conventional); }},
    {"31/43 (FHA-style)", [](const Column &c) { return GuidelineCell(c, Guideline::FhaStyle); }},
    {"43 % back-end (common limit)", [](const Column &c) { return GuidelineCell(c, Guideline::CommonLimit); }},
    {"Highest price within its guideline", HighestPriceCell},
    {"Points", [](const Column &c) { return Percent(c.scenario.points, c.locale); }},
    {"Points cost", [](const Column &c) { return Money(c.figures.pointsCost, c.locale); }},
    {"Closing costs", [](const Column &c) { return Money(c.figures.closingCosts, c.locale); }},
    {"Cash to close (down payment, points, closing costs)",
        [](const Column &c) { return Money(c.figures.cashToClose, c.locale); }},
    {"Number of payments",
        [](const Column &c) { return Count(c.figures.payments, QString::number(c.figures.payments)); }},
    {"Total interest", [](const Column &c) { return Money(c.figures.totalInterest, c.locale); }},
    {"Total mortgage insurance", [](const Column &c) { return Money(c.figures.totalMortgageInsurance, c.locale); }},
    {"Total cost (cash to close, principal, interest, mortgage insurance)",
        [](const Column &c) { return Money(c.figures.totalCost, c.locale); }},
    {"Taxes, home insurance and HOA over the term",
        [](const Column &c) { return Money(c.figures.totalTaxesInsuranceHoa, c.locale); }},
    {"Amount financed", [](const Column &c) { return Money(c.figures.amountFinanced, c.locale); }},
    {"APR", AprCell},
    {"Points break-even against the first scenario", BreakEvenCell},
};

}  // namespace

ComparisonTable CompareScenarios(const std::vector<Scenario> &scenarios, const QLocale &locale)
{
    ComparisonTable table;
    std::vector<std::optional<ScenarioFigures>> figures;
    std::vector<QString> problems;
    for (const Scenario &scenario : scenarios) {
        table.columns << scenario.name;
        try {
            figures.emplace_back(WorkOutScenario(scenario, locale));
            problems.emplace_back();
        } catch (const ScenarioProblem &problem) {
            figures.emplace_back();
            problems.push_back(problem.reason);
        }
    }
    const ScenarioFigures *first = !figures.empty() && figures.front() ? &*figures.front() : nullptr;
    for (const Row &row : kRows) {
        table.rows << QString::fromUtf8(row.name);
        std::vector<ComparisonCell> &cells = table.cells.emplace_back();
        for (std::size_t i = 0; i < scenarios.size(); ++i)
            cells.push_back(
                figures[i] ? row.cell(Column {scenarios[i], *figures[i], first, i == 0, locale}) : Text(problems[i]));
    }
    return table;
}

}  // namespace quorvel::scenarios
