// The loan quote a new user brought to the loan scenarios, for tests and benchmarks.
#pragma once

#include "scenarios/scenario.h"

namespace quorvel::testing {

// "300,000 house, 5 % down, 6.875 % fixed for 15 years, mortgage insurance 0.5 %, taxes 1.1 % a
// year, HOA 150", with home insurance of 1,200 a year, a gross income of 90,000, debts of 400 a
// month, 1 point, 3,000 of lender fees (a finance charge) and 2,000 of title costs (not one); the
// first payment on 1 January 2027. The name, rate and points can be changed.
inline scenarios::Scenario UsersQuote(const QString &name = QStringLiteral("Quote"),
    scenarios::MilliPercent rate = 6'875, scenarios::MilliPercent points = 1'000)
{
    scenarios::Scenario scenario = scenarios::NewScenario(name, QDate(2026, 12, 10));
    scenario.price = 30'000'000;
    scenario.downPayment = {true, 0, 5'000};
    scenario.termYears = 15;
    scenario.rate = rate;
    scenario.points = points;
    scenario.closingCosts = {{QStringLiteral("Lender fees"), 300'000, true}, {QStringLiteral("Title"), 200'000, false}};
    scenario.propertyTax = {true, 0, 1'100};
    scenario.homeInsurance = 120'000;
    scenario.mortgageInsurance = 500;
    scenario.hoa = 15'000;
    scenario.grossIncome = 9'000'000;
    scenario.monthlyDebts = 40'000;
    return scenario;
}

}  // namespace quorvel::testing
