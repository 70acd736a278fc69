// The payment factor table against the rule, its published exceptions and its lookup.
#include <QTest>
#include <cmath>

#include "mortgage/payment_factors.h"

using namespace quorvel;
using namespace quorvel::modVOZORURErazgage;

namespace {

// The rule, computed here on its own: 1000 × r / (1 − (1 + r)^−n), rounded to cents.
double ruleFactor(int years, double ratePercent)
{
    // A yearly percent becomes a monthly fraction: 6 % gives 6 / 1200 = 0.005.
    const long double r = static_cast<long double>(ratePercent) / 1200.0L;
    // For 20 years at 6 %, n is 240 and the factor 5 / (1 − 1.005^−240) = 7.164, so 7.16 in cents.
    // A rate of 0 would give 0 / 0; the rates tested start at 4 %.
    const long double factor = 1000.0L * r / (1.0L - std::pow(1.0L + r, -12.0L * years));
    return static_cast<double>(std::round(factor * 100.0L) / 100.0L);
}

// One table entry that departs from the rule. Both values are kept so that the test pins the
// departure from both sides: what the table holds and what ruleFactor() returns.
struct Exception {
    int years;
    double rate;
    double stored;
    double rule;
};
// Six entries are one cent above the rule; 30 years at 10 % is eight cents below it.
const Exception kExceptions[] = {
    {20, 9.5, 9.33, 9.32},
    {20, 10.0, 9.66, 9.65},
    {25, 9.0, 8.40, 8.39},
    {30, 10.0, 8.70, 8.78},
    {40, 9.0, 7.72, 7.71},
    {40, 9.5, 8.11, 8.10},
    {40, 10.0, 8.50, 8.49},
};

}  // namespace

class TestPaymentFactors : public QObject {
    Q_OBJECT
private slots:
    void everyEntryFollowsTheRuleOrIsAPublishedException()
    {
        int exceptions = 0;
        for (int l = 0; l < kLoanLengthCount; ++l) {
            for (int r = 0; r < kRateCount; ++r) {
                // Index 0 is 20 years and 4 %; each step adds five years or half a percent, so l =
                // 2, r = 12 is 30 years at 10 %.
                const int years = 20 + 5 * l;
                const double rate = 4.0 + 0.5 * r;
                const double rule = ruleFactor(years, rate);
                const Exception *exception = nullptr;
                // Comparing rates with == works because multiples of 0.5 are exact in a double.
                for (const Exception &e : kExceptions)
                    if (e.years == years && e.rate == rate)
                        exception = &e;
                if (exception) {
                    ++exceptions;
                    QCOMPARE(rule, exception->rule);
                    QCOMPARE(PaymentFactor(l, r), exception->stored);
                } else {
                    QVERIFY2(PaymentFactor(l, r) == rule, qPrintable(QString("%1 years at %2 %").arg(years).arg(rate)));
                }
            }
        }
        // A mistyped year or rate in kExceptions would match no entry and go unnoticed without
        // this count. It must change along with the list.
        QCOMPARE(exceptions, 7);
    }

    // These factors are written out by hand, so they also hold if ruleFactor() and the table share
    // a mistake.
    void tellingRows_data()
    {
        QTest::addColumn<int>("loan");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("factor");
        QTest::newRow("20 years at 4.00 %") << 0 << 0 << 6.06;
        QTest::newRow("20 years at 6.00 %") << 0 << 4 << 7.16;
        QTest::newRow("20 years at 16.0 %") << 0 << 24 << 13.91;
        QTest::newRow("40 years at 4.00 %") << 4 << 0 << 4.18;
        QTest::newRow("40 years at 12.0 %, just below a half cent") << 4 << 16 << 10.08;
        QTest::newRow("30 years at 6.00 %") << 2 << 4 << 6.00;
        QTest::newRow("25 years at 9.00 %, published") << 1 << 10 << 8.40;
    }
    void tellingRows()
    {
        QFETCH(int, loan);
        QFETCH(int, rate);
        QFETCH(double, factor);
        QCOMPARE(PaymentFactor(loan, rate), factor);
    }

    void lookUpSetsYearsAndFactor_data()
    {
        QTest::addColumn<int>("loan");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("years");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("percent");
        // Start from 35 years at 1.23 (9.9 %) to see what each lookup leaves alone.
        QTest::newRow("both valid") << 0 << 4 << 20 << 7.16 << 6.0;
        QTest::newRow("last entries") << 4 << 24 << 40 << 13.36 << 16.0;
        QTest::newRow("typed loan length keeps all") << -1 << 4 << 35 << 1.23 << 9.9;
        QTest::newRow("loan length beyond the list keeps all") << 5 << 4 << 35 << 1.23 << 9.9;
        // The two indexes act separately: a valid loan length still sets the years to 30, though
        // the rate index −1 finds no factor.
        QTest::newRow("typed rate keeps the factor and rate") << 2 << -1 << 30 << 1.23 << 9.9;
        QTest::newRow("rate beyond the list keeps the factor and rate") << 2 << 25 << 30 << 1.23 << 9.9;
    }
    void lookUpSetsYearsAndFactor()
    {
        QFETCH(int, loan);
        QFETCH(int, rate);
        QFETCH(int, years);
        QFETCH(double, factor);
        QFETCH(double, percent);
        MortgageFigures figures;
        // No valid lookup in the rows yields these values, so finding them afterwards proves the
        // field was left alone.
        figures.intLoanYears = 35;
        figures.dblPaymentFactor = 1.23;
        figures.dblInterestRate = 9.9;
        LookUpPaymentFactor(figures, static_cast<std::int16_t>(loan), static_cast<std::int16_t>(rate));
        // QCOMPARE needs both sides of one type, hence the conversion to int.
        QCOMPARE(int(figures.intLoanYears), years);
        QCOMPARE(figures.dblPaymentFactor, factor);
        QCOMPARE(figures.dblInterestRate, percent);
    }
};

QTEST_GUILESS_MAIN(TestPaymentFactors)
#include "test_payment_factors.moc"
