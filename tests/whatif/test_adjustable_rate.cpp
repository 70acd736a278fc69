// Adjustable rates: the rate at each adjustment within the caps, and the schedule worked out again.
#include <QTest>

#include "whatif/adjustable_rate.h"

using namespace quorvel;
using namespace quorvel::scenarios;

namespace {

// Caps and rates are in thousandths of a percent, so 2000 is two points. Index, margin and floor
// keep RatePlan's defaults; a row that depends on them sets them on the returned plan.
RatePlan Hybrid(int fixedYears, MilliPercent first, MilliPercent periodic, MilliPercent lifetime)
{
    RatePlan plan;
    plan.kind = RateKind::Hybrid;
    plan.hybrid.fixedYears = fixedYears;
    plan.hybrid.adjustEveryMonths = 12;
    plan.hybrid.firstCap = first;
    plan.hybrid.periodicCap = periodic;
    plan.hybrid.lifetimeCap = lifetime;
    return plan;
}

// "payment:rate, ..." of the first steps, rates in milli-percent, for a readable comparison.
QString Steps(const std::vector<RateStep> &steps, std::size_t count)
{
    QStringList parts;
    // The smaller of count and the vector's size bounds the loop, so a count past the end is
    // harmless and an empty vector gives an empty text.
    for (std::size_t i = 0; i < std::min(count, steps.size()); ++i)
        parts << QStringLiteral("%1:%2").arg(steps[i].fromPayment).arg(steps[i].ratePerMillion / 10);
    return parts.join(u',');
}

}  // namespace

// QFETCH and addColumn carry a RatePlan through Qt's metatype system, which needs this declaration
// at global scope and before the first use.
Q_DECLARE_METATYPE(quorvel::scenarios::RatePlan)

class TestAdjustableRate : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot with the _data suffix first, then calls the slot of the same name once
    // for each row.
    void roundToEighth_data()
    {
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("already") << qint64(6875) << qint64(6875);
        // An eighth is 125 here, so the midpoint between 6875 and 7000 is 6937.5: 6937 falls back
        // and 6938 goes up.
        QTest::newRow("just below half") << qint64(6937) << qint64(6875);
        QTest::newRow("just above half") << qint64(6938) << qint64(7000);
        QTest::newRow("index 4.2 + margin 2.75") << qint64(6950) << qint64(7000);
        // -70 is 70 away from 0 but only 55 from -125, so the nearest eighth lies further below
        // zero.
        QTest::newRow("negative") << qint64(-70) << qint64(-125);
    }

    void roundToEighth()
    {
        QFETCH(qint64, rate);
        QFETCH(qint64, rounded);
        QCOMPARE(qint64(RoundToEighth(rate)), rounded);
    }

    void steps_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<RatePlan>("plan");
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("expected");
        // The number of steps in the whole term, not of the entries in expected. Yearly
        // adjustments from payment 61 to 349 make 25, and one that leaves the rate unchanged still
        // counts.
        QTest::addColumn<int>("count");

        // A 5/1 loan with 2/2/5 caps at 6 %: up 2 points at payment 61, 2 more at 73, the ceiling at 85.
        QTest::newRow("5/1 worst case") << qint64(6000) << Hybrid(5, 2000, 2000, 5000) << int(IndexPath::WorstCase)
                                        << "61:8000,73:10000,85:11000,97:11000,349:11000" << 25;

        RatePlan closing = Hybrid(5, 2000, 2000, 5000);
        closing.hybrid.indexAtClosing = 4200;
        // 4200 + 2750 = 6950, rounded to the eighth at 7000; that is one point above the start, so
        // the first cap of two does not bind.
        closing.hybrid.margin = 2750;
        QTest::newRow("index held at closing")
            << qint64(6000) << closing << int(IndexPath::AtClosing) << "61:7000,73:7000" << 25;

        // Index 4 % falling 0.5 a year, margin 2.5, caps 2/1/5, floor 3: the caps slow the fall, the floor stops it.
        RatePlan falling = Hybrid(5, 2000, 1000, 5000);
        falling.hybrid.indexAtClosing = 4000;
        falling.hybrid.indexStepPerYear = -500;
        falling.hybrid.margin = 2500;
        // At payment 61 the index has fallen to 1500, giving 4000, but the first cap holds the
        // rate at 6500 - 2000 = 4500. Payment 73 gives 1000 + 2500 = 3500, just within the
        // periodic cap. By 97 the sum is 2500 and the floor holds 3000.
        falling.hybrid.floor = 3000;
        QTest::newRow("assumed falling index")
            << qint64(6500) << falling << int(IndexPath::Assumed) << "61:4500,73:3500,85:3000,97:3000" << 25;

        // A high first rate with a small index: the first cap limits the fall, then the periodic cap.
        RatePlan big = Hybrid(3, 1000, 500, 5000);
        // Adjusting twice a year from payment 37 puts the last step at 355, hence 54 steps.
        big.hybrid.adjustEveryMonths = 6;
        big.hybrid.indexAtClosing = 1000;
        big.hybrid.margin = 2000;
        QTest::newRow("3/6 limited by caps down") << qint64(7000) << big << int(IndexPath::AtClosing)
                                                  << "37:6000,43:5500,49:5000,55:4500,61:4000,67:3500" << 54;

        RatePlan changes;
        changes.kind = RateKind::Changes;
        // The entries are out of payment order on purpose of the case, and 400 lies beyond the 360
        // payments, so two steps remain.
        changes.changes = {{13, 5500}, {400, 9000}, {25, 5000}};
        QTest::newRow("list of changes, one past the term")
            << qint64(6000) << changes << int(IndexPath::Assumed) << "13:5500,25:5000" << 2;
        QTest::newRow("fixed") << qint64(6000) << RatePlan() << int(IndexPath::WorstCase) << "" << 0;
    }

    void steps()
    {
        QFETCH(qint64, start);
        QFETCH(RatePlan, plan);
        QFETCH(int, path);
        QFETCH(QString, expected);
        QFETCH(int, count);
        const std::vector<RateStep> steps = RateSteps(start, plan, 360, IndexPath(path));
        QCOMPARE(int(steps.size()), count);
        std::vector<RateStep> shown;
        // An empty text would otherwise split into one blank entry, read as payment 0, and fail
        // the lookup below.
        const QStringList wanted = expected.split(u',', Qt::SkipEmptyParts);
        // The last expected entry may name the last step rather than the next one.
        for (int i = 0; i < wanted.size(); ++i) {
            const int number = wanted[i].section(u':', 0, 0).toInt();
            const auto found = std::find_if(
                steps.begin(), steps.end(), [number](const RateStep &step) { return step.fromPayment == number; });
            // QVERIFY2 leaves the slot on failure, so the iterator is not dereferenced when no
            // step starts at that payment.
            QVERIFY2(found != steps.end(), qPrintable(wanted[i]));
            shown.push_back(*found);
        }
        QCOMPARE(Steps(shown, shown.size()), expected);
    }

    void qualifyingAndHighest_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<RatePlan>("plan");
        QTest::addColumn<qint64>("qualifying");
        QTest::addColumn<qint64>("highest");
        // Payment 61 falls five years after the first: a 5/1 loan qualifies at its first adjustment.
        QTest::newRow("5/1 2/2/5") << qint64(6000) << Hybrid(5, 2000, 2000, 5000) << qint64(8000) << qint64(11000);
        // Steps at 37, 49 and 61 give 7000, 9000 and 11000. Payment 61 must count as within the
        // five years for the qualifying rate to reach the ceiling.
        QTest::newRow("3/1 2/2/6") << qint64(5000) << Hybrid(3, 2000, 2000, 6000) << qint64(11000) << qint64(11000);
        // The first adjustment comes at payment 85, too late to affect qualifying; its cap of 5000
        // then allows the ceiling in one step.
        QTest::newRow("7/1 5/2/5") << qint64(6500) << Hybrid(7, 5000, 2000, 5000) << qint64(6500) << qint64(11500);
        QTest::newRow("fixed") << qint64(6500) << RatePlan() << qint64(6500) << qint64(6500);
    }

    void qualifyingAndHighest()
    {
        QFETCH(qint64, start);
        QFETCH(RatePlan, plan);
        QFETCH(qint64, qualifying);
        QFETCH(qint64, highest);
        QCOMPARE(qint64(QualifyingRate(start, plan, 360)), qualifying);
        QCOMPARE(qint64(HighestRate(start, plan, 360)), highest);
    }

    // 200,000 at 6 % on the 5/1 worst case, worked out independently with 50-digit decimals: the
    // payment is worked out again from the balance at each adjustment.
    void scheduleFollowsTheSteps()
    {
        LoanTerms loan {20'000'000, RatePerMillion(6000), 360, QDate(2027, 1, 1), {}};
        // RateSteps takes the start rate in thousandths of a percent, while the loan holds
        // RatePerMillion. Both must describe the same 6 %, and the steps must be set before
        // BuildPayments reads them.
        loan.rateSteps = RateSteps(6000, Hybrid(5, 2000, 2000, 5000), 360, IndexPath::WorstCase);
        const PaymentSchedule schedule = BuildPayments(loan);
        QCOMPARE(schedule.paymentCount(), 360);
        struct Expected {
            int number;
            Cents payment, interest, balance;
        };
        // Rows 60 and 61 straddle the first change: 18,610,880 × 8 % / 12 = 124,072.5 cents,
        // rounded up to 124,073. The final payment is three cents above the one at 85, which
        // clears the rounding left in the balance.
        const Expected rows[]
            = {{1, 119910, 100000, 19980090}, {60, 119910, 93188, 18610880}, {61, 143642, 124073, 18591311},
                {73, 168499, 153060, 18351804}, {85, 181189, 166588, 18158646}, {360, 181192, 1646, 0}};
        for (const Expected &row : rows) {
            const ScheduleRow &actual = schedule.rows[std::size_t(row.number - 1)];
            QCOMPARE(actual.payment, row.payment);
            QCOMPARE(actual.interest, row.interest);
            QCOMPARE(actual.balance, row.balance);
        }
        // Index 60 is payment 61, so the new rate already applies to the interest of the payment
        // the step names.
        QCOMPARE(schedule.rows[60].ratePerMillion, RatePerMillion(8000));
        // The total also covers the payments that the sampled rows skip.
        QCOMPARE(schedule.totalInterest, Cents(40'948'340));
    }
};

QTEST_GUILESS_MAIN(TestAdjustableRate)
#include "test_adjustable_rate.moc"
