// Every figure of a loan scenario, in whole cents and exact percents.
#include "scenarios/scenario_figures.h"

#include <algorithm>

#include "loan/annuity.h"
#include "scenarios/annual_percentage_rate.h"
#include "scenarios/scenario_fields.h"
#include "scenarios/scenario_texts.h"

namespace quorvel::scenarios {

namespace {

// Works out a scenario's loan, monthly housing payment, income ratios, highest affordable price,
// cash to close, lifetime costs and APR, using integers throughout. WorkOutScenario drives it:
// LoanBasicsOf first rejects unusable figures with a ScenarioProblem, then a payment schedule is
// built, and the later figures draw on that schedule. The helpers whose names end in At take the
// price as an argument instead of reading it from the scenario, so the price search can ask about
// prices nobody typed. Products that could outgrow 64 bits are formed in the 128-bit type below,
// before any division or comparison.
__extension__ using Wide = __int128;

constexpr std::int64_t kPercentScale = 100'000;  // thousandths of a percent in a whole

// A percent follows the price given: 20 % is held as 20'000, so at $300,000 it is 30,000,000 *
// 20,000 / 100,000 = 6,000,000 cents. A typed amount is the same at every price.
Cents DownPaymentAt(const Scenario &scenario, Cents price)
{
    return scenario.downPayment.isPercent ? RoundedShare(price, scenario.downPayment.percent, kPercentScale)
                                          : scenario.downPayment.amount;
}

// The lesser of appraisal and price. Without an appraisal, or with one at or above the price, the
// price counts.
Cents OriginalValueAt(const Scenario &scenario, Cents price)
{
    return scenario.appraisedValue && *scenario.appraisedValue < price ? *scenario.appraisedValue : price;
}

Cents MonthlyTaxAt(const Scenario &scenario, Cents price)
{
    return scenario.propertyTax.isPercent ? RoundedShare(price, scenario.propertyTax.percent, kPercentScale * 12)
                                          : RoundedShare(scenario.propertyTax.amount, 1, 12);
}

// Strictly above 80 %: a $240,000 loan on a $300,000 value carries no insurance, one cent more
// does. Multiplying both sides avoids a rounded ratio that could hide that cent.
bool InsuranceCharged(Cents loan, Cents value)
{
    return static_cast<Wide>(loan) * 100 > static_cast<Wide>(value) * 80;
}

// Based on the original loan and not on the falling balance, so it is the same each month it is
// charged: 0.5 % of $285,000 is 28,500,000 * 500 / 1,200,000 = 11,875 cents.
Cents MonthlyPremium(const Scenario &scenario, Cents loan)
{
    return RoundedShare(loan, scenario.mortgageInsurance, kPercentScale * 12);
}

int TermMonths(const Scenario &scenario)
{
    return scenario.termYears * 12;
}

// The first month's housing payment (principal and interest, tax, insurance, mortgage insurance,
// HOA) if the house cost price: the down payment keeps the form it was typed in, a tax in percent
// follows the price, an appraisal stays as typed, and mortgage insurance is decided again.
Cents HousingAt(const Scenario &scenario, Cents price)
{
    // A down payment equal to the price, or an amount above it, leaves no loan; then only tax,
    // home insurance and HOA count.
    const Cents loan = price - DownPaymentAt(scenario, price);
    Cents housing = MonthlyTaxAt(scenario, price) + RoundedShare(scenario.homeInsurance, 1, 12) + scenario.hoa;
    if (loan > 0) {
        // The factor 10 turns thousandths of a percent into millionths: 6.5 % is 6,500 here and
        // 65,000 there. Only the rate is read, not the rate plan, which is why AdjustableOf puts
        // the qualifying rate into a copy's rate.
        housing += AnnuityPayment(loan, scenario.rate * 10, 12, TermMonths(scenario));
        if (InsuranceCharged(loan, OriginalValueAt(scenario, price)))
            housing += MonthlyPremium(scenario, loan);
    }
    return housing;
}

// Yearly cost over yearly income, in thousandths of a percent: $2,500 a month on $100,000 gives
// 250,000 * 1,200,000 / 10,000,000 = 30,000, or 30 %. Without income it returns 0 to avoid
// dividing by zero, so a 0 does not prove a limit is met; WithinLimit decides that.
MilliPercent RatioOf(Cents monthly, Cents yearlyIncome)
{
    return yearlyIncome > 0 ? RoundedShare(monthly, 12 * kPercentScale, yearlyIncome) : 0;
}

// A front limit of 0 means the guideline has none, and the housing payment is then tested only
// together with the debts.
bool MeetsAt(const Scenario &scenario, Cents price, const GuidelineLimits &limits)
{
    const Cents housing = HousingAt(scenario, price);
    return (limits.front == 0 || WithinLimit(housing, limits.front, scenario.grossIncome))
        && WithinLimit(housing + scenario.monthlyDebts, limits.back, scenario.grossIncome);
}

// Why not even the lowest price meets the limits.
QString NothingMeetsReason(const Scenario &scenario, Cents lowest, const GuidelineLimits &limits, const QLocale &locale)
{
    // This comes first because RatioOf gives 0 without income, which would make the later messages
    // read "0 % of income". The debts come next since no price can change them, then the two
    // reasons that depend on the price.
    if (scenario.grossIncome <= 0)
        return QStringLiteral("no gross income is typed");
    const auto ratio = [&](Cents monthly) { return PercentText(RatioOf(monthly, scenario.grossIncome), locale, 2); };
    if (!WithinLimit(scenario.monthlyDebts, limits.back, scenario.grossIncome))
        return QStringLiteral("debts alone are %1 of income").arg(ratio(scenario.monthlyDebts));
    const Cents housing = HousingAt(scenario, lowest);
    if (limits.front != 0 && !WithinLimit(housing, limits.front, scenario.grossIncome))
        return QStringLiteral("at the lowest price, %1, the housing payment alone is %2 of income")
            .arg(MoneyText(lowest, locale), ratio(housing));
    return QStringLiteral("at the lowest price, %1, the housing payment and debts are %2 of income")
        .arg(MoneyText(lowest, locale), ratio(housing + scenario.monthlyDebts));
}

MortgageInsurance InsuranceOf(const Scenario &scenario, const PaymentSchedule &schedule, Cents loan, Cents value)
{
    MortgageInsurance insurance;
    // An empty schedule must leave here, as the row lookups below need at least one row.
    if (schedule.rows.empty() || !InsuranceCharged(loan, value))
        return insurance;
    insurance.charged = true;
    insurance.monthly = MonthlyPremium(scenario, loan);
    // Both thresholds are shares of the original value, not of the loan: on $300,000 they are
    // reached at balances of $234,000 (78 %) and $240,000 (80 %).
    insurance.automaticEnd = FirstPaymentAtOrBelow(schedule, value, 78);
    insurance.requestPayment = FirstPaymentAtOrBelow(schedule, value, 80);
    // Insurance stops at the earlier of the 78 % payment and the middle of the term, payment 180
    // of a 30-year loan. On a tie the balance is taken as the cause, so endsAtMidpoint stays
    // false.
    const int midpoint = TermMonths(scenario) / 2;
    insurance.endsAtMidpoint = midpoint < insurance.automaticEnd;
    insurance.lastPayment = std::min(insurance.automaticEnd, midpoint);
    // Payments are numbered from 1 and rows are indexed from 0, hence the subtraction.
    insurance.lastPaymentDate = schedule.rows[static_cast<std::size_t>(insurance.lastPayment - 1)].date;
    insurance.requestDate = schedule.rows[static_cast<std::size_t>(insurance.requestPayment - 1)].date;
    // The last payment still carries the premium, so this total agrees with PaymentsWithInsurance,
    // which adds it up to and including that number.
    insurance.total = insurance.monthly * insurance.lastPayment;
    return insurance;
}

// Declared ahead because AdjustableOf calls it before its definition.
HighestPrice SearchHighestPrice(const Scenario &scenario, const QLocale &locale);

// Housing is passed in so that the same checks serve both the first payment and the payment at the
// qualifying rate. Limits are tested on cents, not on the rounded ratios shown.
std::array<GuidelineCheck, 3> ChecksAt(const Scenario &scenario, Cents housing)
{
    std::array<GuidelineCheck, 3> checks;
    const Guideline guidelines[] = {Guideline::Conventional, Guideline::FhaStyle, Guideline::CommonLimit};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        GuidelineCheck &check = checks[i];
        const GuidelineLimits limits = LimitsOf(guidelines[i]);
        check.guideline = guidelines[i];
        check.hasFrontLimit = limits.front != 0;
        check.frontMet = !check.hasFrontLimit || WithinLimit(housing, limits.front, scenario.grossIncome);
        check.backMet = WithinLimit(housing + scenario.monthlyDebts, limits.back, scenario.grossIncome);
    }
    return checks;
}

// Payments of principal, interest and mortgage insurance, as the APR and break-even count them.
std::vector<Cents> PaymentsWithInsurance(const PaymentSchedule &schedule, const MortgageInsurance &insurance)
{
    std::vector<Cents> payments;
    payments.reserve(schedule.rows.size());
    for (const ScheduleRow &row : schedule.rows)
        payments.push_back(row.payment + (row.number <= insurance.lastPayment ? insurance.monthly : 0));
    return payments;
}

// Payment 1, then every payment at which a rate step changes the payment.
std::vector<PaymentChange> PathOf(const PaymentSchedule &schedule, const std::vector<RateStep> &steps)
{
    std::vector<PaymentChange> path;
    const auto add = [&](int number) {
        // A step past the last payment is skipped, and an empty schedule gives an empty path
        // instead of an invalid lookup.
        if (number < 1 || number > schedule.paymentCount())
            return;
        const ScheduleRow &row = schedule.rows[static_cast<std::size_t>(number - 1)];
        // Dividing by 10 returns the rate to thousandths of a percent: 65,000 per million becomes
        // 6,500.
        path.push_back({row.number, row.date, row.ratePerMillion / 10, row.payment});
    };
    add(1);
    for (const RateStep &step : steps)
        add(step.fromPayment);
    return path;
}

PaymentSchedule ScheduleOn(const Scenario &scenario, Cents loan, IndexPath path)
{
    // Schedule errors are rethrown as ScenarioProblem with their message, the same type
    // CheckFigures and LoanBasicsOf throw, so callers need to handle just that one for both.
    try {
        return BuildPayments(LoanTermsOf(scenario, loan, path));
    } catch (const ScheduleProblem &problem) {
        throw ScenarioProblem {problem.message};
    }
}

// Reads loan, originalValue and amountFinanced from figures, so those must be filled in before the
// call. The schedule passed in must be the one built on the AtClosing path, because its rows are
// paired with that path's steps below.
AdjustableFigures AdjustableOf(
    const Scenario &scenario, const ScenarioFigures &figures, const PaymentSchedule &atClosing, const QLocale &locale)
{
    AdjustableFigures adjustable;
    const int months = TermMonths(scenario);
    adjustable.qualifyingRate = QualifyingRate(scenario.rate, scenario.ratePlan, months);
    // The copy lets HousingAt and SearchHighestPrice run unchanged at the qualifying rate, while
    // the caller's scenario keeps its start rate.
    Scenario qualifying = scenario;
    qualifying.rate = adjustable.qualifyingRate;
    qualifying.ratePlan = RatePlan();
    adjustable.qualifyingPrincipalAndInterest
        = AnnuityPayment(figures.loan, RatePerMillion(adjustable.qualifyingRate), 12, months);
    adjustable.qualifyingMonthlyPayment = HousingAt(qualifying, scenario.price);
    adjustable.qualifyingFrontRatio = RatioOf(adjustable.qualifyingMonthlyPayment, scenario.grossIncome);
    adjustable.qualifyingBackRatio
        = RatioOf(adjustable.qualifyingMonthlyPayment + scenario.monthlyDebts, scenario.grossIncome);
    adjustable.qualifyingGuidelines = ChecksAt(scenario, adjustable.qualifyingMonthlyPayment);
    adjustable.qualifyingHighestPrice = SearchHighestPrice(qualifying, locale);

    // Each path needs its own schedule, and PathOf must get the steps of the same path, or the
    // listed payments would not be those where the rate changes.
    const PaymentSchedule assumed = ScheduleOn(scenario, figures.loan, IndexPath::Assumed);
    const PaymentSchedule worst = ScheduleOn(scenario, figures.loan, IndexPath::WorstCase);
    adjustable.atClosingPath
        = PathOf(atClosing, RateSteps(scenario.rate, scenario.ratePlan, months, IndexPath::AtClosing));
    adjustable.assumedPath = PathOf(assumed, RateSteps(scenario.rate, scenario.ratePlan, months, IndexPath::Assumed));
    adjustable.worstCasePath = PathOf(worst, RateSteps(scenario.rate, scenario.ratePlan, months, IndexPath::WorstCase));
    adjustable.highestRate = HighestRate(scenario.rate, scenario.ratePlan, months);
    // The strict comparison keeps the first payment that reaches the maximum when several are
    // equal.
    for (const ScheduleRow &row : worst.rows)
        if (row.payment > adjustable.highestPayment) {
            adjustable.highestPayment = row.payment;
            adjustable.highestPaymentNumber = row.number;
            adjustable.highestPaymentDate = row.date;
        }
    // Decided again on the assumed schedule: its balance can fall at another pace than at closing,
    // which can move the payment where insurance ends.
    const MortgageInsurance insurance = InsuranceOf(scenario, assumed, figures.loan, figures.originalValue);
    adjustable.assumedApr = AnnualPercentageRate(figures.amountFinanced, PaymentsWithInsurance(assumed, insurance));
    return adjustable;
}

// Stops with the first figure a box would not take, so that no figure is worked out of a term of
// no months, a negative price or the like.
void CheckFigures(const Scenario &scenario)
{
    // Single boxes are checked before the floor and ceiling are compared. Passing no edited box
    // limits that second check to hybrid plans, and the C locale matches how ScenarioFault writes
    // its figures.
    QString fault = ScenarioFault(scenario);
    if (fault.isEmpty())
        fault = RateLimitsFault(scenario, std::nullopt, QLocale::c());
    if (!fault.isEmpty())
        throw ScenarioProblem {fault};
}

// The highest price of a scenario whose figures are in range.
HighestPrice SearchHighestPrice(const Scenario &scenario, const QLocale &locale)
{
    const GuidelineLimits limits = LimitsOf(scenario.guideline);
    // The search moves in whole dollars, so a typed down payment is rounded up: $10,000.50 gives
    // (1,000,050 + 99) / 100 * 100 = 1,000,100 cents, or $10,001. Rounding down would start at a
    // price below the down payment.
    constexpr Cents kDollar = 100;
    // The lowest price a loan can have: $1, or the down payment typed as an amount, in whole dollars.
    const Cents lowest = scenario.downPayment.isPercent
        ? kDollar
        : std::max(kDollar, (scenario.downPayment.amount + kDollar - 1) / kDollar * kDollar);
    HighestPrice result;
    // When even the lowest price fails there is nothing to search, and the result carries a reason
    // instead of a price.
    if (lowest > kMaxScenarioAmount || !MeetsAt(scenario, lowest, limits)) {
        result.reason = NothingMeetsReason(scenario, std::min(lowest, kMaxScenarioAmount), limits, locale);
        return result;
    }
    // Testing the top first also prepares the search below, which needs one end that meets the
    // limits and one that fails.
    if (MeetsAt(scenario, kMaxScenarioAmount, limits)) {
        result.outcome = HighestPrice::Outcome::AtSearchLimit;
        result.price = kMaxScenarioAmount;
        return result;
    }
    // Every cost rises with the price, so the prices that meet the limits are those up to one.
    Cents meets = lowest / kDollar, fails = kMaxScenarioAmount / kDollar;
    // Throughout the loop the price in meets passes and the one in fails does not. It halves the
    // gap until they are neighbouring dollars, so meets is then the highest passing price.
    while (fails - meets > 1) {
        // With a gap of at least 2 the middle lies strictly between the ends, so every round
        // narrows the range: 1 and 9 give 5.
        const Cents middle = meets + (fails - meets) / 2;
        (MeetsAt(scenario, middle * kDollar, limits) ? meets : fails) = middle;
    }
    result.outcome = HighestPrice::Outcome::Found;
    result.price = meets * kDollar;
    return result;
}

}  // namespace

// Rounds to the nearest whole, halves away from zero: 18 * 1 / 12 is (18 + 6) / 12 = 2, and -18
// gives -2. Negative products are negated first because C++ division truncates toward zero. The
// denominator must be positive and the result must fit in Cents.
Cents RoundedShare(Cents amount, std::int64_t numerator, std::int64_t denominator)
{
    const Wide product = static_cast<Wide>(amount) * numerator;
    const Wide half = denominator / 2;
    return static_cast<Cents>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

// Rows are scanned in schedule order and the first match wins. It returns a payment number counted
// from 1, or 0 when the schedule is empty or no balance gets that low.
int FirstPaymentAtOrBelow(const PaymentSchedule &schedule, Cents value, int percent)
{
    for (const ScheduleRow &row : schedule.rows)
        if (static_cast<Wide>(row.balance) * 100 <= static_cast<Wide>(value) * percent)
            return row.number;
    return 0;
}

// Front and back limits in whole percents of income; a front limit of 0 stands for none, which
// MeetsAt and ChecksAt both test for.
GuidelineLimits LimitsOf(Guideline guideline)
{
    switch (guideline) {
    case Guideline::Conventional: return {28, 36};
    case Guideline::FhaStyle: return {31, 43};
    case Guideline::CommonLimit: break;
    }
    return {0, 43};
}

// The percentages are written out here, so a changed limit in LimitsOf needs the same change in
// this text.
QString GuidelineName(Guideline guideline)
{
    switch (guideline) {
    case Guideline::Conventional: return QStringLiteral("28/36");
    case Guideline::FhaStyle: return QStringLiteral("31/43");
    case Guideline::CommonLimit: break;
    }
    return QStringLiteral("43 % back-end (common limit)");
}

// Cross-multiplied, so nothing is rounded and an exact hit counts as met: $2,800 a month on
// $120,000 at 28 % compares 336,000,000 with 336,000,000. With no income, any positive payment
// fails.
bool WithinLimit(Cents monthly, int limitPercent, Cents yearlyIncome)
{
    return static_cast<Wide>(monthly) * 12 * 100 <= static_cast<Wide>(limitPercent) * yearlyIncome;
}

// The order matters: ranges are checked before any arithmetic, then a price is required, then the
// down payment is held to at most the price. The loan can therefore be 0 but not negative.
LoanBasics LoanBasicsOf(const Scenario &scenario)
{
    CheckFigures(scenario);
    if (scenario.price <= 0)
        throw ScenarioProblem {QStringLiteral("Type a house price.")};
    LoanBasics basics;
    basics.originalValue = OriginalValueAt(scenario, scenario.price);
    basics.valueIsAppraisal = basics.originalValue < scenario.price;
    basics.downPayment = DownPaymentAt(scenario, scenario.price);
    if (basics.downPayment > scenario.price)
        throw ScenarioProblem {QStringLiteral("The down payment is more than the house price.")};
    basics.loan = scenario.price - basics.downPayment;
    return basics;
}

LoanTerms LoanTermsOf(const Scenario &scenario, Cents loan)
{
    return LoanTermsOf(scenario, loan, IndexPath::AtClosing);
}

LoanTerms LoanTermsOf(const Scenario &scenario, Cents loan, IndexPath path)
{
    // The loan is dated one month before its first payment. Where that month lacks the day, Qt's
    // addMonths takes its last day, so 31 March gives 28 or 29 February.
    return {loan, RatePerMillion(scenario.rate), TermMonths(scenario), scenario.firstPayment.addMonths(-1),
        RateSteps(scenario.rate, scenario.ratePlan, TermMonths(scenario), path)};
}

// Needs no typed price, since the search never reads scenario.price; the other figures must still
// be in range.
HighestPrice HighestPriceOf(const Scenario &scenario, const QLocale &locale)
{
    CheckFigures(scenario);
    return SearchHighestPrice(scenario, locale);
}

ScenarioFigures WorkOutScenario(const Scenario &scenario, const QLocale &locale)
{
    const LoanBasics basics = LoanBasicsOf(scenario);
    ScenarioFigures figures;
    figures.originalValue = basics.originalValue;
    figures.valueIsAppraisal = basics.valueIsAppraisal;
    figures.downPayment = basics.downPayment;
    // LoanBasicsOf has already refused a price of 0 or less, so the price can be the divisor here.
    figures.downPaymentPercent = RoundedShare(basics.downPayment, kPercentScale, scenario.price);
    figures.loan = basics.loan;
    figures.loanToValue = RoundedShare(basics.loan, kPercentScale, basics.originalValue);

    PaymentSchedule schedule;
    // A purchase without a loan keeps the empty schedule, which InsuranceOf and the yearly
    // balances below handle as a case of their own.
    if (figures.loan > 0)
        schedule = ScheduleOn(scenario, figures.loan, IndexPath::AtClosing);
    figures.principalAndInterest = schedule.regularPayment;
    figures.monthlyTax = MonthlyTaxAt(scenario, scenario.price);
    figures.monthlyInsurance = RoundedShare(scenario.homeInsurance, 1, 12);
    figures.hoa = scenario.hoa;
    // Has to precede the monthly payment, which includes the premium and in turn feeds the ratios
    // and guideline checks.
    figures.mortgageInsurance = InsuranceOf(scenario, schedule, figures.loan, figures.originalValue);
    figures.monthlyPayment = figures.principalAndInterest + figures.monthlyTax + figures.monthlyInsurance
        + figures.mortgageInsurance.monthly + figures.hoa;

    figures.monthlyDebts = scenario.monthlyDebts;
    figures.grossIncome = scenario.grossIncome;
    figures.frontRatio = RatioOf(figures.monthlyPayment, scenario.grossIncome);
    figures.backRatio = RatioOf(figures.monthlyPayment + scenario.monthlyDebts, scenario.grossIncome);
    figures.guidelines = ChecksAt(scenario, figures.monthlyPayment);
    figures.highestPrice = SearchHighestPrice(scenario, locale);

    figures.pointsCost = RoundedShare(figures.loan, scenario.points, kPercentScale);
    // Points count as a finance charge, and so do the closing costs flagged as one. Every closing
    // cost still enters closingCosts, so unflagged ones raise the cash needed without touching the
    // APR.
    Cents financeCharges = figures.pointsCost;
    for (const ClosingCost &cost : scenario.closingCosts) {
        figures.closingCosts += cost.amount;
        if (cost.financeCharge)
            financeCharges += cost.amount;
    }
    figures.cashToClose = figures.downPayment + figures.pointsCost + figures.closingCosts;

    figures.payments = schedule.paymentCount();
    if (!schedule.rows.empty()) {
        // The first entry is the opening loan, followed by the balance after every twelfth payment
        // and after the last. A last payment that is also a twelfth is added once, so 360 payments
        // give 31 entries.
        figures.balanceByYear.push_back(figures.loan);
        for (const ScheduleRow &row : schedule.rows)
            if (row.number % 12 == 0 || row.number == schedule.paymentCount())
                figures.balanceByYear.push_back(row.balance);
    }
    figures.lastPaymentDate = schedule.payoffDate();
    figures.totalInterest = schedule.totalInterest;
    figures.totalMortgageInsurance = figures.mortgageInsurance.total;
    PaymentStream &stream = figures.stream;
    // The down payment is left out of the stream's upfront cost, although cashToClose includes it.
    stream.upfront = figures.pointsCost + figures.closingCosts;
    stream.term = TermMonths(scenario);
    stream.payments = PaymentsWithInsurance(schedule, figures.mortgageInsurance);
    // The down payment, points and closing costs arrive through cashToClose. Taxes, home insurance
    // and HOA are not in this total; they are summed separately below.
    figures.totalCost = figures.cashToClose + schedule.totalPaid + figures.totalMortgageInsurance;
    // Today's monthly amounts are held level over the full term in months, which also covers a
    // purchase without a loan.
    figures.totalTaxesInsuranceHoa
        = (figures.monthlyTax + figures.monthlyInsurance + figures.hoa) * static_cast<Cents>(stream.term);

    // The loan less its finance charges: $240,000 with $2,400 in points and a flagged cost of
    // $1,000 leaves $236,600. The payments stay those of the full loan, so such charges raise the
    // APR.
    figures.amountFinanced = figures.loan - financeCharges;
    figures.apr = AnnualPercentageRate(figures.amountFinanced, stream.payments);
    // Comes last because AdjustableOf reads figures set above, among them amountFinanced.
    if (scenario.ratePlan.kind != RateKind::Fixed && figures.loan > 0)
        figures.adjustable = AdjustableOf(scenario, figures, schedule, locale);
    return figures;
}

}  // namespace quorvel::scenarios
