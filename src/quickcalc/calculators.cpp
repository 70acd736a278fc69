// The currency comparator, the property ratios and the explanation links.
#include "quickcalc/calculators.h"

#include "common/app_config.h"
#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/checked_math.h"
#include "common/error_messages.h"
#include "common/format_value.h"
#include "common/numbers.h"

namespace quorvel::modQUORVELCalculators {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kShare = QStringLiteral("#.#%");

// The April 1999 figures: the United States as Country X, Germany as Country Y.
constexpr double kSamplePriceX = 2.43;
constexpr double kSamplePriceY = 4.95;
constexpr double kSampleRate = 1.82;

// Failures of the computations carry the company name as title.
ErrorForm calculatorsErrorForm()
{
    return NumberedErrorForm(appIdentity().companyName);
}

double roundedQuotient(double a, double b)
{
    return CheckedFinite(RoundTo15Digits(CheckedDivide(a, b)));
}

// The sign of the valuation picks the sentence, and only an exact 0 counts as parity.
QString verdict(double valuation, const QLocale &locale)
{
    const QString percent = FormatValue(valuation, QStringLiteral("#.0%"), locale);
    if (valuation > 0)
        return QStringLiteral("The currency in Country Y is overvalued by ") + percent
            + QStringLiteral(" and should depreciate against the currency of Country X by this amount.");
    if (valuation < 0)
        return QStringLiteral("The currency in Country Y is undervalued by ") + percent
            + QStringLiteral(" and should appreciate against the currency of Country X by this amount.");
    return QStringLiteral("Purchasing Power Parity is perfect: ") + percent;
}

// Runs a property tool's computation: a text that is not a number goes to onMismatch, every other
// failure to the calculators' message.
template <typename Compute, typename OnMismatch>
void runPropertyTool(Messages &messages, Compute &&compute, OnMismatch &&onMismatch)
{
    const std::optional<AppError> failure = FailureOf(std::forward<Compute>(compute));
    if (!failure)
        return;
    if (failure->number == ErrorNumber::TypeMismatch)
        onMismatch();
    else
        messages.show(ErrorMessage(calculatorsErrorForm(), *failure));
}

}  // namespace

// Returns the report, or nullopt when a step failed. The sample figures 2.43, 4.95 and 1.82 give
// an implied rate of 4.95 / 2.43 = 2.037, a Y price in X of 4.95 / 1.82 = 2.72 and a valuation of
// (2.037 - 1.82) / 1.82 = 0.119, so currency Y is overvalued by 11.9%.
std::optional<QString> CompareCurrencies(
    CalculatorFigures &f, double priceX, double priceY, double exchangeRate, Messages &messages, const QLocale &locale)
{
    std::optional<QString> text;
    // Cleared first, so that after a failure the steps not reached read 0 and not the figures of
    // the previous comparison.
    f.dblYPriceInX = f.dblFractionX = f.dblFractionY = f.dblValuation = f.dblImpliedRate = 0;
    guarded(messages, calculatorsErrorForm(), [&] {
        // The order matters: dblFractionY divides by dblYPriceInX, and dblValuation uses
        // dblImpliedRate.
        f.dblImpliedRate = roundedQuotient(priceY, priceX);
        f.dblYPriceInX = roundedQuotient(priceY, exchangeRate);
        f.dblFractionX = roundedQuotient(1, priceX);
        f.dblFractionY = roundedQuotient(1, f.dblYPriceInX);
        f.dblValuation = roundedQuotient(CheckedSubtract(f.dblImpliedRate, exchangeRate), exchangeRate);

        const QString money = QStringLiteral("$#0.00");
        text = QStringLiteral("The cost of a Big Mac in Country X's dollars for a the same Big Mac in Country Y is: ")
            + FormatValue(f.dblYPriceInX, money, locale)
            + QStringLiteral(" whereas, in Country X dollars the Big Mac cost: ") + FormatValue(priceX, money, locale)
            + kCrLf + kCrLf + QStringLiteral("On this date, $1.00CX purcahsed ")
            + FormatValue(f.dblFractionX, kShare, locale) + QStringLiteral(" of a Big Mac in Country X") + kCrLf + kCrLf
            + QStringLiteral("On this date, $1.00CX purcahsed ") + FormatValue(f.dblFractionY, kShare, locale)
            + QStringLiteral(" of a Big Mac in Country Y") + kCrLf + kCrLf + verdict(f.dblValuation, locale);
    });
    return text;
}

void CalculateCurrencies(CalculatorFigures &figures, CurrencyControls &c, Messages &messages, const QLocale &locale)
{
    // Box 0 holds the exchange rate, box 1 the price in Country X and box 2 the price in Country
    // Y; LoadCurrencySample fills them in the same order.
    const double priceX = ReadLeadingNumber(c.txtBigMacIndex[1]);
    const double priceY = ReadLeadingNumber(c.txtBigMacIndex[2]);
    const double exchangeRate = ReadLeadingNumber(c.txtBigMacIndex[0]);
    // After a failure the previous report stays in lblResult, while the labels below are rewritten
    // from whatever figures were reached, 0 for the rest.
    if (const auto text = CompareCurrencies(figures, priceX, priceY, exchangeRate, messages, locale))
        c.lblResult = *text;
    c.lblFractionX = FormatValue(figures.dblFractionX, kShare, locale);
    c.lblFractionY = FormatValue(figures.dblFractionY, kShare, locale);
    c.lblImpliedRate = FormatValue(figures.dblImpliedRate, QStringLiteral("$#.000"), locale) + QStringLiteral("CY");
}

MessageBoxText CurrencySampleMessage(const QLocale &locale)
{
    return MessageBoxText {MessageIcon::Information, QStringLiteral("Sample Data"),
        QStringLiteral("In ") + QStringLiteral("April, 1999")
            + QStringLiteral(" the cost of a Big Mac hamburger in the United States was ")
            + FormatPlainNumber(kSamplePriceX, locale)
            + QStringLiteral("USD.  The cost of the same Big Mac hambuger in Germany was ")
            + FormatPlainNumber(kSamplePriceY, locale) + QStringLiteral("DM.") + kCrLf + kCrLf
            + QStringLiteral("The exchange rate between the two countries was ")
            + FormatPlainNumber(kSampleRate, locale)};
}

// The view is updated twice: with emptied results and zeros before the message, and with the
// sample figures after it. The figures are only filled in; nothing is calculated here.
void LoadCurrencySample(CurrencyControls &c, CurrencyView &view, Messages &messages, const QLocale &locale)
{
    c.lblResult.clear();
    c.txtBigMacIndex.fill(QStringLiteral("0"));
    c.lblFractionX.clear();
    c.lblFractionY.clear();
    view.showCurrencyControls(c);
    messages.show(CurrencySampleMessage(locale));
    // ReadLeadingNumber takes only "." as decimal point, so a comma locale must not write the sample.
    const QLocale boxes = QLocale::c();
    c.txtBigMacIndex[0] = FormatPlainNumber(kSampleRate, boxes);
    c.txtBigMacIndex[1] = FormatPlainNumber(kSamplePriceX, boxes);
    c.txtBigMacIndex[2] = FormatPlainNumber(kSamplePriceY, boxes);
    view.showCurrencyControls(c);
}

// Price divided by a year's rent less expenses: 240000 with 1500 rent and 500 expenses gives
// 240000 / (12 * 1000) = 20.0. The label is a plain QString, so a failure returns an empty text
// and not nullopt as the other two tools do.
std::optional<QString> PriceToEarningsRatio(
    CalculatorFigures &figures, const PropertyInputs &in, Messages &messages, const QLocale &locale)
{
    QString label;
    runPropertyTool(
        messages,
        [&] {
            const double price = ParseLocaleNumber(in.housePrice, locale);
            const double rent = ParseLocaleNumber(in.monthlyRent, locale);
            const double expenses = ParseLocaleNumber(in.monthlyExpenses, locale);
            figures.dblPriceToEarnings = CheckedDivide(price, CheckedMultiply(12, CheckedSubtract(rent, expenses)));
            label = FormatValue(figures.dblPriceToEarnings, QStringLiteral("0.0"), locale);
        },
        [] {});
    return label;
}

// A year's rent as a share of the price: 12 * 1500 / 240000 = 0.075, or 7.5%. A failure returns
// nullopt and leaves dblGrossYield at its former value.
std::optional<QString> GrossRentalYield(
    CalculatorFigures &figures, const PropertyInputs &in, Messages &messages, const QLocale &locale)
{
    std::optional<QString> label;
    runPropertyTool(
        messages,
        [&] {
            const double rent = ParseLocaleNumber(in.monthlyRent, locale);
            const double price = ParseLocaleNumber(in.housePrice, locale);
            figures.dblGrossYield = CheckedDivide(CheckedMultiply(12, rent), price);
            label = FormatValue(figures.dblGrossYield, QStringLiteral("##.0%"), locale);
        },
        [] {});
    return label;
}

// Price divided by a year's rent, before expenses: 240000 / (1500 * 12) gives "$13.33". The inputs
// are not const because this tool, unlike the other two, changes them.
std::optional<QString> PriceToRentRatio(
    CalculatorFigures &figures, PropertyInputs &in, Messages &messages, const QLocale &locale)
{
    std::optional<QString> label;
    runPropertyTool(
        messages,
        [&] {
            const double rent = ParseLocaleNumber(in.monthlyRent, locale);
            const double price = ParseLocaleNumber(in.housePrice, locale);
            figures.dblPriceToRent = CheckedDivide(price, CheckedMultiply(rent, 12));
            label = FormatValue(figures.dblPriceToRent, QStringLiteral("$##.00"), locale);
        },
        [&] { in.housePrice = in.monthlyRent = QStringLiteral("1"); });
    return label;
}

// Stores the price before it reads the rent, so a rent that fails to parse throws with the new
// price already kept. Callers have to catch the error.
void RememberPriceAndRent(CalculatorFigures &figures, const PropertyInputs &inputs, const QLocale &locale)
{
    figures.dblLastHousePrice = ParseLocaleNumber(inputs.housePrice, locale);
    figures.dblLastMonthlyRent = ParseLocaleNumber(inputs.monthlyRent, locale);
}

// Runs the chosen tool, then remembers the price and rent for the next one. The label is the
// tool's own, whether or not the remembering succeeds.
std::optional<QString> CalculatePropertyTool(
    PropertyTool tool, CalculatorFigures &figures, PropertyInputs &inputs, Messages &messages, const QLocale &locale)
{
    std::optional<QString> label;
    switch (tool) {
    case PropertyTool::PriceToEarnings: label = PriceToEarningsRatio(figures, inputs, messages, locale); break;
    case PropertyTool::PriceToRent: label = PriceToRentRatio(figures, inputs, messages, locale); break;
    case PropertyTool::GrossRentalYield: label = GrossRentalYield(figures, inputs, messages, locale); break;
    }
    // Runs after a failed tool too, and must follow the switch because PriceToRentRatio may have
    // replaced the inputs: after its reset, 1 and 1 are remembered. This is also where a text that
    // a tool passed over in silence gets its message, through the standard form.
    guarded(messages, StandardErrorForm(), [&] { RememberPriceAndRent(figures, inputs, locale); });
    return label;
}

// Writes with the caller's locale because the tools parse these boxes with ParseLocaleNumber; the
// two locales must be the same for the numbers to read back. The expenses are left alone.
void FillRememberedPriceAndRent(const CalculatorFigures &figures, PropertyInputs &inputs, const QLocale &locale)
{
    inputs.housePrice = FormatPlainNumber(figures.dblLastHousePrice, locale);
    inputs.monthlyRent = FormatPlainNumber(figures.dblLastMonthlyRent, locale);
}

// Maps a link's index to its page; 11, 12 and 14 share one. An index without a page gives nullopt,
// which OpenArticleLink takes as nothing to do.
std::optional<QString> ArticleAddress(int index)
{
    // Fixed addresses: nothing the user types ever reaches the browser.
    const QString encyclopedia = QStringLiteral(QUORVEL_ENCYCLOPEDIA_ADDRESS);
    switch (index) {
    case 4: return encyclopedia + QStringLiteral("/wiki/Big_Mac_Index");
    case 11:
    case 12:
    case 14: return encyclopedia + QStringLiteral("/wiki/Housing_bubble");
    default: return std::nullopt;
    }
}

void OpenArticleLink(int index, Platform &platform, Messages &messages)
{
    const std::optional<QString> address = ArticleAddress(index);
    if (!address)
        return;
    guarded(messages, NumberedErrorForm(QStringLiteral("ERR_Standard")), [&] {
        // A refusal comes back as false, so it is raised as an error here to reach the user
        // through the same message path as an exception.
        if (!platform.openWebAddress(*address))
            RaiseError(ErrorNumber::FileNotFound);
    });
}

}  // namespace quorvel::modQUORVELCalculators
