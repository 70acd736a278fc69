// The loan engine's conventions against a model of the test's own: half-yearly and yearly compounding
// (Canada's fixed-rate rule), interest by the days of each period, every payment frequency,
// interest-only payments, the balance at the end of a term, the German initial repayment, an offset
// account, and the terms it does not count, which are refused, never counted as another loan.
#include <QTest>
#include <cmath>
#include <functional>

#include "loan/annuity.h"
#include "loan/day_count.h"
#include "loan/loan_payments.h"
#include "loan/offset_account.h"
#include "loan/periodic_rate.h"
#include "loan/term_end.h"

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::LoanTerms)

namespace {

LoanTerms Plain()
{
    return {20'000'000, 65'000, 360, QDate(2026, 12, 22), {}};
}

// (1 + j/f)^(f/12) − 1 to 60 digits, from Python's decimal module:
// (Decimal('1.025') ** (Decimal(1) / 6)) - 1, and (Decimal('1.05') ** (Decimal(1) / 12)) - 1 and 1.06's.
const char *const kHalfYearlyFivePercent = "0.00412391546514427140109357868868730708326364432935585171669";
const char *const kYearlyFivePercent = "0.00407412378364830160541960267210716358657952940979410986933";
const char *const kYearlySixPercent = "0.00486755056534303754119894558750599505744315839772741806510";
// (Decimal('1.03') ** (Decimal(1) / 6)) - 1: 6 % compounded half-yearly, monthly.
const char *const kHalfYearlySixPercent = "0.00493862203119697841083416608828522958982665726392483809993";
// (Decimal('1.025') ** (Decimal(1) / 13)) - 1: 5 % compounded half-yearly, every two weeks.
const char *const kHalfYearlyFivePercentTwoWeeks = "0.00190123680086783631944624208703674386435466462102367100690";

// n / d rounded to the nearest, halves up: the model's rounding of positive amounts, in integers.
__extension__ using Wide = __int128;
Cents Rounded(Wide n, Wide d)
{
    return static_cast<Cents>((2 * n + d) / (2 * d));
}

// The model's level payment: L r / (1 − (1 + r)^−n), rounded to the cent.
Cents ModelAnnuity(Cents principal, long double r, int periods)
{
    return static_cast<Cents>(std::llround(principal * r / (1 - std::pow(1 + r, -static_cast<long double>(periods)))));
}

// A loan of the test's own: each month's interest by interestOf(balance, month), the payment of
// paymentOf(balance, month) takes it and principal, and the last month clears the balance.
struct ModelRow {
    Cents interest = 0;
    Cents balance = 0;
};

using ModelRule = std::function<Cents(Cents balance, int month)>;

std::vector<ModelRow> ModelLoan(Cents principal, const ModelRule &paymentOf, int months, const ModelRule &interestOf)
{
    std::vector<ModelRow> rows;
    Cents balance = principal;
    for (int month = 1; month <= months && balance > 0; ++month) {
        const Cents interest = interestOf(balance, month);
        const Cents payment = paymentOf(balance, month);
        const Cents due = balance + interest;
        balance = month == months || due <= payment ? 0 : due - payment;
        rows.push_back({interest, balance});
    }
    return rows;
}

ModelRule Level(Cents payment)
{
    return [payment](Cents, int) { return payment; };
}

void CompareWithModel(const PaymentSchedule &schedule, const std::vector<ModelRow> &model)
{
    QCOMPARE(schedule.paymentCount(), static_cast<int>(model.size()));
    for (std::size_t k = 0; k < model.size(); ++k) {
        QCOMPARE(schedule.rows[k].interest, model[k].interest);
        QCOMPARE(schedule.rows[k].balance, model[k].balance);
    }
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
        terms.dayCount = DayCount::Actual365;
        QTest::newRow("a day count with half-yearly compounding") << terms;
        terms = Plain();
        terms.compounding = Compounding::HalfYearly;
        terms.ratePerMillion = 1'000'001;
        QTest::newRow("above 100 % compounded half-yearly") << terms;
        terms = Plain();
        terms.amortizationMonths = 300;
        QTest::newRow("amortization shorter than the term") << terms;
        terms = Plain();
        terms.frequency = PaymentFrequency::Weekly;
        terms.offsetBalance = 1'000'000;
        QTest::newRow("offset paid weekly") << terms;
        terms = Plain();
        terms.offsetMonthlyAddition = -1;
        QTest::newRow("negative offset addition") << terms;
        terms = Plain();
        terms.firstPayment = QDate(2027, 2, 1);
        QTest::newRow("first payment not a month after the start") << terms;
        terms = Plain();
        terms.frequency = PaymentFrequency::AcceleratedEveryTwoWeeks;
        terms.firstPayment = QDate(2027, 1, 22);
        QTest::newRow("first payment not 14 days after the start") << terms;
        terms = Plain();
        terms.frequency = PaymentFrequency::TwiceAMonth;
        QTest::newRow("twice a month from the 22nd") << terms;
        terms = Plain();
        terms.frequency = PaymentFrequency::Weekly;
        terms.extras.monthly = 10'000;
        QTest::newRow("extras weekly") << terms;
        terms = Plain();
        terms.interestOnlyPayments = 360;
        QTest::newRow("interest only to the end") << terms;
        terms = Plain();
        terms.interestOnlyPayments = -1;
        QTest::newRow("negative interest only") << terms;
        terms = Plain();
        terms.frequency = PaymentFrequency::AcceleratedWeekly;
        terms.interestOnlyPayments = 12;
        QTest::newRow("interest only, accelerated") << terms;
        terms = Plain();
        terms.initialRepaymentPerMillion = 25'000;
        terms.frequency = PaymentFrequency::EveryTwoWeeks;
        QTest::newRow("initial repayment every two weeks") << terms;
        terms = Plain();
        terms.initialRepaymentPerMillion = 25'000;
        terms.amortizationMonths = 400;
        QTest::newRow("initial repayment and an amortization") << terms;
        terms = Plain();
        terms.initialRepaymentPerMillion = 1;
        QTest::newRow("initial repayment too small to repay in 1,200 months") << terms;
    }
    void uncountedTermsAreRefused()
    {
        QFETCH(LoanTerms, terms);
        QVERIFY_THROWS_EXCEPTION(ScheduleProblem, BuildPayments(terms));
    }

    // The equivalent monthly rate to 33 decimals (31 significant digits); compounded monthly it is
    // j / 12 to the last of its 124 bits.
    void periodicRate()
    {
        QCOMPARE(PeriodicRateOf(50'000, Compounding::HalfYearly, 12).decimals(33),
            QString::fromLatin1(kHalfYearlyFivePercent).left(35));
        QCOMPARE(PeriodicRateOf(50'000, Compounding::Yearly, 12).decimals(33),
            QString::fromLatin1(kYearlyFivePercent).left(35));
        QCOMPARE(PeriodicRateOf(60'000, Compounding::Yearly, 12).decimals(33),
            QString::fromLatin1(kYearlySixPercent).left(35));
        // 0.005 in binary, rounded down: below it by less than 10^-37.
        QCOMPARE(PeriodicRateOf(60'000, Compounding::Monthly, 12).decimals(37),
            QStringLiteral("0.0049999999999999999999999999999999999"));
        QCOMPARE(PeriodicRateOf(0, Compounding::HalfYearly, 12).fixed, PeriodicRate::Fixed(0));
    }

    // Canada: 300,000 at 5 % compounded half-yearly over 25 years is 1,744.81 a month (the US rule
    // gives 1,753.77); every month's interest and balance as the model counts them.
    void canadianHalfYearlyCompounding()
    {
        LoanTerms terms {30'000'000, 50'000, 300, QDate(2027, 1, 1), {}};
        QCOMPARE(BuildPayments(terms).regularPayment, Cents(175'377));
        terms.compounding = Compounding::HalfYearly;
        const PaymentSchedule schedule = BuildPayments(terms);
        QCOMPARE(schedule.regularPayment, Cents(174'481));
        const long double i = std::strtold(kHalfYearlyFivePercent, nullptr);
        CompareWithModel(schedule, ModelLoan(terms.principal, Level(174'481), 300, [&](Cents balance, int) {
            return static_cast<Cents>(std::llround(balance * i));
        }));
        QCOMPARE(schedule.rows.front().interest, Cents(123'717));  // 300,000 × 0.004123915…
    }

    // Yearly compounding, and a rate step to 6 % worked out again at its own equivalent rate: the
    // payment from the step is the annuity of the balance over the 240 months left.
    void yearlyCompoundingWithARateStep()
    {
        LoanTerms terms {30'000'000, 50'000, 300, QDate(2027, 1, 1), {{61, 60'000}}};
        terms.compounding = Compounding::Yearly;
        const PaymentSchedule schedule = BuildPayments(terms);
        const long double five = std::strtold(kYearlyFivePercent, nullptr);
        const long double six = std::strtold(kYearlySixPercent, nullptr);
        const auto annuity = [](Cents balance, long double i, int months) {
            return static_cast<Cents>(
                std::llround(balance * i / (1 - std::pow(1 + i, -static_cast<long double>(months)))));
        };
        QCOMPARE(schedule.regularPayment, annuity(30'000'000, five, 300));
        Cents payment = schedule.regularPayment;
        const ModelRule paymentOf = [&](Cents balance, int month) {
            if (month == 61)
                payment = annuity(balance, six, 240);
            return payment;
        };
        CompareWithModel(schedule, ModelLoan(terms.principal, paymentOf, 300, [&](Cents balance, int month) {
            return static_cast<Cents>(std::llround(balance * (month < 61 ? five : six)));
        }));
        QCOMPARE(schedule.rows[60].ratePerMillion, std::int64_t(60'000));
    }

    // Interest by the days of each period: actual/365, and actual/actual split at the year's end
    // (17 days of 2027 over 365 and 14 of 2028 over 366); the payment stays the annuity at j / 12.
    void dayCounts_data()
    {
        QTest::addColumn<int>("basis");
        QTest::newRow("actual/365") << static_cast<int>(DayCount::Actual365);
        QTest::newRow("actual/actual") << static_cast<int>(DayCount::ActualActual);
    }
    void dayCounts()
    {
        QFETCH(int, basis);
        LoanTerms terms {10'000'000, 50'000, 24, QDate(2027, 11, 15), {}};
        const Cents usPayment = BuildPayments(terms).regularPayment;
        terms.dayCount = static_cast<DayCount>(basis);
        const PaymentSchedule schedule = BuildPayments(terms);
        QCOMPARE(schedule.regularPayment, usPayment);
        // The model: the days of payment k's period, each day a 365th (or a 366th in 2028 for actual/actual).
        const auto interestOf = [&](Cents balance, int month) {
            long double share = 0;
            for (QDate day = terms.start.addMonths(month - 1); day < terms.start.addMonths(month); day = day.addDays(1))
                share += terms.dayCount == DayCount::ActualActual && day.year() == 2028 ? 1.0L / 366 : 1.0L / 365;
            return static_cast<Cents>(std::llround(balance * 0.05L * share));
        };
        CompareWithModel(schedule, ModelLoan(terms.principal, Level(usPayment), 24, interestOf));
        // 15 November to 15 December: 30 days; the last payment clears.
        QCOMPARE(schedule.rows.front().interest, Cents(41'096));  // 100,000 × 5 % × 30 / 365
        QCOMPARE(schedule.rows.back().balance, Cents(0));
        QCOMPARE(
            DayCountInterest(10'000'000, 50'000, DayCount::ActualActual, QDate(2027, 12, 15), QDate(2028, 1, 15), 12),
            Cents(42'413));  // 500,000 × (17/365 + 14/366) = 42,413.35
        QCOMPARE(DayCountInterest(10'000'000, 50'000, DayCount::Thirty360, QDate(2027, 1, 31), QDate(2027, 2, 28), 12),
            Cents(41'667));  // a twelfth of the year whatever the days
    }

    // Every frequency against the model: its dates, its level payment (the annuity at that period's
    // rate, or the monthly payment ÷ 2 or ÷ 4), and every period's interest and balance.
    void frequencies_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("compounding");
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<QDate>("start");
        const auto row = [](const char *name, PaymentFrequency frequency, Compounding compounding, DayCount dayCount,
                             QDate start) {
            QTest::newRow(name) << static_cast<int>(frequency) << static_cast<int>(compounding)
                                << static_cast<int>(dayCount) << start;
        };
        const QDate start(2026, 12, 22);
        row("weekly", PaymentFrequency::Weekly, Compounding::Monthly, DayCount::Thirty360, start);
        row("twice a month from the 15th", PaymentFrequency::TwiceAMonth, Compounding::Monthly, DayCount::Thirty360,
            QDate(2027, 1, 15));
        row("twice a month from the 1st", PaymentFrequency::TwiceAMonth, Compounding::Monthly, DayCount::Thirty360,
            QDate(2027, 3, 1));
        row("every two weeks by actual/365", PaymentFrequency::EveryTwoWeeks, Compounding::Monthly, DayCount::Actual365,
            start);
        row("every two weeks compounded half-yearly", PaymentFrequency::EveryTwoWeeks, Compounding::HalfYearly,
            DayCount::Thirty360, start);
        row("accelerated weekly", PaymentFrequency::AcceleratedWeekly, Compounding::Monthly, DayCount::Thirty360,
            start);
        row("accelerated every two weeks, Canada", PaymentFrequency::AcceleratedEveryTwoWeeks, Compounding::HalfYearly,
            DayCount::Thirty360, start);
    }
    void frequencies()
    {
        QFETCH(int, frequency);
        QFETCH(int, compounding);
        QFETCH(int, dayCount);
        QFETCH(QDate, start);
        LoanTerms terms {30'000'000, 50'000, 300, start, {}};
        terms.frequency = static_cast<PaymentFrequency>(frequency);
        terms.compounding = static_cast<Compounding>(compounding);
        terms.dayCount = static_cast<DayCount>(dayCount);
        const PaymentSchedule schedule = BuildPayments(terms);

        const bool halfYearly = terms.compounding == Compounding::HalfYearly;
        const bool twiceAMonth = terms.frequency == PaymentFrequency::TwiceAMonth;
        const int perYear = twiceAMonth ? 24
            : terms.frequency == PaymentFrequency::Weekly || terms.frequency == PaymentFrequency::AcceleratedWeekly
            ? 52
            : 26;
        const int parts = terms.frequency == PaymentFrequency::AcceleratedEveryTwoWeeks ? 2
            : terms.frequency == PaymentFrequency::AcceleratedWeekly                    ? 4
                                                                                        : 0;
        const int daysApart = perYear == 52 ? 7 : 14;
        const auto dateOf = [&](int number) {
            if (!twiceAMonth)
                return start.addDays(static_cast<qint64>(daysApart) * number);
            const int half = (start.day() == 15 ? 1 : 0) + number;
            return QDate(start.year(), start.month(), 1).addMonths(half / 2).addDays(half % 2 ? 14 : 0);
        };
        const long double i = halfYearly ? std::strtold(kHalfYearlyFivePercentTwoWeeks, nullptr) : 0.05L / perYear;
        Cents payment = 0;
        if (parts == 0) {
            payment = ModelAnnuity(terms.principal, i, 25 * perYear);
        } else {
            const long double monthly = halfYearly ? std::strtold(kHalfYearlyFivePercent, nullptr) : 0.05L / 12;
            payment = Rounded(ModelAnnuity(terms.principal, monthly, 300), parts);
        }
        if (halfYearly && parts == 2)
            QCOMPARE(payment, Cents(87'241));  // 1,744.81 ÷ 2
        QCOMPARE(schedule.regularPayment, payment);
        QCOMPARE(schedule.periodsPerYear, perYear);
        const auto interestOf = [&](Cents balance, int number) -> Cents {
            if (halfYearly)
                return static_cast<Cents>(std::llround(balance * i));
            if (terms.dayCount == DayCount::Actual365)
                return Rounded(
                    Wide(balance) * 50'000 * dateOf(number - 1).daysTo(dateOf(number)), Wide(1'000'000) * 365);
            return Rounded(Wide(balance) * 50'000, Wide(1'000'000) * perYear);
        };
        // Accelerated payments run until repaid, the others clear at their 25 × perYear-th payment.
        const std::vector<ModelRow> model
            = ModelLoan(terms.principal, Level(payment), parts ? 1'000'000 : 25 * perYear, interestOf);
        CompareWithModel(schedule, model);
        for (const ScheduleRow &row : schedule.rows)
            QCOMPARE(row.date, dateOf(row.number));
        if (parts > 0)
            QVERIFY(schedule.paymentCount() < 25 * perYear);
    }

    // Interest only for the first payments (the balance stays), then the level payment of the whole
    // balance over the payments left; monthly, and weekly with its 52 payments a year.
    void interestOnlyThenLevel_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("perYear");
        QTest::newRow("monthly") << static_cast<int>(PaymentFrequency::Monthly) << 12;
        QTest::newRow("weekly") << static_cast<int>(PaymentFrequency::Weekly) << 52;
    }
    void interestOnlyThenLevel()
    {
        QFETCH(int, frequency);
        QFETCH(int, perYear);
        LoanTerms terms = Plain();
        terms.frequency = static_cast<PaymentFrequency>(frequency);
        const int interestOnly = 10 * perYear, periods = 30 * perYear;
        terms.interestOnlyPayments = interestOnly;
        const PaymentSchedule schedule = BuildPayments(terms);
        const auto interestOf
            = [&](Cents balance, int) { return Rounded(Wide(balance) * 65'000, Wide(1'000'000) * perYear); };
        const Cents level = ModelAnnuity(20'000'000, 0.065L / perYear, periods - interestOnly);
        QCOMPARE(schedule.regularPayment, level);
        CompareWithModel(schedule,
            ModelLoan(
                20'000'000,
                [&](Cents balance, int number) { return number <= interestOnly ? interestOf(balance, number) : level; },
                periods, interestOf));
        QCOMPARE(schedule.rows[static_cast<std::size_t>(interestOnly - 1)].balance, Cents(20'000'000));
        QCOMPARE(schedule.rows[static_cast<std::size_t>(interestOnly)].payment, level);
        if (perYear == 12)
            QCOMPARE(schedule.rows.front().payment, Cents(108'333));  // 200,000 × 6.5 % / 12
    }

    // Canada: a five-year term of a 25-year amortization at 5 % compounded half-yearly. The schedule
    // runs the whole amortization; at the term's end the model's balance and what was paid by then,
    // and the payment over the 20 years left at 6 % (its own equivalent rate) and at 5 %.
    void balanceAtTheEndOfTheTerm()
    {
        LoanTerms terms {30'000'000, 50'000, 60, QDate(2027, 1, 1), {}};
        terms.amortizationMonths = 300;
        terms.compounding = Compounding::HalfYearly;
        const PaymentSchedule schedule = BuildPayments(terms);
        QCOMPARE(schedule.regularPayment, Cents(174'481));
        const long double five = std::strtold(kHalfYearlyFivePercent, nullptr);
        const long double six = std::strtold(kHalfYearlySixPercent, nullptr);
        const auto interestOf = [&](Cents balance, int) { return static_cast<Cents>(std::llround(balance * five)); };
        const std::vector<ModelRow> model = ModelLoan(terms.principal, Level(174'481), 300, interestOf);
        CompareWithModel(schedule, model);
        Cents interest = 0;
        for (int k = 0; k < 60; ++k)
            interest += model[static_cast<std::size_t>(k)].interest;
        const Cents owed = model[59].balance;

        const TermEnd end = EndOfTerm(terms, schedule, {60'000, 50'000});
        QCOMPARE(end.payments, 60);
        QCOMPARE(end.date, QDate(2032, 1, 1));
        QCOMPARE(end.balance, owed);
        QCOMPARE(end.interestPaid, interest);
        QCOMPARE(end.principalPaid, terms.principal - owed);
        QCOMPARE(end.followOn.size(), std::size_t(2));
        QCOMPARE(end.followOn[0].payment, ModelAnnuity(owed, six, 240));
        QCOMPARE(end.followOn[1].payment, ModelAnnuity(owed, five, 240));
        // A term as long as the amortization leaves nothing owed.
        terms.months = 300;
        QCOMPARE(EndOfTerm(terms, BuildPayments(terms), {60'000}).followOn[0].payment, Cents(0));
    }

    // The German way: 350,000 at 3.9 % with 2.5 % initial repayment is 1,866.67 a month (a lender's
    // calculator's figure); the loan runs until the model's count of payments repays it, and after
    // the ten years fixed the payment at 5 % is the annuity of the balance over the payments left.
    void germanInitialRepayment()
    {
        LoanTerms terms {35'000'000, 39'000, 120, QDate(2027, 1, 1), {}};
        terms.initialRepaymentPerMillion = 25'000;
        const PaymentSchedule schedule = BuildPayments(terms);
        QCOMPARE(schedule.regularPayment, Cents(186'667));
        const auto interestOf
            = [](Cents balance, int) { return Rounded(Wide(balance) * 39'000, Wide(1'000'000) * 12); };
        const std::vector<ModelRow> model = ModelLoan(terms.principal, Level(186'667), 100'000, interestOf);
        CompareWithModel(schedule, model);
        QCOMPARE(model.size(), std::size_t(290));  // 24 years and 2 months
        const Cents lastOwed = model[model.size() - 2].balance;
        QCOMPARE(schedule.rows.back().payment, lastOwed + interestOf(lastOwed, 0));
        QVERIFY(schedule.rows.back().payment <= 186'667);

        const TermEnd end = EndOfTerm(terms, schedule, {50'000});
        QCOMPARE(end.balance, model[119].balance);
        QCOMPARE(end.followOn[0].payment,
            ModelAnnuity(model[119].balance, 0.05L / 12, static_cast<int>(model.size()) - 120));
    }

    // An offset account: each month's interest on the balance less the offset's (at least 0), the
    // offset growing by its addition after each payment, the payment unchanged; the months and the
    // interest saved against the model's loan without it. An offset above the balance charges nothing.
    void offsetAccount_data()
    {
        QTest::addColumn<Cents>("offset");
        QTest::addColumn<Cents>("addition");
        QTest::newRow("20,000 and 200 a month") << Cents(2'000'000) << Cents(20'000);
        QTest::newRow("more than the loan") << Cents(30'000'000) << Cents(0);
    }
    void offsetAccount()
    {
        QFETCH(Cents, offset);
        QFETCH(Cents, addition);
        LoanTerms terms = Plain();
        terms.offsetBalance = offset;
        terms.offsetMonthlyAddition = addition;
        const PaymentSchedule schedule = BuildPayments(terms);
        QCOMPARE(schedule.regularPayment, Cents(126'414));
        const auto interestOf = [&](Cents balance, int month) {
            const Cents owed = std::max<Cents>(balance - offset - (month - 1) * addition, 0);
            return Rounded(Wide(owed) * 65'000, Wide(1'000'000) * 12);
        };
        const std::vector<ModelRow> model = ModelLoan(terms.principal, Level(126'414), 360, interestOf);
        CompareWithModel(schedule, model);
        const std::vector<ModelRow> plain = ModelLoan(terms.principal, Level(126'414), 360,
            [](Cents balance, int) { return Rounded(Wide(balance) * 65'000, Wide(1'000'000) * 12); });
        const auto interestOfRows = [](const std::vector<ModelRow> &rows) {
            Cents total = 0;
            for (const ModelRow &row : rows)
                total += row.interest;
            return total;
        };
        const OffsetSaving saving = OffsetSavings(terms);
        QCOMPARE(saving.monthsSaved, static_cast<int>(plain.size() - model.size()));
        QCOMPARE(saving.interestSaved, interestOfRows(plain) - interestOfRows(model));
        if (offset > terms.principal)
            QCOMPARE(schedule.paymentCount(), 159);  // 200,000 / 1,264.14, rounded up
    }

    // A rate step counts months: paid weekly, 6 % from the first payment on or after the 61st monthly
    // payment's date, the payment then the annuity of the balance at 6 % / 52 over the weeks left.
    void weeklyRateStep()
    {
        LoanTerms terms {30'000'000, 50'000, 300, QDate(2027, 1, 1), {{61, 60'000}}};
        terms.frequency = PaymentFrequency::Weekly;
        const PaymentSchedule schedule = BuildPayments(terms);
        int stepAt = 1;  // the first week on or after 1 February 2032
        while (terms.start.addDays(7 * stepAt) < QDate(2032, 2, 1))
            ++stepAt;
        const auto rateOf = [&](int number) { return number < stepAt ? 50'000 : 60'000; };
        Cents payment = ModelAnnuity(terms.principal, 0.05L / 52, 1300);
        const ModelRule paymentOf = [&](Cents balance, int number) {
            if (number == stepAt)
                payment = ModelAnnuity(balance, 0.06L / 52, 1300 - stepAt + 1);
            return payment;
        };
        CompareWithModel(schedule, ModelLoan(terms.principal, paymentOf, 1300, [&](Cents balance, int number) {
            return Rounded(Wide(balance) * rateOf(number), Wide(1'000'000) * 52);
        }));
        QCOMPARE(schedule.rows[static_cast<std::size_t>(stepAt - 2)].ratePerMillion, std::int64_t(50'000));
        QCOMPARE(schedule.rows[static_cast<std::size_t>(stepAt - 1)].ratePerMillion, std::int64_t(60'000));
    }

    void frequencyWords()
    {
        const QStringList words {FrequencyWords(PaymentFrequency::Monthly),
            FrequencyWords(PaymentFrequency::TwiceAMonth), FrequencyWords(PaymentFrequency::EveryTwoWeeks),
            FrequencyWords(PaymentFrequency::Weekly), FrequencyWords(PaymentFrequency::AcceleratedEveryTwoWeeks),
            FrequencyWords(PaymentFrequency::AcceleratedWeekly)};
        QCOMPARE(words,
            QStringList({"monthly", "twice a month, on the 1st and the 15th", "every two weeks", "weekly",
                "accelerated every two weeks", "accelerated weekly"}));
    }

    void statedDefaultsChangeNothing()
    {
        for (const PaymentFrequency frequency : {PaymentFrequency::Monthly, PaymentFrequency::AcceleratedEveryTwoWeeks,
                 PaymentFrequency::TwiceAMonth, PaymentFrequency::Weekly}) {
            LoanTerms terms = Plain();
            terms.start = QDate(2027, 1, 15);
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
