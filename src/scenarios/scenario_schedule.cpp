// The payment schedule's view of a scenario.
#include "scenarios/scenario_schedule.h"

#include "scenarios/scenario_figures.h"

namespace quorvel::scenarios {

ScenarioScheduleTerms ScheduleTermsOf(const Scenario &scenario)
{
    ScenarioFigures figures;
    try {
        figures = WorkOutScenario(scenario);
    } catch (const ScenarioProblem &problem) {
        // Changes the exception's type and keeps its words, so a caller has one type to catch.
        throw ScheduleProblem {problem.reason};
    }
    if (figures.loan <= 0)
        throw ScheduleProblem {
            QStringLiteral("This scenario has nothing to repay: the down payment is the whole price.")};
    ScenarioScheduleTerms terms;
    terms.name = scenario.name;
    // Uses the loan as worked out above, so the schedule and the scenario's figures start from the
    // same principal.
    terms.loan = LoanTermsOf(scenario, figures.loan);
    // The values go in by position and must follow the order of the members of MonthlyCosts.
    terms.costs = {figures.monthlyTax + figures.monthlyInsurance, figures.mortgageInsurance.monthly,
        figures.mortgageInsurance.lastPayment, figures.originalValue, figures.hoa};
    return terms;
}

}  // namespace quorvel::scenarios
