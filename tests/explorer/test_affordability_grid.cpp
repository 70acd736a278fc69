// The explorer's grid against the program's own Calculate: every cell, the highest affordable
// price with its proof, the income needed, the words of each cell and the kept calculations.
#include <QTest>

#include "common/app_error.h"
#include "explorer/affordability_grid.h"
#include "explorer/explorer_figures.h"
#include "explorer/explorer_texts.h"
#include "mortgage/income_needed.h"
#include "mortgage/mortgage_calculation.h"
#include "recording_messages.h"
#include "sample_mortgage.h"

using namespace quorvel;
using namespace quorvel::explorer;
using namespace quorvel::modVOZORURErazgage;
using quorvel::testing::SampleMortgageInputs;

namespace {

// One fixed locale for parsing and for wording, so the expected texts below do not change with the
// settings of the machine the tests run on.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Keeps the verdict, which is how a test learns what Calculate decided, and drops the other
// output. The text stays empty if no verdict was shown.
struct Discard : MortgageOutput {
    void showMortgageInfo(const QString &) override { }
    void showSalaryInfo(const QString &) override { }
    void showVerdict(const QString &text) override { verdict = text; }
    void showResetInputs(const MortgageInputs &) override { }
    QString verdict;
};

// The sample data changed by one input, so each case shows one thing.
MortgageInputs sampleWith(void (*change)(MortgageInputs &))
{
    // A separate copy that change may alter freely, so one row's edit cannot reach another. The
    // parameter is a plain function pointer, so the lambdas passed in must not capture anything.
    MortgageInputs in = SampleMortgageInputs();
    change(in);
    return in;
}

// What one Calculate leaves behind. A run that stopped with a message is told apart by messages
// not being empty, so look there before relying on the figures.
struct Calculated {
    MortgageFigures figures;
    QString verdict;
    QList<MessageBoxText> messages;
};

// A Calculate as the input form runs it, starting from the given figures.
Calculated calculate(MortgageInputs in, const MortgageFigures &before = {})
{
    // CalculateMortgage works on the figures in place, so they must hold the starting values
    // before the call; by default these are value-initialized.
    Calculated result {before, {}, {}};
    Discard output;
    RecordingMessages messages;
    CalculateMortgage(result.figures, in, output, messages, kUs);
    result.verdict = output.verdict;
    result.messages = messages.shown;
    return result;
}

// Pairs the inputs with the figures their own Calculate gave. Messages are dropped here, so a case
// where Calculate is meant to stop calls calculate itself and checks them.
ExplorerSource sourceOf(const MortgageInputs &in)
{
    return ExplorerSource {calculate(in).figures, in};
}

// Ties the tests to the opening words of the program's verdict: if that sentence is reworded,
// every verdict reads as not affordable. An empty verdict counts as not affordable too.
bool verdictAffordable(const QString &verdict)
{
    return verdict.startsWith(QStringLiteral("You can Afford this house."));
}

// The fields in which two sets of figures differ, with both values; the texts the grid does not
// build are left out.
QStringList differences(const MortgageFigures &a, const MortgageFigures &b)
{
    // The pointer to member lets one loop compare all the listed amounts and still name the one
    // that differs.
    struct Field {
        const char *name;
        double MortgageFigures::*member;
    };
    // A double added to MortgageFigures is not compared until it gets a row here.
    static const Field fields[] = {{"dblHousePrice", &MortgageFigures::dblHousePrice},
        {"dblLoanAmount", &MortgageFigures::dblLoanAmount}, {"dblMonthlyPayment", &MortgageFigures::dblMonthlyPayment},
        {"dblTotalCost", &MortgageFigures::dblTotalCost}, {"dblTotalInterest", &MortgageFigures::dblTotalInterest},
        {"dblPointsCost", &MortgageFigures::dblPointsCost}, {"dblDeposit", &MortgageFigures::dblDeposit},
        {"dblDepositRatio", &MortgageFigures::dblDepositRatio},
        {"dblPaymentFactor", &MortgageFigures::dblPaymentFactor}, {"dblPropertyTax", &MortgageFigures::dblPropertyTax},
        {"dblInsurance", &MortgageFigures::dblInsurance},
        {"dblTaxesAndInsurance", &MortgageFigures::dblTaxesAndInsurance},
        {"dblGrossMonthly", &MortgageFigures::dblGrossMonthly},
        {"dblIncomeTaxPercent", &MortgageFigures::dblIncomeTaxPercent},
        {"dblAdjustedSalary", &MortgageFigures::dblAdjustedSalary},
        {"dblMonthlyDebt", &MortgageFigures::dblMonthlyDebt},
        {"dblAllowedFraction", &MortgageFigures::dblAllowedFraction},
        {"dblNetMonthly", &MortgageFigures::dblNetMonthly}, {"dblMoneyLeft", &MortgageFigures::dblMoneyLeft},
        {"dblTotalMonthlyPayment", &MortgageFigures::dblTotalMonthlyPayment},
        {"dblCarPayment", &MortgageFigures::dblCarPayment}, {"dblStudentLoan", &MortgageFigures::dblStudentLoan},
        {"dblCreditCards", &MortgageFigures::dblCreditCards}, {"dblOtherLoans", &MortgageFigures::dblOtherLoans},
        {"dblMonthlyIncomeTax", &MortgageFigures::dblMonthlyIncomeTax}};
    QStringList found;
    // The comparison is exact, with no tolerance: a grid that reaches the same amount by another
    // order of operations may fail in the last bit. 17 significant digits are enough to print any
    // two different doubles differently.
    for (const Field &field : fields)
        if (a.*field.member != b.*field.member)
            found << QStringLiteral("%1: %2 vs %3")
                         .arg(field.name)
                         .arg(a.*field.member, 0, 'g', 17)
                         .arg(b.*field.member, 0, 'g', 17);
    // The two integers and the flag are reported by name alone, without their values.
    if (a.intPoints != b.intPoints)
        found << QStringLiteral("intPoints");
    if (a.intLoanYears != b.intLoanYears)
        found << QStringLiteral("intLoanYears");
    if (a.blnCanAfford != b.blnCanAfford)
        found << QStringLiteral("blnCanAfford");
    if (a.strTotalPaymentText != b.strTotalPaymentText)
        found << QStringLiteral("strTotalPaymentText: %1 vs %2").arg(a.strTotalPaymentText, b.strTotalPaymentText);
    return found;
}

// The figures: 6.00 % over 30 years, most amounts typed past the cent.
MortgageInputs fourDecimals()
{
    MortgageInputs in;
    in.loanLengthIndex = 2;
    in.rateIndex = 4;
    in.pointsIndex = 0;
    in.cmbITax = QStringLiteral("30");
    // With the deposit below, the loan is 191887 - 10000.4996 = 181886.5004, which rounds up to
    // 181887. A deposit first rounded to 10000.5 would leave 181886.5, a tie that goes to the even
    // 181886.
    in.txtHousePrice = QStringLiteral("191887");
    in.txtDeposit = QStringLiteral("10000.4996");
    in.txtTI = {QStringLiteral("200.99"), QStringLiteral("49.5"), QStringLiteral("28.5")};
    in.txtPI = {QStringLiteral("61234.56"), QStringLiteral("399.999"), QStringLiteral("0.0005"), QStringLiteral("0"),
        QStringLiteral("0")};
    return in;
}

// Input sets that reach every band, points, a deposit with cents, a deposit above the price,
// debts above the income and houses no salary can carry.
void inputCases()
{
    // The column must exist before any row is added. Both tests that walk the whole grid take
    // their rows from here, so a new row has to suit both, and its Calculate must end without a
    // message.
    QTest::addColumn<MortgageInputs>("inputs");
    QTest::newRow("sample") << SampleMortgageInputs();
    QTest::newRow("3 points, deposit with cents")
        << sampleWith([](MortgageInputs &in) { in.pointsIndex = 3, in.txtDeposit = "10000.5"; });
    // In txtTI the last entry is the allowed percentage. The chosen length matters only for the
    // figures handed to the grid: the tests go through all lengths themselves, so this shows that
    // cells do not depend on the choice made.
    QTest::newRow("33 %, 40 years chosen") << sampleWith([](MortgageInputs &in) {
        in.txtTI[2] = "33";
        in.loanLengthIndex = 4;
    });
    QTest::newRow("100 %, price with cents") << sampleWith([](MortgageInputs &in) {
        in.txtTI[2] = "100";
        in.txtHousePrice = "250000.75";
    });
    // 101 % of the 4000 left after debts is 4040, more than enough for the payment, so a refusal
    // here comes from the percentage itself and not from the salary.
    QTest::newRow("101 %") << sampleWith([](MortgageInputs &in) { in.txtTI[2] = "101"; });
    QTest::newRow("no deposit, high income") << sampleWith([](MortgageInputs &in) {
        in.txtDeposit = "0";
        in.txtPI[0] = "2500000";
    });
    // The loan becomes 100000 - 150000 = -50000, which gives a negative payment.
    QTest::newRow("deposit above the price") << sampleWith([](MortgageInputs &in) { in.txtDeposit = "150000"; });
    // With the sample's other 50 a month this makes 1550 against an adjusted salary of 1120, so
    // nothing is left for a loan of any size.
    QTest::newRow("taxes above the adjusted salary") << sampleWith([](MortgageInputs &in) { in.txtTI[0] = "1500"; });
    // 9000 of debts against 5000 of gross income a month turns the adjusted salary negative.
    QTest::newRow("debts above the income") << sampleWith([](MortgageInputs &in) { in.txtPI[1] = "9000"; });
    // Amounts typed with 4 decimals: the figures keep them to 3, the loan is worked out from the
    // typed ones (10000.4996 from 191887 leaves a loan of 181887, not 181886).
    QTest::newRow("4 decimals") << fourDecimals();
    QTest::newRow("price with 4 decimals") << sampleWith([](MortgageInputs &in) {
        in.txtHousePrice = "100000.4996";
        in.txtDeposit = "10000.0004";
    });
}

}  // namespace

// Makes the type known to Qt's meta-type system for use as a test data column. The macro belongs
// outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(MortgageInputs)

class TestAffordabilityGrid : public QObject {
    Q_OBJECT
private slots:
    void everyCellEqualsACalculate_data() { inputCases(); }
    void everyCellEqualsACalculate()
    {
        QFETCH(MortgageInputs, inputs);
        // The grid is worked out once, from the figures of the chosen rate and length, while every
        // expected value below comes from a fresh Calculate with the cell's own rate and length.
        const ExplorerGrid grid = ComputeExplorerGrid(sourceOf(inputs), kUs);
        for (int rate = 0; rate < kRateCount; ++rate) {
            for (int length = 0; length < kLoanLengthCount; ++length) {
                MortgageInputs at = inputs;
                at.rateIndex = static_cast<std::int16_t>(rate);
                at.loanLengthIndex = static_cast<std::int16_t>(length);
                const Calculated expected = calculate(at);
                // A stopped Calculate would leave half-made figures as the yardstick, so the test
                // ends here if one of the inputs causes a message.
                QVERIFY(expected.messages.isEmpty());
                const ExplorerCell &cell = grid.cell(rate, length);
                // Rate comes first in cell() but second in ComputeExplorerCell and
                // HighestAffordablePrice. Both are plain ints, so swapped arguments would compile;
                // checking the indexes kept in the cell catches that.
                QCOMPARE(cell.rateIndex, rate);
                QCOMPARE(cell.loanLengthIndex, length);
                QVERIFY(!cell.failure);
                const QStringList differ = differences(cell.figures, expected.figures);
                QVERIFY2(differ.isEmpty(),
                    qPrintable(RateText(rate) + " " + LoanLengthText(length) + ": " + differ.join("; ")));
                // A negative payment makes no house affordable: the cell has nothing to repay.
                QCOMPARE(cell.nothingToRepay, expected.figures.dblLoanAmount <= 0);
                // This is the one place where the cell may disagree with the program: its verdict
                // can call a negative payment affordable, the cell may not.
                QCOMPARE(cell.affordable, !cell.nothingToRepay && verdictAffordable(expected.verdict));
                const IncomeNeeded income = ComputeIncomeNeeded(expected.figures);
                // QVERIFY returns from the test when it fails, so the empty optional is not
                // dereferenced below.
                QVERIFY(cell.incomeNeeded);
                QCOMPARE(cell.incomeNeeded->monthly, income.monthly);
                QCOMPARE(cell.incomeNeeded->annual, income.annual);
            }
        }
    }

    // Affordable at the highest price, not at one dollar more, each by a whole Calculate with that
    // price typed in; where there is none, not even at the lowest price considered.
    void highestPriceIsTheLastAffordableDollar_data() { inputCases(); }
    void highestPriceIsTheLastAffordableDollar()
    {
        QFETCH(MortgageInputs, inputs);
        const ExplorerSource source = sourceOf(inputs);
        const auto affordableAt = [&](double price, int rate, int length) {
            MortgageInputs at = inputs;
            at.rateIndex = static_cast<std::int16_t>(rate);
            at.loanLengthIndex = static_cast<std::int16_t>(length);
            // Format 'f' with 0 decimals types the price as whole dollars. The default format
            // keeps 6 significant digits and would turn 8073091 into 8.07309e+06, another price.
            at.txtHousePrice = QString::number(price, 'f', 0);
            const Calculated run = calculate(at);
            // On failure QVERIFY does a bare return, which a lambda returning bool cannot contain,
            // so it sits in a void one of its own. A failure is recorded, but affordableAt still
            // goes on and returns its verdict.
            [&] { QVERIFY(run.messages.isEmpty()); }();
            return verdictAffordable(run.verdict);
        };
        for (int rate = 0; rate < kRateCount; ++rate) {
            for (int length = 0; length < kLoanLengthCount; ++length) {
                const std::optional<double> highest = HighestAffordablePrice(source, length, rate, kUs);
                const QByteArray where = (RateText(rate) + " " + LoanLengthText(length)).toUtf8();
                if (highest) {
                    // Two runs are enough to prove the limit as long as a dearer house is never
                    // easier to afford: the found price passes and the next dollar fails.
                    QVERIFY2(affordableAt(*highest, rate, length), where);
                    QVERIFY2(!affordableAt(*highest + 1, rate, length), where);
                } else {
                    // The lowest price considered is the first whole dollar that covers the
                    // deposit, and at least 1: a deposit of 10000.4 gives 10001, a deposit of 0
                    // gives 1. The deposit is the typed amount, not the one kept in the figures.
                    const double lowest = std::max(1.0, std::ceil(TypedAmountsOf(source, kUs).deposit));
                    QVERIFY2(!affordableAt(lowest, rate, length), where);
                }
            }
        }
    }

    void highestPriceFigures_data()
    {
        QTest::addColumn<MortgageInputs>("inputs");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("highest");  // -1 for none
        // Compared only where no price is expected; in the other rows the 0 is a filler. The enum
        // travels as an int.
        QTest::addColumn<int>("reason");
        // 870 a month left after taxes and insurance at 7.16 per 1000: a loan of 121508.
        QTest::newRow("sample, 6.00 % over 20 years") << SampleMortgageInputs() << 4 << 0 << 131508.0 << 0;
        // 30 years at 6.00 % is 6.00 per 1000: 870000 / 6 = 145000 exactly, still affordable.
        QTest::newRow("sample, 6.00 % over 30 years") << SampleMortgageInputs() << 4 << 2 << 155000.0 << 0;
        // The reason must name the percentage, although at 101 % the salary of 4040 would cover
        // the 250 of taxes and insurance.
        QTest::newRow("101 % never affordable") << sampleWith([](MortgageInputs &in) { in.txtTI[2] = "101"; }) << 4 << 0
                                                << -1.0 << int(NoPriceReason::PercentageAbove100);
        QTest::newRow("taxes above the adjusted salary") << sampleWith([](MortgageInputs &in) { in.txtTI[0] = "1500"; })
                                                         << 4 << 0 << -1.0 << int(NoPriceReason::TaxesAndInsurance);
        // Debts alone push the salary below 0 here, and with taxes and insurance at 0 the reason
        // must not be TaxesAndInsurance.
        QTest::newRow("no taxes, debts above the income") << sampleWith([](MortgageInputs &in) {
            in.txtTI = {"0", "0", "28"};
            in.txtPI[1] = "9000";
        }) << 4 << 0 << -1.0 << int(NoPriceReason::SalaryBelowZero);
        // No taxes and the salary just 0: only a loan of 0 fits, at a price equal to the deposit.
        QTest::newRow("no taxes, salary 0") << sampleWith([](MortgageInputs &in) {
            // An allowed percentage of 0 is what brings the adjusted salary to exactly 0.
            in.txtTI = {"0", "0", "0"};
        }) << 4 << 0 << 10000.0 << 0;
        // The first whole dollar above the deposit is 10001, which leaves 0.6 to borrow. Even that
        // needs a payment, and the salary allows none.
        QTest::newRow("no taxes, salary 0, deposit with cents") << sampleWith([](MortgageInputs &in) {
            in.txtTI = {"0", "0", "0"};
            in.txtDeposit = "10000.4";
        }) << 4 << 0 << -1.0 << int(NoPriceReason::SmallestLoan);
        // The house itself is a dollar too dear: from the typed deposit its loan is 181887, from the
        // deposit rounded to 10000.5 it would be 181886 and affordable.
        QTest::newRow("4 decimals") << fourDecimals() << 4 << 2 << 191886.0 << 0;
        // Salary exactly covers taxes and insurance: only a price equal to the deposit fits.
        QTest::newRow("salary just covers taxes")
            << sampleWith([](MortgageInputs &in) { in.txtTI[0] = "1070"; }) << 4 << 0 << 10000.0 << 0;
        // A price below the deposit is not considered, even the house being bought: a negative
        // payment would seem to pay back the 230 a month the salary lacks.
        QTest::newRow("deposit above the price, taxes above the salary") << sampleWith([](MortgageInputs &in) {
            // Taxes of 1300 and the sample's other 50 make 1350 against a salary of 1120, the 230
            // that is lacking. At the price of 100000 the loan of -50000 would give 7.16 * -50 =
            // -358 a month and hide that gap.
            in.txtDeposit = "150000";
            in.txtTI[0] = "1300";
        }) << 4 << 0 << -1.0 << int(NoPriceReason::TaxesAndInsurance);
    }
    void highestPriceFigures()
    {
        QFETCH(MortgageInputs, inputs);
        QFETCH(int, rate);
        QFETCH(int, length);
        QFETCH(double, highest);
        QFETCH(int, reason);
        const ExplorerCell cell = ComputeExplorerCell(sourceOf(inputs), length, rate, kUs);
        // A priceFailure means the search itself could not be finished; finding that no price fits
        // is a valid result and is told by noPriceReason instead.
        QVERIFY(!cell.priceFailure);
        if (highest < 0) {
            QVERIFY(!cell.highestPrice);
            QCOMPARE(int(cell.noPriceReason), reason);
        } else {
            QVERIFY(cell.highestPrice);
            // QCOMPARE allows doubles a tiny relative difference, far below a dollar at these
            // prices, so a result one dollar off still fails.
            QCOMPARE(*cell.highestPrice, highest);
        }
    }

    // A Calculate that stopped with a message leaves figures a grid cannot use everywhere: each
    // part of a cell says in plain words what stopped it, and the rest is still worked out.
    void failuresStayInTheirCells()
    {
        // A price of 0: 10000 / 0 at the deposit ratio, or 0 / 0 (an overflow) with no deposit.
        for (const char *deposit : {"10000", "0"}) {
            MortgageInputs zeroPrice = SampleMortgageInputs();
            zeroPrice.txtHousePrice = "0";
            zeroPrice.txtDeposit = deposit;
            // The figures of this stopped run are used on purpose, so the source below is put
            // together by hand instead of by sourceOf, and the single message is checked first.
            const Calculated stopped = calculate(zeroPrice);
            QCOMPARE(stopped.messages.size(), 1);
            const ExplorerGrid grid = ComputeExplorerGrid({stopped.figures, zeroPrice}, kUs);
            const ExplorerCell &cell = grid.cell(4, 0);
            QVERIFY(cell.failure);
            QVERIFY(cell.incomeFailure);
            QVERIFY(cell.highestPrice);  // the highest price does not need the house being bought
            // The limit on the loan is 870 / 7.16 * 1000, or 121508 in whole dollars. The deposit
            // is added to it, which gives 121508 without one and 131508 with 10000.
            const QString upTo = deposit == QStringLiteral("0") ? "$121,508" : "$131,508";
            QCOMPARE(*cell.highestPrice, upTo == "$121,508" ? 121508.0 : 131508.0);
            // The failed part and the price that could still be found must stand side by side in
            // the same text.
            QCOMPARE(CellVerdictText(cell, kUs),
                QString("The payment cannot be worked out (the house price is 0), up to " + upTo));
            QCOMPARE(CellShortText(cell, kUs), QString("\u26A0 price is 0 \u00B7 \u2264 " + upTo));
            QCOMPARE(CellDetailsText(cell, kUs),
                QString("Money left each month: cannot be worked out (the house price is 0). Income needed for this "
                        "house: cannot be worked out (the house price is 0)."));
            QCOMPARE(CellNote(cell, kUs), QString("the payment cannot be worked out (the house price is 0)"));
        }

        // An allowed percentage of 0 typed and sent with Enter: the income needed divides by 0.
        MortgageInputs noShare = SampleMortgageInputs();
        // The share also makes the adjusted salary 0, which does not cover the 250 of taxes and
        // insurance, so these cells have no affordable price as well.
        noShare.txtTI[2] = "0";
        const ExplorerGrid noShareGrid = ComputeExplorerGrid(sourceOf(noShare), kUs);
        for (const ExplorerCell &c : noShareGrid.cells) {
            QVERIFY(!c.failure);
            // The failure depends on the percentage and not on rate or length, so it has to appear
            // in all cells, while the payment itself is worked out in each.
            QCOMPARE(c.incomeFailure->number, ErrorNumber::DivisionByZero);
        }
        // The money left is the same $1,605.60 as for the unchanged sample: it does not depend on
        // the allowed percentage.
        QCOMPARE(CellDetailsText(noShareGrid.cell(4, 0), kUs),
            QString("Money left each month: $1,605.60. Income needed for this house: cannot be worked out (the "
                    "allowed percentage is 0)."));
        // Two separate findings in one note, joined by a semicolon: no price fits, and the income
        // needed has no value.
        QCOMPARE(CellNote(noShareGrid.cell(4, 0), kUs),
            QString("no price is affordable: the adjusted salary does not cover taxes and insurance; the income "
                    "needed cannot be worked out (the allowed percentage is 0)"));

        // An income no house price of 15 digits can exhaust.
        MortgageInputs rich = SampleMortgageInputs();
        rich.txtPI[0] = "1E+300";
        const ExplorerCell richCell = ComputeExplorerCell(sourceOf(rich), 0, 4, kUs);
        // The search gives up with an overflow instead of returning a price above its limit of
        // 999,999,999,999,999. Only the highest price is lost: the payment and the verdict for the
        // house itself still hold.
        QCOMPARE(richCell.priceFailure->number, ErrorNumber::Overflow);
        QVERIFY(!richCell.failure);
        QVERIFY(richCell.affordable);
        QVERIFY(CellVerdictText(richCell, kUs)
                    .endsWith("affordable, highest price cannot be worked out: it would pass $999,999,999,999,999"));
    }

    void cellTexts_data()
    {
        QTest::addColumn<MortgageInputs>("inputs");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("shortText");
        // 90000 at 7.16 per 1000 is 644.40, and 250 of taxes and insurance make 894.40. The short
        // text leads with a check mark when affordable, a cross when not.
        QTest::newRow("sample") << SampleMortgageInputs() << 4
                                << "$894.40 a month with taxes and insurance, affordable, up to $131,508"
                                << "\u2713 $894.40 \u00B7 \u2264 $131,508";
        // The payment without taxes and insurance is 1251.90 on 90000, or 13.91 per 1000. The 870
        // available then carries a loan of 62544, and the deposit lifts the price to 72544.
        QTest::newRow("16.0 %") << SampleMortgageInputs() << 24
                                << "$1,501.90 a month with taxes and insurance, not affordable, up to $72,544"
                                << "\u2717 $1,501.90 \u00B7 \u2264 $72,544";
        // The payment is the same as in the first row: the allowed percentage changes what is
        // affordable, not what the house costs a month.
        QTest::newRow("101 %") << sampleWith([](MortgageInputs &in) { in.txtTI[2] = "101"; }) << 4
                               << "$894.40 a month with taxes and insurance, not affordable, no price is affordable: "
                                  "the allowed percentage is above 100"
                               << "\u2717 $894.40 \u00B7 no price";
        // 644.40 for the loan and 1550 for taxes and insurance make 2194.40.
        QTest::newRow("taxes") << sampleWith([](MortgageInputs &in) { in.txtTI[0] = "1500"; }) << 4
                               << "$2,194.40 a month with taxes and insurance, not affordable, no price is "
                                  "affordable: the adjusted salary does not cover taxes and insurance"
                               << "\u2717 $2,194.40 \u00B7 no price";
        // With no taxes, the words do not blame them.
        QTest::newRow("no taxes, debts")
            << sampleWith([](MortgageInputs &in) {
                   in.txtTI = {"0", "0", "28"};
                   in.txtPI[1] = "9000";
               })
            << 4
            << "$644.40 a month with taxes and insurance, not affordable, no price is affordable: the adjusted "
               "salary is below $0"
            << "\u2717 $644.40 \u00B7 no price";
        // The deposit covers the price: no negative payment shown as affordable.
        QTest::newRow("deposit above the price") << sampleWith([](MortgageInputs &in) { in.txtDeposit = "150000"; })
                                                 << 4 << "Nothing to repay, up to $271,508"
                                                 << "\u2013 nothing to repay \u00B7 \u2264 $271,508";
    }
    // All rows are for 20 years, length index 0. A house covered by its deposit still shows a
    // highest price, since that does not depend on the house being bought: 121508 + 150000 =
    // 271508.
    void cellTexts()
    {
        QFETCH(MortgageInputs, inputs);
        QFETCH(int, rate);
        QFETCH(QString, verdict);
        QFETCH(QString, shortText);
        const ExplorerCell cell = ComputeExplorerCell(sourceOf(inputs), 0, rate, kUs);
        QCOMPARE(CellVerdictText(cell, kUs), verdict);
        QCOMPARE(CellShortText(cell, kUs), shortText);
    }

    void detailsAndSource()
    {
        const ExplorerSource source = sourceOf(SampleMortgageInputs());
        // The income needed is the payment divided by the share, plus the debts: 894.40 / 0.28 +
        // 1000 = 4194.2857. The year is 12 times that unrounded amount, 50331.43; 12 times the
        // shown 4194.29 would give 50331.48.
        QCOMPARE(CellDetailsText(ComputeExplorerCell(source, 0, 4, kUs), kUs),
            QString("Money left each month: $1,605.60. Income needed for this house: $4,194.29 a month, $50,331.43 a "
                    "year."));
        const ExplorerSource covered = sourceOf(sampleWith([](MortgageInputs &in) { in.txtDeposit = "150000"; }));
        QCOMPARE(CellDetailsText(ComputeExplorerCell(covered, 0, 4, kUs), kUs),
            QString("The deposit covers the whole house price; taxes and insurance are $250.00 a month."));
        QCOMPARE(CellNote(ComputeExplorerCell(covered, 0, 4, kUs), kUs),
            QString("nothing to repay: the deposit covers the whole house price"));
        // An ordinary affordable cell has no note, so an empty text stands for nothing to explain.
        QVERIFY(CellNote(ComputeExplorerCell(source, 0, 4, kUs), kUs).isEmpty());
        const ExplorerSource noTaxes = sourceOf(sampleWith([](MortgageInputs &in) {
            in.txtTI = {"0", "0", "28"};
            in.txtPI[1] = "9000";
        }));
        QCOMPARE(CellNote(ComputeExplorerCell(noTaxes, 0, 4, kUs), kUs),
            QString("no price is affordable: the adjusted salary is below $0"));
        // The adjusted salary takes the debts off first and the share afterwards: (5000 - 1000) *
        // 0.28 = 1120.
        QCOMPARE(SourceText(source, kUs),
            QString("Worked out from the figures of the last Calculate as they stand: house price $100,000.00, deposit "
                    "$10,000.00, 0 points, taxes and insurance $250.00 a month, gross income $5,000.00 a month, debts "
                    "$1,000.00 a month, 28 % of gross income allowed (adjusted salary $1,120.00). Your choice: 6.00 % "
                    "over 20 years."));
        // An index of -1 means the value was typed and not picked from the list, so the words fall
        // back on the payment factor and the years held in the figures.
        QCOMPARE(ChoiceText(-1, -1, source.figures, kUs),
            QString("a typed rate (payment factor 7.16) over a typed length (20 years)"));
        // The locale decides the separators and nothing else: the dollar sign stays in front, and
        // a minus goes before it.
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(MoneyText(1234.5, german), QString("$1.234,50"));
        QCOMPARE(MoneyText(0.5, kUs), QString("$0.50"));
        QCOMPARE(MoneyText(-3, kUs), QString("-$3.00"));
        QCOMPARE(PriceText(131508, kUs), QString("$131,508"));
    }

    void keepsUpToThreeDifferentCalculations()
    {
        KeptCalculations kept;
        // The four sources differ from one another by a single input, so a comparison that
        // overlooked rate, price or length would refuse one of them as a duplicate.
        ExplorerSource first = sourceOf(SampleMortgageInputs());
        ExplorerSource second = sourceOf(sampleWith([](MortgageInputs &in) { in.rateIndex = 8; }));
        ExplorerSource third = sourceOf(sampleWith([](MortgageInputs &in) { in.txtHousePrice = "120000"; }));
        ExplorerSource fourth = sourceOf(sampleWith([](MortgageInputs &in) { in.loanLengthIndex = 2; }));
        QVERIFY(kept.keep(first));
        QVERIFY(!kept.canKeep(first));
        QVERIFY(!kept.keep(first));
        QVERIFY(kept.keep(second));
        QVERIFY(kept.keep(third));
        // A fourth calculation is refused and nothing is pushed out to make room, so the list
        // still holds three.
        QVERIFY(!kept.keep(fourth));
        QCOMPARE(kept.list().size(), 3);
        // The list is full and the calculation is a duplicate, so both refusals apply here; the
        // duplicate is the one named.
        QCOMPARE(KeepRefusedText(kept, first), QString("This calculation is kept already."));
        QCOMPARE(KeepRefusedText(kept, fourth),
            QString("Three calculations are kept, the most: remove one to keep this one."));
        // Indexes outside the list are ignored. Only the last of these three calls removes
        // something, after which the second calculation moves up to the front.
        kept.remove(7);
        kept.remove(-1);
        kept.remove(0);
        QCOMPARE(kept.list().size(), 2);
        QCOMPARE(kept.list().first(), second);
        // An empty refusal text goes with a calculation that can be kept, as the next line shows;
        // a newly kept one is added at the end.
        QVERIFY(KeepRefusedText(kept, fourth).isEmpty());
        QVERIFY(kept.keep(fourth));
        QCOMPARE(kept.list().last(), fourth);
    }
};

// Runs the tests with a QCoreApplication and so without a display. The class with Q_OBJECT is
// defined in a .cpp file, which is why the generated .moc is included after it.
QTEST_GUILESS_MAIN(TestAffordabilityGrid)
#include "test_affordability_grid.moc"
