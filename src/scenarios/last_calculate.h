// From the last Calculate: a new scenario from what the mortgage calculator last worked out.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "explorer/affordability_grid.h"
#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// A scenario, or the figure it lacks, in words for the window ("Needs a Calculate whose interest rate
// was chosen from its list.").
struct FromLastCalculate {
    std::optional<Scenario> scenario;
    QString missing;
};

// A scenario named name from the last Calculate: price, deposit, rate, years, points, taxes and
// insurance × 12, gross income and the four debts, first payment the first day of the month after
// today. Only a Calculate whose every step succeeded with list entries chosen gives one.
FromLastCalculate ScenarioFromLastCalculate(
    const std::optional<explorer::ExplorerSource> &last, const QString &name, const QDate &today);

}  // namespace quorvel::scenarios
