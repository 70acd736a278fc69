// A loan scenario's figures against figures worked out outside the program: the lenders' payment,
// mortgage insurance by the Homeowners Protection Act, the ratios compared exactly, the highest
// price, the totals, the APR against Regulation Z's worked examples, and break-even. The literals
// come from reference_figures.py beside this file (exact decimals, Newton's method for the APR).
#include <QTest>

#include "sample_scenario.h"
#include "scenarios/annual_percentage_rate.h"
#include "scenarios/break_even.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_schedule.h"

using namespace quorvel;
using namespace quorvel::scenarios;
using quorvel::testing::UsersQuote;

// Compares the loan calculations with fixed expected figures: a scenario's payment and totals, the
// highest price, the APR, the break-even month and the terms handed to the schedule. Amounts are
// whole cents and rates thousandths of a percent, so results are compared for equality, without a
// tolerance. The helpers below build a scenario for a row in one expression. The _data methods
// fill the tables, and the methods they are named after run once per row, reading columns with
// QFETCH or QFETCH_VALUE. The macros register the types that Qt needs to know before they can be
// columns.
Q_DECLARE_METATYPE(quorvel::scenarios::Scenario)
Q_DECLARE_METATYPE(quorvel::scenarios::PaymentStream)
Q_DECLARE_METATYPE(std::vector<quorvel::Cents>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<std::int64_t>)

namespace {

const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// The current row's value of a column, where QFETCH's named variable would only be compared once.
template <typename T> T Fetched(const char *column)
{
    // qData finds the column by name and checks its type against the id given, so a misspelt
    // column or a wrong type stops the test at run time, not at compile time. The value is copied
    // out of the row.
    return *static_cast<T *>(QTest::qData(column, qMetaTypeId<T>()));
}
// The name is turned into text and no variable is declared. The type must not contain a comma
// outside brackets, or the preprocessor would take it as two arguments.
#define QFETCH_VALUE(Type, name) Fetched<Type>(#name)

// Sets the four figures that shape the loan and leaves the rest as NewScenario gives them. Without
// further settings there is no tax, home insurance or HOA: in the first row below the monthly
// payment equals principal and interest.
Scenario Loan(Cents price, AmountOrPercent down, MilliPercent rate, int years)
{
    Scenario scenario = NewScenario(QStringLiteral("Quote"), QDate(2026, 12, 10));
    scenario.price = price;
    scenario.downPayment = down;
    scenario.rate = rate;
    scenario.termYears = years;
    return scenario;
}

AmountOrPercent Amount(Cents amount)
{
    // False selects the amount and leaves the percentage unused; Percent() below does the reverse.
    return {false, amount, 0};
}

AmountOrPercent Percent(MilliPercent percent)
{
    return {true, 0, percent};
}

// Takes the scenario by value and returns the changed copy, so it can wrap Loan() inside a row.
// Leaving out the appraisal sets it to none, even if the scenario passed in had one.
Scenario WithInsurance(Scenario scenario, MilliPercent insurance, std::optional<Cents> appraisal = std::nullopt)
{
    scenario.mortgageInsurance = insurance;
    scenario.appraisedValue = appraisal;
    return scenario;
}

}  // namespace

class TestScenarioFigures : public QObject {
    Q_OBJECT

private slots:
    void figuresAgainstIndependentFigures_data()
    {
        // Values are matched to columns by position. Most columns have the type Cents, so two
        // amounts given in the wrong order would still compile and run.
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<Cents>("loan");
        QTest::addColumn<Cents>("principalAndInterest");
        QTest::addColumn<Cents>("premium");
        QTest::addColumn<Cents>("monthlyPayment");
        QTest::addColumn<int>("automaticEnd");
        QTest::addColumn<int>("requestPayment");
        QTest::addColumn<int>("lastPremium");
        QTest::addColumn<Cents>("totalInterest");
        QTest::addColumn<Cents>("cashToClose");
        QTest::addColumn<Cents>("totalCost");
        QTest::addColumn<std::optional<std::int64_t>>("apr");

        // The premium is 0, yet the insurance payments are still counted, because the whole price
        // is borrowed. The total cost is loan plus interest: 20,000,000 + 12,106,738 = 32,106,738.
        QTest::newRow("200,000 at 6.875 % over 15 years")
            << Loan(20'000'000, Amount(0), 6'875, 15) << Cents(20'000'000) << Cents(178'371) << Cents(0)
            << Cents(178'371) << 59 << 54 << 59 << Cents(12'106'738) << Cents(0) << Cents(32'106'738)
            << std::optional<std::int64_t>(6'875);
        // The total cost leaves out tax, home insurance and HOA: loan 28,500,000, interest
        // 17,252,194, cash to close 2,285,000 and 49 premiums of 11,875, which make 581,875, add
        // up to 48,619,069. The monthly payment of 318,553 does include them.
        QTest::newRow("the user's quote")
            << UsersQuote() << Cents(28'500'000) << Cents(254'178) << Cents(11'875) << Cents(318'553) << 49 << 44 << 49
            << Cents(17'252'194) << Cents(2'285'000) << Cents(48'619'069) << std::optional<std::int64_t>(7'502);
        // At this rate the balance falls so slowly that the automatic end would come at payment
        // 311. The midpoint of 480 payments is 240 and comes first, so the premium stops there:
        // 240 × 25,333 = 6,079,920 in all.
        QTest::newRow("40 years at 12 %: the midpoint ends the insurance")
            << WithInsurance(Loan(40'000'000, Amount(2'000'000), 12'000, 40), 800) << Cents(38'000'000)
            << Cents(383'230) << Cents(25'333) << Cents(408'563) << 311 << 299 << 240 << Cents(145'950'061)
            << Cents(2'000'000) << Cents(192'029'981) << std::optional<std::int64_t>(12'763);
        // The lower of price and appraisal counts as the value: 200,000 of 240,000 is 83.3 %, so
        // insurance is due. Against the price of 250,000 it would be 80 % and none would be due,
        // as the next row shows.
        QTest::newRow("an appraisal below the price is the value")
            << WithInsurance(Loan(25'000'000, Amount(5'000'000), 6'000, 30), 600, 24'000'000) << Cents(20'000'000)
            << Cents(119'910) << Cents(10'000) << Cents(129'910) << 56 << 37 << 56 << Cents(23'167'704)
            << Cents(5'000'000) << Cents(48'727'704) << std::optional<std::int64_t>(6'230);
        QTest::newRow("exactly 80 %: no insurance")
            << WithInsurance(Loan(25'000'000, Amount(5'000'000), 6'000, 30), 600) << Cents(20'000'000) << Cents(119'910)
            << Cents(0) << Cents(119'910) << 0 << 0 << 0 << Cents(23'167'704) << Cents(5'000'000) << Cents(48'167'704)
            << std::optional<std::int64_t>(6'000);
        // Without interest each payment takes 1,000 off 12,000. After two payments 83.3 % is left
        // and after three 75 %, so the request and the automatic end fall on the same payment. The
        // APR is a real 0 here, not a missing value.
        QTest::newRow("0 % over one year")
            << Loan(1'200'000, Amount(0), 0, 1) << Cents(1'200'000) << Cents(100'000) << Cents(0) << Cents(100'000) << 3
            << 3 << 3 << Cents(0) << Cents(0) << Cents(1'200'000) << std::optional<std::int64_t>(0);
        // With nothing borrowed the scenario still works out: the cost is the cash paid, and the
        // APR is empty rather than 0.
        QTest::newRow("nothing financed: no APR")
            << Loan(20'000'000, Percent(100'000), 6'875, 15) << Cents(0) << Cents(0) << Cents(0) << Cents(0) << 0 << 0
            << 0 << Cents(0) << Cents(20'000'000) << Cents(20'000'000) << std::optional<std::int64_t>();
    }

    void figuresAgainstIndependentFigures()
    {
        QFETCH(Scenario, scenario);
        const ScenarioFigures figures = WorkOutScenario(scenario, kLocale);
        QCOMPARE(figures.loan, QFETCH_VALUE(Cents, loan));
        QCOMPARE(figures.principalAndInterest, QFETCH_VALUE(Cents, principalAndInterest));
        QCOMPARE(figures.mortgageInsurance.monthly, QFETCH_VALUE(Cents, premium));
        QCOMPARE(figures.monthlyPayment, QFETCH_VALUE(Cents, monthlyPayment));
        QCOMPARE(figures.mortgageInsurance.automaticEnd, QFETCH_VALUE(int, automaticEnd));
        QCOMPARE(figures.mortgageInsurance.requestPayment, QFETCH_VALUE(int, requestPayment));
        QCOMPARE(figures.mortgageInsurance.lastPayment, QFETCH_VALUE(int, lastPremium));
        // Holds for this table, where the 40-year row is the one that ends at payment 240. A new
        // row ending there for another reason would fail here.
        QCOMPARE(figures.mortgageInsurance.endsAtMidpoint, figures.mortgageInsurance.lastPayment == 240);
        // The premium is the same in each month it is paid, so the total is a plain product, with
        // no rounding of its own.
        QCOMPARE(
            figures.mortgageInsurance.total, figures.mortgageInsurance.monthly * figures.mortgageInsurance.lastPayment);
        QCOMPARE(figures.totalInterest, QFETCH_VALUE(Cents, totalInterest));
        QCOMPARE(figures.cashToClose, QFETCH_VALUE(Cents, cashToClose));
        QCOMPARE(figures.totalCost, QFETCH_VALUE(Cents, totalCost));
        QCOMPARE(figures.apr, QFETCH_VALUE(std::optional<std::int64_t>, apr));
    }

    // The quote's other figures: the monthly parts, the dates, the ratios and what they meet.
    void usersQuoteInDetail()
    {
        const ScenarioFigures figures = WorkOutScenario(UsersQuote(), kLocale);
        QCOMPARE(figures.downPayment, Cents(1'500'000));
        QCOMPARE(figures.loanToValue, MilliPercent(95'000));
        QCOMPARE(figures.monthlyTax, Cents(27'500));
        QCOMPARE(figures.monthlyInsurance, Cents(10'000));
        QCOMPARE(figures.hoa, Cents(15'000));
        QCOMPARE(figures.pointsCost, Cents(285'000));
        // Points and the closing costs that count as finance charges come off the loan for the
        // APR: 285,000 and 300,000 here. The cash to close holds 500,000 of closing costs, so the
        // other 200,000 do not lower this figure.
        QCOMPARE(figures.amountFinanced, Cents(28'500'000 - 285'000 - 300'000));
        // Payment 1 falls in January 2027, so payment 49 is 48 months later. Payment 44, the first
        // at which cancelling may be asked for, is 43 months later, in August 2030.
        QCOMPARE(figures.mortgageInsurance.lastPaymentDate, QDate(2031, 1, 1));  // payment 49 from January 2027
        QCOMPARE(figures.mortgageInsurance.requestDate, QDate(2030, 8, 1));
        QCOMPARE(figures.totalMortgageInsurance, Cents(581'875));
        QCOMPARE(figures.totalTaxesInsuranceHoa, Cents((27'500 + 10'000 + 15'000) * 180));
        QCOMPARE(figures.frontRatio, MilliPercent(42'474));  // 3,185.53 × 12 / 90,000
        // Adds the monthly debts of 40,000 cents: 358,553 × 12 / 9,000,000 = 47.807 %.
        QCOMPARE(figures.backRatio, MilliPercent(47'807));
        // The front ratio of 42.474 % and the back ratio of 47.807 % are too high for all the
        // guidelines, so the highest price below must come out under the quote's $300,000.
        for (const GuidelineCheck &check : figures.guidelines)
            QVERIFY(!check.met());
        QCOMPARE(figures.highestPrice.outcome, HighestPrice::Outcome::Found);
        QCOMPARE(figures.highestPrice.price, Cents(18'906'200));  // 28/36
    }

    // Met exactly at the limit, not a cent above it.
    void limitsAreComparedExactly_data()
    {
        QTest::addColumn<Cents>("monthly");
        QTest::addColumn<int>("limit");
        QTest::addColumn<Cents>("income");
        QTest::addColumn<bool>("met");
        // Worked by cross-multiplying: 280,000 × 12 × 100 = 336,000,000, which equals 28 ×
        // 12,000,000.
        QTest::newRow("28 % of 120,000 exactly") << Cents(280'000) << 28 << Cents(12'000'000) << true;
        // One cent more makes 28.0001 %, which rounds to 28.000 %. A comparison of the rounded
        // ratios would let it pass.
        QTest::newRow("a cent above") << Cents(280'001) << 28 << Cents(12'000'000) << false;
        // The limit is 300,000.03 cents a month, so 300,000 is within it by a fraction of a cent.
        // A ratio rounded to three decimals would show exactly 36.
        QTest::newRow("a third of a cent below") << Cents(300'000) << 36 << Cents(10'000'001) << true;
        // With no income a ratio would need a division by zero. The comparison still has an
        // answer: 0 is within 0, and one cent is not.
        QTest::newRow("no income, nothing to pay") << Cents(0) << 43 << Cents(0) << true;
        QTest::newRow("no income, a cent to pay") << Cents(1) << 43 << Cents(0) << false;
    }

    void limitsAreComparedExactly()
    {
        QCOMPARE(WithinLimit(QFETCH_VALUE(Cents, monthly), QFETCH_VALUE(int, limit), QFETCH_VALUE(Cents, income)),
            QFETCH_VALUE(bool, met));
    }

    void highestPrice_data()
    {
        QTest::addColumn<Scenario>("scenario");
        // The outcome is stored as an int so that the enum needs no registration of its own.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<Cents>("price");
        QTest::addColumn<QString>("reason");

        QTest::newRow("the quote, 28/36: down payment and tax follow the price")
            << UsersQuote() << int(HighestPrice::Outcome::Found) << Cents(18'906'200) << QString();
        Scenario common = UsersQuote();
        common.guideline = Guideline::CommonLimit;
        QTest::newRow("the quote, 43 % back-end only")
            << common << int(HighestPrice::Outcome::Found) << Cents(26'315'400) << QString();
        // 60,000 down: at 300,000 the loan is exactly 80 %; a dollar more brings mortgage insurance,
        // which breaks the 31 % front-end limit.
        Scenario fha = WithInsurance(Loan(40'000'000, Amount(6'000'000), 6'000, 30), 500);
        // At $300,000 the month costs 1,438.92 for the loan plus 100 for home insurance, or
        // 1,538.92, within 31 % of 5,000, which is 1,550. A dollar more adds a premium of about
        // 100 and goes over. A search that kept the insurance decision of an earlier price would
        // miss this step.
        fha.homeInsurance = 120'000;
        fha.grossIncome = 6'000'000;
        fha.monthlyDebts = 50'000;
        fha.guideline = Guideline::FhaStyle;
        QTest::newRow("insurance decided again at each price")
            << fha << int(HighestPrice::Outcome::Found) << Cents(30'000'000) << QString();
        Scenario debts = UsersQuote();
        // Income of 10,000 a month against debts of 4,100 is 41 %, above the 36 % limit before any
        // house is bought, so no price can meet it and the reason says why.
        debts.grossIncome = 12'000'000;
        debts.monthlyDebts = 410'000;
        QTest::newRow("debts alone above the limit") << debts << int(HighestPrice::Outcome::NothingMeets) << Cents(0)
                                                     << QStringLiteral("debts alone are 41 % of income");
        Scenario noIncome = UsersQuote();
        noIncome.grossIncome = 0;
        QTest::newRow("no income") << noIncome << int(HighestPrice::Outcome::NothingMeets) << Cents(0)
                                   << QStringLiteral("no gross income is typed");
        Scenario rich = Loan(20'000'000, Percent(20'000), 6'000, 30);
        // With this income the limits are met at any price the search may try, so it ends at the
        // largest amount a scenario allows and reports that instead of a true maximum.
        rich.grossIncome = kMaxScenarioAmount;
        QTest::newRow("the search stops at $1,000,000,000")
            << rich << int(HighestPrice::Outcome::AtSearchLimit) << kMaxScenarioAmount << QString();
    }

    void highestPrice()
    {
        QFETCH(Scenario, scenario);
        const HighestPrice highest = HighestPriceOf(scenario, kLocale);
        QCOMPARE(int(highest.outcome), QFETCH_VALUE(int, outcome));
        QCOMPARE(highest.price, QFETCH_VALUE(Cents, price));
        QCOMPARE(highest.reason, QFETCH_VALUE(QString, reason));
        // The other outcomes have no turning point to check: either no price meets the limits, or
        // a dollar more would leave the range of the search.
        if (highest.outcome != HighestPrice::Outcome::Found)
            return;
        // It meets the limits there, and not a dollar more.
        const auto meets = [&](Cents price) {
            Scenario at = scenario;
            at.price = price;
            // The guideline's enum value is used as an index, so the list of checks must stay in
            // the order of the enum.
            return WorkOutScenario(at, kLocale).guidelines[static_cast<std::size_t>(scenario.guideline)].met();
        };
        QVERIFY(meets(highest.price));
        // Prices are found in whole dollars, and 100 cents is the next one. Passing at one price
        // and failing at the next shows that the search stopped at the right place.
        QVERIFY(!meets(highest.price + 100));
    }

    void problems_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no price") << Loan(0, Amount(0), 6'000, 30) << QStringLiteral("Type a house price.");
        // One cent above the price is refused, while a down payment of the whole price is allowed,
        // as the row with nothing financed shows.
        QTest::newRow("down payment above the price") << Loan(10'000'000, Amount(10'000'001), 6'000,
            30) << QStringLiteral("The down payment is more than the house price.");
    }

    void problems()
    {
        QFETCH(Scenario, scenario);
        try {
            WorkOutScenario(scenario, kLocale);
            QFAIL("worked out");
        } catch (const ScenarioProblem &problem) {
            QCOMPARE(problem.reason, QFETCH_VALUE(QString, reason));
        }
    }

    void aprAgainstAppendixJ_data()
    {
        QTest::addColumn<Cents>("financed");
        QTest::addColumn<std::vector<Cents>>("payments");
        QTest::addColumn<std::optional<std::int64_t>>("apr");
        std::vector<Cents> level(24, 23'000);
        QTest::newRow("24 × 230.00: 9.69 %") << Cents(500'000) << level << std::optional<std::int64_t>(9'686);
        // A copy of the level payments with the first one changed. Paying more early raises the
        // rate more than the interest alone suggests, so the position of the payment must count,
        // not just the sum.
        std::vector<Cents> higherFirst = level;
        higherFirst.front() = 25'000;
        QTest::newRow("250.00 then 23 × 230.00: 10.08 %")
            << Cents(500'000) << higherFirst << std::optional<std::int64_t>(10'083);
        std::vector<Cents> higherLast = level;
        higherLast.back() = 28'000;
        QTest::newRow("23 × 230.00 then 280.00: 10.50 %")
            << Cents(500'000) << higherLast << std::optional<std::int64_t>(10'500);
        QTest::newRow("nothing financed") << Cents(0) << level << std::optional<std::int64_t>();
        // 24 payments of 230 return 5,520 of the 6,000 financed. No rate of zero or more fits
        // that, so the result is empty.
        QTest::newRow("less repaid than financed") << Cents(600'000) << level << std::optional<std::int64_t>();
        QTest::newRow("no payments") << Cents(500'000) << std::vector<Cents>() << std::optional<std::int64_t>();
    }

    void aprAgainstAppendixJ()
    {
        QCOMPARE(AnnualPercentageRate(QFETCH_VALUE(Cents, financed), QFETCH_VALUE(std::vector<Cents>, payments)),
            QFETCH_VALUE(std::optional<std::int64_t>, apr));
    }

    void breakEven_data()
    {
        QTest::addColumn<PaymentStream>("base");
        QTest::addColumn<PaymentStream>("alternative");
        QTest::addColumn<std::optional<int>>("month");
        // A stream holds the money paid at the start, the monthly payments, the balances left
        // after each payment, which may be empty, and the number of months that count.
        const PaymentStream base {0, std::vector<Cents>(10, 100), {}, 10};
        // After four months the costs are 400 against 250 + 200 = 450; after five both are 500.
        // Drawing level counts as break-even.
        QTest::newRow("points repaid by month 5")
            << base << PaymentStream {250, std::vector<Cents>(10, 50), {}, 10} << std::optional<int>(5);
        // The extra 1,000 comes back at 50 a month, so ten months recover half of it and there is
        // no answer.
        QTest::newRow("never within the term")
            << base << PaymentStream {1'000, std::vector<Cents>(10, 50), {}, 10} << std::optional<int>();
        QTest::newRow("ahead from the start")
            << base << PaymentStream {0, std::vector<Cents>(10, 90), {}, 10} << std::optional<int>(0);
        // The running costs are 100, 200, 200, 300, 400 against 150, 150, 350, 350, 350. The
        // alternative is level or better in month 2, worse in months 3 and 4, and better again in
        // month 5. Returning the first crossing would give 2.
        QTest::newRow("ahead, then behind again: from the last time it turns")
            << PaymentStream {0, {100, 100, 0, 100, 100}, {}, 5} << PaymentStream {150, {0, 0, 200, 0, 0}, {}, 5}
            << std::optional<int>(5);
        // These are the payments of the first row, which break even in month 5, but the base
        // stream counts for four months, so that point is out of reach.
        QTest::newRow("the shorter term is the horizon")
            << PaymentStream {0, std::vector<Cents>(10, 100), {}, 4}
            << PaymentStream {250, std::vector<Cents>(10, 50), {}, 10} << std::optional<int>();
        // A refinance: the new loan's lower balance counts too.
        QTest::newRow("balances count when both have them")
            << PaymentStream {0, {100, 100, 100}, {1'000, 950, 900}, 3}
            << PaymentStream {300, {100, 100, 100}, {900, 600, 500}, 3} << std::optional<int>(2);
    }

    void breakEven()
    {
        QCOMPARE(BreakEvenMonth(QFETCH_VALUE(PaymentStream, base), QFETCH_VALUE(PaymentStream, alternative)),
            QFETCH_VALUE(std::optional<int>, month));
    }

    void scheduleTerms()
    {
        const ScenarioScheduleTerms terms = ScheduleTermsOf(UsersQuote());
        QCOMPARE(terms.name, QStringLiteral("Quote"));
        QCOMPARE(terms.loan.principal, Cents(28'500'000));
        // The schedule counts its rate in millionths, ten times finer than a thousandth of a
        // percent: 6,875 becomes 68,750.
        QCOMPARE(terms.loan.ratePerMillion, std::int64_t(68'750));
        QCOMPARE(terms.loan.months, 180);
        // The loan starts one month before the first payment, so the first row of the schedule
        // falls on 1 January 2027, as checked below.
        QCOMPARE(terms.loan.start, QDate(2026, 12, 1));
        // Tax of 27,500 and home insurance of 10,000 together; the HOA is not part of it and is
        // passed separately.
        QCOMPARE(terms.costs.escrow, Cents(37'500));
        QCOMPARE(terms.costs.mortgageInsurance, Cents(11'875));
        QCOMPARE(terms.costs.insuranceLastPayment, 49);
        QCOMPARE(terms.costs.originalValue, Cents(30'000'000));
        QCOMPARE(terms.costs.hoa, Cents(15'000));
        // The schedule's first payment falls on the scenario's first payment date.
        QCOMPARE(BuildPayments(terms.loan).rows.front().date, QDate(2027, 1, 1));
        // With 500 more every month the borrower may ask to cancel after payment 30 (on the actual
        // balance) instead of 44; the automatic end stays on the original schedule's payment 49.
        LoanTerms withExtras = terms.loan;
        // Changes the copy alone. The 80 passed to FirstPaymentAtOrBelow is a percentage of the
        // original value, so it looks for a balance of at most $240,000.
        withExtras.extras.monthly = 50'000;
        QCOMPARE(FirstPaymentAtOrBelow(BuildPayments(withExtras), terms.costs.originalValue, 80), 30);
        QCOMPARE(ScheduleTermsOf(UsersQuote()).costs.insuranceLastPayment, 49);
        // A schedule needs a loan, so a down payment of 100 % is refused here, although
        // WorkOutScenario accepts it with a loan of 0.
        QVERIFY_THROWS_EXCEPTION(ScheduleProblem, ScheduleTermsOf(Loan(1'000'000, Percent(100'000), 6'000, 30)));
    }
};

QTEST_GUILESS_MAIN(TestScenarioFigures)
#include "test_scenario_figures.moc"
