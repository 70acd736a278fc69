// Every figure of one loan scenario: the loan, the whole monthly payment, mortgage insurance, the
// lenders' ratios, the highest price within them, what closing and the whole term cost, and the APR.
// Money is whole cents, percents exact thousandths, every rounding to the cent half away from zero.
//
//     const ScenarioFigures figures = WorkOutScenario(scenario);  // throws ScenarioProblem
//     FormatCents(figures.monthlyPayment);
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "scenarios/break_even.h"
#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// Thrown by WorkOutScenario: why the scenario has no figures, in words ("Type a house price.").
struct ScenarioProblem {
    QString reason;
};

// amount × numerator / denominator rounded to the cent, halves away from zero, exactly (no double).
// Expects denominator > 0 and a product that fits in 127 bits (every scenario's does).
Cents RoundedShare(Cents amount, std::int64_t numerator, std::int64_t denominator);

// Conventional mortgage insurance by the US Homeowners Protection Act, as the figures count it.
struct MortgageInsurance {
    bool charged = false;  // the loan starts above 80 % of the original value
    Cents monthly = 0;  // the level premium: yearly percent × original loan / 12
    int lastPayment = 0;  // the last payment carrying a premium: min(automatic end, midpoint); 0 for none
    QDate lastPaymentDate;
    bool endsAtMidpoint = false;  // the midpoint of the term comes before the 78 % payment
    int automaticEnd = 0;  // the first payment after which the original schedule is at most 78 %
    int requestPayment = 0;  // the first payment after which it is at most 80 %: the borrower may ask
    QDate requestDate;
    Cents total = 0;  // monthly × lastPayment
};

// The first payment k after which the balance is at most percent % of value, compared exactly;
// 0 when no payment of the schedule gets there.
int FirstPaymentAtOrBelow(const PaymentSchedule &schedule, Cents value, int percent);

// Whether one guideline's limits are met, each exactly: 12 × 100 × amount ≤ limit % × yearly income.
struct GuidelineCheck {
    Guideline guideline = Guideline::Conventional;
    bool hasFrontLimit = true;  // the common limit has a back-end limit only
    bool frontMet = true;
    bool backMet = false;
    bool met() const { return frontMet && backMet; }
};

// The front-end and back-end limits of a guideline, in whole percent (0: none).
struct GuidelineLimits {
    int front = 0;
    int back = 0;
};
GuidelineLimits LimitsOf(Guideline guideline);

// The guideline's name as the comparison shows it: "28/36", "31/43", "43 % back-end (common limit)".
QString GuidelineName(Guideline guideline);

// Whether 12 × 100 × monthly ≤ limitPercent × yearlyIncome, in exact integers.
bool WithinLimit(Cents monthly, int limitPercent, Cents yearlyIncome);

// The highest price, to the dollar, whose first-month payments meet both limits of the scenario's
// guideline with its rate, term and costs. At each price the down payment keeps the form it was
// typed in (an amount stays, a percent follows the price), a tax in percent follows the price, an
// appraisal stays as typed (the lesser of it and the price is the value), and mortgage insurance
// is decided again. The search runs from $1 (or the down payment typed as an amount) to
// kMaxScenarioAmount; every cost rises with the price, so the prices that meet are those up to one.
struct HighestPrice {
    enum class Outcome {
        Found,  // price meets the limits and price + $1 does not
        AtSearchLimit,  // even kMaxScenarioAmount meets them: the search stops there
        NothingMeets,  // not even the smallest price does: reason says why
    };
    Outcome outcome = Outcome::NothingMeets;
    Cents price = 0;  // whole dollars in cents, for Found and AtSearchLimit
    QString reason;  // for NothingMeets: "debts alone are 41 % of income"
};

// From this payment on, this rate and this payment: one point of an adjustable loan's payment path.
struct PaymentChange {
    int fromPayment = 1;
    QDate date;
    MilliPercent rate = 0;
    Cents payment = 0;  // principal and interest
};

// What an adjustable rate can do to the loan. Lenders qualify it at the highest rate the caps allow
// in the first five years (payments 1 to 61 on the worst case), with the loan's level payment over
// its whole term at that rate, so the ratios and the highest price are worked out at it too.
struct AdjustableFigures {
    MilliPercent qualifyingRate = 0;
    Cents qualifyingPrincipalAndInterest = 0;
    Cents qualifyingMonthlyPayment = 0;  // the whole first month with it
    MilliPercent qualifyingFrontRatio = 0;
    MilliPercent qualifyingBackRatio = 0;
    std::array<GuidelineCheck, 3> qualifyingGuidelines;
    HighestPrice qualifyingHighestPrice;
    // The payment path with the index held at closing (the figures' own schedule), along the assumed
    // index path, and on the worst case the caps allow; each starts with payment 1.
    std::vector<PaymentChange> atClosingPath;
    std::vector<PaymentChange> assumedPath;
    std::vector<PaymentChange> worstCasePath;
    MilliPercent highestRate = 0;  // over the whole term, on the worst case
    Cents highestPayment = 0;  // the largest payment of the worst case
    int highestPaymentNumber = 0;
    QDate highestPaymentDate;
    std::optional<MilliPercent> assumedApr;  // along the assumed index path: an illustration only
};

struct ScenarioFigures {
    Cents originalValue = 0;  // the lesser of the price and the appraisal, or the price
    bool valueIsAppraisal = false;  // the appraisal is lower than the price and counts
    Cents downPayment = 0;
    MilliPercent downPaymentPercent = 0;  // of the price, rounded to the thousandth
    Cents loan = 0;
    MilliPercent loanToValue = 0;  // loan / original value, rounded to the thousandth; 0 without a value
    Cents principalAndInterest = 0;  // the level monthly payment (the last one may differ)
    Cents monthlyTax = 0;
    Cents monthlyInsurance = 0;
    Cents hoa = 0;
    MortgageInsurance mortgageInsurance;
    Cents monthlyPayment = 0;  // the whole first month: all of the above
    Cents monthlyDebts = 0;
    Cents grossIncome = 0;  // a year
    MilliPercent frontRatio = 0;  // housing / monthly income, rounded to the thousandth; 0 without income
    MilliPercent backRatio = 0;
    std::array<GuidelineCheck, 3> guidelines;  // 28/36, 31/43, common limit, in that order
    HighestPrice highestPrice;  // for the scenario's own guideline
    Cents pointsCost = 0;
    Cents closingCosts = 0;  // every named cost
    Cents cashToClose = 0;  // down payment + points + closing costs
    int payments = 0;  // the schedule's
    QDate lastPaymentDate;
    Cents totalInterest = 0;
    Cents totalMortgageInsurance = 0;
    Cents totalCost = 0;  // cash to close + every payment of principal, interest and insurance
    Cents totalTaxesInsuranceHoa = 0;  // over the term
    // The balance over the years of the schedule: the loan, then after every twelfth payment, and
    // after the last one (0.00) when the schedule ends within a year; empty without a loan.
    std::vector<Cents> balanceByYear;
    Cents amountFinanced = 0;  // loan − points − closing costs that are finance charges
    std::optional<MilliPercent> apr;  // none when nothing is financed; an adjustable loan's holds the index at closing
    std::optional<AdjustableFigures> adjustable;  // when the rate changes over the term and there is a loan
    // What break-even compares for points: points and closing costs paid in cash, then each payment
    // of principal, interest and insurance (no balances: the loans start the same day).
    PaymentStream stream;
};

// The scenario's original value and loan, for callers that need no more. Throws ScenarioProblem as
// WorkOutScenario does for a figure out of range, a missing price or a down payment above it.
struct LoanBasics {
    Cents originalValue = 0;
    bool valueIsAppraisal = false;
    Cents downPayment = 0;
    Cents loan = 0;
};
LoanBasics LoanBasicsOf(const Scenario &scenario);

// The scenario's loan for the schedule: principal, rate in millionths, months, starting one month
// before the first payment, and its rate steps with the index held at its value at closing (the
// schedule in effect, from which mortgage insurance, the totals and the APR are worked out).
LoanTerms LoanTermsOf(const Scenario &scenario, Cents loan);

// The same loan with its rate following the given index path.
LoanTerms LoanTermsOf(const Scenario &scenario, Cents loan, IndexPath path);

// Every figure of the scenario. Throws ScenarioProblem when a figure is outside the range its box
// takes (ScenarioFault's words), there is no house price, the down payment is above the price, or
// an amount would pass what a schedule counts. A scenario with
// nothing to finance still has its costs, ratios and highest price; its APR is empty.
ScenarioFigures WorkOutScenario(const Scenario &scenario, const QLocale &locale = QLocale::system());

// Only the highest price (WorkOutScenario includes it). Throws ScenarioProblem for a figure outside
// its box's range.
HighestPrice HighestPriceOf(const Scenario &scenario, const QLocale &locale = QLocale::system());

}  // namespace quorvel::scenarios
