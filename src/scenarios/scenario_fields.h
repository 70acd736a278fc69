// The typed boxes of a scenario: reading what the user typed into one, and the text it shows.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// Every box of a scenario that takes a typed figure (closing costs have their own list).
enum class ScenarioField {
    Name,
    Price,
    AppraisedValue,  // optional: empty means none
    DownPayment,  // an amount, or a percent when the text ends in "%"
    FirstPayment,  // a date in the locale's short format or ISO 8601
    TermYears,
    Rate,
    Points,
    PropertyTax,  // a year: an amount, or a percent of the price when the text ends in "%"
    HomeInsurance,  // a year
    MortgageInsurance,  // a year, percent of the original loan
    Hoa,  // a month
    GrossIncome,  // a year
    MonthlyDebts,
    // An adjustable rate: a list of changes ("61: 7.5; 73: 8", payment and rate in %), or a hybrid loan.
    RateChanges,
    FixedYears,
    AdjustEveryMonths,
    IndexAtClosing,
    IndexStep,  // a year, the assumed index path; may be negative
    Margin,
    FirstCap,
    PeriodicCap,
    LifetimeCap,
    RateFloor,
    // The current loan, when its balance is typed.
    BalanceToday,
    RemainingMonths,  // optional: empty means not typed yet
    // Refinancing the current loan with this one.
    CashOut,
    RefinanceHorizon,  // years; optional: empty means until the shorter loan ends
    // Rent or buy.
    RentToday,
    RentIncrease,  // a year; may be negative
    PriceChange,  // a year; may be negative
    Maintenance,  // of the home's value, a year
    SellingCosts,  // of the value when sold
    InvestmentReturn,  // a year; may be negative
    RentOrBuyHorizon,  // years
};

// The box's visible label, which is its accessible name too ("House price", "Rate (%)").
QString FieldLabel(ScenarioField field);

// Puts what was typed into the field of scenario. Returns an empty text when it was taken; otherwise
// a message that names the box, the allowed range and what was read ("Rate: 31 is above 30 %"), and
// scenario stays as it was. A rate, margin, floor or lifetime cap that would put a hybrid loan's floor
// above its ceiling is refused with RateLimitsFault's message. Numbers are read as every added window reads them
// (common/typed_number.h).
QString ApplyField(
    Scenario &scenario, ScenarioField field, const QString &text, const QLocale &locale = QLocale::system());

// A hybrid loan's floor or margin above the highest rate it can reach, the start rate plus the
// lifetime cap, which no rate can meet: the message names both boxes ("Floor: 12 % is above the
// highest rate the loan can reach, the start rate plus Lifetime cap (5 % + 5 % = 10 %)"), the edited
// box first. Checked for the hybrid's own boxes always, otherwise only when the rate plan is a hybrid
// one. Empty when the limits agree.
QString RateLimitsFault(const Scenario &scenario, std::optional<ScenarioField> edited = std::nullopt,
    const QLocale &locale = QLocale::system());

// The grey hint an empty box shows, for the boxes that start empty: "e.g. 300,000" for the house
// price. Empty for every other box, which shows its 0.
QString FieldHint(ScenarioField field);

// The text the box shows for the field's current value, which ApplyField takes back unchanged. A
// box with a hint shows 0 as empty (an empty one reads as 0; a down payment of 0 % shows as typed).
QString FieldText(const Scenario &scenario, ScenarioField field, const QLocale &locale = QLocale::system());

// Every box in the order the window shows them.
inline constexpr ScenarioField kScenarioFields[] = {ScenarioField::Name, ScenarioField::Price,
    ScenarioField::AppraisedValue, ScenarioField::DownPayment, ScenarioField::FirstPayment, ScenarioField::TermYears,
    ScenarioField::Rate, ScenarioField::Points, ScenarioField::PropertyTax, ScenarioField::HomeInsurance,
    ScenarioField::MortgageInsurance, ScenarioField::Hoa, ScenarioField::GrossIncome, ScenarioField::MonthlyDebts};

// The boxes of each what-if panel, in the order the window shows them.
inline constexpr ScenarioField kRateChangeFields[] = {ScenarioField::RateChanges};
inline constexpr ScenarioField kHybridRateFields[] = {ScenarioField::FixedYears, ScenarioField::AdjustEveryMonths,
    ScenarioField::IndexAtClosing, ScenarioField::IndexStep, ScenarioField::Margin, ScenarioField::FirstCap,
    ScenarioField::PeriodicCap, ScenarioField::LifetimeCap, ScenarioField::RateFloor};
inline constexpr ScenarioField kCurrentLoanFields[] = {ScenarioField::BalanceToday, ScenarioField::RemainingMonths};
inline constexpr ScenarioField kRefinanceFields[] = {ScenarioField::CashOut, ScenarioField::RefinanceHorizon};
inline constexpr ScenarioField kRentOrBuyFields[]
    = {ScenarioField::RentToday, ScenarioField::RentIncrease, ScenarioField::PriceChange, ScenarioField::Maintenance,
        ScenarioField::SellingCosts, ScenarioField::InvestmentReturn, ScenarioField::RentOrBuyHorizon};

// A closing cost's name typed into its box: one line of at most kMaxNameLength characters, blanks
// around it dropped, possibly empty ("Closing cost name: a name is one line of text"). Returns an
// empty text and sets name when it was taken.
QString ApplyClosingCostName(QString &name, const QString &text);

// A closing cost's amount typed into its box ("Closing cost \"Title\": -5 is below $0"); the same
// reading and range as an amount box. Returns an empty text and sets amount when it was taken.
QString ApplyClosingCostAmount(
    Cents &amount, const QString &costName, const QString &text, const QLocale &locale = QLocale::system());

// The first figure of scenario that its box would not take, in the box's words ("Rate: 31 is above
// 30 %"), closing costs included (at most kMaxClosingCosts, named, each within an amount's range);
// empty when every figure is within its range. The figures are written as QLocale::c() writes them.
// Each box is read on its own: a floor above the ceiling, which files written before the boxes
// refused it may hold, is RateLimitsFault's.
QString ScenarioFault(const Scenario &scenario);

}  // namespace quorvel::scenarios
