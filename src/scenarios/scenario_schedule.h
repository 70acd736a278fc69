// What the payment schedule needs to show a scenario: the loan at its exact rate and term from its
// first payment, and the monthly costs that come with each payment.
#pragma once

#include "scenarios/scenario.h"
#include "schedule/schedule_plan.h"

namespace quorvel::scenarios {

struct ScenarioScheduleTerms {
    QString name;  // the scenario's, for the schedule's heading
    LoanTerms loan;  // principal, rate, months, rate steps; start one month before the first payment
    // Escrow is property tax + home insurance, each rounded to the cent on its own; the last payment
    // that carries mortgage insurance (0 for none) is the automatic end on the original schedule, or
    // the midpoint; the borrower may ask to cancel at 80 % of the original value (on the actual balance).
    MonthlyCosts costs;
};

// The terms of scenario's loan. Throws ScheduleProblem with the text the schedule window shows in
// their place when the scenario has nothing to repay or cannot be worked out.
ScenarioScheduleTerms ScheduleTermsOf(const Scenario &scenario);

}  // namespace quorvel::scenarios
