// A scenario from the mortgage calculator's figures.
#include "scenarios/last_calculate.h"

#include <cmath>

namespace quorvel::scenarios {

namespace {

// Converts the calculator's dollar and percent doubles into the exact integers of a scenario. A
// chain of checks comes first and returns at the first figure lacking, so just one reason is
// reported. After that a fresh scenario is made and overwritten field by field.
Cents cents(double dollars)
{
    return Cents(std::llround(dollars * 100.0));
}

}  // namespace

FromLastCalculate ScenarioFromLastCalculate(
    const std::optional<explorer::ExplorerSource> &last, const QString &name, const QDate &today)
{
    if (!last)
        return {{}, QStringLiteral("Needs a Calculate in the Mortgage Calculator first.")};
    const MortgageFigures &f = last->figures;
    const auto missing = [](const char *what) {
        return FromLastCalculate {{}, QStringLiteral("Needs a Calculate whose %1.").arg(QLatin1String(what))};
    };
    if (last->inputs.loanLengthIndex < 0)
        return missing("loan length was chosen from its list");
    if (last->inputs.rateIndex < 0)
        return missing("interest rate was chosen from its list");
    if (f.intPoints < 0)
        return missing("points were chosen from their list");
    // Written as a negated comparison so that a NaN price is refused too.
    if (!(f.dblHousePrice > 0) || f.strTotalPaymentText.isEmpty() || f.intLoanYears <= 0)
        return missing("every step succeeded");
    Scenario scenario = NewScenario(name, today);
    scenario.price = cents(f.dblHousePrice);
    scenario.downPayment.amount = cents(f.dblDeposit);
    // Rounded, not truncated, because a product such as a rate times 1000 can land just below the
    // whole number.
    scenario.rate = MilliPercent(std::llround(f.dblInterestRate * 1000.0));
    scenario.termYears = f.intLoanYears;
    scenario.points = MilliPercent(f.intPoints) * 1000;
    // Multiplied before rounding: 333.3333 a month gives 4,000.00 a year, where rounding first
    // would give 3,999.96.
    scenario.propertyTax.amount = cents(f.dblPropertyTax * 12.0);
    scenario.homeInsurance = cents(f.dblInsurance * 12.0);
    scenario.grossIncome = cents(f.dblGrossMonthly * 12.0);
    scenario.monthlyDebts = cents(f.dblCarPayment + f.dblStudentLoan + f.dblCreditCards + f.dblOtherLoans);
    return {scenario, {}};
}

}  // namespace quorvel::scenarios
