// A new scenario from the mortgage calculator's last Calculate: the same house, loan and income,
// which the user can then take to any rate and term.
#pragma once

#include <QDate>
#include <QString>

#include "mortgage/mortgage_figures.h"
#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// The scenario named name with the figures of a Calculate: price, deposit (as an amount), rate,
// years, points, property tax and insurance × 12, gross monthly income × 12 and the four debts as
// they were summed into dblMonthlyDebt; every amount to the cent, the first payment the first day
// of the month after today. Throws ScenarioProblem naming the first figure that is missing or out
// of a scenario's range ("Calculate with a loan length chosen from its list first.").
//
// Pass the figures as the Calculate left them (the budget rewrites the gross income and the
// debts in place when it changes its period), and offer this only after a Calculate whose every
// step succeeded: a failed step leaves the previous Calculate's figures, which cannot be told
// apart from new ones here.
Scenario ScenarioFromCalculation(const MortgageFigures &figures, const QString &name, const QDate &today);

}  // namespace quorvel::scenarios
