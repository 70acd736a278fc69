// Every scenario side by side.
#include "scenarios/scenario_comparison.h"

namespace quorvel::scenarios {

ComparisonTable CompareScenarios(const std::vector<Scenario> &scenarios, const QLocale &)
{
    ComparisonTable table;
    for (const Scenario &scenario : scenarios)
        table.columns << scenario.name;
    return table;
}

}  // namespace quorvel::scenarios
