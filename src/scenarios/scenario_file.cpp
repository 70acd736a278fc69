// Reading and writing the scenarios file.
#include "scenarios/scenario_file.h"

namespace quorvel::scenarios {

QByteArray WriteScenarioFile(const ScenarioBook &)
{
    return {};
}

ScenarioBook ReadScenarioFile(const QByteArray &)
{
    throw ScenarioFileProblem {QStringLiteral("not yet readable")};
}

}  // namespace quorvel::scenarios
