// Refinancing and rent or buy, from the scenarios' own figures.
#include "whatif/scenario_what_if.h"

#include <algorithm>

#include "scenarios/scenario_figures.h"

namespace quorvel::scenarios {

namespace {

// Turns a scenario's typed inputs into the figures that the refinance and the rent-or-buy
// comparisons take. RefinanceOf gets the standing of the present loan from CurrentLoanOf and adds
// the proposed loan's terms; RentOrBuyOf gets the owner's side from OwnerCostsOf, which uses
// ScheduleOf for the balances. Where these functions build or compare loan schedules, a
// ScheduleProblem is caught and thrown on as a ScenarioProblem with the same message, so a caller
// has one type to catch and words to show.
PaymentSchedule ScheduleOf(const Scenario &scenario, Cents loan)
{
    try {
        return BuildPayments(LoanTermsOf(scenario, loan));
    } catch (const ScheduleProblem &problem) {
        throw ScenarioProblem {problem.message};
    }
}

}  // namespace

// The first mark wins if several scenarios carry one; the What If window clears the others when it
// sets a mark.
int CurrentLoanIndex(const std::vector<Scenario> &scenarios)
{
    const auto marked = std::find_if(
        scenarios.begin(), scenarios.end(), [](const Scenario &scenario) { return scenario.currentLoan.isCurrent; });
    return marked == scenarios.end() ? -1 : static_cast<int>(marked - scenarios.begin());
}

LoanToday CurrentLoanOf(const Scenario &current, const QDate &today)
{
    const CurrentLoan &loan = current.currentLoan;
    // Typed figures are taken as they stand, so both must be above zero before anything is
    // compared with them.
    if (!loan.fromOriginalTerms) {
        if (loan.balanceToday <= 0)
            throw ScenarioProblem {QStringLiteral("Type the current loan's balance today.")};
        if (loan.remainingMonths <= 0)
            throw ScenarioProblem {QStringLiteral("Type the months left on the current loan.")};
        return {loan.balanceToday, RatePerMillion(current.rate), loan.remainingMonths};
    }
    const LoanBasics basics = LoanBasicsOf(current);
    if (basics.loan <= 0)
        throw ScenarioProblem {QStringLiteral("The current loan has nothing to repay.")};
    try {
        const LoanToday standing = LoanTodayFromOriginal(LoanTermsOf(current, basics.loan), today);
        // A loan whose last payment is already past has nothing left to compare, so it is refused
        // here rather than passed on with zero months.
        if (standing.remainingMonths <= 0 || standing.balance <= 0)
            throw ScenarioProblem {QStringLiteral("The current loan is repaid by today.")};
        return standing;
    } catch (const ScheduleProblem &problem) {
        throw ScenarioProblem {problem.message};
    }
}

Refinance RefinanceOf(const Scenario &current, const Scenario &proposed, const QDate &today)
{
    const LoanToday loan = CurrentLoanOf(current, today);
    RefinanceTerms terms;
    for (const ClosingCost &cost : proposed.closingCosts)
        terms.closingCosts += cost.amount;
    terms.points = proposed.points;
    terms.ratePerMillion = RatePerMillion(proposed.rate);
    // The comparison counts in months: a term of 30 years becomes 360, and a horizon of 5 years
    // below becomes 60.
    terms.months = proposed.termYears * 12;
    terms.costs = proposed.refinance.costs;
    terms.cashOut = proposed.refinance.cashOut;
    terms.horizonMonths = proposed.refinance.horizonYears * 12;
    try {
        return CompareRefinance(loan, terms);
    } catch (const ScheduleProblem &problem) {
        throw ScenarioProblem {problem.message};
    }
}

OwnerCosts OwnerCostsOf(const Scenario &scenario)
{
    return OwnerCostsOf(scenario, WorkOutScenario(scenario));
}

// Takes figures already worked out, so a caller that has them, as the window's refresh does, need
// not work the scenario out twice. They must belong to this same scenario.
OwnerCosts OwnerCostsOf(const Scenario &scenario, const ScenarioFigures &figures)
{
    OwnerCosts owner;
    owner.price = scenario.price;
    owner.cashAtStart = figures.cashToClose;
    owner.loanPayments = figures.stream.payments;
    // One balance for each row of the schedule, in its order. A purchase with no loan has no
    // schedule, and balances stays empty.
    if (figures.loan > 0)
        for (const ScheduleRow &row : ScheduleOf(scenario, figures.loan).rows)
            owner.balances.push_back(row.balance);
    // A percentage is applied as a share out of 100,000, so 1,250 takes 1.25% of the price:
    // $5,000.00 a year on a $400,000.00 home. An amount is used as typed.
    owner.yearlyTax = scenario.propertyTax.isPercent
        ? RoundedShare(scenario.price, scenario.propertyTax.percent, 100'000)
        : scenario.propertyTax.amount;
    owner.yearlyInsurance = scenario.homeInsurance;
    owner.hoa = scenario.hoa;
    return owner;
}

RentOrBuyResult RentOrBuyOf(const Scenario &scenario)
{
    return CompareRentAndBuy(OwnerCostsOf(scenario), scenario.rentOrBuy);
}

}  // namespace quorvel::scenarios
