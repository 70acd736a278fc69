// Rent or buy: the net worth of buying a home against renting one and investing what is not spent on
// it, month by month over a horizon in years.
//
// Conventions (ours, stated in the window): each month whichever side pays less invests the
// difference at the yearly return, compounded monthly at (1 + r)^(1/12) − 1; the buyer's cash at the
// start (down payment, points and closing costs) is the renter's starting savings. The home's value
// changes by the yearly price change, worked out exactly at each year-end and compounded monthly
// between; property tax and maintenance follow the value; rent rises once a year to the cent, as a
// lease says, and home insurance and HOA rise with it. The buyer's net worth is the value less the
// balance owed and the selling costs, plus the buyer's own invested savings; the renter's is the
// invested savings. No taxes on gains, no tax deductions, no inflation adjustment.
#pragma once

#include <QLocale>
#include <QString>

#include <vector>

#include "scenarios/milli_percent.h"

namespace quorvel::scenarios {

struct RentOrBuyInputs {
    Cents rentToday = 0;  // a month
    MilliPercent rentIncrease = 3'000;  // a year
    MilliPercent priceChange = 3'000;  // a year; may be negative
    MilliPercent maintenance = 1'000;  // of the home's value, a year
    MilliPercent sellingCosts = 6'000;  // of the value when sold
    MilliPercent investmentReturn = 5'000;  // a year; may be negative
    int horizonYears = 10;

    bool operator==(const RentOrBuyInputs &) const = default;
};

inline constexpr int kMaxHorizonYears = 50;
inline constexpr MilliPercent kMaxYearlyChange = 50'000;  // ±50 % a year for rent, price and return

// What owning the home costs, from the scenario's loan.
struct OwnerCosts {
    Cents price = 0;
    Cents cashAtStart = 0;  // down payment, points and closing costs
    std::vector<Cents> loanPayments;  // month k (from 0): principal, interest and mortgage insurance
    std::vector<Cents> balances;  // the balance owed after month k; 0 after the last entry
    Cents yearlyTax = 0;  // at the price; follows the value
    Cents yearlyInsurance = 0;  // home insurance in the first year
    Cents hoa = 0;  // a month in the first year
};

struct RentOrBuyYear {
    int year = 0;  // 1 to the horizon; the figures are those at the end of that year
    Cents homeValue = 0;
    Cents balance = 0;
    Cents sellingCosts = 0;
    Cents buyerSavings = 0;
    Cents buyNetWorth = 0;
    Cents rentNetWorth = 0;
    Cents difference = 0;  // buying − renting
    Cents ownerPaid = 0;  // in that year: loan, tax, insurance, HOA, maintenance
    Cents rentPaid = 0;
};

struct RentOrBuyResult {
    std::vector<RentOrBuyYear> years;
    int buyingAheadFrom = 0;  // the first year-end from which buying stays ahead until the horizon; 0: never
};

// The comparison, year by year. Expects a horizon of 1 to kMaxHorizonYears and figures within the
// scenario's limits; every amount is rounded to the cent, halves away from zero. Throws ScenarioProblem
// when an amount would grow past kMaxScheduleCents within the horizon.
RentOrBuyResult CompareRentAndBuy(const OwnerCosts &owner, const RentOrBuyInputs &inputs);

// The answer in words: "Buying comes out ahead from year 7 and stays ahead until year 10: $12,345.67
// more than renting then." or "Buying does not come out ahead within 10 years: renting leaves
// $8,000.00 more then."
QString RentOrBuyVerdict(const RentOrBuyResult &result, const QLocale &locale = QLocale::system());

// One year as a screen reader reads it: "Year 3: buying $45,000.00, renting $50,000.00, renting
// ahead by $5,000.00".
QString RentOrBuyYearText(const RentOrBuyYear &year, const QLocale &locale = QLocale::system());

}  // namespace quorvel::scenarios
