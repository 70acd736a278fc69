// The answer panel's lines and the chart's words, from the figures of a real quote checked against
// a small model of its schedule worked out here, and the texts for what the quote may lack.
#include <QTest>

#include <cmath>

#include "scenarios/answer_panel_texts.h"
#include "scenarios/scenarios_chart_data.h"

using namespace quorvel;
using namespace quorvel::scenarios;

Q_DECLARE_METATYPE(quorvel::scenarios::Scenario)

namespace {

const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// The quote as a new user brings it: a 300,000 house, 5 % down, 30 years at 6.875 %, taxes 1.2 % a
// year, insurance 1,500 a year, HOA 50 a month, 1 point and 2,000 of lender fees; first payment
// 1 January 2027. The yearly mortgage insurance percent is the one typed (none at first).
Scenario Quote(MilliPercent mortgageInsurance = 0)
{
    Scenario scenario = NewScenario(QStringLiteral("Quote"), QDate(2026, 12, 10));
    scenario.price = 30'000'000;
    scenario.downPayment = {true, 0, 5'000};
    scenario.termYears = 30;
    scenario.rate = 6'875;
    scenario.points = 1'000;
    scenario.closingCosts = {{QStringLiteral("Lender fees"), 200'000, true}};
    scenario.propertyTax = {true, 0, 1'200};
    scenario.homeInsurance = 150'000;
    scenario.hoa = 5'000;
    scenario.mortgageInsurance = mortgageInsurance;
    return scenario;
}

// A model of a level-payment schedule outside the program: the payment from the annuity formula in
// long double, rounded to the cent; each month's interest worked out exactly in integers (a rate
// of r thousandths of a percent a year is r / 1,200,000 a month), rounded half away from zero.
struct ModelSchedule {
    Cents payment = 0;
    std::vector<Cents> balances;  // after each payment
};

ModelSchedule Model(Cents loan, std::int64_t rateMilli, int months)
{
    ModelSchedule model;
    const long double r = static_cast<long double>(rateMilli) / 1'200'000.0L;
    model.payment = std::llround(static_cast<long double>(loan) * r / (1 - std::pow(1 + r, -months)));
    Cents balance = loan;
    for (int k = 1; k <= months; ++k) {
        const Cents interest = (balance * rateMilli + 600'000) / 1'200'000;
        balance = k == months ? 0 : balance - (model.payment - interest);
        model.balances.push_back(balance);
    }
    return model;
}

// The first payment after which the model's balance is at most percent % of value.
int FirstAtOrBelow(const ModelSchedule &model, Cents value, int percent)
{
    for (std::size_t k = 0; k < model.balances.size(); ++k)
        if (model.balances[k] * 100 <= value * percent)
            return static_cast<int>(k) + 1;
    return 0;
}

}  // namespace

class TestAnswerPanelTexts : public QObject {
    Q_OBJECT

private slots:
    // The quote's figures against the model: 2,347.25 a month and a line asking for a
    // premium; with 0.5 %, 2,466.00, ending after payment 140 (78 %), cancellable after 128 (80 %).
    void theQuoteAnsweredAtAGlance()
    {
        const ModelSchedule model = Model(28'500'000, 6'875, 360);
        const Cents taxInsuranceHoa = 30'000 + 12'500 + 5'000;
        QCOMPARE(model.payment + taxInsuranceHoa, Cents(234'725));
        const Cents premium = Cents(28'500'000) * 500 / 100'000 / 12;
        QCOMPARE(premium, Cents(11'875));
        QCOMPARE(FirstAtOrBelow(model, 30'000'000, 78), 140);
        QCOMPARE(FirstAtOrBelow(model, 30'000'000, 80), 128);
        const ModelSchedule high = Model(28'500'000, 12'000, 360);
        QCOMPARE(FirstAtOrBelow(high, 30'000'000, 80), 189);
        QVERIFY(FirstAtOrBelow(high, 30'000'000, 78) > 180);

        const AnswerPanelTexts without = AnswerPanelOf(Quote(), WorkOutScenario(Quote(), kLocale), kLocale);
        QCOMPARE(without.payment, QStringLiteral("$2,347.25 a month"));
        QCOMPARE(without.insurance,
            QStringLiteral("Above 80 % of the value a conventional lender usually charges mortgage insurance "
                           "(often 0.3–1.0 % a year); type its yearly percent to include it."));
        QVERIFY(without.asksForPremium);
        QCOMPARE(without.partsText,
            QStringLiteral("Parts of the monthly payment: principal and interest $1,872.25, property tax $300.00, "
                           "home insurance $125.00, HOA $50.00"));
        QCOMPARE(without.cashToClose,
            QStringLiteral("Cash to close: $19,850.00 (down payment $15,000.00, points $2,850.00, closing costs "
                           "$2,000.00)."));

        const ScenarioFigures figures = WorkOutScenario(Quote(500), kLocale);
        const AnswerPanelTexts with = AnswerPanelOf(Quote(500), figures, kLocale);
        QCOMPARE(with.payment, QStringLiteral("$2,466.00 a month"));
        QCOMPARE(with.insurance,
            QStringLiteral("Mortgage insurance $118.75 a month ends after payment 140 (August 2038), at 78 % of the "
                           "value; it may be cancelled on request after payment 128 (August 2037), at 80 %."));
        QVERIFY(!with.asksForPremium);
        Cents parts = 0;
        for (const PaymentPart &part : with.parts)
            parts += part.amount;
        QCOMPARE(parts, Cents(246'600));
        QCOMPARE(with.parts.size(), std::size_t(5));
        QCOMPARE(with.parts[3], (PaymentPart {PaymentPart::Kind::MortgageInsurance, "Mortgage insurance", 11'875}));
        QVERIFY(with.totalCost.startsWith(QStringLiteral("Total cost over 360 payments: $")));
        QVERIFY2(with.apr.startsWith(QStringLiteral("APR: 7.")), qPrintable(with.apr));

        // The balance over the years, as the chart draws it: the loan, each year's end, then 0.00.
        QCOMPARE(figures.balanceByYear.size(), std::size_t(31));
        QCOMPARE(figures.balanceByYear.front(), Cents(28'500'000));
        for (std::size_t year = 1; year < 30; ++year)
            QCOMPARE(figures.balanceByYear[year], model.balances[year * 12 - 1]);
        QCOMPARE(figures.balanceByYear.back(), Cents(0));
    }

    void insuranceLines_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("line");
        Scenario owned = Quote(500);
        owned.downPayment = {true, 0, 20'000};  // exactly 80 %: none
        QTest::newRow("80 % of the value")
            << owned << "Mortgage insurance: none, the loan is not above 80 % of the value.";
        Scenario high = Quote(500);
        high.rate = 12'000;  // 80 % after payment 189 on the model, 78 % after the midpoint (180)
        QTest::newRow("the midpoint comes first")
            << high
            << "Mortgage insurance $118.75 a month ends after payment 180 (December 2041), the midpoint of the term; "
               "it "
               "may be cancelled on request after payment 189 (September 2042), at 80 %.";
        Scenario tiny = Quote(1);
        tiny.price = 100'000;  // a loan of $950.00 at 0.001 % a year: less than half a cent a month
        tiny.closingCosts.clear();
        QTest::newRow("a premium of $0.00")
            << tiny << "Mortgage insurance: the yearly percent typed comes to $0.00 a month.";
    }
    void insuranceLines()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QString, line);
        const AnswerPanelTexts texts = AnswerPanelOf(scenario, WorkOutScenario(scenario, kLocale), kLocale);
        QCOMPARE(texts.insurance, line);
        QVERIFY(!texts.asksForPremium);
    }

    // The ratios in words against the scenario's own guideline: 2,466.00 of housing and 400.00 of debts.
    void ratiosInWords_data()
    {
        QTest::addColumn<int>("guideline");
        QTest::addColumn<qint64>("income");
        QTest::addColumn<QString>("line");
        QTest::newRow("no income") << int(Guideline::Conventional) << qint64(0) << "Ratios: no gross income is typed.";
        QTest::newRow("within") << int(Guideline::Conventional) << qint64(12'000'000)
                                << "The housing payment is 24.66 % of gross income, 28.66 % with the debts: within "
                                   "28/36.";
        QTest::newRow("front-end above") << int(Guideline::Conventional) << qint64(10'000'000)
                                         << "The housing payment is 29.59 % of gross income, 34.39 % with the debts: "
                                            "not within 28/36, the housing payment above 28 %.";
        QTest::newRow("both above") << int(Guideline::Conventional) << qint64(9'000'000)
                                    << "The housing payment is 32.88 % of gross income, 38.21 % with the debts: not "
                                       "within 28/36, the housing payment above 28 %, with the debts above 36 %.";
        QTest::newRow("FHA-style") << int(Guideline::FhaStyle) << qint64(9'000'000)
                                   << "The housing payment is 32.88 % of gross income, 38.21 % with the debts: not "
                                      "within 31/43, the housing payment above 31 %.";
        QTest::newRow("common limit")
            << int(Guideline::CommonLimit) << qint64(9'000'000)
            << "The housing payment and the debts are 38.21 % of gross income: within 43 % back-end (common limit).";
        QTest::newRow("common limit above")
            << int(Guideline::CommonLimit) << qint64(7'000'000)
            << "The housing payment and the debts are 49.13 % of gross income: not within 43 % back-end (common "
               "limit), with the debts above 43 %.";
    }
    void ratiosInWords()
    {
        QFETCH(int, guideline);
        QFETCH(qint64, income);
        QFETCH(QString, line);
        Scenario scenario = Quote(500);
        scenario.guideline = Guideline(guideline);
        scenario.grossIncome = income;
        scenario.monthlyDebts = 40'000;
        QCOMPARE(AnswerPanelOf(scenario, WorkOutScenario(scenario, kLocale), kLocale).ratios, line);
    }

    // At 0 % over 10 years with nothing else to pay, the payment is price / 120: 28 % of 10,000 a
    // month allows 2,800.00, so 336,000 exactly; a dollar more pays 2,800.01.
    void highestPriceInWords_data()
    {
        QTest::addColumn<qint64>("income");
        QTest::addColumn<QString>("line");
        QTest::newRow("found") << qint64(12'000'000) << "Highest price within 28/36: $336,000.00.";
        QTest::newRow("the search's limit") << qint64(
            100'000'000'000) << "Highest price within 28/36: $1,000,000,000.00 or more (the search stops there).";
        QTest::newRow("none") << qint64(0) << "No price is within 28/36: no gross income is typed.";
    }
    void highestPriceInWords()
    {
        QFETCH(qint64, income);
        QFETCH(QString, line);
        Scenario scenario = NewScenario(QStringLiteral("Cash"), QDate(2026, 12, 10));
        scenario.price = 20'000'000;
        scenario.termYears = 10;
        scenario.grossIncome = income;
        QCOMPARE(AnswerPanelOf(scenario, WorkOutScenario(scenario, kLocale), kLocale).highestPrice, line);
    }

    // What the chart says of each scenario, and a panel and chart that go on past a scenario without figures.
    void chartWordsAndScenariosWithoutFigures()
    {
        Scenario cash = Quote();
        cash.name = QStringLiteral("Cash");
        cash.downPayment = {true, 0, 100'000};
        cash.closingCosts.clear();
        Scenario empty = NewScenario(QStringLiteral("Empty"), QDate(2026, 12, 10));
        Scenario year = Quote(500);
        year.name = QStringLiteral("One year");
        year.termYears = 1;
        const AtAGlance glance = AtAGlanceOf({Quote(500), empty, cash, year}, 1, kLocale);
        QCOMPARE(glance.panel.payment, QStringLiteral("Type a house price."));
        QVERIFY(glance.panel.parts.empty() && glance.panel.apr.isEmpty() && glance.panel.insurance.isEmpty());
        QCOMPARE(glance.chart.size(), std::size_t(4));

        const QString quote = glance.chart[0].words;
        QVERIFY2(quote.startsWith(QStringLiteral("Quote: $2,466.00 a month, principal and interest $1,872.25, property "
                                                 "tax $300.00, home insurance $125.00, mortgage insurance $118.75, HOA "
                                                 "$50.00; balance $285,000.00 at the start, $")),
            qPrintable(quote));
        QCOMPARE(quote.count(QStringLiteral(" years")), 6);  // 5, 10, ... 25, then the last
        QVERIFY(quote.endsWith(QStringLiteral(", $0.00 after 30 years.")));
        QCOMPARE(glance.chart[1].words, QStringLiteral("Empty: no figures. Type a house price."));
        QVERIFY(!glance.chart[1].hasFigures);
        QCOMPARE(glance.chart[2].words,
            QStringLiteral(
                "Cash: $475.00 a month, property tax $300.00, home insurance $125.00, HOA $50.00; no loan."));
        QVERIFY(glance.chart[2].balanceByYear.empty());
        QVERIFY2(
            glance.chart[3].words.endsWith(QStringLiteral(", $0.00 after 1 year.")), qPrintable(glance.chart[3].words));
        QCOMPARE(glance.chart[3].balanceByYear.size(), std::size_t(2));

        QVERIFY(AtAGlanceOf({Quote()}, 3, kLocale).panel.payment.isEmpty());  // no scenario edited
        const AtAGlance folded = AtAGlanceOf({empty, Quote()}, 1, kLocale, false);
        QVERIFY(folded.chart.empty());
        QCOMPARE(folded.panel.payment, QStringLiteral("$2,347.25 a month"));
        QCOMPARE(PaymentPartsText({}, kLocale), QStringLiteral("nothing to pay a month"));
    }
};

QTEST_GUILESS_MAIN(TestAnswerPanelTexts)
#include "test_answer_panel_texts.moc"
