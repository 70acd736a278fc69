// What the payment schedule needs to show a scenario: the loan at its exact rate and term from its
// first payment, and the monthly costs that come with each payment.
#pragma once

#include "scenarios/scenario.h"

namespace quorvel::scenarios {

struct ScenarioScheduleTerms {
    QString name;  // the scenario's, for the schedule's heading
    ScheduleLoan loan;  // principal, rate, months; start one month before the first payment
    Cents monthlyEscrow = 0;  // property tax + home insurance, each rounded to the cent on its own
    Cents monthlyMortgageInsurance = 0;  // 0 when none is charged
    int insuranceLastPayment = 0;  // the last payment that carries mortgage insurance (0 for none):
                                   // the automatic end on the original schedule, or the midpoint
    Cents originalValue = 0;  // for the 80 % the borrower may ask to cancel at (on the actual balance)
    Cents hoa = 0;  // a month
};

// The terms of scenario's loan. Throws ScheduleProblem with the text the schedule window shows in
// their place when the scenario has nothing to repay or cannot be worked out.
ScenarioScheduleTerms ScheduleTermsOf(const Scenario &scenario);

}  // namespace quorvel::scenarios
