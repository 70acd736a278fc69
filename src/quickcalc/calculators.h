// The quick calculator's computations: the Big Mac currency comparator, the three property ratios,
// the house price and rent carried between the property tools, and the explanation links.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "common/messages.h"
#include "common/platform.h"

namespace quorvel {

// The calculators module's figures and the quick calculator's remembered price and rent. They
// outlive the window and are never cleared; all start at 0.
struct CalculatorFigures {
    // The last currency comparison.
    double dblYPriceInX = 0;  // Country Y's price in X's money
    double dblFractionX = 0;  // share of a Big Mac one unit of X's money buys in Country X
    double dblFractionY = 0;  // the same share in Country Y
    double dblValuation = 0;  // > 0 when Y's currency is overvalued
    double dblImpliedRate = 0;  // the exchange rate that makes both prices equal
    // Each property tool's last result; a failed calculation leaves it alone.
    double dblPriceToEarnings = 0;
    double dblGrossYield = 0;
    double dblPriceToRent = 0;
    // The last property calculation's inputs, offered again by every property tool.
    double dblLastHousePrice = 0;
    double dblLastMonthlyRent = 0;
};

}  // namespace quorvel

namespace quorvel::modQUORVELCalculators {

// ---- Currency comparator ----

// Takes the price of a Big Mac in Country X, its price in Country Y and the exchange rate (Y's
// money for one unit of X's). Zeroes the five currency figures, then computes them, each rounded
// to 15 significant digits; returns the result text (three paragraphs and the verdict). A division
// by zero or an overflow stops at that step, leaving the figures reached so far, shows the
// company name's numbered message and returns nothing. Never throws.
std::optional<QString> CompareCurrencies(CalculatorFigures &figures, double priceX, double priceY, double exchangeRate,
    Messages &messages, const QLocale &locale = QLocale::system());

// The currency tool's boxes and labels as the window shows them.
struct CurrencyControls {
    std::array<QString, 3> txtBigMacIndex;  // (0) exchange rate, (1) Country X's price, (2) Country Y's price
    QString lblResult;  // lblCalculator(8)
    QString lblFractionX;  // lblCalculator(9)
    QString lblImpliedRate;  // lblCalculator(15)
    QString lblFractionY;  // lblCalculator(10)
};

// The Calculate button: reads the three boxes with ReadLeadingNumber (so "2.43CX" is 2.43 and an
// empty box 0), compares, puts the result text into lblResult (kept when none comes back) and, in
// every case, writes the three figure labels from the figures. Never throws.
void CalculateCurrencies(CalculatorFigures &figures, CurrencyControls &controls, Messages &messages,
    const QLocale &locale = QLocale::system());

// Where the currency controls are shown while a message box is open.
class CurrencyView {
public:
    virtual ~CurrencyView() = default;
    virtual void showCurrencyControls(const CurrencyControls &controls) = 0;
};

// The sample's information box: the April 1999 prices in the United States and Germany and the
// exchange rate between them, the numbers written plainly in the locale.
MessageBoxText CurrencySampleMessage(const QLocale &locale = QLocale::system());

// "Load Sample and Help": empties the result and the two share labels and sets the boxes to "0"
// (shown through view), shows the sample's message, then fills the boxes with the sample: 1.82,
// 2.43 and 4.95. It does not compare. The implied rate label keeps its text. The boxes get "." as
// decimal point whatever the locale, since Calculate reads them that way. Never throws.
void LoadCurrencySample(
    CurrencyControls &controls, CurrencyView &view, Messages &messages, const QLocale &locale = QLocale::system());

// ---- Property ratios ----

// A property tool's input boxes, as typed.
struct PropertyInputs {
    QString housePrice;  // txtPTER(0), txtPTRR(0), txtGRY(0)
    QString monthlyRent;  // txtPTER(1), txtPTRR(1), txtGRY(1)
    QString monthlyExpenses;  // txtPTER(2); the other tools have none
};

// house price / (12 × (rent − expenses)), stored in dblPriceToEarnings. Returns the label's new
// text: the ratio in "0.0", or an empty text on a failure (the label is emptied first). A text
// that is not a number fails quietly; any other failure shows the company name's numbered message.
// Never throws.
std::optional<QString> PriceToEarningsRatio(CalculatorFigures &figures, const PropertyInputs &inputs,
    Messages &messages, const QLocale &locale = QLocale::system());

// (12 × rent) / house price, stored in dblGrossYield. Returns the yield in "##.0%", or nothing
// (the label keeps its text) on a failure: quietly for a text that is not a number, with the company
// name's numbered message otherwise. Never throws.
std::optional<QString> GrossRentalYield(CalculatorFigures &figures, const PropertyInputs &inputs, Messages &messages,
    const QLocale &locale = QLocale::system());

// house price / (rent × 12), stored in dblPriceToRent. Returns the ratio in "$##.00", or nothing
// on a failure. A text that is not a number sets both boxes to "1" without a message; any other
// failure shows the company name's numbered message. Never throws.
std::optional<QString> PriceToRentRatio(
    CalculatorFigures &figures, PropertyInputs &inputs, Messages &messages, const QLocale &locale = QLocale::system());

// Remembers the house price, then the monthly rent, for the other property tools. Throws AppError
// 13 when a box is not a number; what was remembered before the failing box stays.
void RememberPriceAndRent(
    CalculatorFigures &figures, const PropertyInputs &inputs, const QLocale &locale = QLocale::system());

enum class PropertyTool { PriceToEarnings, PriceToRent, GrossRentalYield };

// A property tool's Calculate button: runs the tool, then remembers its price and rent whether or
// not the tool produced a result; a remembering failure shows the standard message. Returns the
// tool's label text, or nothing when the label keeps its text. inputs come back as the boxes must
// show them. Never throws.
std::optional<QString> CalculatePropertyTool(PropertyTool tool, CalculatorFigures &figures, PropertyInputs &inputs,
    Messages &messages, const QLocale &locale = QLocale::system());

// Choosing a property tool: its house price and rent boxes get the remembered values, written
// plainly; the monthly expenses keep their text.
void FillRememberedPriceAndRent(
    const CalculatorFigures &figures, PropertyInputs &inputs, const QLocale &locale = QLocale::system());

// ---- Explanation links ----

// The encyclopedia article behind a label of the window: lblCalculator(4) the Big Mac index,
// (11), (12) and (14) the housing bubble. Other labels link to nothing.
std::optional<QString> ArticleAddress(int index);

// Starts the system's browser on the label's article without waiting for it. When no browser can
// be started, shows "ERR_Standard" with error 53 (file not found). A label without an article does
// nothing. Never throws.
void OpenArticleLink(int index, Platform &platform, Messages &messages);

}  // namespace quorvel::modQUORVELCalculators
