// A scenario from the mortgage calculator's figures.
#include "scenarios/scenario_from_calculation.h"

#include <cmath>

#include "scenarios/scenario_fields.h"
#include "scenarios/scenario_figures.h"

namespace quorvel::scenarios {

namespace {

// The lists' entries: 20 to 40 years in steps of 5, 4 % to 16 % in steps of 0.5 %, 0 to 5 points.
bool IsListedLength(int years)
{
    return years >= 20 && years <= 40 && years % 5 == 0;
}

bool IsListedRate(double rate)
{
    // Half-percent steps are exact in binary, so comparing the remainder with 0 is sound: 6.5
    // doubles to 13 and passes, 6.875 doubles to 13.75 and is refused. A NaN fails the range
    // comparisons before it gets that far.
    return rate >= 4 && rate <= 16 && std::fmod(rate * 2, 1.0) == 0;
}

// An amount of the figures in cents, or the problem naming it.
Cents CentsOf(double amount, const char *what)
{
    // A NaN would slip past both comparisons, so finiteness is tested first. The range must hold
    // before std::llround, whose result is unspecified when the value does not fit.
    if (!std::isfinite(amount) || amount < 0 || amount * 100 > static_cast<double>(kMaxScenarioAmount))
        throw ScenarioProblem {QStringLiteral("The last Calculate's %1 is not an amount a scenario takes (0 to "
                                              "$1,000,000,000).")
                                   .arg(QString::fromLatin1(what))};
    return std::llround(amount * 100);
}

}  // namespace

Scenario ScenarioFromCalculation(const MortgageFigures &figures, const QString &name, const QDate &today)
{
    if (!IsListedLength(figures.intLoanYears))
        throw ScenarioProblem {QStringLiteral("Calculate with a loan length chosen from its list first.")};
    if (!IsListedRate(figures.dblInterestRate))
        throw ScenarioProblem {QStringLiteral("Calculate with an interest rate chosen from its list first.")};
    if (figures.intPoints < 0 || figures.intPoints > 5)
        throw ScenarioProblem {QStringLiteral("Calculate with the points chosen from their list first.")};
    Scenario scenario = NewScenario(name, today);
    scenario.price = CentsOf(figures.dblHousePrice, "house price");
    if (scenario.price <= 0)
        throw ScenarioProblem {QStringLiteral("The last Calculate has no house price.")};
    // The false marks an amount instead of a percent, so the percent beside it stays 0.
    scenario.downPayment = {false, CentsOf(figures.dblDeposit, "deposit"), 0};
    if (scenario.downPayment.amount > scenario.price)
        throw ScenarioProblem {QStringLiteral("The last Calculate's deposit is more than its house price.")};
    scenario.termYears = figures.intLoanYears;
    // Thousandths of a percent: 6.5 % becomes 6500, and 2 points on the next line become 2000.
    scenario.rate = std::llround(figures.dblInterestRate * 1000);
    scenario.points = figures.intPoints * 1000;
    // The year is multiplied out before rounding: 100.004 a month gives 1200.05 a year, where
    // rounding the month first would give 1200.00. The range check therefore applies to the yearly
    // amount.
    scenario.propertyTax = {false, CentsOf(figures.dblPropertyTax * 12, "property tax"), 0};
    scenario.homeInsurance = CentsOf(figures.dblInsurance * 12, "insurance");
    scenario.grossIncome = CentsOf(figures.dblGrossMonthly * 12, "gross income");
    scenario.monthlyDebts = CentsOf(figures.dblMonthlyDebt, "monthly debts");
    // The finished scenario must also pass the check the scenario file relies on, so whatever the
    // tests above leave through is refused here.
    const QString fault = ScenarioFault(scenario);
    if (!fault.isEmpty())
        throw ScenarioProblem {fault};
    return scenario;
}

}  // namespace quorvel::scenarios
