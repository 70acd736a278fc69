// Rent or buy, month by month.
#include "scenarios/rent_or_buy.h"

#include <cmath>

#include "scenarios/scenario_figures.h"
#include "schedule/schedule_texts.h"

namespace quorvel::scenarios {

namespace {

// A grown amount to the cent, halves away from zero.
Cents RoundCents(long double amount)
{
    // llround rounds halves away from zero whatever the rounding mode, so 1234.5 cents become 1235
    // and −1234.5 become −1235.
    return static_cast<Cents>(std::llround(amount));
}

// An amount after a yearly change in percent, to the cent: what a lease or a premium says next year.
Cents Changed(Cents amount, MilliPercent change)
{
    // The change is applied as a whole-number share, so 0 % gives the amount back. A rent of
    // 150'000 cents at 3'000 (3 %) becomes 150'000 × 103'000 / 100'000 = 154'500 cents.
    return RoundedShare(amount, 100'000 + change, 100'000);
}

// The monthly factor of a yearly change: (1 + r)^(1/12).
long double MonthlyFactor(MilliPercent yearly)
{
    return std::pow(1.0L + static_cast<long double>(yearly) / 100'000.0L, 1.0L / 12.0L);
}

}  // namespace

// Walks the months once, carrying both sides' savings and the home's value forward, and closes a
// RentOrBuyYear after every twelfth month. Within a month the order matters: yearly rises, costs
// at the value the month began with, savings, then the value's growth.
RentOrBuyResult CompareRentAndBuy(const OwnerCosts &owner, const RentOrBuyInputs &inputs)
{
    RentOrBuyResult result;
    const long double valueFactor = MonthlyFactor(inputs.priceChange);
    const long double returnFactor = MonthlyFactor(inputs.investmentReturn);
    // The renter still holds the cash a buyer spends at the start, so the buyer's savings begin at
    // zero.
    Cents renterSavings = owner.cashAtStart;
    Cents buyerSavings = 0;
    Cents rent = inputs.rentToday;
    Cents yearlyInsurance = owner.yearlyInsurance;
    Cents hoa = owner.hoa;
    // The value stays unrounded from month to month so that cent rounding does not build up; only
    // the copies used in sums are rounded.
    long double value = static_cast<long double>(owner.price);
    RentOrBuyYear year;
    for (int month = 1; month <= inputs.horizonYears * 12; ++month) {
        // The first rise falls in month 13, where (13 − 1) % 12 is 0; month 1 would pass that test
        // too, so it is left out and the first year runs at today's amounts.
        if (month > 1 && (month - 1) % 12 == 0) {
            rent = Changed(rent, inputs.rentIncrease);
            yearlyInsurance = Changed(yearlyInsurance, inputs.rentIncrease);
            hoa = Changed(hoa, inputs.rentIncrease);
        }
        const Cents valueAtStart = RoundCents(value);
        const std::size_t k = static_cast<std::size_t>(month - 1);
        // The loan may end before the horizon: past the last entry nothing more is paid, while
        // tax, insurance, HOA and maintenance go on.
        const Cents loan = k < owner.loanPayments.size() ? owner.loanPayments[k] : 0;
        // Scales the yearly tax by value over price and takes a twelfth. With $6,000 a year on a
        // $300,000 price and a value of $330,000, a month costs $550. A price of 0 would mean
        // dividing by zero, so it gives no tax.
        const Cents tax = owner.price > 0 ? RoundedShare(owner.yearlyTax, valueAtStart, owner.price * 12) : 0;
        const Cents maintenance = RoundedShare(valueAtStart, inputs.maintenance, 100'000 * 12);
        const Cents ownerCost = loan + tax + RoundedShare(yearlyInsurance, 1, 12) + hoa + maintenance;

        // Savings earn the month's return, then whichever side paid less puts the difference in.
        renterSavings = RoundCents(renterSavings * returnFactor);
        buyerSavings = RoundCents(buyerSavings * returnFactor);
        // With equal costs the else branch adds 0, so neither side gains.
        if (ownerCost > rent)
            renterSavings += ownerCost - rent;
        else
            buyerSavings += rent - ownerCost;
        // Growing last means month 1 is charged on the price itself, and a year-end value holds
        // all twelve months' growth.
        value *= valueFactor;

        year.ownerPaid += ownerCost;
        year.rentPaid += rent;
        if (month % 12 == 0) {
            year.year = month / 12;
            year.homeValue = RoundCents(value);
            year.balance = k < owner.balances.size() ? owner.balances[k] : 0;
            year.sellingCosts = RoundedShare(year.homeValue, inputs.sellingCosts, 100'000);
            year.buyerSavings = buyerSavings;
            year.buyNetWorth = year.homeValue - year.balance - year.sellingCosts + buyerSavings;
            year.rentNetWorth = renterSavings;
            year.difference = year.buyNetWorth - year.rentNetWorth;
            result.years.push_back(year);
            // Starts the sums of what was paid afresh, so ownerPaid and rentPaid cover one year
            // each; the savings and the value live outside the year and carry on.
            year = RentOrBuyYear();
        }
    }
    // Goes back from the last year while buying is ahead, so an early lead that is lost again does
    // not count. Differences of 5, −1, 2 and 4 give year 3; a last year at 0 or below leaves 0.
    for (auto it = result.years.rbegin(); it != result.years.rend() && it->difference > 0; ++it)
        result.buyingAheadFrom = it->year;
    return result;
}

QString RentOrBuyVerdict(const RentOrBuyResult &result, const QLocale &locale)
{
    if (result.years.empty())
        return QStringLiteral("There is no year to compare.");
    const RentOrBuyYear &last = result.years.back();
    // A 0 here means the last difference is 0 or negative, so negating it below gives renting's
    // lead as an amount that is not negative.
    if (result.buyingAheadFrom == 0)
        return QStringLiteral("Buying does not come out ahead within %1 years: renting leaves %2 more then.")
            .arg(last.year)
            .arg(FormatCents(-last.difference, locale));
    return QStringLiteral(
        "Buying comes out ahead from year %1 and stays ahead until year %2: %3 more than renting then.")
        .arg(result.buyingAheadFrom)
        .arg(last.year)
        .arg(FormatCents(last.difference, locale));
}

QString RentOrBuyYearText(const RentOrBuyYear &year, const QLocale &locale)
{
    const QString ahead = year.difference > 0
        ? QStringLiteral("buying ahead by %1").arg(FormatCents(year.difference, locale))
        : year.difference < 0 ? QStringLiteral("renting ahead by %1").arg(FormatCents(-year.difference, locale))
                              : QStringLiteral("even");
    return QStringLiteral("Year %1: buying %2, renting %3, %4")
        .arg(year.year)
        .arg(FormatCents(year.buyNetWorth, locale))
        .arg(FormatCents(year.rentNetWorth, locale))
        .arg(ahead);
}

}  // namespace quorvel::scenarios
