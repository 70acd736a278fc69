// The payment schedule against lenders' reference figures, its invariants, dates, extras, payments
// every two weeks and the window's inputs. Unless a case says otherwise, the convention is the
// lenders' one: the payment is the exact annuity payment rounded to the cent, each month's interest
// is balance × rate / 12 rounded to the cent (halves away from zero), and the last payment clears.
#include <QTest>
#include <cmath>

#include "loan/annuity.h"
#include "loan/periodic_rate.h"
#include "schedule/payment_schedule.h"
#include "schedule/schedule_plan.h"

using namespace quorvel;

namespace {

// Amounts typed in the plan tests are read by this fixed locale, so the results do not depend on
// the regional settings of the machine that runs them.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);
// Several expected figures hang on this date: the first monthly payment falls on 22 January 2027,
// so payment 3 is the one in March, and the first payment every two weeks falls on 5 January 2027.
const QDate kStart(2026, 12, 22);

LoanTerms Loan(Cents principal, double ratePercent, int months, QDate start = kStart)
{
    // The rate is held in millionths, so 1 % is 10,000 and 6.5 % becomes 65,000. It is rounded
    // rather than cut off, because a product that lands just below a whole number in binary would
    // otherwise lose a unit.
    return {principal, std::llround(ratePercent * 10'000), months, start};
}

// The loan is taken by value, so setting the extras here leaves the caller's terms as they were.
// Tests rely on that when they build a plain and an extra schedule from one loan and then check
// both against it.
PaymentSchedule Monthly(LoanTerms loan, const ExtraPayments &extras = {})
{
    loan.extras = extras;
    return BuildPayments(loan);
}

PaymentSchedule EveryTwoWeeks(LoanTerms loan)
{
    // The loan is a copy here too, so the same terms can go through Monthly before or after this
    // call.
    loan.frequency = PaymentFrequency::AcceleratedEveryTwoWeeks;
    return BuildPayments(loan);
}

// Interest of payments first to last (from 1) by the unrounded convention: the balance of the
// exact annuity, in real numbers, never rounded.
double UnroundedInterest(double principal, double ratePercent, int months, int first, int last)
{
    const long double r = ratePercent / 1200.0L;
    // The rate must be above zero: at r = 0 this is 0 divided by 0 and every later figure would be
    // NaN. For 125,000 at 9 %, r is 0.0075 and the payment about 1,005.778.
    const long double payment = principal * r / (1 - std::pow(1 + r, -months));
    long double balance = principal, interest = 0;
    // The loop starts at payment 1 even when the interest is wanted from a later one, because the
    // balance before that payment depends on all the payments made until then.
    for (int k = 1; k <= last; ++k) {
        const long double due = balance * r;
        if (k >= first)
            interest += due;
        balance -= payment - due;
    }
    return static_cast<double>(interest);
}

// The pointer to member picks the column, so one helper adds up interest or principal. Both ends
// are counted from 1 and included, and last must not exceed the number of rows, since the index is
// not checked.
Cents Sum(const PaymentSchedule &schedule, Cents ScheduleRow::*field, int first, int last)
{
    Cents total = 0;
    for (int k = first; k <= last; ++k)
        total += schedule.rows[static_cast<std::size_t>(k - 1)].*field;
    return total;
}

// Every schedule: numbered from 1, each balance the last less principal and extra, the sum of
// principal and extra the loan, the totals the sums of the rows, ending at exactly 0.
void CheckBalances(const LoanTerms &loan, const PaymentSchedule &schedule)
{
    // The running figures are worked out afresh from the loan and the rows, so a total that has
    // drifted from its rows shows up even when the last balance is right.
    Cents balance = loan.principal, paid = 0, interest = 0, extra = 0;
    for (const ScheduleRow &row : schedule.rows) {
        // The distance between the row's address and the start of the vector is its index. This
        // needs the loop variable to be a reference: the address of a copy would have nothing to
        // do with the vector.
        QCOMPARE(row.number, static_cast<int>(&row - schedule.rows.data()) + 1);
        QCOMPARE(row.principal, row.payment - row.interest);
        // A principal of at least 0 means that no payment falls short of its interest, so the
        // balance never grows. The row number is printed on failure, as the loop gives no other
        // hint of which row it was.
        QVERIFY2(row.principal >= 0 && row.extra >= 0 && row.balance >= 0, qPrintable(QString::number(row.number)));
        balance -= row.principal + row.extra;
        QCOMPARE(row.balance, balance);
        paid += row.payment + row.extra;
        interest += row.interest;
        extra += row.extra;
    }
    QCOMPARE(balance, Cents(0));
    // What is paid includes the extras, so it is the sum of both columns and not of the payments
    // alone.
    QCOMPARE(schedule.totalPaid, paid);
    QCOMPARE(schedule.totalInterest, interest);
    QCOMPARE(schedule.totalExtra, extra);
    // All money paid is either loan or interest. A failed check returns from this helper and not
    // from the test that called it; the test is still marked as failed, but by default its
    // remaining lines run.
    QCOMPARE(paid, loan.principal + interest);
}

// A Calculate's figures: its loan is the price, with no deposit.
MortgageFigures Figures(double loan, double ratePercent, int years)
{
    MortgageFigures figures;
    figures.dblHousePrice = loan;
    figures.dblLoanAmount = loan;
    figures.dblInterestRate = ratePercent;
    // The field has 16 bits, which is ample for the years used here, the largest being 200.
    figures.intLoanYears = static_cast<std::int16_t>(years);
    return figures;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class TestPaymentSchedule : public QObject {
    Q_OBJECT
private slots:
    void lendersReferenceFigures_data()
    {
        // The type given here must be the very type named in QFETCH, which is why the cells below
        // are wrapped in qint64: a bare literal would be streamed as an int and not match the
        // column.
        QTest::addColumn<qint64>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("months");
        QTest::addColumn<qint64>("payment");
        QTest::addColumn<qint64>("interest1");
        QTest::addColumn<qint64>("principal1");
        QTest::addColumn<qint64>("balance1");
        QTest::addColumn<qint64>("totalInterest");
        QTest::addColumn<qint64>("lastPayment");
        // In cents: the first interest is 20,000,000 × 0.065 / 12 = 1,083,333.3 / 10, so 108,333;
        // the principal is 126,414 - 108,333 = 18,081. The total follows from the payments: 359 ×
        // 126,414 + 125,956 - 20,000,000 = 25,508,582.
        QTest::newRow("200,000 at 6.5 % for 30 years")
            << qint64(20000000) << 6.5 << 360 << qint64(126414) << qint64(108333) << qint64(18081) << qint64(19981919)
            << qint64(25508582) << qint64(125956);
        // The last payment is larger than the others here. The exact payment is about 1,199.101,
        // so rounding to 1,199.10 pays a little too little each month, and the 1.04 that this
        // leaves after 360 months falls on the last payment.
        QTest::newRow("200,000 at 6 % for 30 years")
            << qint64(20000000) << 6.0 << 360 << qint64(119910) << qint64(100000) << qint64(19910) << qint64(19980090)
            << qint64(23167704) << qint64(120014);
        // The opposite case: the exact payment of about 1,005.778 is rounded up to 1,005.78, so
        // slightly too much is repaid each month and the last payment comes out 3.20 smaller.
        QTest::newRow("125,000 at 9 % for 30 years")
            << qint64(12500000) << 9.0 << 360 << qint64(100578) << qint64(93750) << qint64(6828) << qint64(12493172)
            << qint64(23707760) << qint64(100258);
        // The calculator's table payment for this loan is 644.40 (factor 7.16).
        QTest::newRow("90,000 at 6 % for 20 years")
            << qint64(9000000) << 6.0 << 240 << qint64(64479) << qint64(45000) << qint64(19479) << qint64(8980521)
            << qint64(6474869) << qint64(64388);
        // At a rate of 0 the annuity formula is 0 divided by 0, so the payment has to come from
        // plain division: 1,200.00 / 12 = 100.00, all of it principal.
        QTest::newRow("no interest: 1,200.00 over 12 months")
            << qint64(120000) << 0.0 << 12 << qint64(10000) << qint64(0) << qint64(10000) << qint64(110000) << qint64(0)
            << qint64(10000);
    }
    void lendersReferenceFigures()
    {
        QFETCH(qint64, principal);
        QFETCH(double, rate);
        QFETCH(int, months);
        const LoanTerms loan = Loan(principal, rate, months);
        const PaymentSchedule schedule = Monthly(loan);
        QFETCH(qint64, payment);
        QCOMPARE(schedule.regularPayment, payment);
        // The rounding of the payment must be settled within the last payment, neither adding one
        // nor ending the loan a month early.
        QCOMPARE(schedule.paymentCount(), months);
        const ScheduleRow &first = schedule.rows.front();
        QFETCH(qint64, interest1);
        QCOMPARE(first.interest, interest1);
        QFETCH(qint64, principal1);
        QCOMPARE(first.principal, principal1);
        QFETCH(qint64, balance1);
        QCOMPARE(first.balance, balance1);
        QFETCH(qint64, totalInterest);
        QCOMPARE(schedule.totalInterest, totalInterest);
        QFETCH(qint64, lastPayment);
        QCOMPARE(schedule.rows.back().payment, lastPayment);
        CheckBalances(loan, schedule);
    }

    void secondYearInterestByBothConventions()
    {
        // 125,000 at 9 % for 30 years, interest in payments 13 to 24: 11,135.23 by the unrounded
        // convention; the cent convention pins its own figure, a few cents away.
        QCOMPARE(std::round(UnroundedInterest(125000, 9, 360, 13, 24) * 100) / 100, 11135.23);
        const PaymentSchedule schedule = Monthly(Loan(12500000, 9, 360));
        // Payments 13 to 24 are the second year. The result is 2 cents below the 11,135.23 of the
        // unrounded convention, so a schedule that carried fractions of a cent from month to month
        // would fail here.
        QCOMPARE(Sum(schedule, &ScheduleRow::interest, 13, 24), Cents(1113521));
    }

    void periodInterestRoundsHalvesAway_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<int>("periods");
        QTest::addColumn<qint64>("interest");
        // At 6 % a year: 0.5 % a month.
        QTest::newRow("exact") << qint64(20000000) << 12 << qint64(100000);
        // 100 cents × 0.5 % is exactly 0.5 cents, which goes up to 1. Rounding halves to the even
        // number would give 0.
        QTest::newRow("half a cent up") << qint64(100) << 12 << qint64(1);
        // 99 cents × 0.5 % is 0.495 cents, just under the half.
        QTest::newRow("below half down") << qint64(99) << 12 << qint64(0);
        // With 26 periods the year's interest is split by 26: 26,000.00 × 6 % = 1,560.00, and a
        // 26th of that is 60.00.
        QTest::newRow("two-weekly period") << qint64(2600000) << 26 << qint64(6000);
        // The balance is about 10^15 cents, and times the rate of 60,000 it is about 6 × 10^19,
        // past the 9.2 × 10^18 that a signed 64-bit integer holds. The product therefore needs a
        // wider type or another way of working.
        QTest::newRow("largest balance, no overflow") << qint64(kMaxScheduleCents) << 12 << qint64(5000000000000);
    }
    void periodInterestRoundsHalvesAway()
    {
        QFETCH(qint64, balance);
        QFETCH(int, periods);
        QFETCH(qint64, interest);
        QCOMPARE(PeriodInterest(balance, 60'000, periods), interest);
    }

    void everyLoanEndsAtZero_data()
    {
        QTest::addColumn<qint64>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("months");
        // The exact payment is about 0.42 cents, which rounds to 0 and would never repay anything.
        // The test asks for more than the first interest, itself 0 when rounded, so the payment
        // must be raised to at least 1 cent.
        QTest::newRow("the program's smallest loan, 1.00 at 4 % for 40 years") << qint64(100) << 4.0 << 480;
        // The first interest is 1.33 cents, rounded to 1, and the exact payment of about 1.34
        // cents also rounds to 1. Such a payment would cover the interest for ever without
        // touching the balance, so at least 2 cents are needed.
        QTest::newRow("1.00 at 16 % for 40 years") << qint64(100) << 16.0 << 480;
        // A narrow margin without any raising: the first interest is 13.33 and the payment 13.36,
        // so the first payment repays just 3 cents.
        QTest::newRow("1,000.00 at 16 % for 40 years") << qint64(100000) << 16.0 << 480;
        // The first payment is also the last, so it has to clear the whole loan with its interest:
        // 1,000.00 + 10.00.
        QTest::newRow("one month") << qint64(100000) << 12.0 << 1;
        QTest::newRow("odd amount at 7.5 % for 25 years") << qint64(12345678) << 7.5 << 300;
        // The limit applies to the total cost as well as to the loan. Here about 3 × 10^14 cents
        // grow to about 4.4 × 10^14 over the 20 years, which still has fifteen digits.
        QTest::newRow("largest loan at 4 % for 20 years") << qint64(300000000000000) << 4.0 << 240;
    }
    void everyLoanEndsAtZero()
    {
        QFETCH(qint64, principal);
        QFETCH(double, rate);
        QFETCH(int, months);
        const LoanTerms loan = Loan(principal, rate, months);
        const PaymentSchedule monthly = Monthly(loan);
        // Not an equality: where the payment is raised to beat the interest, as for the loans of
        // 1.00, the loan ends long before its term.
        QVERIFY(monthly.paymentCount() <= months);
        // The first month has the largest balance and so the most interest. A payment above that
        // interest is above every later one too, which is what makes the balance fall each month
        // and the schedule end.
        QVERIFY(monthly.regularPayment > PeriodInterest(principal, loan.ratePerMillion, 12));
        CheckBalances(loan, monthly);
        const PaymentSchedule twoWeekly = EveryTwoWeeks(loan);
        CheckBalances(loan, twoWeekly);
    }

    void amountsBeyondFifteenDigitsAreTooLarge()
    {
        // The loan fits, but what it costs over 40 years at 16 % does not.
        try {
            // At 16 % over 480 months the payments come to about 6.4 times the loan, so the
            // problem lies in the total and not in the principal, which is exactly at the limit.
            Monthly(Loan(kMaxScheduleCents, 16, 480));
            QFAIL("no problem reported");
        } catch (const ScheduleProblem &problem) {
            QVERIFY(problem.message.contains(QStringLiteral("too large")));
        }
    }

    void datesClampToShortMonths_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QList<QDate>>("dates");
        // Each date has to be counted from the start and not from the date before it. Stepping on
        // from 28 February would give 28 March, and the 31st would be lost for good.
        QTest::newRow("31st through February and back")
            << QDate(2027, 1, 31) << QList<QDate> {{2027, 2, 28}, {2027, 3, 31}, {2027, 4, 30}, {2027, 5, 31}};
        QTest::newRow("leap February") << QDate(2027, 12, 30)
                                       << QList<QDate> {{2028, 1, 30}, {2028, 2, 29}, {2028, 3, 30}};
        QTest::newRow("over the new year") << QDate(2026, 11, 15) << QList<QDate> {{2026, 12, 15}, {2027, 1, 15}};
    }
    void datesClampToShortMonths()
    {
        QFETCH(QDate, start);
        QFETCH(QList<QDate>, dates);
        // Twelve payments are enough for the longest list of dates in the table, so the index
        // below stays within the rows.
        const PaymentSchedule schedule = Monthly(Loan(1000000, 6, 12, start));
        for (int k = 0; k < dates.size(); ++k)
            QCOMPARE(schedule.rows[static_cast<std::size_t>(k)].date, dates[k]);
        // Forty years of them, each as the calendar adds months to the start.
        for (const ScheduleRow &row : Monthly(Loan(1000000, 6, 480, start)).rows)
            QCOMPARE(row.date, start.addMonths(row.number));
    }

    void extraPayments_data()
    {
        QTest::addColumn<qint64>("monthly");
        // This and the month of the one-off extra are payment numbers, while the month of the
        // yearly extra is a calendar month from 1 to 12. With the first payment in January 2027
        // the two happen to agree in the first year.
        QTest::addColumn<int>("monthlyFrom");
        QTest::addColumn<qint64>("yearly");
        QTest::addColumn<int>("yearlyMonth");
        QTest::addColumn<int>("oneOffMonth");
        QTest::addColumn<qint64>("oneOff");
        // Extras of the chosen payments, in order from payment 1 (the first ones only).
        QTest::addColumn<QList<qint64>>("expected");
        // 200,000 at 6.5 % for 30 years, first payment 22 January 2027.
        QTest::newRow("100.00 every month from payment 3")
            << qint64(10000) << 3 << qint64(0) << 1 << 0 << qint64(0) << QList<qint64> {0, 0, 10000, 10000};
        // March is month 3, and payment 3 is due on 22 March 2027, so the extra lands there and
        // not on the payments beside it.
        QTest::newRow("1,000.00 each March")
            << qint64(0) << 1 << qint64(100000) << 3 << 0 << qint64(0) << QList<qint64> {0, 0, 100000, 0};
        QTest::newRow("5,000.00 once with payment 2")
            << qint64(0) << 1 << qint64(0) << 1 << 2 << qint64(500000) << QList<qint64> {0, 500000, 0};
        // 100.00 + 1,000.00 + 5,000.00 = 6,100.00 on payment 3: the kinds are added together, none
        // replaces another.
        QTest::newRow("all three add up in March") << qint64(10000) << 1 << qint64(100000) << 3 << 3 << qint64(500000)
                                                   << QList<qint64> {10000, 10000, 610000, 10000};
    }
    void extraPayments()
    {
        ExtraPayments extras;
        QFETCH(qint64, monthly);
        extras.monthly = monthly;
        QFETCH(int, monthlyFrom);
        extras.monthlyFrom = monthlyFrom;
        QFETCH(qint64, yearly);
        extras.yearly = yearly;
        QFETCH(int, yearlyMonth);
        extras.yearlyMonth = yearlyMonth;
        QFETCH(int, oneOffMonth);
        QFETCH(qint64, oneOff);
        // A month of 0 in the table stands for no one-off extra, so none is added to the list.
        if (oneOffMonth > 0)
            extras.oneOffs.push_back({oneOffMonth, oneOff});
        QFETCH(QList<qint64>, expected);
        const LoanTerms loan = Loan(20000000, 6.5, 360);
        // The same loan without extras is the yardstick for the checks on payment, term and
        // interest below.
        const PaymentSchedule plain = Monthly(loan);
        const PaymentSchedule schedule = Monthly(loan, extras);
        for (int k = 0; k < expected.size(); ++k)
            QCOMPARE(schedule.rows[static_cast<std::size_t>(k)].extra, expected[k]);
        // The payment stays and the term shortens, with less interest.
        QCOMPARE(schedule.regularPayment, plain.regularPayment);
        QVERIFY(schedule.paymentCount() < plain.paymentCount());
        QVERIFY(schedule.totalInterest < plain.totalInterest);
        CheckBalances(loan, schedule);
    }

    void extraPaymentsReferenceSaving()
    {
        // 200,000 at 6.5 % for 30 years with 200.00 more every month: pinned figures.
        ExtraPayments extras;
        extras.monthly = 20000;
        const PaymentSchedule schedule = Monthly(Loan(20000000, 6.5, 360), extras);
        QCOMPARE(schedule.paymentCount(), 250);
        // The plain schedule of this loan costs 255,085.82 in interest, so the extra saves
        // 90,074.66 and 110 payments.
        QCOMPARE(schedule.totalInterest, Cents(16501116));
        // 250 months after 22 December 2026 are 20 years and 10 months.
        QCOMPARE(schedule.payoffDate(), QDate(2047, 10, 22));
    }

    void extraAboveTheBalancePaysOff()
    {
        const LoanTerms loan = Loan(1000000, 6, 120);
        ExtraPayments extras;
        // The extra is far larger than the loan, and goes with payment 2 so that one ordinary
        // payment comes before it.
        extras.oneOffs.push_back({2, kMaxScheduleCents});
        const PaymentSchedule schedule = Monthly(loan, extras);
        QCOMPARE(schedule.paymentCount(), 2);
        const ScheduleRow &last = schedule.rows.back();
        QCOMPARE(last.balance, Cents(0));
        // The extra is cut to what is left after the payment's own principal, so the balance stops
        // at 0 instead of going below it and the total paid counts no money that was not owed.
        QCOMPARE(last.extra, schedule.rows.front().balance - last.principal);
        CheckBalances(loan, schedule);
    }

    void everyTwoWeeks()
    {
        // 200,000 at 6.5 % for 30 years: half of 1,264.14 every 14 days, interest for 1/26 of a year.
        const LoanTerms loan = Loan(20000000, 6.5, 360);
        const PaymentSchedule schedule = EveryTwoWeeks(loan);
        // 26 halves make 13 monthly payments a year instead of 12, 16,433.82 against 15,169.68,
        // which is why the loan ends about six years early.
        QCOMPARE(schedule.periodsPerYear, 26);
        QCOMPARE(schedule.regularPayment, Cents(63207));
        QCOMPARE(schedule.rows[0].date, QDate(2027, 1, 5));
        QCOMPARE(schedule.rows[1].date, QDate(2027, 1, 19));
        QCOMPARE(schedule.rows[0].interest, Cents(50000));  // 200,000 × 6.5 % / 26
        QCOMPARE(schedule.paymentCount(), 628);
        // The total follows from the payments: 627 × 632.07 + 31.47 - 200,000.00 = 196,339.36.
        QCOMPARE(schedule.totalInterest, Cents(19633936));
        // 628 × 14 = 8,792 days after the start. Counting in calendar months would give another
        // date.
        QCOMPARE(schedule.payoffDate(), QDate(2051, 1, 17));
        QCOMPARE(schedule.rows.back().payment, Cents(3147));
        // An odd monthly payment halves upwards: 1,005.78 gives 502.89.
        QCOMPARE(EveryTwoWeeks(Loan(12500000, 9, 360)).regularPayment, Cents(50289));
    }

    void yearlySubtotalsFollowCalendarYears()
    {
        // The first payment is due on 1 October 2027, so both the first and the last calendar year
        // are partial: 3 payments in 2027, 12 in each of the 29 years from 2028 to 2056 and 9 in
        // 2057, together 360.
        const LoanTerms loan = Loan(20000000, 6.5, 360, QDate(2027, 9, 1));
        const PaymentSchedule schedule = Monthly(loan);
        const std::vector<ScheduleYear> years = YearlySubtotals(schedule);
        QCOMPARE(int(years.size()), 31);  // October 2027 to September 2057
        QCOMPARE(years.front().year, 2027);
        QCOMPARE(years.front().payments, 3);
        QCOMPARE(years.front().interest, Sum(schedule, &ScheduleRow::interest, 1, 3));
        // A year's balance is the one after its last payment, here payment 3 at index 2, and not a
        // sum like the other columns.
        QCOMPARE(years.front().balance, schedule.rows[2].balance);
        QCOMPARE(years[1].payments, 12);
        // The second year takes up right after the three payments of 2027, so 2028 holds payments
        // 4 to 15.
        QCOMPARE(years[1].principal, Sum(schedule, &ScheduleRow::principal, 4, 15));
        QCOMPARE(years.back().year, 2057);
        QCOMPARE(years.back().payments, 9);
        QCOMPARE(years.back().balance, Cents(0));
        Cents paid = 0;
        for (const ScheduleYear &year : years)
            paid += year.paid;
        // Every payment must fall into exactly one year: one dropped or counted twice at a year's
        // end would make this differ.
        QCOMPARE(paid, schedule.totalPaid);
    }

    void monthsBetween_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("months");
        QTest::newRow("same day") << QDate(2050, 3, 22) << QDate(2050, 3, 22) << 0;
        // Whole months are counted: the third would be complete on 22 March 2057, a day later.
        QTest::newRow("a day short") << QDate(2056, 12, 22) << QDate(2057, 3, 21) << 2;
        // A month after 31 January is clamped to 28 February, as in the payment dates, so this is
        // a full month although the day number is smaller.
        QTest::newRow("clamped end of month") << QDate(2027, 1, 31) << QDate(2027, 2, 28) << 1;
        // These are the payoff date of the two-weekly sample and the last monthly payment of the
        // same loan. The 71st month is complete on 17 December 2056.
        QTest::newRow("years") << QDate(2051, 1, 17) << QDate(2056, 12, 22) << 71;
    }
    void monthsBetween()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, months);
        QCOMPARE(MonthsBetween(from, to), months);
    }

    void loanOfLastCalculation_data()
    {
        QTest::addColumn<double>("loan");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("years");
        QTest::addColumn<qint64>("principal");  // or -1 when a problem is shown
        QTest::addColumn<QString>("problem");
        QTest::newRow("the sample loan") << 90000.0 << 6.0 << 20 << qint64(9000000) << QString();
        // With everything at 0 the answer must be to press Calculate and not that there is nothing
        // to repay, so a missing rate or term has to count before the empty loan.
        QTest::newRow("before any Calculate") << 0.0 << 0.0 << 0 << qint64(-1) << QStringLiteral("press Calculate");
        // A rate of 0 is refused here although a schedule without interest can be built from terms
        // given directly.
        QTest::newRow("typed rate on the first Calculate")
            << 90000.0 << 0.0 << 20 << qint64(-1) << QStringLiteral("press Calculate");
        QTest::newRow("deposit equal to the price")
            << 0.0 << 6.0 << 20 << qint64(-1) << QStringLiteral("nothing to repay");
        QTest::newRow("deposit above the price")
            << -5000.0 << 6.0 << 20 << qint64(-1) << QStringLiteral("nothing to repay");
        // 10^13 dollars are 10^15 cents, one digit more than fits. The row with the largest loan
        // further down stays just below this.
        QTest::newRow("beyond fifteen digits of cents")
            << 1e13 << 6.0 << 20 << qint64(-1) << QStringLiteral("too large to count in whole cents");
        // This value cannot be turned into a 64-bit integer at all, so the limit has to be tested
        // on the double before it is converted.
        QTest::newRow("far beyond 64 bits") << 1e300 << 6.0 << 20 << qint64(-1) << QStringLiteral("too large");
        QTest::newRow("not finite") << qInf() << 6.0 << 20 << qint64(-1) << QStringLiteral("too large");
        // Every ordered comparison with NaN is false, so a test that merely asks whether the
        // amount is above the limit would let it pass.
        QTest::newRow("not a number") << qQNaN() << 6.0 << 20 << qint64(-1) << QStringLiteral("too large");
        // 0.4 cents round to 0, so it is the rounded amount that decides whether there is a loan.
        QTest::newRow("below half a cent") << 0.004 << 6.0 << 20 << qint64(-1) << QStringLiteral("nothing to repay");
        QTest::newRow("far below zero") << -qInf() << 6.0 << 20 << qint64(-1) << QStringLiteral("nothing to repay");
        QTest::newRow("a rate beyond 100 %")
            << 90000.0 << 1e300 << 20 << qint64(-1) << QStringLiteral("press Calculate");
        QTest::newRow("a term beyond a century")
            << 90000.0 << 6.0 << 200 << qint64(-1) << QStringLiteral("press Calculate");
        // Fifteen digits of cents exactly, which a double still holds without loss.
        QTest::newRow("largest loan") << 9999999999999.0 << 4.0 << 20 << qint64(999999999999900) << QString();
    }
    void loanOfLastCalculation()
    {
        QFETCH(double, loan);
        QFETCH(double, rate);
        QFETCH(int, years);
        QFETCH(qint64, principal);
        QFETCH(QString, problem);
        try {
            const LoanTerms result = LoanOfLastCalculation(Figures(loan, rate, years), kStart);
            // Reached when nothing was thrown, so a row that expects a problem fails here instead
            // of going on to compare its principal of -1.
            QVERIFY2(problem.isEmpty(), "no problem reported");
            QCOMPARE(result.principal, principal);
            QCOMPARE(result.months, 12 * years);
            QCOMPARE(result.ratePerMillion, std::llround(rate * 10'000));
            QCOMPARE(result.start, kStart);
        } catch (const ScheduleProblem &shown) {
            // A problem on a row that expects none fails too, and the message is printed to show
            // which one it was.
            QVERIFY2(!problem.isEmpty() && shown.message.contains(problem), qPrintable(shown.message));
        }
    }

    void loanAfterAFailedCalculate_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("loan");
        QTest::addColumn<bool>("agrees");
        QTest::newRow("the sample") << 100000.0 << 10000.0 << 90000.0 << true;
        // 0.4996 rounds to .500 at 3 decimals, the loan from the unrounded price to 100000.
        QTest::newRow("the calculator's roundings") << 100000.4996 << 0.0 << 100000.0 << true;
        // A negative loan is consistent with its price and deposit. That there is nothing to repay
        // is a separate matter, found by the calculation's own checks.
        QTest::newRow("deposit above the price") << 100000.0 << 150000.0 << -50000.0 << true;
        // The loan is off by the whole deposit of 1.00 and still agrees, so at this size the
        // allowed difference must reach at least that far.
        QTest::newRow("large amounts") << 9.5e12 << 1.0 << 9.5e12 << true;
        // A price of 4.9E-324 stops the loan step at the deposit ratio: the price is 0 now, the
        // loan still the one before.
        QTest::newRow("a loan step that failed") << 0.0 << 10000.0 << 90000.0 << false;
        // The loan should be 90,000.00 and is 2.00 away, more than rounding accounts for.
        QTest::newRow("one dollar beyond the roundings") << 100000.0 << 10000.0 << 90002.0 << false;
    }
    void loanAfterAFailedCalculate()
    {
        QFETCH(double, price);
        QFETCH(double, deposit);
        QFETCH(double, loan);
        QFETCH(bool, agrees);
        MortgageFigures figures = Figures(loan, 6.0, 20);
        // Figures has set the price equal to the loan, so price and deposit are replaced here to
        // make the three independent of each other.
        figures.dblHousePrice = price;
        figures.dblDeposit = deposit;
        QCOMPARE(LoanAgreesWithPrice(figures), agrees);
        if (!agrees) {
            try {
                // The result is not used, as the call is expected to throw. Without that, a
                // schedule would be shown for a loan that does not belong to the price on the
                // screen.
                LoanOfLastCalculation(figures, kStart);
                QFAIL("a schedule of the earlier loan");
            } catch (const ScheduleProblem &shown) {
                QVERIFY2(shown.message.startsWith("The last Calculate could not work out the loan"),
                    qPrintable(shown.message));
            }
        }
    }

    void readExtraAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("cents");  // or -1 when a problem is shown
        QTest::addColumn<QString>("problem");
        const QString us = QStringLiteral("en_US"), de = QStringLiteral("de_DE");
        // An empty box means no extra and is not an error, unlike text that cannot be read.
        QTest::newRow("empty is none") << QString() << us << qint64(0) << QString();
        QTest::newRow("blanks are none") << QStringLiteral("  ") << us << qint64(0) << QString();
        QTest::newRow("plain amount") << QStringLiteral("100") << us << qint64(10000) << QString();
        QTest::newRow("the locale's grouping and symbol")
            << QStringLiteral("$1,250.50") << us << qint64(125050) << QString();
        QTest::newRow("German grouping and decimal comma")
            << QStringLiteral("1.250,50") << de << qint64(125050) << QString();
        // The double nearest to 1.005 lies slightly below it, so multiplying by 100 and rounding
        // would give 100 cents. Getting 101 takes working on the decimal digits as typed.
        QTest::newRow("half a cent goes up") << QStringLiteral("1.005") << us << qint64(101) << QString();
        QTest::newRow("zero") << QStringLiteral("0") << us << qint64(0) << QString();
        // The sign alone does not make an amount negative; its value does.
        QTest::newRow("minus zero") << QStringLiteral("-0") << us << qint64(0) << QString();
        // 17 digits are readable but beyond what a schedule counts, so the amount is lowered to
        // the limit instead of refused. As an extra is cut to the balance anyway, the loan is
        // simply paid off.
        QTest::newRow("beyond any balance pays off")
            << QStringLiteral("99999999999999999") << us << qint64(kMaxScheduleCents) << QString();
        QTest::newRow("negative") << QStringLiteral("-5") << us << qint64(-1)
                                  << QStringLiteral("The extra every month cannot be negative.");
        QTest::newRow("letters") << QStringLiteral("abc") << us << qint64(-1)
                                 << QStringLiteral("The extra every month is not a number: type an amount such as "
                                                   "100, or leave the box empty.");
        // Strictly: a group of three after every separator, none after the decimal sign.
        QTest::newRow("a comma for the point in English")
            << QStringLiteral("100,50") << us << qint64(-1) << QStringLiteral("is not a number");
        // Dropping the point as a grouping sign would turn 100.50 into 10,050, a hundred times the
        // amount meant, so a group that does not have three digits is refused.
        QTest::newRow("a point for the comma in German")
            << QStringLiteral("100.50") << de << qint64(-1) << QStringLiteral("is not a number");
        QTest::newRow("lakh grouping") << QStringLiteral("1,00,000") << us << qint64(-1)
                                       << QStringLiteral("is not a number");
        QTest::newRow("separator after the point")
            << QStringLiteral("1.000,5") << us << qint64(-1) << QStringLiteral("is not a number");
        QTest::newRow("two points") << QStringLiteral("1.2.3") << us << qint64(-1) << QStringLiteral("is not a number");
        QTest::newRow("NaN") << QStringLiteral("NaN") << us << qint64(-1) << QStringLiteral("is not a number");
        // A general conversion to double would accept this and the row above, so the text has to
        // be checked by its characters first.
        QTest::newRow("an exponent") << QStringLiteral("1e3") << us << qint64(-1) << QStringLiteral("is not a number");
        // 19 digits get a message of their own, because the text is a number. Compare the 17
        // digits above, which are accepted and lowered.
        QTest::newRow("more than 18 digits")
            << QStringLiteral("1234567890123456789") << us << qint64(-1)
            << QStringLiteral("The extra every month has more than 18 digits: type an amount such as 100.");
    }
    void readExtraAmount()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(qint64, cents);
        QFETCH(QString, problem);
        try {
            // The name passed here becomes the subject of the messages, as in "The extra every
            // month cannot be negative.", so the user can tell which box is meant.
            QCOMPARE(ReadExtraAmount(text, QStringLiteral("extra every month"), QLocale(locale)), cents);
            QVERIFY2(problem.isEmpty(), "no problem reported");
        } catch (const ScheduleProblem &shown) {
            QVERIFY2(!problem.isEmpty() && shown.message.contains(problem), qPrintable(shown.message));
        }
    }

    void planChoosesTheSchedule()
    {
        const MortgageFigures figures = Figures(200000, 6.5, 30);
        // One set of inputs is changed step by step through this test, and each step keeps what
        // the earlier ones left in it, so the order of the blocks matters.
        ScheduleInputs inputs;
        inputs.start = kStart;
        SchedulePlan plan = PlanSchedule(figures, inputs, kLocale);
        QCOMPARE(plan.kind, ScheduleKind::Plain);
        QCOMPARE(plan.chosen.paymentCount(), 360);

        inputs.monthlyExtra = QStringLiteral("200");
        plan = PlanSchedule(figures, inputs, kLocale);
        QCOMPARE(plan.kind, ScheduleKind::WithExtras);
        QCOMPARE(plan.chosen.paymentCount(), 250);
        // The plain schedule is kept beside the chosen one, so the two can be compared.
        QCOMPARE(plan.plain.paymentCount(), 360);

        // Every two weeks leaves the extras out, even unreadable ones.
        inputs.yearlyExtra = QStringLiteral("abc");
        inputs.everyTwoWeeks = true;
        plan = PlanSchedule(figures, inputs, kLocale);
        QCOMPARE(plan.kind, ScheduleKind::EveryTwoWeeks);
        QCOMPARE(plan.chosen.paymentCount(), 628);
        QCOMPARE(plan.chosen.totalExtra, Cents(0));

        inputs.everyTwoWeeks = false;
        // The unreadable yearly extra is still in the inputs. It went unnoticed while payments
        // were every two weeks and must be reported now that the extras count again.
        QVERIFY_THROWS_EXCEPTION(ScheduleProblem, PlanSchedule(figures, inputs, kLocale));

        // Extras that no payment carries leave the plain schedule, and say so.
        inputs.yearlyExtra.clear();
        inputs.monthlyExtra = QStringLiteral("200");
        // The loan has 360 payments, so an extra from payment 361 on never falls due.
        inputs.monthlyFrom = 361;
        plan = PlanSchedule(figures, inputs, kLocale);
        QCOMPARE(plan.kind, ScheduleKind::Plain);
        QVERIFY(plan.extrasUnused);
        QCOMPARE(plan.chosen.paymentCount(), 360);
    }

    // A scenario's loan: 300,000 with 5 % down at 6.875 % over 15 years, taxes 1.1 % (275.00 a month)
    // and insurance 100.00, mortgage insurance 0.5 % of the loan (118.75), HOA 150.00. Its payment,
    // 2,541.78, and the months below come from a separate schedule worked in exact fractions: the
    // original schedule reaches 78 % of 300,000 after payment 49 and 80 % after payment 44; with
    // 500.00 extra a month, 80 % after payment 30 and paid off with payment 135.
    void ownLoanCarriesItsCosts_data()
    {
        QTest::addColumn<QString>("monthlyExtra");
        QTest::addColumn<int>("payments");
        QTest::addColumn<int>("cancel");
        QTest::newRow("as agreed") << QString() << 180 << 44;
        QTest::newRow("500.00 extra a month") << QStringLiteral("500") << 135 << 30;
    }
    void ownLoanCarriesItsCosts()
    {
        QFETCH(QString, monthlyExtra);
        QFETCH(int, payments);
        QFETCH(int, cancel);
        ScheduleInputs inputs;
        inputs.monthlyExtra = monthlyExtra;
        // In order: 285,000.00 at 6.875 % for 180 months, then the monthly costs: 375.00 escrow
        // (275.00 taxes and 100.00 insurance), 118.75 mortgage insurance up to payment 49, the
        // price of 300,000.00 on which the 80 % is measured, and 150.00 HOA.
        inputs.ownLoan
            = OwnLoan {{28'500'000, 68'750, 180, QDate(2026, 12, 1)}, {37'500, 11'875, 49, 30'000'000, 15'000}};
        // The calculator's figures do not count for an own loan.
        const SchedulePlan plan = PlanSchedule(MortgageFigures(), inputs, kLocale);
        // The costs stay out of the regular payment, which is principal and interest alone; they
        // have columns of their own in each row.
        QCOMPARE(plan.chosen.regularPayment, Cents(254'178));
        QCOMPARE(plan.chosen.paymentCount(), payments);
        QVERIFY(plan.chosen.withCosts);
        QCOMPARE(plan.chosen.rows.front().date, QDate(2027, 1, 1));
        for (const ScheduleRow &row : plan.chosen.rows) {
            QCOMPARE(row.escrow, Cents(37'500));
            QCOMPARE(row.hoa, Cents(15'000));
            // Payment 49 itself still carries the insurance and payment 50 is the first without
            // it.
            QCOMPARE(row.insurance, row.number <= 49 ? Cents(11'875) : Cents(0));
        }
        // The end follows the original schedule even with extras; the request follows the balance.
        QCOMPARE(plan.insuranceEndPayment, 49);
        // 80 % of 300,000.00 is 240,000.00. The extras bring the balance down to it sooner, at
        // payment 30 instead of 44, while the end at payment 49 does not move.
        QCOMPARE(plan.insuranceCancelPayment, cancel);
        QCOMPARE(plan.chosen.totalInsurance, Cents(49 * 11'875));
        QCOMPARE(plan.chosen.totalEscrow, Cents(payments * 37'500));
        QCOMPARE(plan.chosen.totalHoa, Cents(payments * 15'000));
        // The costs are added to the chosen schedule and not to the plain one, even when both
        // describe the same payments.
        QCOMPARE(plan.plain.withCosts, false);
        // The years add them up as the payments do.
        Cents escrow = 0, insurance = 0;
        for (const ScheduleYear &year : YearlySubtotals(plan.chosen)) {
            escrow += year.escrow;
            insurance += year.insurance;
        }
        QCOMPARE(escrow, plan.chosen.totalEscrow);
        QCOMPARE(insurance, plan.chosen.totalInsurance);
    }

    void ownLoanCostsEdgeCases()
    {
        const LoanTerms loan {28'500'000, 68'750, 180, QDate(2026, 12, 1)};
        // Every two weeks: 12/26 of each monthly cost (a year costs twelve months' worth), the
        // insurance until the date of the original schedule's payment 49 (1 January 2031).
        PaymentSchedule twoWeekly = EveryTwoWeeks(loan);
        // The costs are written into the schedule passed first. The original monthly one is needed
        // as well, because payment 49 is a monthly number and has to be turned into a date before
        // it can be applied to payments every two weeks.
        AddMonthlyCosts(twoWeekly, {37'500, 11'875, 49, 30'000'000, 15'000}, Monthly(loan));
        QCOMPARE(twoWeekly.rows.front().escrow, Cents(17'308));  // 4,500.00 / 26 = 173.0769...
        QCOMPARE(twoWeekly.rows.front().insurance, Cents(5'481));  // 1,425.00 / 26 = 54.8076...
        QCOMPARE(twoWeekly.rows.front().hoa, Cents(6'923));
        for (const ScheduleRow &row : twoWeekly.rows)
            QCOMPARE(row.insurance > 0, row.date <= QDate(2031, 1, 1));
        // No insurance: none on any row, no months; nothing to repay and odd terms are problems.
        ScheduleInputs inputs;
        inputs.ownLoan = OwnLoan {loan, {37'500, 0, 0, 30'000'000, 0}};
        SchedulePlan plan = PlanSchedule(MortgageFigures(), inputs, kLocale);
        QCOMPARE(plan.chosen.totalInsurance, Cents(0));
        QCOMPARE(plan.insuranceEndPayment, 0);
        QCOMPARE(plan.insuranceCancelPayment, 0);
        // 80 % of a price of 0 is 0, and the balance gets there with the last payment.
        QCOMPARE(EightyPercentPayment(plan.chosen, 0), plan.chosen.paymentCount());
        QCOMPARE(EightyPercentPayment(plan.chosen, 28'500'000 * 5 / 4), 1);  // below 80 % from the first
        // Each entry pairs terms that have one thing wrong with words from the message expected
        // for it: no principal, no months, a negative rate, one cent above the limit and an
        // invalid date.
        const QList<QPair<LoanTerms, QString>> problems {{{0, 68'750, 180, QDate(2026, 12, 1)}, "nothing to repay"},
            {{100, 68'750, 0, QDate(2026, 12, 1)}, "beyond what a schedule shows"},
            {{100, -1, 12, QDate(2026, 12, 1)}, "beyond what a schedule shows"},
            {{kMaxScheduleCents + 1, 0, 12, QDate(2026, 12, 1)}, "too large"},
            {{100, 0, 12, QDate()}, "Choose the date"}};
        for (const auto &[bad, words] : problems) {
            // Just the loan is replaced, the costs stay from above, so the problem reported comes
            // from the terms.
            inputs.ownLoan->loan = bad;
            try {
                PlanSchedule(MortgageFigures(), inputs, kLocale);
                QFAIL(qPrintable(words));
            } catch (const ScheduleProblem &shown) {
                QVERIFY2(shown.message.contains(words), qPrintable(shown.message));
            }
        }
    }
};

// The tests need no window, so this main creates an application object without a GUI and they run
// without a display. The include after it is needed because a class with Q_OBJECT is declared in a
// .cpp file.
QTEST_GUILESS_MAIN(TestPaymentSchedule)
#include "test_payment_schedule.moc"
