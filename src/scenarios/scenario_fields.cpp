// The typed boxes of a scenario.
#include "scenarios/scenario_fields.h"

namespace quorvel::scenarios {

QString FieldLabel(ScenarioField)
{
    return {};
}

QString ApplyField(Scenario &, ScenarioField, const QString &, const QLocale &)
{
    return {};
}

QString FieldText(const Scenario &, ScenarioField, const QLocale &)
{
    return {};
}

}  // namespace quorvel::scenarios
