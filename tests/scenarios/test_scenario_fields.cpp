// The typed boxes of a scenario: what each takes, the message naming the box, its range and what
// was read for what it does not take (the scenario then keeps every figure), and the text it shows.
#include <QTest>

#include "scenarios/scenario_fields.h"
#include "scenarios/scenario_figures.h"

using namespace quorvel;
using namespace quorvel::scenarios;

// Checks the scenario boxes in both directions: ApplyField turns typed text into figures or
// returns a message, and FieldText turns the figures into the text a box shows. A table-driven
// test is a pair of methods: Qt Test runs the one ending in _data to fill the rows, then the one
// it is named after once for each row. Filled() builds a new scenario at each call, so one row
// cannot disturb the next. Some tests set figures directly, past the boxes, and ask ScenarioFault
// or WorkOutScenario about them. The macros register the types so that they can be columns of test
// data.
Q_DECLARE_METATYPE(quorvel::scenarios::ScenarioField)
Q_DECLARE_METATYPE(quorvel::scenarios::Scenario)
Q_DECLARE_METATYPE(quorvel::scenarios::RateKind)

namespace {

// Fixed to US English so that the expected texts don't depend on the machine's settings: commas
// group the thousands, a point starts the decimals and the month comes first in a date.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Amounts are in cents and rates in thousandths of a percent: the price 30'000'000 is $300,000 and
// the rate 6'875 is 6.875 %. Many expected texts below are these figures as a box shows them, so a
// change here means changing those rows too. Figures not set here come from NewScenario.
Scenario Filled()
{
    // The first payment date follows from the date passed in: with 10 December 2026 the box shows
    // 1/1/2027, which the refused date rows expect to see again.
    Scenario scenario = NewScenario(QStringLiteral("Quote"), QDate(2026, 12, 10));
    scenario.price = 30'000'000;
    scenario.appraisedValue = 29'500'050;
    // The flag says which of the two figures counts: true takes the percentage, here 5 %, and
    // false takes the amount, as the property tax of $3,300 does below.
    scenario.downPayment = {true, 0, 5'000};
    scenario.termYears = 15;
    scenario.rate = 6'875;
    scenario.points = 1'250;
    scenario.propertyTax = {false, 330'000, 0};
    scenario.homeInsurance = 120'000;
    scenario.mortgageInsurance = 500;
    scenario.hoa = 15'000;
    // Payment 61 is the first one after five years and 73 comes a year later. The box shows the
    // pair as "61: 7.5; 73: 8.125", the text expected whenever a new list is refused.
    scenario.ratePlan.changes = {{61, 7'500}, {73, 8'125}};
    scenario.ratePlan.hybrid.indexStepPerYear = -250;
    scenario.currentLoan = {true, false, 25'000'000, 300};
    scenario.rentOrBuy.rentToday = 210'000;
    scenario.rentOrBuy.priceChange = -1'500;
    scenario.grossIncome = 9'000'000;
    scenario.monthlyDebts = 40'001;
    return scenario;
}

// Every box: the scenario's own, then those of the what-if panels.
std::vector<ScenarioField> AllFields()
{
    // The order matters to the hints test, which compares a list gathered in this order. A box
    // added to one of these arrays is picked up by the tests that loop over AllFields().
    std::vector<ScenarioField> fields(std::begin(kScenarioFields), std::end(kScenarioFields));
    // Each array is copied into a vector so that the braced list has a single element type,
    // whatever the length of each array.
    for (const auto &group : {std::vector<ScenarioField>(std::begin(kRateChangeFields), std::end(kRateChangeFields)),
             std::vector<ScenarioField>(std::begin(kHybridRateFields), std::end(kHybridRateFields)),
             std::vector<ScenarioField>(std::begin(kCurrentLoanFields), std::end(kCurrentLoanFields)),
             std::vector<ScenarioField>(std::begin(kRefinanceFields), std::end(kRefinanceFields)),
             std::vector<ScenarioField>(std::begin(kRentOrBuyFields), std::end(kRentOrBuyFields))})
        fields.insert(fields.end(), group.begin(), group.end());
    return fields;
}

}  // namespace

class TestScenarioFields : public QObject {
    Q_OBJECT

private slots:
    void typedText_data()
    {
        // A row gives the box, the text typed into the Filled() scenario, the message expected
        // back and the text shown afterwards. An empty message means the text is taken. In a
        // refused row the last column is therefore the old figure, not the typed one.
        QTest::addColumn<ScenarioField>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");  // what the box shows afterwards

        const auto row
            = [](const char *name, ScenarioField field, const char *typed, const char *message, const char *shown) {
                  QTest::newRow(name) << field << QString::fromUtf8(typed) << QString::fromUtf8(message)
                                      << QString::fromUtf8(shown);
              };
        using F = ScenarioField;
        row("rate", F::Rate, "6.5", "", "6.5");
        row("rate with a percent sign", F::Rate, " 7.125 % ", "", "7.125");
        row("rate above 30 %", F::Rate, "31", "Rate: 31 is above 30 %", "6.875");
        row("rate with 4 decimals", F::Rate, "6.8755", "Rate: 6.8755 has more than 3 decimals", "6.875");
        row("rate below 0", F::Rate, "-1", "Rate: -1 is below 0 %", "6.875");
        row("rate not a number", F::Rate, "six", "Rate: \"six\" is not a number", "6.875");
        // Emptying a box has different results: here it means 0, for the appraisal it removes the
        // figure, and for the term and the name it is refused.
        row("rate empty is 0", F::Rate, "", "", "0");
        row("points above 10", F::Points, "10.5", "Points: 10.5 is above 10 %", "1.25");
        row("mortgage insurance", F::MortgageInsurance, "0.55%", "", "0.55");
        row("price grouped", F::Price, "$250,000.50", "", "250,000.50");
        // Group separators must stand where the locale puts them. Merely dropping the commas would
        // turn this text into 100,000, which may not be what the user meant.
        row("price grouped wrongly", F::Price, "1,00,000", "House price: \"1,00,000\" is not a number", "300,000");
        row("price above the limit", F::Price, "1,000,000,000.01",
            "House price: 1,000,000,000.01 is above $1,000,000,000", "300,000");
        row("price with 3 decimals", F::Price, "12.345", "House price: 12.345 has more than 2 decimals", "300,000");
        // These 19 digits are refused for their length, before any comparison with the limit, so
        // the message gives the whole range instead of "is above".
        row("price too long", F::Price, "1234567890123456789",
            "House price: 1234567890123456789 has more than 18 digits; type $0 to $1,000,000,000", "300,000");
        // The boxes that start empty with a hint: empty is 0, and 0 shows empty.
        row("price empty is 0", F::Price, "", "", "");
        row("price of 0 shows empty", F::Price, "0", "", "");
        row("down payment empty is 0", F::DownPayment, " ", "", "");
        // A typed 0 % is not the same as an amount of 0: the percentage form is kept and shown,
        // while an amount of 0 shows an empty box.
        row("down payment of 0 % stays", F::DownPayment, "0%", "", "0 %");
        row("gross income of 0 shows empty", F::GrossIncome, "0.00", "", "");
        row("appraisal removed", F::AppraisedValue, " ", "", "");
        // Having no appraisal is a state of its own, reached by emptying the box. A typed 0 does
        // not stand for it and falls below the smallest value, one cent.
        row("appraisal of 0", F::AppraisedValue, "0", "Appraised value: 0 is below $0.01", "295,000.50");
        row("down payment in percent", F::DownPayment, "20%", "", "20 %");
        row("down payment as an amount", F::DownPayment, "15,000", "", "15,000");
        // A percent sign changes the range that applies: 100.5 with the sign is checked against
        // 100 % of the price, while 15,000 without it is taken as dollars.
        row("down payment above 100 %", F::DownPayment, "100.5 %", "Down payment: 100.5 is above 100 % of the price",
            "5 %");
        row("property tax in percent", F::PropertyTax, "1.1%", "", "1.1 %");
        row("term", F::TermYears, "50", "", "50");
        row("term of 0", F::TermYears, "0", "Term: 0 is below 1 year", "15");
        row("term above 50", F::TermYears, "51", "Term: 51 is above 50 years", "15");
        row("term in parts", F::TermYears, "2.5", "Term: 2.5 is not a whole number of years", "15");
        row("term empty", F::TermYears, "", "Term: nothing is typed; type 1 year to 50 years", "15");
        row("HOA empty is 0", F::Hoa, "", "", "0");
        row("debts below 0", F::MonthlyDebts, "-0.01", "Monthly debts: -0.01 is below $0", "400.01");
        row("date in the locale's form", F::FirstPayment, "3/1/2027", "", "3/1/2027");
        row("date in ISO 8601", F::FirstPayment, "2027-02-01", "", "2/1/2027");
        // The example in the message is written in the locale's own form, followed by the ISO
        // form, as both are accepted.
        row("no such date", F::FirstPayment, "2/30/2027",
            "First payment date: \"2/30/2027\" is not a date; type one like 1/1/2027 or 2027-01-01", "1/1/2027");
        row("date too late", F::FirstPayment, "2200-01-01", "First payment date: 2200-01-01 is after 12/1/2199",
            "1/1/2027");
        row("name trimmed", F::Name, "  Bank B  ", "", "Bank B");
        row("name empty", F::Name, "", "Name: nothing is typed; a scenario needs a name", "Quote");
        row("name of two lines", F::Name, "A\nB", "Name: a name is one line of text", "Quote");
        // Spaces, percent signs and a trailing semicolon are tolerated on input; the shown text is
        // the tidy form of the same list.
        row("rate changes", F::RateChanges, " 61: 7.25 %; 73:8 ;", "", "61: 7.25; 73: 8");
        row("no rate changes", F::RateChanges, "", "", "");
        row("a rate change without its payment", F::RateChanges, "7.25",
            "Rate changes: \"7.25\" is not a payment and a rate, like 61: 7.5", "61: 7.5; 73: 8.125");
        // Payments must rise from one entry to the next, so after 73 the lowest one allowed is 74.
        // The upper end is 600, the payments of a 50-year loan, even though this scenario runs for
        // 15 years. One bad entry refuses the whole list, and both old changes stay.
        row("rate changes out of order", F::RateChanges, "73: 8; 61: 7",
            "Rate changes: in \"61: 7\", the payment must be a whole number from 74 to 600", "61: 7.5; 73: 8.125");
        row("a rate change at payment 1", F::RateChanges, "1: 7",
            "Rate changes: in \"1: 7\", the payment must be a whole number from 2 to 600", "61: 7.5; 73: 8.125");
        row("a rate change above 30 %", F::RateChanges, "61: 31", "Rate changes: 31 is above 30 %",
            "61: 7.5; 73: 8.125");
        row("index falling", F::IndexStep, "-0.5", "", "-0.5");
        row("index falling too fast", F::IndexStep, "-31", "Assumed index change: -31 is below -30 %", "-0.25");
        row("margin", F::Margin, "2.75%", "", "2.75");
        // The 5 shown here, like the 12 months, the 3 % rent increase and the 10-year horizon in
        // later rows, is not set by Filled(). It comes from NewScenario, so changing a default
        // there changes these rows.
        row("fixed for 0 years", F::FixedYears, "0", "Fixed for: 0 is below 1 year", "5");
        row("adjusting every half month", F::AdjustEveryMonths, "0.5",
            "Adjusting every: 0.5 is not a whole number of months", "12");
        row("months left", F::RemainingMonths, "301", "", "301");
        row("months left empty", F::RemainingMonths, "", "", "");
        row("months left above 600", F::RemainingMonths, "601", "Months left: 601 is above 600 months", "300");
        // This horizon may be left empty, which has a meaning of its own, whereas the rent-or-buy
        // horizon in the last row must hold a number of years.
        row("horizon until the shorter loan ends", F::RefinanceHorizon, "", "", "");
        row("horizon of 10 years", F::RefinanceHorizon, "10", "", "10");
        row("rent", F::RentToday, "2,100.50", "", "2,100.50");
        row("price falling", F::PriceChange, "-3", "", "-3");
        row("price falling more than half", F::PriceChange, "-50.001", "Home price change: -50.001 is below -50 %",
            "-1.5");
        row("rent rising more than half", F::RentIncrease, "51", "Rent increase: 51 is above 50 %", "3");
        row("selling costs", F::SellingCosts, "5.5", "", "5.5");
        row("no rent-or-buy horizon", F::RentOrBuyHorizon, "",
            "Compare over: nothing is typed; type 1 year to 50 years", "10");
    }

    void typedText()
    {
        QFETCH(ScenarioField, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const Scenario before = Filled();
        Scenario scenario = before;
        QCOMPARE(ApplyField(scenario, field, typed, kLocale), message);
        QCOMPARE(FieldText(scenario, field, kLocale), shown);
        // The shown text covers one box. Comparing whole scenarios also catches a refused entry
        // that altered some other figure, or wrote part of its value before failing.
        if (!message.isEmpty())
            QCOMPARE(scenario, before);  // the last good figures stay, every one of them
    }

    // A hybrid loan's floor (the larger of floor and margin) above its ceiling (start rate plus
    // lifetime cap) is refused, naming both boxes; at the ceiling itself it is taken.
    void floorAboveCeiling_data()
    {
        QTest::addColumn<RateKind>("kind");
        QTest::addColumn<ScenarioField>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        using F = ScenarioField;
        const QString above = QStringLiteral("is above the highest rate the loan can reach, the start rate plus "
                                             "Lifetime cap ");
        // The fixture: 6.875 % with floor 8, margin 2.75 and a lifetime cap of 5: a ceiling of 11.875 %.
        const auto row
            = [](const char *name, RateKind kind, ScenarioField field, const char *typed, const QString &message) {
                  QTest::newRow(name) << kind << field << QString::fromUtf8(typed) << message;
              };
        // Equality is allowed: 6.875 + 5 = 11.875, exactly the typed floor. The next row is one
        // thousandth higher and is refused.
        row("floor at the ceiling", RateKind::Hybrid, F::RateFloor, "11.875", QString());
        row("floor above it", RateKind::Hybrid, F::RateFloor, "11.876",
            QStringLiteral("Floor: 11.876 % ") + above + "(6.875 % + 5 % = 11.875 %)");
        // The margin is now the larger of the two, 12 against a floor of 8, so the message speaks
        // of the margin.
        row("margin above it", RateKind::Hybrid, F::Margin, "12",
            QStringLiteral("Margin: 12 % ") + above + "(6.875 % + 5 % = 11.875 %)");
        // The cap can come down until the ceiling meets the floor: 6.875 + 1.125 = 8. With a cap
        // of 1 the ceiling is 7.875, below the floor of 8, and the next row is refused.
        row("lifetime cap up to the floor", RateKind::Hybrid, F::LifetimeCap, "1.125", QString());
        // When the typed box lowers the ceiling, the message starts with that box and then names
        // the one it now conflicts with.
        row("lifetime cap below the floor", RateKind::Hybrid, F::LifetimeCap, "1",
            QStringLiteral("Lifetime cap: Floor 8 % ") + above + "(6.875 % + 1 % = 7.875 %)");
        row("start rate below the floor", RateKind::Hybrid, F::Rate, "2.5",
            QStringLiteral("Rate: Floor 8 % ") + above + "(2.5 % + 5 % = 7.5 %)");
        // The same rate is refused one row up. A fixed loan does not use the floor, so its rate is
        // not held against it.
        row("start rate of a fixed loan", RateKind::Fixed, F::Rate, "2.5", QString());
        // A box of the hybrid panel is checked even while the loan is fixed, so the panel cannot
        // be filled with limits that contradict each other.
        row("a hybrid box of a fixed loan", RateKind::Fixed, F::RateFloor, "12",
            QStringLiteral("Floor: 12 % ") + above + "(6.875 % + 5 % = 11.875 %)");
    }

    void floorAboveCeiling()
    {
        QFETCH(RateKind, kind);
        QFETCH(ScenarioField, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Scenario before = Filled();
        before.ratePlan.kind = kind;
        before.ratePlan.hybrid.floor = 8'000;
        before.ratePlan.hybrid.margin = 2'750;
        Scenario scenario = before;
        QCOMPARE(ApplyField(scenario, field, typed, kLocale), message);
        // Accepted rows compare the shown text with the typed one, so their text must be written
        // just as the box shows it, without a percent sign or extra zeros.
        if (message.isEmpty())
            QCOMPARE(FieldText(scenario, field, kLocale), typed);
        else
            QCOMPARE(scenario, before);
    }

    // A file written before the limits were checked together still opens with its figures as they
    // are; the scenario's answers then give the contradiction instead of letting the ceiling win.
    void floorAboveCeilingFromAFile()
    {
        Scenario scenario = Filled();
        scenario.ratePlan.kind = RateKind::Hybrid;
        scenario.ratePlan.hybrid.floor = 13'000;
        // ScenarioFault looks at each figure's own range, and a floor of 13 % is within it. The
        // conflict with the ceiling of 11.875 % comes up when the scenario is worked out.
        QCOMPARE(ScenarioFault(scenario), QString());
        try {
            WorkOutScenario(scenario, kLocale);
            // Reached if nothing is thrown; QFAIL records the failure and leaves the test method,
            // so the fixed loan below is not tried.
            QFAIL("a floor above the ceiling was worked out");
        } catch (const ScenarioProblem &problem) {
            QCOMPARE(problem.reason,
                QStringLiteral("Floor 13 % is above the highest rate the loan can reach, the start rate plus Lifetime "
                               "cap (6.875 % + 5 % = 11.875 %)"));
        }
        // With the same floor still stored, a fixed loan works out, because the hybrid limits play
        // no part in it.
        scenario.ratePlan.kind = RateKind::Fixed;
        QVERIFY(WorkOutScenario(scenario, kLocale).principalAndInterest > 0);
    }

    // Every box takes back the text it shows, in every number format.
    void shownTextReadsBack_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << kLocale;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("Indian grouping") << QLocale(QLocale::Hindi, QLocale::India);
    }

    void shownTextReadsBack()
    {
        QFETCH(QLocale, locale);
        Scenario big = Filled();
        // The largest price and a down payment of $1,234,567.89 give the longest texts here, with
        // several group separators and cents, which is where the locales differ.
        big.price = kMaxScenarioAmount;
        big.downPayment = {false, 123'456'789, 0};
        Scenario zero = NewScenario(QStringLiteral("New"), QDate(2026, 12, 10));
        for (const Scenario &scenario : {Filled(), big, zero})
            for (const ScenarioField field : AllFields()) {
                // The copy starts out equal, so after reading its own text back it must still be
                // equal in all figures. A text that lost a decimal, or an amount that came back as
                // a percentage, would show up as a difference.
                Scenario copy = scenario;
                const QString text = FieldText(scenario, field, locale);
                QVERIFY2(ApplyField(copy, field, text, locale).isEmpty(), qPrintable(FieldLabel(field) + ": " + text));
                QCOMPARE(copy, scenario);
            }
    }

    void germanNumbers()
    {
        Scenario scenario = Filled();
        const QLocale german(QLocale::German, QLocale::Germany);
        // Point and comma swap their roles in German: 300.000,50 is 30,000,050 cents, and 6,875 is
        // a rate of 6.875 %, not a number in the thousands.
        QCOMPARE(ApplyField(scenario, ScenarioField::Price, QStringLiteral("300.000,50"), german), QString());
        QCOMPARE(scenario.price, Cents(30'000'050));
        QCOMPARE(ApplyField(scenario, ScenarioField::Rate, QStringLiteral("6,875"), german), QString());
        QCOMPARE(scenario.rate, MilliPercent(6'875));
    }

    void labelsAreDistinct()
    {
        QStringList labels;
        for (const ScenarioField field : AllFields())
            labels << FieldLabel(field);
        // removeDuplicates returns how many entries it took out, so 0 means that no two boxes
        // share a label.
        QCOMPARE(labels.removeDuplicates(), 0);
        // Qt treats a null and an empty string as equal, so this finds a box with either.
        QVERIFY(!labels.contains(QString()));
        QCOMPARE(FieldLabel(ScenarioField::Price), QStringLiteral("House price"));
        QCOMPARE(FieldLabel(ScenarioField::Rate), QStringLiteral("Rate (%)"));
    }

    // Only the house price, the down payment and the income start empty with a hint.
    void hints()
    {
        QStringList hinted;
        for (const ScenarioField field : AllFields())
            if (!FieldHint(field).isEmpty())
                hinted << FieldLabel(field) + QStringLiteral(": ") + FieldHint(field);
        QCOMPARE(hinted,
            QStringList(
                {QStringLiteral("House price: e.g. 300,000"), QStringLiteral("Down payment (amount or %): e.g. 15,000"),
                    QStringLiteral("Gross income a year: e.g. 85,000")}));
        const Scenario fresh = NewScenario(QStringLiteral("New"), QDate(2026, 12, 10));
        QCOMPARE(FieldText(fresh, ScenarioField::Price, kLocale), QString());
        QCOMPARE(FieldText(fresh, ScenarioField::Hoa, kLocale), QStringLiteral("0"));
    }

    void faults_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("fault");
        QTest::newRow("every figure in range") << Filled() << QString();
        Scenario rate = Filled();
        rate.rate = 31'000;
        QTest::newRow("rate") << rate << QStringLiteral("Rate: 31 is above 30 %");
        Scenario negative = Filled();
        negative.hoa = -150'000;
        QTest::newRow("negative amount") << negative << QStringLiteral("HOA: -1,500 is below $0");
        Scenario noDate = Filled();
        noDate.firstPayment = QDate();
        QTest::newRow("no date") << noDate
                                 << QStringLiteral("First payment date: \"\" is not a date; type one like 1 Jan 2027 "
                                                   "or 2027-01-01");
        Scenario costs = Filled();
        // One more than the limit, which the message gives as 20. Each cost is fine by itself, so
        // the count is the reason for the refusal.
        costs.closingCosts.assign(kMaxClosingCosts + 1, ClosingCost {QStringLiteral("Fee"), 100, true});
        QTest::newRow("too many closing costs") << costs << QStringLiteral("Closing costs: 21 are more than 20");
        // A closing cost may lack a name, unlike the scenario itself. If a name is there it must
        // be one line of text, and a tab breaks that rule as well.
        Scenario unnamed = Filled();
        unnamed.closingCosts = {{QString(), 100, false}};
        QTest::newRow("a closing cost without a name") << unnamed << QString();
        Scenario twoLines = Filled();
        twoLines.closingCosts = {{QStringLiteral("Title\tfee"), 100, false}};
        QTest::newRow("a closing cost name with a tab")
            << twoLines << QStringLiteral("Closing cost name: a name is one line of text");
        Scenario cost = Filled();
        // One cent above the limit, which shows as 1,000,000,000.01. The message quotes the name,
        // so that the cost can be found among several.
        cost.closingCosts = {{QStringLiteral("Title"), kMaxScenarioAmount + 1, false}};
        QTest::newRow("closing cost above the limit")
            << cost << QStringLiteral("Closing cost \"Title\": 1,000,000,000.01 is above $1,000,000,000");
    }

    void faults()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QString, fault);
        QCOMPARE(ScenarioFault(scenario), fault);
    }
};

// Gives the program its own main without a GUI application, so the tests need no display. The
// class is declared in a .cpp file, which is why the generated moc file has to be included after
// it.
QTEST_GUILESS_MAIN(TestScenarioFields)
#include "test_scenario_fields.moc"
