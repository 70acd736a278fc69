// The loans the tests and benchmarks share: the quote a new user brought to the loan scenarios, and
// a 5/1 hybrid loan.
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

// 250,000 with 50,000 down (no mortgage insurance), 30 years from 1 January 2027 at 5 %: a 5/1 loan
// with 2/2/5 caps, index 2.25 % + margin 2.75 % at closing, the index assumed to rise 0.25 a year.
inline scenarios::Scenario FiveOne()
{
    scenarios::Scenario scenario = scenarios::NewScenario(QStringLiteral("5/1"), QDate(2026, 12, 10));
    scenario.price = 25'000'000;
    scenario.downPayment = {false, 5'000'000, 0};
    scenario.rate = 5'000;
    scenario.grossIncome = 9'000'000;
    scenario.ratePlan.kind = scenarios::RateKind::Hybrid;
    scenario.ratePlan.hybrid = {5, 12, 2'250, 250, 2'750, 2'000, 2'000, 5'000, 0};
    return scenario;
}

}  // namespace quorvel::testing
