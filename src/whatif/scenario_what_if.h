// The what-if questions asked of a scenario: refinancing the loan marked as the current one with it,
// and renting instead of buying its home.
#pragma once

#include <QDate>

#include <vector>

#include "scenarios/scenario.h"
#include "whatif/refinance.h"
#include "whatif/rent_or_buy.h"

namespace quorvel::scenarios {

// The index of the scenario marked as the current loan, or -1 when none is.
int CurrentLoanIndex(const std::vector<Scenario> &scenarios);

// The current loan as it stands today: its balance and months left as typed, at the scenario's rate;
// or, worked out from its original terms, after the payments dated up to today, at the rate of the
// next payment, with the rest of its own schedule. Throws ScenarioProblem when the balance or the months are not typed,
// the loan is repaid by today, or its figures cannot be worked out.
LoanToday CurrentLoanOf(const Scenario &current, const QDate &today);

// Refinancing current with proposed: the new loan carries proposed's points (of the new loan) and
// closing costs, at its start rate over its term, paid as its refinance choices say. Throws
// ScenarioProblem as CurrentLoanOf does, or when an amount would pass what a schedule counts.
Refinance RefinanceOf(const Scenario &current, const Scenario &proposed, const QDate &today);

// What owning the scenario's home costs: cash to close at the start, then each payment of principal,
// interest and mortgage insurance on the schedule in effect, and the balances owed. Throws
// ScenarioProblem as WorkOutScenario does.
OwnerCosts OwnerCostsOf(const Scenario &scenario);

// The same from the scenario's figures, already worked out.
struct ScenarioFigures;
OwnerCosts OwnerCostsOf(const Scenario &scenario, const ScenarioFigures &figures);

// Rent or buy with the scenario's own inputs. Throws ScenarioProblem as WorkOutScenario does.
RentOrBuyResult RentOrBuyOf(const Scenario &scenario);

}  // namespace quorvel::scenarios
