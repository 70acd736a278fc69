// The schedule window's texts and its table model, in a pinned United States locale.
#include <QTest>

#include "common/export_role.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_texts.h"
#include "shown_texts.h"

using namespace quorvel;

namespace {

// Builds payment plans from small loans whose results are known and compares the sentences, chart
// years and table cells made from them with literal expected values. Most tests go through
// Figures, then Plan, which calls PlanSchedule; tests that need one-off extras, another start date
// or a loan of their own fill in ScheduleInputs themselves. The finished plan then goes to the
// text functions, to ChartYears or to a PaymentScheduleModel. The tests share only this constant
// locale and otherwise build their own state, so they can run singly or in any order. Amounts are
// whole cents once they are in a plan, while the figures that go in are dollars.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Takes loan and tablePayment in dollars and the rate in percent, so 6.5 means 6.5 %. The table
// payment is only stored here; the tests expect the plan to work out its own exact payment, which
// may differ from it.
MortgageFigures Figures(double loan, double ratePercent, int years, double tablePayment)
{
    MortgageFigures figures;
    // Price and loan are the same amount, so these figures describe a purchase with nothing paid
    // down.
    figures.dblHousePrice = loan;
    figures.dblLoanAmount = loan;
    figures.dblInterestRate = ratePercent;
    // The field is 16 bits wide and the cast does not check the range; the tests pass 20 or 30.
    figures.intLoanYears = static_cast<std::int16_t>(years);
    figures.dblMonthlyPayment = tablePayment;
    return figures;
}

// The extra is passed as text, as a user would type it, and is read in kLocale: "200" becomes
// $200.00 a month. The default empty text means no extra.
SchedulePlan Plan(const MortgageFigures &figures, const QString &monthlyExtra = QString(), bool everyTwoWeeks = false)
{
    ScheduleInputs inputs;
    // The first monthly payment falls one month after this date, on January 22, 2027. Each
    // calendar year from 2027 on therefore holds twelve payments, and payment 360 lands in
    // December 2056. The expected dates and yearly sums below depend on this day.
    inputs.start = QDate(2026, 12, 22);
    inputs.monthlyExtra = monthlyExtra;
    inputs.everyTwoWeeks = everyTwoWeeks;
    return PlanSchedule(figures, inputs, kLocale);
}

}  // namespace

// Qt Test runs each private slot as a test and calls a slot named with the suffix _data first to
// fill the rows for its namesake. A failed QCOMPARE or QVERIFY returns from the slot at once, so
// later checks in the same slot are not reached.
class TestScheduleTexts : public QObject {
    Q_OBJECT
private slots:
    void amounts_data()
    {
        // Column names and types must match the QFETCH calls in amounts() exactly, because Qt Test
        // looks them up at run time and aborts the test on a mismatch. That is why the literals
        // are wrapped in qint64.
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("plain");
        QTest::newRow("payment") << qint64(126414) << QStringLiteral("$1,264.14") << QStringLiteral("1264.14");
        QTest::newRow("below a dollar") << qint64(39) << QStringLiteral("$0.39") << QStringLiteral("0.39");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("$0.00") << QStringLiteral("0.00");
        // The minus sign goes before the currency symbol, and amounts under a dollar keep their
        // leading zero: -5 cents is -$0.05, not $-.05.
        QTest::newRow("negative") << qint64(-5) << QStringLiteral("-$0.05") << QStringLiteral("-0.05");
        // The largest amount a schedule accepts must come out digit for digit. Any rounding on the
        // way to text would show up here first.
        QTest::newRow("fifteen digits, exactly") << qint64(kMaxScheduleCents) << QStringLiteral("$9,999,999,999,999.99")
                                                 << QStringLiteral("9999999999999.99");
    }
    void amounts()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, shown);
        QFETCH(QString, plain);
        // The two forms serve different readers: the shown one follows the locale, with symbol and
        // grouping, while the plain one takes no locale and has neither.
        QCOMPARE(FormatCents(cents, kLocale), shown);
        QCOMPARE(PlainCents(cents), plain);
    }

    void datesAndDurations()
    {
        QCOMPARE(PaymentDateText(QDate(2027, 1, 22), kLocale), QStringLiteral("1/22/2027"));
        QCOMPARE(PaymentDateText(QDate(2027, 1, 22), QLocale(QLocale::German, QLocale::Germany)),
            QStringLiteral("22.01.2027"));
        // Month names inside the window's English sentences are English in every locale.
        QCOMPARE(PayoffMonthText(QDate(2056, 12, 22)), QStringLiteral("December 2056"));
        // German differs from English in the name of this month, so a sentence that took the month
        // from the locale would say Oktober. Payment 250 falls 249 months after January 2027,
        // which is October 2047.
        const QLocale german(QLocale::German, QLocale::Germany);
        const SchedulePlan plan = Plan(Figures(200000, 6.5, 30, 1264), QStringLiteral("200"));
        for (const QString &sentence :
            {TotalsText(plan.chosen, german), SavingsText(plan, german), ChartDescription(plan, german)}) {
            QVERIFY2(sentence.contains(QStringLiteral("October 2047")), qPrintable(sentence));
            QVERIFY2(!sentence.contains(QStringLiteral("Oktober")), qPrintable(sentence));
        }
        // The amount is in cents, so 1'005'000 reads back as $10,050.00.
        QCOMPARE(ReadAsText(QStringLiteral("Extra every month"), 1'005'000, kLocale),
            QStringLiteral("Extra every month: read as $10,050.00."));
        // A part that is zero is left out, except that zero itself still gives "0 months". 12 is
        // just "1 year", 25 is 2 × 12 + 1, and 71 is 5 × 12 + 11; one of either unit takes the
        // singular.
        const QList<QPair<int, QString>> durations {{0, QStringLiteral("0 months")}, {1, QStringLiteral("1 month")},
            {11, QStringLiteral("11 months")}, {12, QStringLiteral("1 year")}, {25, QStringLiteral("2 years 1 month")},
            {71, QStringLiteral("5 years 11 months")}};
        for (const auto &[months, text] : durations)
            QCOMPARE(DurationText(months), text);
    }

    // Each row pairs a loan with a table payment in dollars. The first text depends on loan, rate
    // and years alone; the second states the gap between the table payment and the exact one, as
    // in $644.79 - $644.40 = $0.39.
    void paymentAndTablePayment_data()
    {
        QTest::addColumn<double>("loan");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("years");
        QTest::addColumn<double>("table");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("tableLine");
        QTest::newRow("sample data: the table's factor pays less")
            << 90000.0 << 6.0 << 20 << 644.4 << QStringLiteral("Monthly payment: $644.79 over 240 months at 6 %")
            << QStringLiteral("The Mortgage Calculator's table payment is $644.40, $0.39 less than the exact payment.");
        QTest::newRow("30 years at 10 %: the published factor pays more")
            << 100000.0 << 10.0 << 30 << 870.0 << QStringLiteral("Monthly payment: $877.57 over 360 months at 10 %")
            << QStringLiteral("The Mortgage Calculator's table payment is $870.00, $7.57 less than the exact payment.");
        // Equality is judged at the cent: 1199.1 as a double and the exact payment both come to
        // $1,199.10, so the text is empty rather than reporting a difference of $0.00.
        QTest::newRow("the same to the cent: no line")
            << 200000.0 << 6.0 << 30 << 1199.1 << QStringLiteral("Monthly payment: $1,199.10 over 360 months at 6 %")
            << QString();
        // The rate is written without trailing zeros, so 6.5 stays "6.5 %" and a whole rate such
        // as 6.0 becomes "6 %".
        QTest::newRow("half-point rate") << 200000.0 << 6.5 << 30 << 1264.0
                                         << QStringLiteral("Monthly payment: $1,264.14 over 360 months at 6.5 %")
                                         << QStringLiteral("The Mortgage Calculator's table payment is $1,264.00, "
                                                           "$0.14 less than the exact payment.");
    }
    void paymentAndTablePayment()
    {
        QFETCH(double, loan);
        QFETCH(double, rate);
        QFETCH(int, years);
        QFETCH(double, table);
        QFETCH(QString, payment);
        QFETCH(QString, tableLine);
        const MortgageFigures figures = Figures(loan, rate, years, table);
        const SchedulePlan plan = Plan(figures);
        QCOMPARE(PaymentText(plan, kLocale), payment);
        // The figures are passed again beside the plan because they carry the table payment to
        // compare with.
        QCOMPARE(TablePaymentText(plan, figures, kLocale), tableLine);
    }

    void totalsAndSavings()
    {
        const MortgageFigures figures = Figures(200000, 6.5, 30, 1264);
        const SchedulePlan plain = Plan(figures);
        // The total is loan plus interest: $200,000.00 + $255,085.82. It is $4.58 less than 360 ×
        // $1,264.14, because the last payment only clears what is left, here $1,259.56.
        QCOMPARE(TotalsText(plain.chosen, kLocale),
            QStringLiteral("Total paid: $455,085.82; total interest: $255,085.82; 360 payments; paid off in "
                           "December 2056."));
        // With neither extras nor a two-weekly rhythm there is nothing to compare, and the text is
        // empty.
        QCOMPARE(SavingsText(plain, kLocale), QString());

        // The savings compare the chosen schedule with the plain one held in the same plan: 360 -
        // 250 = 110 fewer payments.
        const SchedulePlan extras = Plan(figures, QStringLiteral("200"));
        QCOMPARE(SavingsText(extras, kLocale),
            QStringLiteral("With the extra payments: 250 payments instead of 360 (110 fewer), $90,074.66 less "
                           "interest, paid off in October 2047 instead of December 2056."));

        // Half of $1,264.14 is $632.07. The time saved is given as a duration here, not as a count
        // of payments, since payments two weeks apart and a month apart cannot be compared by
        // number; January 2051 to December 2056 is 71 months.
        const SchedulePlan twoWeekly = Plan(figures, QString(), true);
        QCOMPARE(PaymentText(twoWeekly, kLocale),
            QStringLiteral("Payment every two weeks: $632.07, half the monthly payment of $1,264.14, at 6.5 %"));
        QCOMPARE(SavingsText(twoWeekly, kLocale),
            QStringLiteral("Every two weeks: paid off in January 2051 instead of December 2056, 5 years 11 months "
                           "sooner, with $58,746.46 less interest."));
        QVERIFY(!SavingsText(twoWeekly, kLocale).contains(QStringLiteral("biweekly"), Qt::CaseInsensitive));

        // Extras that change the interest but not the number of payments, or that no payment carries.
        ScheduleInputs inputs;
        inputs.start = QDate(2026, 12, 22);
        // A single cent added to payment 5. It is too little to drop a payment, yet it still
        // lowers the interest by $0.02, so the sentence must cope with an unchanged count.
        inputs.oneOffs = {{5, 1}};
        QCOMPARE(SavingsText(PlanSchedule(figures, inputs, kLocale), kLocale),
            QStringLiteral("With the extra payments: 360 payments as without them, $0.02 less interest, paid off in "
                           "December 2056."));
        // Payment 361 is one past the last, so this $1,000.00 is never paid. The text says so
        // instead of claiming a saving of $0.00.
        inputs.oneOffs = {{361, 100000}};
        QCOMPARE(SavingsText(PlanSchedule(figures, inputs, kLocale), kLocale),
            QStringLiteral("No extra payment falls on one of the 360 payments, so nothing changes."));
    }

    void chartInWords()
    {
        // The numbers can be checked against each other. Interest and principal of 2027 add up to
        // $15,169.68, which is 12 × $1,264.14. In 2047, principal $11,444.49 plus extra $1,800.00
        // equals the $13,244.49 owed at the end of 2046; only nine of that year's ten payments
        // carry the $200.00, as the tenth clears the rest.
        const SchedulePlan plan = Plan(Figures(200000, 6.5, 30, 1264), QStringLiteral("200"));
        const QString words = ChartDescription(plan, kLocale);
        // The balance every five years on both lines; the bars' first and last year (interest, and
        // principal with the extras) and the year principal first passes interest.
        QCOMPARE(words,
            QStringLiteral("Balance from $200,000.00: $187,221.64 at the end of 2031, $169,551.54 at the end of 2036, "
                           "$145,117.00 at the end of 2041, $111,328.52 at the end of 2046, $64,605.22 at the end of "
                           "2051, $0.00 in December 2056. With the extra payments: $173,086.93 at the end of 2031, "
                           "$135,870.97 at the end of 2036, $84,408.16 at the end of 2041, $13,244.49 at the end of "
                           "2046, $0.00 in October 2047. Paid in the year: 2027 interest $12,861.39, principal "
                           "$2,308.29, extra $2,400.00; from 2039 on more principal than interest; 2047 interest "
                           "$373.07, principal $11,444.49, extra $1,800.00."));
        QVERIFY(!testing::ShowsInfinityOrNaN(words));
    }

    void chartYears()
    {
        // Every two weeks from 10 December: its first payment falls in 2026, the monthly one's in 2027.
        MortgageFigures figures = Figures(200000, 6.5, 30, 1264);
        ScheduleInputs inputs;
        // Two weeks later is December 24, 2026, and the next payment is already in January. So
        // 2026 holds exactly one two-weekly payment, and its closing balance is that of the first
        // row.
        inputs.start = QDate(2026, 12, 10);
        inputs.everyTwoWeeks = true;
        const SchedulePlan plan = PlanSchedule(figures, inputs, kLocale);
        const std::vector<ChartYear> years = ChartYears(plan);
        QCOMPARE(years.front().year, 2026);
        QCOMPARE(years.front().plainBalance, Cents(20000000));  // no monthly payment yet
        QCOMPARE(years.front().chosenBalance, plan.chosen.rows.front().balance);
        QCOMPARE(years.back().year, 2056);
        QCOMPARE(years.back().plainBalance, Cents(0));
        QCOMPARE(years.back().chosenBalance, Cents(0));  // paid off in 2051
        QCOMPARE(years.back().interest, Cents(0));
        // 2026 to 2056, both included. The chart covers every year that either schedule reaches,
        // and a line that has not begun or has ended is filled with the full loan or with zero.
        QCOMPARE(int(years.size()), 31);
        const ChartYear &second = years[1];
        // The amounts are taken from the year itself, so this checks wording and which value goes
        // where, not the arithmetic. A two-weekly plan names its own balance and has no extra at
        // the end.
        QCOMPARE(ChartYearText(second, plan.kind, kLocale),
            QStringLiteral("2027: balance %1, every two weeks %2; interest %3, principal %4")
                .arg(FormatCents(second.plainBalance, kLocale), FormatCents(second.chosenBalance, kLocale),
                    FormatCents(second.interest, kLocale), FormatCents(second.principal, kLocale)));
        QVERIFY(second.chosenBalance < second.plainBalance);
    }

    void chartCountsAsTheTable()
    {
        // The chart's principal and extra of each year are the years view's Principal and Extra.
        const SchedulePlan plan = Plan(Figures(200000, 6.5, 30, 1264), QStringLiteral("200"));
        // The model gets the chosen schedule only, so its years end in 2047, while the chart runs
        // on to 2056 with the plain schedule.
        PaymentScheduleModel model(kLocale);
        model.setSchedule(plan.chosen);
        model.setView(ScheduleView::Years);
        const std::vector<ChartYear> years = ChartYears(plan);
        int row = 0;
        for (const ChartYear &year : years) {
            if (row >= model.rowCount() || model.index(row, PaymentScheduleModel::Number).data().toInt() != year.year)
                continue;  // paid off: the chart goes on with the plain line
            QCOMPARE(FormatCents(year.principal, kLocale), model.index(row, PaymentScheduleModel::Principal).data());
            QCOMPARE(FormatCents(year.extra, kLocale), model.index(row, PaymentScheduleModel::Extra).data());
            QVERIFY(ChartYearText(year, plan.kind, kLocale)
                        .endsWith(QStringLiteral("principal %1, extra %2")
                                      .arg(FormatCents(year.principal, kLocale), FormatCents(year.extra, kLocale))));
            // Moves on only after a year has matched. If the chart lacked one of the model's
            // years, row would stay there and the comparison after the loop would fail, so no
            // table year can be skipped unnoticed.
            ++row;
        }
        QCOMPARE(row, model.rowCount());
    }

    // A loan whose rate changes names each change and the payment worked out anew at it (figures
    // worked out independently with 50-digit decimals).
    void rateChangesInThePaymentText()
    {
        ScheduleInputs inputs;
        // $200,000.00 at 6 % over 360 payments: money is in cents and rates in ten-thousandths of
        // a percent, so 60'000 is 6 %.
        LoanTerms loan {20'000'000, 60'000, 360, QDate(2026, 12, 1)};
        // Each step gives the first payment at the new rate and that rate. The payment is then
        // worked out on the remaining balance over the remaining payments: from payment 61 there
        // are 300 left at 8 %, which gives $1,436.42.
        loan.rateSteps = {{61, 80'000}, {73, 100'000}, {85, 110'000}};
        inputs.ownLoan = OwnLoan {loan, {}};
        // The default figures are placeholders; with ownLoan set, the schedule follows that loan.
        const SchedulePlan plan = PlanSchedule(MortgageFigures(), inputs, kLocale);
        QCOMPARE(PaymentText(plan, kLocale),
            QStringLiteral("Monthly payment: $1,199.10 over 360 months at 6 %; from payment 61 at 8 %: $1,436.42; "
                           "from payment 73 at 10 %: $1,684.99; from payment 85 at 11 %: $1,811.89"));
    }

    void ownLoanTexts()
    {
        ScheduleInputs inputs;
        // The costs are, in order, monthly escrow, monthly mortgage insurance, the last payment
        // that carries insurance, the home's original value, and HOA. The loan is 95 % of that
        // value, and 80 % of it is $240,000.00, the balance at which cancelling may be asked for.
        inputs.ownLoan
            = OwnLoan {{28'500'000, 68'750, 180, QDate(2026, 12, 1)}, {37'500, 11'875, 49, 30'000'000, 15'000}};
        SchedulePlan plan = PlanSchedule(MortgageFigures(), inputs, kLocale);
        QCOMPARE(OwnLoanHeading(QStringLiteral("The quote"), plan.loan, kLocale),
            QStringLiteral("Scenario \u201cThe quote\u201d: $285,000.00 at 6.875 % over 180 months, first payment "
                           "January 1, 2027"));
        // Ten characters are exactly "Scenario: ", which shows that an empty name drops the
        // quotation marks too.
        QCOMPARE(OwnLoanHeading(QString(), plan.loan, kLocale).left(10), QStringLiteral("Scenario: "));
        // The sum in all is the loan payment of $2,541.78 plus the three costs. Payments count
        // from January 2027, so number 44 is August 2030 and number 49 is January 2031.
        QCOMPARE(CostsText(plan, kLocale),
            QStringLiteral(
                "Every month also: escrow $375.00, mortgage insurance $118.75, HOA $150.00; $3,185.53 in all. "
                "Mortgage insurance ends after payment 49 (January 2031); you may ask to cancel it from "
                "payment 44 (August 2030), when the balance reaches 80 % of the original value of "
                "$300,000.00."));
        // Escrow and HOA run for all 180 payments, insurance for 49 only: 49 × $118.75 =
        // $5,818.75. The expected total is added up in cents from principal, interest and the
        // three costs. Only the start is compared, and the whole text is printed on failure.
        QVERIFY2(
            TotalsText(plan.chosen, kLocale)
                .startsWith(QStringLiteral(
                    "Total paid: %1, of which escrow $67,500.00, mortgage insurance $5,818.75 and HOA $27,000.00; "
                    "total interest: $172,521.94; 180 payments")
                                .arg(FormatCents(28'500'000 + 17'252'194 + 6'750'000 + 581'875 + 2'700'000, kLocale))),
            qPrintable(TotalsText(plan.chosen, kLocale)));
        // Without insurance, only the costs; the calculator's loan has none of these lines.
        inputs.ownLoan->costs.mortgageInsurance = 0;
        plan = PlanSchedule(MortgageFigures(), inputs, kLocale);
        // Insurance of zero still has its place in the list, but the sentences about its end
        // disappear and the sum falls by $118.75.
        QCOMPARE(CostsText(plan, kLocale),
            QStringLiteral(
                "Every month also: escrow $375.00, mortgage insurance $0.00, HOA $150.00; $3,066.78 in all."));
        QCOMPARE(CostsText(Plan(Figures(200000, 6.5, 30, 1264)), kLocale), QString());

        // The table: three more columns, after the loan's own.
        PaymentScheduleModel model(kLocale);
        model.setSchedule(plan.chosen);
        // The insurance column stays even though its amount is now zero. The years view sums the
        // costs: 12 × $375.00 = $4,500.00 for 2027.
        QCOMPARE(model.columnCount(), 10);
        QCOMPARE(model.headerData(PaymentScheduleModel::MortgageInsurance, Qt::Horizontal).toString(),
            QStringLiteral("Mortgage insurance"));
        QCOMPARE(model.index(0, PaymentScheduleModel::Escrow).data(ExportRole).toString(), QStringLiteral("375.00"));
        QCOMPARE(model.index(0, PaymentScheduleModel::Hoa).data().toString(), QStringLiteral("$150.00"));
        model.setView(ScheduleView::Years);
        QCOMPARE(model.index(0, PaymentScheduleModel::Escrow).data().toString(), QStringLiteral("$4,500.00"));
    }

    void modelCells_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("firstRowPlain");
        // First month by hand: $200,000.00 × 6.5 % / 12 = $1,083.33 interest, $1,264.14 -
        // $1,083.33 = $180.81 principal, and the balance falls by principal and extra together to
        // $199,619.19. The payment column leaves the extra out.
        QTest::newRow("payments") << int(ScheduleView::Payments) << 250
                                  << QStringList {"No.", "Date", "Payment", "Interest", "Principal", "Extra", "Balance"}
                                  << QStringList {"1", "1/22/2027", "$1,264.14", "$1,083.33", "$180.81", "$200.00",
                                         "$199,619.19"}
                                  << QStringList {
                                         "1", "2027-01-22", "1264.14", "1083.33", "180.81", "200.00", "199619.19"};
        // 2027 to 2047 makes 21 rows. Unlike the payment column of the other view, Paid includes
        // the extra: $12,861.39 + $2,308.29 + $2,400.00 = $17,569.68.
        QTest::newRow("years") << int(ScheduleView::Years) << 21
                               << QStringList {"Year", "Payments", "Paid", "Interest", "Principal", "Extra", "Balance"}
                               << QStringList {"2027", "12", "$17,569.68", "$12,861.39", "$2,308.29", "$2,400.00",
                                      "$195,291.71"}
                               << QStringList {"2027", "12", "17569.68", "12861.39", "2308.29", "2400.00", "195291.71"};
    }
    void modelCells()
    {
        QFETCH(int, view);
        QFETCH(int, rows);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, firstRowPlain);
        PaymentScheduleModel model(kLocale);
        // A model without a schedule has no rows, so a view may be attached before any plan
        // exists.
        QCOMPARE(model.rowCount(), 0);
        model.setSchedule(Plan(Figures(200000, 6.5, 30, 1264), QStringLiteral("200")).chosen);
        model.setView(static_cast<ScheduleView>(view));
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.columnCount(), 7);
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
            QCOMPARE(model.index(0, column).data().toString(), firstRow[column]);
            // ExportRole gives the cell for other programs to read: ISO dates and plain amounts
            // that do not depend on the locale.
            QCOMPARE(model.index(0, column).data(ExportRole).toString(), firstRowPlain[column]);
        }
        // Every cell has its plain form, and the last balance is exactly zero.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 7; ++column)
                QVERIFY(!model.index(row, column).data(ExportRole).toString().isEmpty());
        QCOMPARE(
            model.index(rows - 1, PaymentScheduleModel::Balance).data(ExportRole).toString(), QStringLiteral("0.00"));
        // Row numbers start at 0, so rows is one past the end; the index is invalid there and
        // yields an empty variant.
        QVERIFY(!model.index(rows, 0).data().isValid());
        // The widest texts: the largest balance is the first; the largest principal, the longest.
        QCOMPARE(model.widthSamples(PaymentScheduleModel::Balance).front(), firstRow[PaymentScheduleModel::Balance]);
        // Lengths are compared rather than texts, because many principals share the longest length
        // and any one of them is enough to size the column.
        int longest = 0;
        for (int row = 0; row < rows; ++row)
            longest
                = std::max(longest, int(model.index(row, PaymentScheduleModel::Principal).data().toString().size()));
        QCOMPARE(model.widthSamples(PaymentScheduleModel::Principal).front().size(), longest);
        QCOMPARE(model.widthSamples(PaymentScheduleModel::Date).size(), view == int(ScheduleView::Payments) ? 12 : 1);
        // Sized for a wider amount too when asked, so the same loan with other extras keeps its widths.
        model.setSchedule(model.schedule(), 123'456'789);
        QVERIFY(model.widthSamples(PaymentScheduleModel::Extra).contains(QStringLiteral("$1,234,567.89")));
    }
};

// Runs with a core application and no window system, which is enough because texts and an item
// model need no widgets. The moc output included below is required since the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestScheduleTexts)
#include "test_schedule_texts.moc"
