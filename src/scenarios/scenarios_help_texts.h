// What F1 shows for each control of the loan scenarios window.
#pragma once

#include <QString>

#include "scenarios/scenario_fields.h"

namespace quorvel::scenarios {

// The help for a typed box: what it takes, its range, and how the figures use it.
QString FieldHelpText(ScenarioField field);
// The help for the closing costs list, the guideline list, the scenarios list and the comparison.
QString ClosingCostsHelpText();
QString GuidelineHelpText();
QString ScenarioListHelpText();
QString ComparisonHelpText();

}  // namespace quorvel::scenarios
