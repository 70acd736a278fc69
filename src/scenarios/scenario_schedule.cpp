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
        throw ScheduleProblem {problem.reason};
    }
    if (figures.loan <= 0)
        throw ScheduleProblem {
            QStringLiteral("This scenario has nothing to repay: the down payment is the whole price.")};
    ScenarioScheduleTerms terms;
    terms.name = scenario.name;
    terms.loan = ScheduleLoanOf(scenario, figures.loan);
    terms.monthlyEscrow = figures.monthlyTax + figures.monthlyInsurance;
    terms.monthlyMortgageInsurance = figures.mortgageInsurance.monthly;
    terms.insuranceLastPayment = figures.mortgageInsurance.lastPayment;
    terms.originalValue = figures.originalValue;
    terms.hoa = figures.hoa;
    return terms;
}

}  // namespace quorvel::scenarios
