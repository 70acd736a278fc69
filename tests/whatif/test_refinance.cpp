// Refinancing against keeping the current loan, against figures worked out independently (50-digit
// decimals, the same rounding to the cent each month).
#include <QTest>

#include "whatif/adjustable_rate.h"
#include "whatif/refinance.h"

using namespace quorvel;
using namespace quorvel::scenarios;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Balance 250,000 at 7.5 % with 300 months left; a new 30-year loan at 6.5 % with 4,200 of costs.
const LoanToday kCurrent {25'000'000, RatePerMillion(7500), 300};

RefinanceTerms NewLoan(RefinanceCosts costs, MilliPercent points = 0)
{
    RefinanceTerms terms;
    terms.closingCosts = 420'000;
    terms.points = points;
    terms.ratePerMillion = RatePerMillion(6500);
    terms.months = 360;
    terms.costs = costs;
    terms.horizonMonths = 120;
    return terms;
}

}  // namespace

class TestRefinance : public QObject {
    Q_OBJECT
private slots:
    void costsRolledIn()
    {
        const Refinance refinance = CompareRefinance(kCurrent, NewLoan(RefinanceCosts::RolledIn));
        QCOMPARE(refinance.oldPayment, Cents(184'748));
        QCOMPARE(refinance.newLoan, Cents(25'420'000));
        QCOMPARE(refinance.plain.payment, Cents(160'672));
        QCOMPARE(refinance.monthlySaving, Cents(24'076));
        // Ahead from month 24, behind again after month 273, when the old loan is nearly repaid
        // and the new one still owes much: never for good within the 300 months.
        QVERIFY(!refinance.plain.breakEven);
        QCOMPARE(refinance.plain.firstAhead, 24);
        QCOMPARE(refinance.plain.lastAhead, 273);
        QCOMPARE(refinance.plain.savingAtHorizon, Cents(1'268'424));
        QCOMPARE(RefinanceVerdict(refinance, refinance.plain, QDate(2027, 2, 1), kEnglish),
            QStringLiteral("Refinancing never pays back its $4,200 of costs for good within 25 years: it is ahead "
                           "from month 24 (January 2029) to month 273, then behind again, as the new loan still owes "
                           "more; over 10 years it saves $12,684, counting what is still owed on each loan."));

        // Keeping the old payment repays the new loan in 254 months and breaks even in month 22.
        const RefinancePath &faster = refinance.keepingOldPayment;
        QCOMPARE(faster.payment, Cents(184'748));
        QCOMPARE(faster.payments, 254);
        QCOMPARE(faster.breakEven, std::optional<int>(22));
        QCOMPARE(faster.savingAtHorizon, Cents(2'433'778));
        QCOMPARE(RefinanceVerdict(refinance, faster, QDate(2027, 2, 1), kEnglish),
            QStringLiteral("Refinancing pays back its $4,200 of costs in month 22 (November 2028); over 10 years it "
                           "saves $24,338, counting what is still owed on each loan."));
    }

    void untilTheShorterLoanEnds()
    {
        RefinanceTerms terms = NewLoan(RefinanceCosts::RolledIn);
        terms.horizonMonths = 0;
        const Refinance refinance = CompareRefinance(kCurrent, terms);
        QCOMPARE(refinance.plain.horizon, 300);
        QCOMPARE(refinance.plain.savingAtHorizon, Cents(-988'850));
        QCOMPARE(refinance.keepingOldPayment.horizon, 254);
        QCOMPARE(refinance.keepingOldPayment.savingAtHorizon, Cents(7'518'819));
    }

    void costsPaidInCash()
    {
        const Refinance refinance = CompareRefinance(kCurrent, NewLoan(RefinanceCosts::PaidInCash));
        QCOMPARE(refinance.newLoan, Cents(25'000'000));
        QCOMPARE(refinance.costsInCash, Cents(420'000));
        QCOMPARE(refinance.plain.payment, Cents(158'017));
        QVERIFY(!refinance.plain.breakEven);
        QCOMPARE(refinance.plain.firstAhead, 21);
        QCOMPARE(refinance.plain.lastAhead, 288);
        QCOMPARE(refinance.plain.savingAtHorizon, Cents(1'523'027));
    }

    // One point on the new loan, rolled in with the closing costs: the loan carries its own points.
    void pointsRolledIn()
    {
        const Refinance refinance = CompareRefinance(kCurrent, NewLoan(RefinanceCosts::RolledIn, 1000));
        QCOMPARE(refinance.newLoan, Cents(25'676'768));
        QCOMPARE(refinance.costs, Cents(676'768));
    }

    // 300,000 at 7.5 % over 30 years from February 2020: by 25 December 2026, 83 payments are made.
    void balanceTodayFromTheOriginalTerms()
    {
        const LoanToday today = LoanTodayFromOriginal(
            LoanTerms {30'000'000, RatePerMillion(7500), 360, QDate(2020, 1, 1), {}}, QDate(2026, 12, 25));
        QCOMPARE(today.balance, Cents(27'587'597));
        QCOMPARE(today.remainingMonths, 277);
        QCOMPARE(today.ratePerMillion, RatePerMillion(7500));
    }
};

QTEST_GUILESS_MAIN(TestRefinance)
#include "test_refinance.moc"
