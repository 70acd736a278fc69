// A scenario from the mortgage calculator's last Calculate, and what it says when a figure is
// missing.
#include <QTest>

#include "recording_messages.h"
#include "sample_mortgage.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_from_calculation.h"

using namespace quorvel;
using namespace quorvel::scenarios;

Q_DECLARE_METATYPE(quorvel::modVOZORURErazgage::MortgageInputs)

namespace {

// Passed in wherever a calculation takes a locale, so the results don't hang on the settings of
// the machine running the test.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);
// A fixed day, so the first payment expected below, 1 January 2027, doesn't move with the clock.
const QDate kToday(2026, 12, 10);

// Runs the mortgage calculator on its own copy of the inputs and hands back the figures it filled.
// What goes to the output and the messages is dropped here, so a case is judged by its figures
// alone.
MortgageFigures Calculated(modVOZORURErazgage::MortgageInputs inputs)
{
    MortgageFigures figures;
    testing::DroppedOutput output;
    RecordingMessages messages;
    modVOZORURErazgage::CalculateMortgage(figures, inputs, output, messages, kLocale);
    return figures;
}

}  // namespace

class TestScenarioFromCalculation : public QObject {
    Q_OBJECT

private slots:
    void sampleData()
    {
        modVOZORURErazgage::MortgageInputs inputs = testing::SampleMortgageInputs();
        inputs.pointsIndex = 2;
        inputs.txtPI[0] = QStringLiteral("60001");  // a monthly income of 5000.083 a month, 60,000.996 a year
        const Scenario scenario = ScenarioFromCalculation(Calculated(inputs), QStringLiteral("Calculator"), kToday);
        QCOMPARE(scenario.name, QStringLiteral("Calculator"));
        QCOMPARE(scenario.price, Cents(10'000'000));
        // The leading false marks an amount in cents, here 10,000.00; the third member is for a
        // percentage and stays 0.
        QCOMPARE(scenario.downPayment, (AmountOrPercent {false, 1'000'000, 0}));
        QCOMPARE(scenario.termYears, 20);
        QCOMPARE(scenario.rate, MilliPercent(6'000));
        // Rates and points are in thousandths of a percent: 2'000 is 2 %, as 6'000 above is 6 %.
        QCOMPARE(scenario.points, MilliPercent(2'000));
        QCOMPARE(scenario.propertyTax, (AmountOrPercent {false, 240'000, 0}));  // 200 a month
        QCOMPARE(scenario.homeInsurance, Cents(60'000));
        // 60,000.996 rounds to 60,001.00 a year. Rounding the month to cents first would give
        // 5,000.08 × 12 = 60,000.96, so this catches a conversion that rounds too early.
        QCOMPARE(scenario.grossIncome, Cents(6'000'100));
        QCOMPARE(scenario.monthlyDebts, Cents(100'000));  // 400 + 300 + 200 + 100
        QCOMPARE(scenario.firstPayment, QDate(2027, 1, 1));
        // The loan is the calculator's at the exact rate: 90,000 at 6 % over 20 years.
        QCOMPARE(WorkOutScenario(scenario, kLocale).principalAndInterest, Cents(64'479));
    }

    void missingFigures_data()
    {
        QTest::addColumn<MortgageFigures>("figures");
        QTest::addColumn<QString>("problem");
        QTest::newRow("before any Calculate")
            << MortgageFigures() << QStringLiteral("Calculate with a loan length chosen from its list first.");
        modVOZORURErazgage::MortgageInputs typedRate = testing::SampleMortgageInputs();
        // An index of -1 means no list entry is chosen, as when a value is typed; the scenario
        // then asks for a chosen one.
        typedRate.rateIndex = -1;
        QTest::newRow("a rate typed into its list")
            << Calculated(typedRate) << QStringLiteral("Calculate with an interest rate chosen from its list first.");
        modVOZORURErazgage::MortgageInputs typedPoints = testing::SampleMortgageInputs();
        typedPoints.pointsIndex = -1;
        QTest::newRow("points typed into their list")
            << Calculated(typedPoints) << QStringLiteral("Calculate with the points chosen from their list first.");
        modVOZORURErazgage::MortgageInputs deposit = testing::SampleMortgageInputs();
        // One dollar above the sample's price of 100,000.
        deposit.txtDeposit = QStringLiteral("100001");
        QTest::newRow("a deposit above the price")
            << Calculated(deposit) << QStringLiteral("The last Calculate's deposit is more than its house price.");
        modVOZORURErazgage::MortgageInputs debts = testing::SampleMortgageInputs();
        // The other debts come to at most 900, so the total is below zero.
        debts.txtPI[1] = QStringLiteral("-1000");
        QTest::newRow("negative debts") << Calculated(debts)
                                        << QStringLiteral("The last Calculate's monthly debts is not an amount a "
                                                          "scenario takes (0 to $1,000,000,000).");
        modVOZORURErazgage::MortgageInputs price = testing::SampleMortgageInputs();
        price.txtHousePrice = QStringLiteral("2000000000");
        QTest::newRow("a price above a scenario's")
            << Calculated(price)
            << QStringLiteral(
                   "The last Calculate's house price is not an amount a scenario takes (0 to $1,000,000,000).");
    }

    void missingFigures()
    {
        QFETCH(MortgageFigures, figures);
        try {
            ScenarioFromCalculation(figures, QStringLiteral("Calculator"), kToday);
            // Reached only when nothing was thrown; without it a figure wrongly accepted would
            // pass the test unnoticed.
            QFAIL("made a scenario");
        } catch (const ScenarioProblem &problem) {
            QTEST(problem.reason, "problem");
        }
    }
};

QTEST_GUILESS_MAIN(TestScenarioFromCalculation)
#include "test_scenario_from_calculation.moc"
