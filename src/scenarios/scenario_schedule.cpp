// The payment schedule's view of a scenario.
#include "scenarios/scenario_schedule.h"

namespace quorvel::scenarios {

ScenarioScheduleTerms ScheduleTermsOf(const Scenario &scenario)
{
    ScenarioScheduleTerms terms;
    terms.name = scenario.name;
    throw ScheduleProblem {QStringLiteral("not yet worked out")};
}

}  // namespace quorvel::scenarios
