// The chart's view of the scenarios, and the answer panel beside it.
#include "scenarios/scenarios_chart_data.h"

#include <QStringList>

#include "scenarios/scenario_texts.h"

namespace quorvel::scenarios {

namespace {

// Every fifth year, and the last, are said; a screen reader need not hear thirty amounts.
constexpr std::size_t kYearsSaid = 5;

QString BalanceWords(const std::vector<Cents> &balanceByYear, const QLocale &locale)
{
    // Has to come before front() and size() - 1, which both need at least one balance.
    if (balanceByYear.empty())
        return QStringLiteral("no loan");
    QStringList said {QStringLiteral("balance %1 at the start").arg(MoneyText(balanceByYear.front(), locale))};
    const std::size_t last = balanceByYear.size() - 1;
    // Stops short of the last year, which is added below, so it is not said twice. Seven years are
    // told as the start, 5 and 7; thirty as the start, 5, 10, 15, 20, 25 and 30.
    for (std::size_t year = kYearsSaid; year < last; year += kYearsSaid)
        said << QStringLiteral("%1 after %2 years").arg(MoneyText(balanceByYear[year], locale)).arg(year);
    if (last > 0)
        said << QStringLiteral("%1 after %2")
                    .arg(MoneyText(balanceByYear[last], locale),
                        last == 1 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(last));
    return said.join(QStringLiteral(", "));
}

}  // namespace

ChartedScenario ChartedScenarioOf(const Scenario &scenario, const ScenarioFigures &figures, const QLocale &locale)
{
    ChartedScenario charted;
    charted.name = scenario.name;
    // One scenario with this set is enough for PaintScenariosChart() to draw the panels rather
    // than its message.
    charted.hasFigures = true;
    charted.monthlyPayment = figures.monthlyPayment;
    charted.parts = PaymentPartsOf(figures);
    charted.balanceByYear = figures.balanceByYear;
    // All four texts go into one arg() call, which replaces the places in a single pass; chained
    // calls would also replace a %2 typed in the scenario's name.
    charted.words = QStringLiteral("%1: %2 a month, %3; %4.")
                        .arg(scenario.name, MoneyText(figures.monthlyPayment, locale),
                            PaymentPartsText(charted.parts, locale), BalanceWords(figures.balanceByYear, locale));
    return charted;
}

// Parts and balances stay empty, so the chart gives the scenario a slot and a legend entry but no
// bar or line, and its words tell the reason.
ChartedScenario ChartedScenarioWithout(const QString &name, const QString &reason)
{
    ChartedScenario charted;
    charted.name = name;
    charted.words = QStringLiteral("%1: no figures. %2").arg(name, reason);
    return charted;
}

AtAGlance AtAGlanceOf(const std::vector<Scenario> &scenarios, int current, const QLocale &locale, bool withChart)
{
    AtAGlance glance;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        // Without the chart only the current scenario is worked out, and glance.chart stays empty.
        if (!withChart && static_cast<int>(i) != current)
            continue;
        const Scenario &scenario = scenarios[i];
        // The problem is caught inside the loop, so one scenario that cannot be worked out still
        // gets its entry and the others follow. The chart's entries thus keep the scenarios' order
        // and indexes.
        try {
            const ScenarioFigures figures = WorkOutScenario(scenario, locale);
            if (withChart)
                glance.chart.push_back(ChartedScenarioOf(scenario, figures, locale));
            if (static_cast<int>(i) == current)
                glance.panel = AnswerPanelOf(scenario, figures, locale);
        } catch (const ScenarioProblem &problem) {
            if (withChart)
                glance.chart.push_back(ChartedScenarioWithout(scenario.name, problem.reason));
            if (static_cast<int>(i) == current)
                glance.panel = AnswerPanelWithout(problem.reason);
        }
    }
    return glance;
}

}  // namespace quorvel::scenarios
