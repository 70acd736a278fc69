// The what-if questions on a scenario: an adjustable rate's figures, refinancing the current loan
// and rent or buy, against figures worked out on their own (tests/scenarios/reference_figures.py's
// conventions: cents half away from zero, the payment worked out again at each rate step).
#include <QTest>

#include "sample_scenario.h"
#include "scenarios/scenario_comparison.h"
#include "scenarios/scenario_fields.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_schedule.h"
#include "whatif/scenario_what_if.h"

using namespace quorvel;
using namespace quorvel::scenarios;
using quorvel::testing::FiveOne;

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// A level-payment loan on its own, in whole cents: each month's interest is balance × rate / 1200
// rounded half up (rate in thousandths of a percent), the payment takes it and principal, and the
// last of the months, or the first payment that would overpay, clears the balance.
struct ModelLoan {
    std::vector<Cents> payments;
    std::vector<Cents> balances;  // after each payment
};

ModelLoan LevelLoan(Cents principal, std::int64_t rateMilli, Cents payment, int months)
{
    ModelLoan loan;
    Cents balance = principal;
    for (int month = 1; month <= months && balance > 0; ++month) {
        const Cents due = balance + (balance * rateMilli * 2 + 1'200'000) / 2'400'000;
        const Cents paid = month == months || due <= payment ? due : payment;
        balance = due - paid;
        loan.payments.push_back(paid);
        loan.balances.push_back(balance);
    }
    return loan;
}

const ComparisonCell &Cell(const ComparisonTable &table, const QString &row, int column)
{
    const qsizetype at = table.rows.indexOf(row);
    Q_ASSERT(at >= 0);
    return table.cells[static_cast<std::size_t>(at)][static_cast<std::size_t>(column)];
}

}  // namespace

class TestScenarioWhatIf : public QObject {
    Q_OBJECT
private slots:
    // Worst case for 2/2/5 caps: 7 % at payment 61, 9 % at 73, the 10 % ceiling at 85; the payment
    // worked out again each time over the months left.
    void adjustableRate()
    {
        const ScenarioFigures figures = WorkOutScenario(FiveOne(), kUs);
        QCOMPARE(figures.principalAndInterest, Cents(107'364));
        QVERIFY(figures.adjustable);
        const AdjustableFigures &a = *figures.adjustable;
        QCOMPARE(a.qualifyingRate, MilliPercent(7'000));
        QCOMPARE(a.qualifyingPrincipalAndInterest, Cents(133'060));
        QCOMPARE(a.qualifyingMonthlyPayment, Cents(133'060));
        QCOMPARE(a.qualifyingFrontRatio, MilliPercent(17'741));  // 1,330.60 × 12 / 90,000
        QCOMPARE(a.highestRate, MilliPercent(10'000));
        QCOMPARE(a.highestPayment, Cents(165'610));
        QCOMPARE(a.highestPaymentNumber, 85);
        QCOMPARE(a.highestPaymentDate, QDate(2034, 1, 1));
        const ComparisonTable table = CompareScenarios({FiveOne()}, kUs);
        QCOMPARE(Cell(table, QStringLiteral("Payment path, worst case the caps allow"), 0).text,
            QStringLiteral("payment 1: 5 %, $1,073.64; payment 61: 7 %, $1,298.05; payment 73: 9 %, $1,534.79; "
                           "payment 85: 10 %, $1,656.10"));
        QCOMPARE(Cell(table, QStringLiteral("Payment path, index held at closing"), 0).text,
            QStringLiteral("payment 1: 5 %, $1,073.64"));
        QCOMPARE(
            Cell(table, QStringLiteral("Qualifying rate (highest the caps allow in the first five years)"), 0).text,
            QStringLiteral("7 %"));
        QCOMPARE(Cell(table, QStringLiteral("Rate plan"), 0).text,
            QStringLiteral(
                "fixed for 5 years, then every 12 months: index 2.25 % + margin 2.75 %, caps 2/2/5, floor 0 %"));

        // The schedule shows each change: the steps of the index held at closing.
        const ScenarioScheduleTerms terms = ScheduleTermsOf(FiveOne());
        QCOMPARE(terms.loan.rateSteps, RateSteps(5'000, FiveOne().ratePlan, 360, IndexPath::AtClosing));
        QCOMPARE(terms.loan.rateSteps.front().fromPayment, 61);
    }

    // The APR holds the index at closing: index + margin is the start rate, so it is the fixed loan's;
    // along the rising assumed path it is higher, and shown only as an illustration.
    void aprHoldsTheIndexAtClosing()
    {
        Scenario fixed = FiveOne();
        fixed.ratePlan = RatePlan();
        const ScenarioFigures hybrid = WorkOutScenario(FiveOne(), kUs);
        QCOMPARE(hybrid.apr, WorkOutScenario(fixed, kUs).apr);
        QVERIFY(hybrid.adjustable->assumedApr > hybrid.apr);
        QVERIFY(!WorkOutScenario(fixed, kUs).adjustable);
        const ComparisonTable table = CompareScenarios({fixed}, kUs);
        QCOMPARE(Cell(table, QStringLiteral("APR along the assumed index (an illustration, not the APR)"), 0).text,
            QStringLiteral("the rate is fixed"));
    }

    // Mortgage insurance's months follow the schedule in effect: 285,000 on a 300,000 home at 7 %,
    // then 3 % from payment 13, reaches 80 % after payment 88 and 78 % after 97 (142 when fixed).
    void insuranceOnTheScheduleInEffect()
    {
        Scenario scenario = NewScenario(QStringLiteral("Step down"), QDate(2026, 12, 10));
        scenario.price = 30'000'000;
        scenario.downPayment = {true, 0, 5'000};
        scenario.rate = 7'000;
        scenario.mortgageInsurance = 500;
        scenario.ratePlan.kind = RateKind::Changes;
        scenario.ratePlan.changes = {{13, 3'000}};
        const ScenarioFigures figures = WorkOutScenario(scenario, kUs);
        QCOMPARE(figures.mortgageInsurance.requestPayment, 88);
        QCOMPARE(figures.mortgageInsurance.automaticEnd, 97);
        QCOMPARE(figures.mortgageInsurance.lastPayment, 97);
        QCOMPARE(figures.adjustable->qualifyingRate, MilliPercent(7'000));
        QCOMPARE(figures.adjustable->atClosingPath.size(), std::size_t(2));
        QCOMPARE(figures.adjustable->atClosingPath[1].payment, Cents(121'473));
        scenario.ratePlan = RatePlan();
        QCOMPARE(WorkOutScenario(scenario, kUs).mortgageInsurance.automaticEnd, 142);
    }

    // The worked case: 250,000 at 7.5 % with 300 months left (1,847.48) against a new 30-year loan
    // at 6.5 % with 4,200 of costs rolled in (254,200, 1,606.72): 240.76 a month less.
    void refinanceTheCurrentLoan()
    {
        Scenario current = NewScenario(QStringLiteral("Today"), QDate(2026, 12, 10));
        current.price = 30'000'000;
        current.rate = 7'500;
        current.currentLoan = {true, false, 25'000'000, 300};
        Scenario offer = NewScenario(QStringLiteral("Offer"), QDate(2026, 12, 10));
        offer.price = 30'000'000;
        offer.rate = 6'500;
        offer.closingCosts = {{QStringLiteral("Lender fees"), 420'000, true}};
        const Refinance refinance = RefinanceOf(current, offer, QDate(2026, 12, 10));
        QCOMPARE(refinance.oldPayment, Cents(184'748));
        QCOMPARE(refinance.newLoan, Cents(25'420'000));
        QCOMPARE(refinance.plain.payment, Cents(160'672));
        QCOMPARE(refinance.monthlySaving, Cents(24'076));

        const ComparisonTable table = CompareScenarios({current, offer}, kUs, QDate(2026, 12, 10));
        QCOMPARE(Cell(table, QStringLiteral("Refinance: new loan amount"), 1).text, QStringLiteral("$254,200.00"));
        QCOMPARE(Cell(table, QStringLiteral("Refinance: monthly saving"), 1).text, QStringLiteral("$240.76"));
        QCOMPARE(Cell(table, QStringLiteral("Refinance: new loan amount"), 0).text, QStringLiteral("the current loan"));
        QVERIFY(Cell(table, QStringLiteral("Refinance"), 1).text.startsWith(QStringLiteral("Refinancing ")));
        QCOMPARE(Cell(table, QStringLiteral("Refinance"), 1).text,
            RefinanceVerdict(refinance, refinance.plain, offer.firstPayment, kUs));

        // No current loan, or one with nothing typed: the rows say why.
        current.currentLoan.isCurrent = false;
        QCOMPARE(Cell(CompareScenarios({current, offer}, kUs), QStringLiteral("Refinance"), 1).text,
            QStringLiteral("no scenario is marked as the current loan"));
        current.currentLoan = {true, false, 0, 300};
        QCOMPARE(Cell(CompareScenarios({current, offer}, kUs), QStringLiteral("Refinance"), 1).text,
            QStringLiteral("Type the current loan's balance today."));
    }

    // The balance today from the original terms: 200,000 at 6 % over 30 years from 1 February 2020;
    // on 15 January 2027, 84 payments are made (up to 1 January 2027), 276 are left.
    void currentLoanFromItsOriginalTerms()
    {
        Scenario current = NewScenario(QStringLiteral("Since 2020"), QDate(2020, 1, 10));
        current.price = 25'000'000;
        current.downPayment = {false, 5'000'000, 0};
        current.rate = 6'000;
        current.currentLoan.isCurrent = true;
        current.currentLoan.fromOriginalTerms = true;
        const LoanToday today = CurrentLoanOf(current, QDate(2027, 1, 15));
        QCOMPARE(today.remainingMonths, 276);
        QCOMPARE(today.balance, BuildPayments(LoanTermsOf(current, 20'000'000)).rows[83].balance);
        QCOMPARE(today.ratePerMillion, std::int64_t(60'000));
        try {
            CurrentLoanOf(current, QDate(2051, 1, 15));
            QFAIL("a repaid loan was taken");
        } catch (const ScenarioProblem &problem) {
            QCOMPARE(problem.reason, QStringLiteral("The current loan is repaid by today."));
        }
    }

    // 300,000 at 7.5 % over 30 years from January 2022, 60 payments made by December 2026: the loan's
    // own payment is 2,097.64 (worked out again from today's balance over 300 months it would be
    // 2,097.65), and against the balance at 6.25 % over 30 years (1,747.73) it saves 349.91 a month.
    // The old loan runs on its own schedule to its own last payment.
    void currentLoanKeepsItsOwnPayment()
    {
        Scenario current = NewScenario(QStringLiteral("Since 2022"), QDate(2021, 12, 10));
        current.price = 30'000'000;
        current.rate = 7'500;
        current.currentLoan.isCurrent = true;
        current.currentLoan.fromOriginalTerms = true;
        Scenario offer = NewScenario(QStringLiteral("Offer"), QDate(2026, 12, 10));
        offer.price = 30'000'000;
        offer.rate = 6'250;
        offer.refinance.horizonYears = 10;

        const ModelLoan original = LevelLoan(30'000'000, 7'500, 209'764, 360);
        QCOMPARE(original.balances.back(), Cents(0));
        const Cents today = original.balances[59];
        const ModelLoan proposed = LevelLoan(today, 6'250, 174'773, 360);
        QCOMPARE(proposed.balances.back(), Cents(0));

        const Refinance refinance = RefinanceOf(current, offer, QDate(2026, 12, 15));
        QCOMPARE(refinance.current.balance, today);
        QCOMPARE(refinance.current.remainingMonths, 300);
        QCOMPARE(refinance.oldPayment, Cents(209'764));
        QCOMPARE(refinance.newLoan, today);
        QCOMPARE(refinance.plain.payment, Cents(174'773));
        QCOMPARE(refinance.monthlySaving, Cents(34'991));

        // The saving after each month, counting the balances still owed, on the old loan's own
        // payments 61 to 360.
        std::vector<Cents> saving {0};
        for (std::size_t k = 0; k < 300; ++k)
            saving.push_back(saving.back() + original.payments[60 + k] - proposed.payments[k]);
        const auto savingAfter = [&](int month) {
            const std::size_t m = std::size_t(month);
            return saving[m] + original.balances[59 + m] - proposed.balances[m - 1];
        };
        QCOMPARE(refinance.plain.shorterTerm, 300);
        QCOMPARE(refinance.plain.savingAtHorizon, savingAfter(120));
        int lastAhead = 0;
        for (int month = 1; month <= 300; ++month)
            if (savingAfter(month) >= 0)
                lastAhead = month;
        QCOMPARE(refinance.plain.lastAhead, lastAhead);
    }

    // Rent or buy from the scenario: the renter starts with the buyer's cash to close, the buyer pays
    // principal, interest and mortgage insurance on the schedule in effect.
    void rentOrBuy()
    {
        Scenario quote = testing::UsersQuote();
        const ScenarioFigures figures = WorkOutScenario(quote, kUs);
        const OwnerCosts owner = OwnerCostsOf(quote);
        QCOMPARE(owner.cashAtStart, figures.cashToClose);
        QCOMPARE(owner.loanPayments.front(), figures.principalAndInterest + figures.mortgageInsurance.monthly);
        QCOMPARE(owner.balances.size(), std::size_t(180));
        QCOMPARE(owner.balances.back(), Cents(0));
        QCOMPARE(owner.yearlyTax, Cents(330'000));
        const ComparisonTable none = CompareScenarios({quote}, kUs);
        QCOMPARE(Cell(none, QStringLiteral("Rent or buy"), 0).text, QStringLiteral("no rent is typed"));
        quote.rentOrBuy.rentToday = 200'000;
        const RentOrBuyResult result = RentOrBuyOf(quote);
        QCOMPARE(result.years.size(), std::size_t(10));
        const ComparisonTable table = CompareScenarios({quote}, kUs);
        QCOMPARE(Cell(table, QStringLiteral("Rent or buy"), 0).text, RentOrBuyVerdict(result, kUs));
        QCOMPARE(Cell(table, QStringLiteral("Rent or buy: net worth of renting at the horizon"), 0).value,
            QVariant(static_cast<double>(result.years.back().rentNetWorth) / 100));
    }
};

QTEST_GUILESS_MAIN(TestScenarioWhatIf)
#include "test_scenario_what_if.moc"
