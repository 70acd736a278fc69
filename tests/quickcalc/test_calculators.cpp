// The quick calculator's computations: currency comparisons, the sample, the property ratios with
// their failure paths, the remembered price and rent, and the explanation links.
#include <QTest>

#include "common/app_config.h"
#include "common/app_error.h"
#include "common/error_messages.h"
#include "fake_platform.h"
#include "quickcalc/calculators.h"
#include "recording_messages.h"

namespace quorvel {
// Lets a failing comparison print the boxes it compared.
char *toString(const MessageBoxText &box)
{
    // Qt Test finds this overload through the namespace of its argument, so it has to stay in
    // quorvel. It frees the returned buffer itself, and passing title and prompt in one arg() call
    // keeps a "%1" inside either from being replaced.
    return QTest::toString(QString("%1 | %2 | %3").arg(int(box.icon)).arg(box.title, box.prompt));
}
}  // namespace quorvel

using namespace quorvel;
using namespace quorvel::modQUORVELCalculators;

namespace {

// Passed explicitly to the calculations, so the expected texts don't depend on the locale of the
// machine running the tests.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QString kCompany = QStringLiteral("Tellamor Razididevuve");

// Builds the box the calculators show for a failed calculation. The tests below use 11 for a
// division by zero and 6 for an overflow, which includes 0/0.
MessageBoxText calculatorsError(int number)
{
    return {MessageIcon::Critical, kCompany, "Error # " + QString::number(number) + "\r\n" + ErrorDescription(number)};
}

// Keeps what the window would show at each moment.
struct RecordingView : CurrencyView {
    // Stores a copy for each call, so a test can look at an earlier state after the controls have
    // changed again.
    void showCurrencyControls(const CurrencyControls &controls) override { shown.append(controls); }
    QList<CurrencyControls> shown;
};

// Compared character for character. From X price 2.43, Y price 4.95 and rate 1.82: 4.95 / 1.82 =
// 2.72 in X's money, 1 / 2.43 = 41.2%, 1 / 2.72 = 36.8%, and 2.72 / 2.43 - 1 = 11.9%.
const QString kSampleResult = QStringLiteral(
    "The cost of a Big Mac in Country X's dollars for a the same Big Mac in Country Y is: $2.72 whereas, in "
    "Country X dollars the Big Mac cost: $2.43\r\n\r\n"
    "On this date, $1.00CX purcahsed 41.2% of a Big Mac in Country X\r\n\r\n"
    "On this date, $1.00CX purcahsed 36.8% of a Big Mac in Country Y\r\n\r\n"
    "The currency in Country Y is overvalued by 11.9% and should depreciate against the currency of Country X by "
    "this amount.");

}  // namespace

// Each test builds its own figures, inputs and recording fakes, calls the calculator functions
// without a window, and then checks three things: the returned or displayed text, the stored
// figures and the messages shown. Failures matter as much as results here, because a failed step
// may leave earlier figures and labels in place.
class TestCalculators : public QObject {
    Q_OBJECT
private slots:
    // The sample, then the boxes as they read after losing the focus, then Calculate.
    void sampleThenCalculate()
    {
        CalculatorFigures figures;
        CurrencyControls controls;
        // The boxes and labels start with recognisable old text, so the checks can tell a cleared
        // field from one that was never touched.
        controls.txtBigMacIndex = {"7", "8", "9"};
        controls.lblResult = "old result";
        controls.lblFractionX = "old x";
        controls.lblImpliedRate = "old rate";
        controls.lblFractionY = "old y";
        RecordingView view;
        RecordingMessages messages;
        // The callback runs while the message counts as open, between the two updates of the view.
        // A failing QCOMPARE in it leaves only the lambda, but the test is still marked as failed.
        messages.onShow = [&](const MessageBoxText &) {
            // While the message is open the boxes show 0 and the labels are empty, but the rate's.
            QCOMPARE(view.shown.size(), 1);
            const CurrencyControls &open = view.shown.last();
            QCOMPARE(open.txtBigMacIndex, (std::array<QString, 3> {"0", "0", "0"}));
            QCOMPARE(open.lblResult, QString());
            QCOMPARE(open.lblFractionX, QString());
            QCOMPARE(open.lblFractionY, QString());
            QCOMPARE(open.lblImpliedRate, QString("old rate"));
        };
        LoadCurrencySample(controls, view, messages, kUs);
        // The callback expects exactly one view update, which no longer holds after loading, so it
        // must not run for a later message.
        messages.onShow = nullptr;
        QCOMPARE(messages.shown.size(), 1);
        // One update clears the boxes before the message, the other shows the sample values after
        // it.
        QCOMPARE(view.shown.size(), 2);
        // The order of the boxes is exchange rate, price in X, price in Y. CompareCurrencies takes
        // the same values with the rate last.
        QCOMPARE(controls.txtBigMacIndex, (std::array<QString, 3> {"1.82", "2.43", "4.95"}));
        QCOMPARE(controls.lblResult, QString());  // the sample does not compare

        // Leaving a price box adds its currency suffix, so Calculate has to read "2.43CX" as 2.43.
        controls.txtBigMacIndex[1] += "CX";
        controls.txtBigMacIndex[2] += "CY";
        CalculateCurrencies(figures, controls, messages, kUs);
        // Still the one message from loading the sample: a successful comparison shows none.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(controls.lblResult, kSampleResult);
        QCOMPARE(controls.lblFractionX, QString("41.2%"));
        QCOMPARE(controls.lblImpliedRate, QString("$2.037CY"));
        QCOMPARE(controls.lblFractionY, QString("36.8%"));
        // QCOMPARE on doubles allows a relative difference of about 1 in 10^12, so 15 digits are
        // enough. The implied rate is 4.95 / 2.43.
        QCOMPARE(figures.dblImpliedRate, 2.03703703703704);
        QCOMPARE(figures.dblYPriceInX, 2.71978021978022);
        QCOMPARE(figures.dblFractionX, 0.411522633744856);
        QCOMPARE(figures.dblFractionY, 0.367676767676768);
        QCOMPARE(figures.dblValuation, 0.119251119251121);
    }

    void sampleMessage()
    {
        const MessageBoxText box = CurrencySampleMessage(kUs);
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.title, QString("Sample Data"));
        QCOMPARE(box.prompt,
            QString("In April, 1999 the cost of a Big Mac hamburger in the United States was 2.43USD.  The cost of the "
                    "same Big Mac hambuger in Germany was 4.95DM.\r\n\r\n"
                    "The exchange rate between the two countries was 1.82"));
    }

    // The boxes are read with "." as decimal point, so a comma locale must still fill them that way.
    void sampleInACommaLocaleStillReadsBack()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        // The message is meant for reading and follows the locale, so it has "2,43" where the
        // boxes below must have "2.43".
        QVERIFY(CurrencySampleMessage(german).prompt.contains("2,43USD"));
        CurrencyControls controls;
        RecordingView view;
        RecordingMessages messages;
        LoadCurrencySample(controls, view, messages, german);
        QCOMPARE(controls.txtBigMacIndex, (std::array<QString, 3> {"1.82", "2.43", "4.95"}));
    }

    void verdicts_data()
    {
        QTest::addColumn<double>("priceX");
        QTest::addColumn<double>("priceY");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("valuation");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("overvalued") << 2.43 << 4.95 << 1.82 << 0.119251119251121
                                    << "The currency in Country Y is overvalued by 11.9% and should depreciate "
                                       "against the currency of Country X by this amount.";
        // 3 / 2 = 1.5 in X's money, and 1.5 / 2 - 1 = -0.25. The sign stays in the text even
        // though "undervalued" already says it.
        QTest::newRow("undervalued keeps its minus") << 2.0 << 3.0 << 2.0 << -0.25
                                                     << "The currency in Country Y is undervalued by -25.0% and "
                                                        "should appreciate against the currency of Country X by "
                                                        "this amount.";
        // The valuation is -0.0134%, which rounds to zero at one decimal. The verdict follows the
        // unrounded figure, so it still says undervalued and prints "-.0%".
        QTest::newRow("undervalued by a hair keeps its minus")
            << 1.0 << 0.999866 << 1.0 << -0.000134
            << "The currency in Country Y is undervalued by -.0% and should appreciate against the currency of "
               "Country X by this amount.";
        // 4 / 2 = 2 equals the price in X exactly, so the valuation is 0 and the verdict is a
        // different sentence without any advice.
        QTest::newRow("parity, nothing after it")
            << 2.0 << 4.0 << 2.0 << 0.0 << "Purchasing Power Parity is perfect: .0%";
    }
    void verdicts()
    {
        QFETCH(double, priceX);
        QFETCH(double, priceY);
        QFETCH(double, rate);
        QFETCH(double, valuation);
        QFETCH(QString, verdict);
        CalculatorFigures figures;
        RecordingMessages messages;
        const std::optional<QString> text = CompareCurrencies(figures, priceX, priceY, rate, messages, kUs);
        // The result is empty when a division fails, so it has to be checked before text is
        // dereferenced below.
        QVERIFY(text);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(figures.dblValuation, valuation);
        QVERIFY2(text->endsWith("\r\n\r\n" + verdict), qPrintable(*text));
        // Three blank lines separate four paragraphs: the costs, the two fractions and the
        // verdict.
        QCOMPARE(text->count("\r\n\r\n"), 3);
    }

    // Each division of the comparison, failing: the figures stop where it failed.
    void failingDivisions_data()
    {
        QTest::addColumn<double>("priceX");
        QTest::addColumn<double>("priceY");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("error");
        QTest::addColumn<double>("impliedRate");
        QTest::addColumn<double>("yPriceInX");
        QTest::addColumn<double>("fractionX");
        QTest::newRow("price in X of 0") << 0.0 << 4.95 << 1.82 << 11 << 0.0 << 0.0 << 0.0;
        // Only a nonzero number divided by zero gives 11. Zero divided by zero counts as an
        // overflow, number 6.
        QTest::newRow("both prices 0: 0/0 is an overflow") << 0.0 << 0.0 << 1.82 << 6 << 0.0 << 0.0 << 0.0;
        QTest::newRow("exchange rate of 0") << 2.0 << 4.0 << 0.0 << 11 << 2.0 << 0.0 << 0.0;
        // The first two divisions give 0 without failing and the third gives 1 / 2 = 0.5. Only
        // then does 1 / 0 fail, so this row gets furthest.
        QTest::newRow("price in Y of 0") << 2.0 << 0.0 << 2.0 << 11 << 0.0 << 0.0 << 0.5;
        QTest::newRow("implied rate beyond a double") << 1e-300 << 1e300 << 1.0 << 6 << 0.0 << 0.0 << 0.0;
        // The implied rate of 1e300 still fits in a double, but 1e300 / 1e-10 = 1e310 does not.
        QTest::newRow("price in Y in X's money beyond a double") << 1.0 << 1e300 << 1e-10 << 6 << 1e300 << 0.0 << 0.0;
    }
    void failingDivisions()
    {
        QFETCH(double, priceX);
        QFETCH(double, priceY);
        QFETCH(double, rate);
        QFETCH(int, error);
        QFETCH(double, impliedRate);
        QFETCH(double, yPriceInX);
        QFETCH(double, fractionX);
        CalculatorFigures figures;
        RecordingMessages messages;
        QVERIFY(!CompareCurrencies(figures, priceX, priceY, rate, messages, kUs));
        QCOMPARE(messages.shown, QList<MessageBoxText> {calculatorsError(error)});
        QCOMPARE(figures.dblImpliedRate, impliedRate);
        QCOMPARE(figures.dblYPriceInX, yPriceInX);
        QCOMPARE(figures.dblFractionX, fractionX);
        // No row gets past the fourth division, so this figure and the valuation are 0 in all of
        // them. Against 0 the comparison of doubles has no tolerance.
        QCOMPARE(figures.dblFractionY, 0.0);
        QCOMPARE(figures.dblValuation, 0.0);
    }

    void emptyCountryXBoxKeepsTheTextAndShowsZeros()
    {
        CalculatorFigures figures;
        CurrencyControls controls;
        // "CX" has no digits and reads as 0, so the first division, 4.95 / 0, fails with 11.
        controls.txtBigMacIndex = {"1.82", "CX", "4.95CY"};
        controls.lblResult = "earlier result";
        RecordingMessages messages;
        CalculateCurrencies(figures, controls, messages, kUs);
        QCOMPARE(messages.shown, QList<MessageBoxText> {calculatorsError(11)});
        QCOMPARE(controls.lblResult, QString("earlier result"));
        // The fraction and rate labels are rewritten even after a failure, while the result text
        // is kept. A zero fraction shows no digits at all, whereas the implied rate always has
        // three decimals.
        QCOMPARE(controls.lblFractionX, QString(".%"));
        QCOMPARE(controls.lblImpliedRate, QString("$.000CY"));
        QCOMPARE(controls.lblFractionY, QString(".%"));
    }

    // The second comparison starts from zeroed figures, so none of the first shows after it fails.
    void secondComparisonFailsAfterAGoodOne()
    {
        CalculatorFigures figures;
        CurrencyControls controls;
        controls.txtBigMacIndex = {"1.82", "2.43CX", "4.95CY"};
        RecordingMessages messages;
        CalculateCurrencies(figures, controls, messages, kUs);
        QCOMPARE(controls.lblResult, kSampleResult);

        // An empty rate reads as 0. The implied rate is 4.95 / 2.43 and doesn't use it, so that
        // figure is computed again before 4.95 / 0 fails.
        controls.txtBigMacIndex[0] = "";
        CalculateCurrencies(figures, controls, messages, kUs);
        QCOMPARE(messages.shown, QList<MessageBoxText> {calculatorsError(11)});
        QCOMPARE(controls.lblResult, kSampleResult);
        QCOMPARE(figures.dblImpliedRate, 2.03703703703704);
        // The first comparison left 2.72 here. Without the reset at the start, that value would
        // survive the failure and reach the labels.
        QCOMPARE(figures.dblYPriceInX, 0.0);
        QCOMPARE(figures.dblFractionX, 0.0);
        QCOMPARE(figures.dblFractionY, 0.0);
        QCOMPARE(figures.dblValuation, 0.0);
        QCOMPARE(controls.lblFractionX, QString(".%"));
        QCOMPARE(controls.lblImpliedRate, QString("$2.037CY"));
        QCOMPARE(controls.lblFractionY, QString(".%"));
    }

    // Results of the three property tools, through their Calculate buttons.
    void propertyResults_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rent");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("result");
        QTest::addColumn<double>("lastRent");
        // The tools go through the table as int. The test casts them back and also uses the number
        // as an array index.
        const int pter = int(PropertyTool::PriceToEarnings);
        const int gry = int(PropertyTool::GrossRentalYield);
        const int ptrr = int(PropertyTool::PriceToRent);
        // (1000 - 200) * 12 = 9600 earned in a year, and 250000 / 9600 = 26.04.
        QTest::newRow("price to earnings") << pter << "250000"
                                           << "1000"
                                           << "200"
                                           << "26.0" << 250000.0 / 9600.0 << 1000.0;
        // (800 - 1000) * 12 = -2400, so the ratio is negative. A loss is a valid result and not an
        // error.
        QTest::newRow("price to earnings, expenses above rent") << pter << "250000"
                                                                << "800"
                                                                << "1000"
                                                                << "-104.2" << 250000.0 / -2400.0 << 800.0;
        // 250000 / -12000000 is about -0.02. The label rounds it to "-0.0", while the stored
        // figure keeps its full precision.
        QTest::newRow("price to earnings, a loss that rounds to zero keeps its minus")
            << pter << "250000"
            << "0"
            << "1000000"
            << "-0.0" << 250000.0 / -12000000.0 << 0.0;
        QTest::newRow("price to earnings, dollars and commas") << pter << "$250,000"
                                                               << "1,000"
                                                               << " 200 "
                                                               << "26.0" << 250000.0 / 9600.0 << 1000.0;
        // 1000 * 12 / 250000 = 0.048. The expenses box is empty because this tool doesn't read it.
        QTest::newRow("gross rental yield") << gry << "250000"
                                            << "1000"
                                            << ""
                                            << "4.8%" << 0.048 << 1000.0;
        QTest::newRow("gross rental yield, dollars and commas") << gry << "$250,000"
                                                                << "1,000"
                                                                << ""
                                                                << "4.8%" << 0.048 << 1000.0;
        // 250000 / (1000 * 12) = 20.83, shown as money.
        QTest::newRow("price to rent") << ptrr << "250000"
                                       << "1000"
                                       << ""
                                       << "$20.83" << 250000.0 / 12000.0 << 1000.0;
        QTest::newRow("price to rent, dollars and commas") << ptrr << "$250,000"
                                                           << "1,000"
                                                           << ""
                                                           << "$20.83" << 250000.0 / 12000.0 << 1000.0;
    }
    void propertyResults()
    {
        QFETCH(int, tool);
        QFETCH(QString, price);
        QFETCH(QString, rent);
        QFETCH(QString, expenses);
        QFETCH(QString, label);
        QFETCH(double, result);
        QFETCH(double, lastRent);
        CalculatorFigures figures;
        PropertyInputs inputs {price, rent, expenses};
        RecordingMessages messages;
        QCOMPARE(CalculatePropertyTool(PropertyTool(tool), figures, inputs, messages, kUs), label);
        QVERIFY(messages.shown.isEmpty());
        // The order here must match the numeric values of PropertyTool, since the tool number
        // picks the figure to check.
        const double stored[] = {figures.dblPriceToEarnings, figures.dblPriceToRent, figures.dblGrossYield};
        QCOMPARE(stored[tool], result);
        // The price is remembered as a number, so "$250,000" and "250000" both give 250000.
        QCOMPARE(figures.dblLastHousePrice, 250000.0);
        QCOMPARE(figures.dblLastMonthlyRent, lastRent);
    }

    // Failures through the Calculate buttons: what the label shows, the boxes after it, every message
    // and what is remembered. Before each row the stored results and the remembered values are 7.
    void propertyFailures_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QStringList>("boxes");  // price, rent, expenses
        QTest::addColumn<QString>("label");  // "<keep>" when the label keeps its text
        QTest::addColumn<QStringList>("boxesAfter");
        QTest::addColumn<QList<MessageBoxText>>("messages");
        QTest::addColumn<double>("lastPrice");
        QTest::addColumn<double>("lastRent");
        const int pter = int(PropertyTool::PriceToEarnings);
        const int gry = int(PropertyTool::GrossRentalYield);
        const int ptrr = int(PropertyTool::PriceToRent);
        // A mismatch is reported through the standard error form, so its box differs from the one
        // calculatorsError builds.
        const MessageBoxText mismatch = ErrorMessage(StandardErrorForm(), MakeError(ErrorNumber::TypeMismatch));
        // An empty label and an untouched one are different outcomes: the first is an empty
        // string, the second no value at all. The marker keeps them apart in the table.
        const QString keep = "<keep>";

        // (1000 - 1000) * 12 = 0, so the division fails with 11. The label is cleared, yet price
        // and rent are still remembered, because that step follows the calculation whether it
        // succeeded or not.
        QTest::newRow("price to earnings, rent equal to expenses")
            << pter << QStringList {"250000", "1000", "1000"} << "" << QStringList {"250000", "1000", "1000"}
            << QList<MessageBoxText> {calculatorsError(11)} << 250000.0 << 1000.0;
        QTest::newRow("price to earnings, all zero: an overflow")
            << pter << QStringList {"0", "0", "0"} << "" << QStringList {"0", "0", "0"}
            << QList<MessageBoxText> {calculatorsError(6)} << 0.0 << 0.0;
        // Remembering reads only price and rent, so the bad expenses text causes no message there
        // either.
        QTest::newRow("price to earnings, expenses not a number: quiet, still remembered")
            << pter << QStringList {"250000", "1000", "lots"} << "" << QStringList {"250000", "1000", "lots"}
            << QList<MessageBoxText> {} << 250000.0 << 1000.0;
        // The price is stored before the rent is read. The price is therefore already 250000 when
        // "abc" fails, and the remembered rent keeps its 7.
        QTest::newRow("price to earnings, rent not a number: the window's message only")
            << pter << QStringList {"250000", "abc", "200"} << "" << QStringList {"250000", "abc", "200"}
            << QList<MessageBoxText> {mismatch} << 250000.0 << 7.0;
        // The empty price fails first, so the valid rent of 1000 is never stored.
        QTest::newRow("gross rental yield, empty price: the window's message, nothing remembered")
            << gry << QStringList {"", "1000", ""} << keep << QStringList {"", "1000", ""}
            << QList<MessageBoxText> {mismatch} << 7.0 << 7.0;
        QTest::newRow("gross rental yield, price of 0")
            << gry << QStringList {"0", "1000", ""} << keep << QStringList {"0", "1000", ""}
            << QList<MessageBoxText> {calculatorsError(11)} << 0.0 << 1000.0;
        // This tool answers unreadable input by writing "1" into both boxes. Remembering then
        // reads those boxes, so it succeeds and stores 1 and 1.
        QTest::newRow("price to rent, letters as price: boxes reset to 1, no message")
            << ptrr << QStringList {"a house", "1500", ""} << keep << QStringList {"1", "1", ""}
            << QList<MessageBoxText> {} << 1.0 << 1.0;
        QTest::newRow("price to rent, empty rent: boxes reset to 1")
            << ptrr << QStringList {"300000", "", ""} << keep << QStringList {"1", "1", ""} << QList<MessageBoxText> {}
            << 1.0 << 1.0;
        // "0" is a readable number, so the boxes are not reset and the division by 0 is reported
        // instead.
        QTest::newRow("price to rent, rent of 0")
            << ptrr << QStringList {"300000", "0", ""} << keep << QStringList {"300000", "0", ""}
            << QList<MessageBoxText> {calculatorsError(11)} << 300000.0 << 0.0;
    }
    void propertyFailures()
    {
        QFETCH(int, tool);
        QFETCH(QStringList, boxes);
        QFETCH(QString, label);
        QFETCH(QStringList, boxesAfter);
        QFETCH(QList<MessageBoxText>, messages);
        QFETCH(double, lastPrice);
        QFETCH(double, lastRent);
        CalculatorFigures figures;
        // A value that no row computes, so a figure that is still 7 afterwards was not written.
        figures.dblPriceToEarnings = figures.dblGrossYield = figures.dblPriceToRent = 7;
        figures.dblLastHousePrice = figures.dblLastMonthlyRent = 7;
        PropertyInputs inputs {boxes[0], boxes[1], boxes[2]};
        RecordingMessages shown;
        // The inputs are passed by reference, because a tool may rewrite the boxes.
        const std::optional<QString> result = CalculatePropertyTool(PropertyTool(tool), figures, inputs, shown, kUs);
        QCOMPARE(result.value_or("<keep>"), label);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE((QStringList {inputs.housePrice, inputs.monthlyRent, inputs.monthlyExpenses}), boxesAfter);
        QCOMPARE(shown.shown, messages);
        // None of the failures overwrites a stored result, whichever tool ran.
        QCOMPARE(figures.dblPriceToEarnings, 7.0);
        QCOMPARE(figures.dblGrossYield, 7.0);
        QCOMPARE(figures.dblPriceToRent, 7.0);
        QCOMPARE(figures.dblLastHousePrice, lastPrice);
        QCOMPARE(figures.dblLastMonthlyRent, lastRent);
    }

    // The tools alone report nothing on a type mismatch; the message above comes from remembering.
    void toolsAloneAreQuietOnAMismatch()
    {
        CalculatorFigures figures;
        RecordingMessages messages;
        PropertyInputs inputs {"", "x", "y"};
        // The two tools fail differently: price to earnings returns an empty text, which clears
        // its label, while gross rental yield returns no value, which leaves the label alone.
        QCOMPARE(PriceToEarningsRatio(figures, inputs, messages, kUs), QString());
        QCOMPARE(GrossRentalYield(figures, inputs, messages, kUs), std::nullopt);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(inputs.housePrice, QString());  // these two tools leave the boxes alone
        // Called directly, remembering throws on the empty price. CalculatePropertyTool is what
        // turns this error into a message.
        QVERIFY_THROWS_EXCEPTION(AppError, RememberPriceAndRent(figures, inputs, kUs));
    }

    void rememberedValuesAcrossTools()
    {
        CalculatorFigures figures;
        PropertyInputs earnings {"typed", "typed", "200"};
        // Nothing has been calculated yet, so the remembered values are 0 and replace whatever was
        // typed. Expenses are not remembered and stay as they are.
        FillRememberedPriceAndRent(figures, earnings, kUs);
        QCOMPARE(earnings.housePrice, QString("0"));
        QCOMPARE(earnings.monthlyRent, QString("0"));
        QCOMPARE(earnings.monthlyExpenses, QString("200"));

        RecordingMessages messages;
        PropertyInputs rent {"300000", "1500", ""};
        // Called for its side effect: it stores 300000 and 1500 in figures, which the other tools
        // then pick up.
        CalculatePropertyTool(PropertyTool::PriceToRent, figures, rent, messages, kUs);
        PropertyInputs yield {"1", "2", ""};
        FillRememberedPriceAndRent(figures, yield, kUs);
        QCOMPARE(yield.housePrice, QString("300000"));
        QCOMPARE(yield.monthlyRent, QString("1500"));
        // The remembered values replaced "1" and "2", so the yield is 1500 * 12 / 300000 = 6.0%.
        QCOMPARE(CalculatePropertyTool(PropertyTool::GrossRentalYield, figures, yield, messages, kUs), QString("6.0%"));

        FillRememberedPriceAndRent(figures, earnings, kUs);
        QCOMPARE(earnings.housePrice, QString("300000"));
        QCOMPARE(earnings.monthlyRent, QString("1500"));
        QCOMPARE(earnings.monthlyExpenses, QString("200"));
        QVERIFY(messages.shown.isEmpty());
    }

    void articleLinks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");  // empty: the label links to nothing
        QTest::newRow("Big Mac index") << 4 << "/wiki/Big_Mac_Index";
        QTest::newRow("gross rental yield") << 11 << "/wiki/Housing_bubble";
        QTest::newRow("price to rent") << 12 << "/wiki/Housing_bubble";
        QTest::newRow("price to earnings") << 14 << "/wiki/Housing_bubble";
        // Labels next to the linked ones and an index of -1 must open nothing and show no message.
        for (const int plain : {0, 3, 5, 6, 8, 9, 10, 13, 15, -1})
            QTest::newRow(qPrintable(QString("label %1").arg(plain))) << plain << QString();
    }
    void articleLinks()
    {
        QFETCH(int, index);
        QFETCH(QString, path);
        FakePlatform platform;
        RecordingMessages messages;
        OpenArticleLink(index, platform, messages);
        const QStringList expected = path.isEmpty() ? QStringList() : QStringList {QUORVEL_ENCYCLOPEDIA_ADDRESS + path};
        QCOMPARE(platform.openedAddresses, expected);
        // value(0) on an empty list gives an empty string, so one comparison covers labels with
        // and without a link.
        QCOMPARE(ArticleAddress(index).value_or(QString()), expected.value(0));
        QVERIFY(messages.shown.isEmpty());
    }

    void browserThatCannotStart()
    {
        FakePlatform platform;
        // Makes the fake platform report that no browser could be started.
        platform.browserStarts = false;
        RecordingMessages messages;
        OpenArticleLink(12, platform, messages);
        // A failed start is reported as error 53, file not found, under the title "ERR_Standard"
        // and not the title used for calculation errors.
        const MessageBoxText expected {
            MessageIcon::Critical, "ERR_Standard", "Error # 53\r\n" + ErrorDescription(ErrorNumber::FileNotFound)};
        QCOMPARE(messages.shown, QList<MessageBoxText> {expected});
    }
};

// The calculators need no window, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(TestCalculators)
#include "test_calculators.moc"
