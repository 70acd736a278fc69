// The quick calculator on arbitrary sequences of what a person does with it: the currency
// comparator's Calculate and sample on any three box texts, the three property tools' Calculate
// on any texts, and choosing a property tool, which offers the remembered price and rent again.
// Nothing throws out of a tool; no text or message shows "inf" or "nan"; every message is one of
// the forms the quick calculator's tools use (the calculators module's division by zero or
// overflow, the window's standard type mismatch or overflow, the sample's box), and the tools
// keep or set their texts as they must after a failure.
#include "common/app_error.h"
#include "common/error_messages.h"
#include "common/numbers.h"
#include "fuzz_support.h"
#include "quickcalc/calculators.h"
#include "recording_messages.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::fuzzing;
using namespace quorvel::modQUORVELCalculators;

namespace {

struct NoView : CurrencyView {
    void showCurrencyControls(const CurrencyControls &) override { }
};

void checkShown(const QString &text, const char *what)
{
    Require(!testing::ShowsInfinityOrNaN(text), "no infinity or NaN shown", QString::fromLatin1(what) + ": " + text);
}

bool isError(const MessageBoxText &box, const ErrorForm &form, std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        if (box == ErrorMessage(form, MakeError(number)))
            return true;
    return false;
}

const ErrorForm &calculatorsForm()
{
    static const ErrorForm form = NumberedErrorForm(appIdentity().companyName);
    return form;
}

// Every message since `from` is a calculators' division by zero or overflow, or, when the
// remembering step ran, the standard type mismatch or overflow; returns how many came.
qsizetype checkMessages(const RecordingMessages &messages, qsizetype from, bool remembering, const QString &inputs)
{
    for (qsizetype i = from; i < messages.shown.size(); ++i) {
        const MessageBoxText &box = messages.shown[i];
        checkShown(box.title + box.prompt, "a message");
        const bool known = isError(box, calculatorsForm(), {ErrorNumber::DivisionByZero, ErrorNumber::Overflow})
            || (remembering && isError(box, StandardErrorForm(), {ErrorNumber::TypeMismatch, ErrorNumber::Overflow}));
        Require(known, "only the quick calculator's failure forms", box.title + " | " + box.prompt + " for " + inputs);
    }
    return messages.shown.size() - from;
}

void calculateCurrencies(FuzzedDataProvider &data, CalculatorFigures &figures, CurrencyControls &controls,
    RecordingMessages &messages, const QLocale &locale)
{
    for (QString &box : controls.txtBigMacIndex)
        box = data.ConsumeBool() ? TakeNumberText(data) + QStringLiteral("CX") : TakeNumberText(data);
    const QString before = controls.lblResult;
    const qsizetype from = messages.shown.size();
    CalculateCurrencies(figures, controls, messages, locale);
    const QString inputs
        = controls.txtBigMacIndex[0] + " | " + controls.txtBigMacIndex[1] + " | " + controls.txtBigMacIndex[2];
    const qsizetype shown = checkMessages(messages, from, false, inputs);
    Require(shown <= 1, "at most one message per comparison", inputs);
    if (shown == 1)
        Require(controls.lblResult == before, "a failed comparison keeps the result text", inputs);
    else
        Require(controls.lblResult.count(QStringLiteral("\r\n\r\n")) == 3, "a result text of four paragraphs", inputs);
    checkShown(controls.lblResult + controls.lblFractionX + controls.lblFractionY + controls.lblImpliedRate,
        "the currency labels");
    for (const double figure : {figures.dblYPriceInX, figures.dblFractionX, figures.dblFractionY, figures.dblValuation,
             figures.dblImpliedRate})
        Require(std::isfinite(figure), "the currency figures stay finite", inputs);
}

void calculateProperty(FuzzedDataProvider &data, CalculatorFigures &figures, PropertyInputs &inputs,
    RecordingMessages &messages, const QLocale &locale)
{
    const auto tool = static_cast<PropertyTool>(data.ConsumeIntegralInRange<int>(0, 2));
    if (data.ConsumeBool())
        inputs.housePrice = TakeNumberText(data);
    if (data.ConsumeBool())
        inputs.monthlyRent = TakeNumberText(data);
    if (data.ConsumeBool())
        inputs.monthlyExpenses = TakeNumberText(data);
    const PropertyInputs typed = inputs;
    const QString described = typed.housePrice + " | " + typed.monthlyRent + " | " + typed.monthlyExpenses;
    const double stored[] = {figures.dblPriceToEarnings, figures.dblPriceToRent, figures.dblGrossYield};
    const qsizetype from = messages.shown.size();
    const std::optional<QString> label = CalculatePropertyTool(tool, figures, inputs, messages, locale);
    checkMessages(messages, from, true, described);
    if (label)
        checkShown(*label, "a property result");
    if (tool == PropertyTool::PriceToEarnings)
        Require(label.has_value(), "price to earnings always sets its label, empty on a failure", described);
    const double after[] = {figures.dblPriceToEarnings, figures.dblPriceToRent, figures.dblGrossYield};
    const auto index = static_cast<std::size_t>(tool);
    Require(std::isfinite(after[index]), "a stored result is finite", described);
    if (!label || label->isEmpty())
        Require(after[index] == stored[index], "a failure keeps the stored result", described);
    if (tool == PropertyTool::PriceToRent
        && (inputs.housePrice != typed.housePrice || inputs.monthlyRent != typed.monthlyRent))
        Require(inputs.housePrice == QStringLiteral("1") && inputs.monthlyRent == QStringLiteral("1"),
            "price to rent resets both boxes to 1", described);
    else
        Require(inputs.housePrice == typed.housePrice && inputs.monthlyRent == typed.monthlyRent,
            "only price to rent changes its boxes", described);
    Require(std::isfinite(figures.dblLastHousePrice) && std::isfinite(figures.dblLastMonthlyRent),
        "the remembered price and rent are finite", described);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = FuzzLocale(data.ConsumeIntegralInRange<int>(0, 2));
    CalculatorFigures figures;
    CurrencyControls currency;
    PropertyInputs property;
    RecordingMessages messages;
    int steps = 0;
    while (data.remaining_bytes() > 0 && ++steps < 400) {
        switch (data.ConsumeIntegralInRange<int>(0, 5)) {
        case 0:
        case 1: calculateCurrencies(data, figures, currency, messages, locale); break;
        case 2: {  // "Load Sample and Help"
            NoView view;
            const qsizetype from = messages.shown.size();
            LoadCurrencySample(currency, view, messages, locale);
            Require(messages.shown.size() == from + 1 && messages.shown.last() == CurrencySampleMessage(locale),
                "the sample shows its one box");
            Require(currency.txtBigMacIndex == std::array<QString, 3> {"1.82", "2.43", "4.95"}, "the sample's boxes");
            break;
        }
        case 3: {  // choosing a property tool offers the remembered price and rent
            FillRememberedPriceAndRent(figures, property, locale);
            checkShown(property.housePrice + property.monthlyRent, "the remembered price and rent");
            Require(ParseLocaleNumber(property.housePrice, locale) == RoundTo15Digits(figures.dblLastHousePrice),
                "the remembered price reads back", property.housePrice);
            break;
        }
        default: calculateProperty(data, figures, property, messages, locale); break;
        }
        // What a message box shows stays with it; only the new ones are checked.
        if (messages.shown.size() > 64)
            messages.shown.clear();
    }
    return 0;
}
