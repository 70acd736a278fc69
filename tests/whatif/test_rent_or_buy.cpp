// Rent or buy: net worth year by year against figures worked out by hand and independently.
#include <QTest>

#include "scenarios/scenario_figures.h"
#include "whatif/adjustable_rate.h"
#include "whatif/rent_or_buy.h"

using namespace quorvel;
using namespace quorvel::scenarios;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The loan's monthly payments and balances as OwnerCosts takes them.
OwnerCosts OwnerOf(Cents price, Cents cash, const PaymentSchedule &schedule)
{
    OwnerCosts owner;
    owner.price = price;
    owner.cashAtStart = cash;
    for (const ScheduleRow &row : schedule.rows) {
        owner.loanPayments.push_back(row.payment);
        owner.balances.push_back(row.balance);
    }
    return owner;
}

// The home's value after whole years, on its own: price × (100,000 + change)^years / 100,000^years
// in 128-bit integers, rounded once, halves up (every value here is positive).
__extension__ using Exact = __int128;

Cents ExactValue(Cents price, MilliPercent change, int years)
{
    Exact numerator = price;
    Exact denominator = 1;
    for (int year = 0; year < years; ++year) {
        numerator *= 100'000 + change;
        denominator *= 100'000;
    }
    return static_cast<Cents>((2 * numerator + denominator) / (2 * denominator));
}

}  // namespace

class TestRentOrBuy : public QObject {
    Q_OBJECT
private slots:
    // Nothing grows and the buyer pays $200 a month less than the rent: by hand, after one year the
    // home is worth 200,000, 12,000 is repaid of 150,000, the buyer has saved 2,400 and the renter
    // still has the 50,000 the buyer put down.
    void byHand()
    {
        OwnerCosts owner;
        owner.price = 20'000'000;
        owner.cashAtStart = 5'000'000;
        for (int k = 1; k <= 150; ++k) {
            owner.loanPayments.push_back(100'000);
            owner.balances.push_back(15'000'000 - 100'000 * k);
        }
        RentOrBuyInputs inputs {120'000, 0, 0, 0, 0, 0, 2};
        const RentOrBuyResult result = CompareRentAndBuy(owner, inputs);
        QCOMPARE(int(result.years.size()), 2);
        const RentOrBuyYear &first = result.years[0];
        QCOMPARE(first.homeValue, Cents(20'000'000));
        QCOMPARE(first.balance, Cents(13'800'000));
        QCOMPARE(first.buyerSavings, Cents(240'000));
        QCOMPARE(first.buyNetWorth, Cents(6'440'000));
        QCOMPARE(first.rentNetWorth, Cents(5'000'000));
        QCOMPARE(first.difference, Cents(1'440'000));
        QCOMPARE(first.ownerPaid, Cents(1'200'000));
        QCOMPARE(first.rentPaid, Cents(1'440'000));
        QCOMPARE(result.buyingAheadFrom, 1);
        QCOMPARE(RentOrBuyYearText(first, kEnglish),
            QStringLiteral("Year 1: buying $64,400.00, renting $50,000.00, buying ahead by $14,400.00"));
        QCOMPARE(RentOrBuyVerdict(result, kEnglish),
            QStringLiteral("Buying comes out ahead from year 1 and stays ahead until year 2: $28,800.00 more than "
                           "renting then."));
    }

    // 300,000 with 15,000 down and 10,000 of costs, 285,000 at 6.875 % over 30 years, tax 3,300 and
    // insurance 1,200 a year, HOA 150; rent 1,800 rising 3 % a year, prices 3 %, maintenance 1 %,
    // selling 6 %, a 5 % return. Worked out independently with 40-digit decimals (rent, insurance and
    // HOA rise to the cent each year).
    void quoteOverThirtyYears_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("buying");
        QTest::addColumn<qint64>("renting");
        QTest::newRow("year 1") << 1 << qint64(30900000) << qint64(28203445) << qint64(842555) << qint64(3673528);
        QTest::newRow("year 10") << 10 << qint64(40317491) << qint64(24384082) << qint64(13514360) << qint64(15173025);
        QTest::newRow("year 13") << 13 << qint64(44056011) << qint64(22489977) << qint64(18922673) << qint64(19360587);
        QTest::newRow("year 14") << 14 << qint64(45377692) << qint64(21766962) << qint64(20888068) << qint64(20791834);
        QTest::newRow("year 30, repaid") << 30 << qint64(72817874) << qint64(0) << qint64(71761372) << qint64(48433350);
    }

    void quoteOverThirtyYears()
    {
        QFETCH(int, year);
        QFETCH(qint64, value);
        QFETCH(qint64, balance);
        QFETCH(qint64, buying);
        QFETCH(qint64, renting);
        const PaymentSchedule schedule
            = BuildPayments(LoanTerms {28'500'000, RatePerMillion(6875), 360, QDate(2027, 1, 1), {}});
        OwnerCosts owner = OwnerOf(30'000'000, 2'500'000, schedule);
        owner.yearlyTax = 330'000;
        owner.yearlyInsurance = 120'000;
        owner.hoa = 15'000;
        const RentOrBuyResult result
            = CompareRentAndBuy(owner, RentOrBuyInputs {180'000, 3000, 3000, 1000, 6000, 5000, 30});
        QCOMPARE(result.buyingAheadFrom, 14);
        const RentOrBuyYear &actual = result.years[std::size_t(year - 1)];
        QCOMPARE(qint64(actual.homeValue), value);
        QCOMPARE(qint64(actual.balance), balance);
        QCOMPARE(qint64(actual.buyNetWorth), buying);
        QCOMPARE(qint64(actual.rentNetWorth), renting);
    }

    // The value at each year-end is worked out exactly and rounded once: half a cent goes up, where
    // compounding a twelfth root month by month lands a hair below it.
    void homeValueAtYearEnds_data()
    {
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("change");
        QTest::addColumn<int>("years");
        QTest::addColumn<qint64>("firstYear");
        QTest::newRow("falling, 155,563.925") << qint64(17'237'000) << qint64(-9'750) << 5 << qint64(15'556'393);
        QTest::newRow("falling, 141,398.285 after 2 years")
            << qint64(17'360'000) << qint64(-9'750) << 4 << qint64(15'667'400);
        QTest::newRow("rising, 188,669.565 after 2 years")
            << qint64(17'360'000) << qint64(4'250) << 4 << qint64(18'097'800);
        QTest::newRow("the limits, halving")
            << qint64(100'000'000'000) << qint64(-50'000) << 5 << qint64(50'000'000'000);
        QTest::newRow("no change") << qint64(30'000'000) << qint64(0) << 3 << qint64(30'000'000);
    }

    void homeValueAtYearEnds()
    {
        QFETCH(qint64, price);
        QFETCH(qint64, change);
        QFETCH(int, years);
        QFETCH(qint64, firstYear);
        OwnerCosts owner;
        owner.price = price;
        RentOrBuyInputs inputs {100'000, 0, change, 1'000, 6'000, 0, years};
        const RentOrBuyResult result = CompareRentAndBuy(owner, inputs);
        QCOMPARE(int(result.years.size()), years);
        QCOMPARE(qint64(result.years[0].homeValue), firstYear);
        for (int year = 1; year <= years; ++year) {
            const RentOrBuyYear &end = result.years[std::size_t(year - 1)];
            QCOMPARE(end.homeValue, ExactValue(price, change, year));
            QCOMPARE(end.sellingCosts, (end.homeValue * 6 + 50) / 100);
        }
    }

    // A billion-dollar home rising 50 % a year for 50 years passes what a schedule counts: the
    // comparison says so rather than showing a wrapped-round figure.
    void amountsTooLargeToCount()
    {
        OwnerCosts owner;
        owner.price = 100'000'000'000;
        owner.cashAtStart = 100'000'000'000;
        RentOrBuyInputs inputs {100'000'000'000, 50'000, 50'000, 0, 0, 50'000, 50};
        try {
            CompareRentAndBuy(owner, inputs);
            QFAIL("amounts past the limit were counted");
        } catch (const ScenarioProblem &problem) {
            QVERIFY(problem.reason.startsWith(QStringLiteral("Rent or buy: the amounts grow past")));
        }
    }

    void neverAhead()
    {
        const PaymentSchedule schedule
            = BuildPayments(LoanTerms {28'500'000, RatePerMillion(6875), 360, QDate(2027, 1, 1), {}});
        OwnerCosts owner = OwnerOf(30'000'000, 2'500'000, schedule);
        owner.yearlyTax = 330'000;
        owner.yearlyInsurance = 120'000;
        owner.hoa = 15'000;
        const RentOrBuyResult result
            = CompareRentAndBuy(owner, RentOrBuyInputs {180'000, 3000, 3000, 1000, 6000, 5000, 10});
        QCOMPARE(result.buyingAheadFrom, 0);
        QCOMPARE(RentOrBuyVerdict(result, kEnglish),
            QStringLiteral("Buying does not come out ahead within 10 years: renting leaves $16,586.65 more then."));
    }
};

QTEST_GUILESS_MAIN(TestRentOrBuy)
#include "test_rent_or_buy.moc"
