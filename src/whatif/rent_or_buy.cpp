// Rent or buy, month by month.
#include "whatif/rent_or_buy.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "scenarios/scenario_figures.h"
#include "schedule/schedule_texts.h"

namespace quorvel::scenarios {

namespace {

// The amounts that grow past what a schedule counts (a billion-dollar home rising 50 % a year for
// 50 years) stop the comparison with this instead of a wrong figure.
ScenarioProblem TooLargeToCount()
{
    return {QStringLiteral("Rent or buy: the amounts grow past $9,999,999,999,999.99 within the horizon; choose a "
                           "shorter horizon or smaller yearly changes.")};
}

// A grown amount to the cent, halves away from zero.
Cents RoundCents(long double amount)
{
    if (!(std::fabs(amount) <= static_cast<long double>(kMaxScheduleCents)))
        throw TooLargeToCount();
    return static_cast<Cents>(std::llround(amount));
}

// An amount after a yearly change in percent, to the cent: what a lease or a premium says next year.
Cents Changed(Cents amount, MilliPercent change)
{
    return RoundedShare(amount, 100'000 + change, 100'000);
}

// The monthly factor of a yearly change: (1 + r)^(1/12).
long double MonthlyFactor(MilliPercent yearly)
{
    return std::pow(1.0L + static_cast<long double>(yearly) / 100'000.0L, 1.0L / 12.0L);
}

// The home's value after whole years, exactly: price × (100,000 + change)^years / 100,000^years,
// kept as a whole number in base 100,000, so that dividing by 100,000^years is dropping that many
// digits. Rounded to the cent once, halves away from zero, as a long double only between year-ends.
class YearEndValue {
public:
    YearEndValue(Cents price, MilliPercent change)
        : factor_(static_cast<std::uint64_t>(kBase + change))
    {
        for (auto rest = static_cast<std::uint64_t>(price); rest > 0; rest /= kBase)
            digits_.push_back(rest % kBase);
    }

    // One more year of the price change.
    void grow()
    {
        std::uint64_t carry = 0;
        for (std::uint64_t &digit : digits_) {
            const std::uint64_t product = digit * factor_ + carry;
            digit = product % kBase;
            carry = product / kBase;
        }
        for (; carry > 0; carry /= kBase)
            digits_.push_back(carry % kBase);
        ++years_;
    }

    // The value now, to the cent: the digits above the years' fraction, plus one when the first
    // digit of the fraction is half or more.
    Cents cents() const
    {
        const std::size_t whole = static_cast<std::size_t>(years_);
        std::uint64_t value = 0;
        for (std::size_t at = digits_.size(); at > whole; --at) {
            if (value > static_cast<std::uint64_t>(kMaxScheduleCents) / kBase)
                throw TooLargeToCount();
            value = value * kBase + digits_[at - 1];
        }
        if (whole > 0 && whole <= digits_.size() && digits_[whole - 1] >= kBase / 2)
            ++value;
        if (value > static_cast<std::uint64_t>(kMaxScheduleCents))
            throw TooLargeToCount();
        return static_cast<Cents>(value);
    }

    // The value now, unrounded, as near as a long double comes.
    long double approximate() const
    {
        long double value = 0;
        for (std::size_t at = digits_.size(); at > 0; --at)
            value = value * kBase + static_cast<long double>(digits_[at - 1]);
        return value / std::pow(static_cast<long double>(kBase), static_cast<long double>(years_));
    }

private:
    static constexpr std::int64_t kBase = 100'000;  // the percent's thousandths: 1 + change / 100 %
    std::uint64_t factor_;
    std::vector<std::uint64_t> digits_;  // least significant first
    int years_ = 0;
};

}  // namespace

RentOrBuyResult CompareRentAndBuy(const OwnerCosts &owner, const RentOrBuyInputs &inputs)
{
    RentOrBuyResult result;
    const long double valueFactor = MonthlyFactor(inputs.priceChange);
    const long double returnFactor = MonthlyFactor(inputs.investmentReturn);
    Cents renterSavings = owner.cashAtStart;
    Cents buyerSavings = 0;
    Cents rent = inputs.rentToday;
    Cents yearlyInsurance = owner.yearlyInsurance;
    Cents hoa = owner.hoa;
    YearEndValue value(owner.price, inputs.priceChange);
    Cents valueAtYearStart = owner.price;
    RentOrBuyYear year;
    for (int month = 1; month <= inputs.horizonYears * 12; ++month) {
        if (month > 1 && (month - 1) % 12 == 0) {
            rent = Changed(rent, inputs.rentIncrease);
            yearlyInsurance = Changed(yearlyInsurance, inputs.rentIncrease);
            hoa = Changed(hoa, inputs.rentIncrease);
        }
        // Between year-ends the value grows by the monthly factor from the last year-end's.
        const int intoYear = (month - 1) % 12;
        const Cents valueAtStart = intoYear == 0
            ? valueAtYearStart
            : RoundCents(value.approximate() * std::pow(valueFactor, static_cast<long double>(intoYear)));
        const std::size_t k = static_cast<std::size_t>(month - 1);
        const Cents loan = k < owner.loanPayments.size() ? owner.loanPayments[k] : 0;
        const Cents tax = owner.price > 0 ? RoundedShare(owner.yearlyTax, valueAtStart, owner.price * 12) : 0;
        const Cents maintenance = RoundedShare(valueAtStart, inputs.maintenance, 100'000 * 12);
        const Cents ownerCost = loan + tax + RoundedShare(yearlyInsurance, 1, 12) + hoa + maintenance;

        // Savings earn the month's return, then whichever side paid less puts the difference in.
        renterSavings = RoundCents(renterSavings * returnFactor);
        buyerSavings = RoundCents(buyerSavings * returnFactor);
        if (ownerCost > rent)
            renterSavings += ownerCost - rent;
        else
            buyerSavings += rent - ownerCost;

        year.ownerPaid += ownerCost;
        year.rentPaid += rent;
        if (month % 12 == 0) {
            year.year = month / 12;
            value.grow();
            valueAtYearStart = value.cents();
            year.homeValue = valueAtYearStart;
            year.balance = k < owner.balances.size() ? owner.balances[k] : 0;
            year.sellingCosts = RoundedShare(year.homeValue, inputs.sellingCosts, 100'000);
            year.buyerSavings = buyerSavings;
            year.buyNetWorth = year.homeValue - year.balance - year.sellingCosts + buyerSavings;
            year.rentNetWorth = renterSavings;
            year.difference = year.buyNetWorth - year.rentNetWorth;
            result.years.push_back(year);
            year = RentOrBuyYear();
        }
    }
    for (auto it = result.years.rbegin(); it != result.years.rend() && it->difference > 0; ++it)
        result.buyingAheadFrom = it->year;
    return result;
}

QString RentOrBuyVerdict(const RentOrBuyResult &result, const QLocale &locale)
{
    if (result.years.empty())
        return QStringLiteral("There is no year to compare.");
    const RentOrBuyYear &last = result.years.back();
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
