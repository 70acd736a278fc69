// The loan's terms the builder does not count yet are refused, never counted as another loan; a first
// payment stated as the default one changes nothing.
#include <QTest>

#include "loan/loan_payments.h"

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::LoanTerms)

namespace {

LoanTerms Plain()
{
    return {20'000'000, 65'000, 360, QDate(2026, 12, 22), {}};
}

}  // namespace

class TestLoanPayments : public QObject {
    Q_OBJECT

private slots:
    void uncountedTermsAreRefused_data()
    {
        QTest::addColumn<LoanTerms>("terms");
        LoanTerms terms = Plain();
        terms.compounding = Compounding::HalfYearly;
        QTest::newRow("half-yearly compounding") << terms;
        terms = Plain();
        terms.compounding = Compounding::Yearly;
        QTest::newRow("yearly compounding") << terms;
        terms = Plain();
        terms.dayCount = DayCount::Actual365;
        QTest::newRow("actual/365") << terms;
        terms = Plain();
        terms.dayCount = DayCount::ActualActual;
        QTest::newRow("actual/actual") << terms;
        terms = Plain();
        terms.amortizationMonths = 300;
        QTest::newRow("amortization apart from the term") << terms;
        terms = Plain();
        terms.interestOnlyPayments = 12;
        QTest::newRow("interest only") << terms;
        terms = Plain();
        terms.offsetBalance = 1'000'000;
        QTest::newRow("offset balance") << terms;
        terms = Plain();
        terms.offsetMonthlyAddition = 10'000;
        QTest::newRow("offset addition") << terms;
        terms = Plain();
        terms.firstPayment = QDate(2027, 2, 1);
        QTest::newRow("first payment not a month after the start") << terms;
        terms = Plain();
        terms.frequency = PaymentFrequency::AcceleratedEveryTwoWeeks;
        terms.firstPayment = QDate(2027, 1, 22);
        QTest::newRow("first payment not 14 days after the start") << terms;
        terms = Plain();
        terms.frequency = PaymentFrequency::AcceleratedEveryTwoWeeks;
        terms.extras.monthly = 10'000;
        QTest::newRow("extras every two weeks") << terms;
    }
    void uncountedTermsAreRefused()
    {
        QFETCH(LoanTerms, terms);
        QVERIFY_THROWS_EXCEPTION(ScheduleProblem, BuildPayments(terms));
    }

    void statedDefaultsChangeNothing()
    {
        for (const PaymentFrequency frequency :
            {PaymentFrequency::Monthly, PaymentFrequency::AcceleratedEveryTwoWeeks}) {
            LoanTerms terms = Plain();
            terms.frequency = frequency;
            const PaymentSchedule unstated = BuildPayments(terms);
            terms.firstPayment = unstated.rows.front().date;
            terms.amortizationMonths = terms.months;
            const PaymentSchedule stated = BuildPayments(terms);
            QCOMPARE(stated.paymentCount(), unstated.paymentCount());
            QCOMPARE(stated.totalInterest, unstated.totalInterest);
            QCOMPARE(stated.rows.back().date, unstated.rows.back().date);
        }
    }
};

QTEST_GUILESS_MAIN(TestLoanPayments)
#include "test_loan_payments.moc"
