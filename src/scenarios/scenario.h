// A loan scenario as the user typed it: the loan they were really offered, at any rate and term,
// with everything it costs a month. Money is whole cents; rates and percents are exact decimals.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "scenarios/milli_percent.h"
#include "whatif/adjustable_rate.h"
#include "whatif/refinance_choices.h"
#include "whatif/rent_or_buy.h"

namespace quorvel::scenarios {

inline constexpr int kMaxScenarios = 6;
inline constexpr int kMinTermYears = 1;
inline constexpr int kMaxTermYears = 50;
inline constexpr MilliPercent kMaxRate = 30'000;  // 30 %
inline constexpr MilliPercent kMaxPoints = 10'000;  // 10 points
inline constexpr MilliPercent kMaxPercentOfPrice = 100'000;  // a down payment or a yearly tax
inline constexpr MilliPercent kMaxMortgageInsurance = 10'000;  // 10 % of the loan a year
inline constexpr int kMaxClosingCosts = 20;
inline constexpr int kMaxNameLength = 60;
// The largest price, income or amount a scenario takes: $1,000,000,000, the highest-price search's limit too.
inline constexpr Cents kMaxScenarioAmount = 100'000'000'000;

// An amount typed either in money or as a percent of the house price; the other is worked out.
struct AmountOrPercent {
    bool isPercent = false;
    Cents amount = 0;  // when !isPercent
    MilliPercent percent = 0;  // when isPercent

    bool operator==(const AmountOrPercent &) const = default;
};

// One named cost paid at closing; a finance charge counts in the APR (points are counted on their own).
struct ClosingCost {
    QString name;
    Cents amount = 0;
    bool financeCharge = false;

    bool operator==(const ClosingCost &) const = default;
};

// The lenders' ratio guidelines a scenario is measured against, and the one its highest price meets.
enum class Guideline { Conventional, FhaStyle, CommonLimit };  // 28/36, 31/43, 43 % back-end

struct Scenario {
    QString name;
    Cents price = 0;
    std::optional<Cents> appraisedValue;  // none typed: the price is the original value
    AmountOrPercent downPayment;
    QDate firstPayment;  // default: the first day of next month
    int termYears = 30;
    MilliPercent rate = 0;  // yearly, 0 to 30 %
    MilliPercent points = 0;  // percent of the loan, paid at closing
    std::vector<ClosingCost> closingCosts;
    AmountOrPercent propertyTax;  // a year
    Cents homeInsurance = 0;  // a year
    MilliPercent mortgageInsurance = 0;  // a year, percent of the original loan
    Cents hoa = 0;  // a month
    Cents grossIncome = 0;  // a year
    Cents monthlyDebts = 0;
    Guideline guideline = Guideline::Conventional;
    RatePlan ratePlan;  // fixed unless the rate changes over the term
    CurrentLoan currentLoan;  // the "my current loan" mark and how its balance today is known
    RefinanceChoices refinance;  // how this loan would replace the current one
    RentOrBuyInputs rentOrBuy;

    bool operator==(const Scenario &) const = default;
};

// A new scenario with the given name: nothing typed yet but the first payment date, the first day of
// the month after today, and a 30-year term.
Scenario NewScenario(const QString &name, const QDate &today);

}  // namespace quorvel::scenarios
