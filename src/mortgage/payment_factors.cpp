// The 125 payment factors. Most follow 1000 × r / (1 − (1 + r)^−n) rounded to cents (r the monthly
// rate, n the months); seven entries were published differently and are kept as published:
// 20 years at 9.5 % and 10 %, 25 years at 9 %, 30 years at 10 %, 40 years at 9 %, 9.5 % and 10 %.
#include "mortgage/payment_factors.h"

namespace quorvel::modVOZORURErazgage {

namespace {

// Turns positions in the loan length and rate lists into years, rate, list texts and a monthly
// payment factor. Rows are loan lengths and columns are rates, in the order that LoanYears and
// InterestRate compute from the same indices, so the table, those formulas and the two counts must
// change together. The two range checks above guard the table reads.
constexpr double kFactors[kLoanLengthCount][kRateCount] = {
    {6.06, 6.33, 6.60, 6.88, 7.16, 7.46, 7.75, 8.06, 8.36, 8.68, 9.00, 9.33, 9.66, 9.98, 10.32, 10.66, 11.01, 11.36,
        11.72, 12.07, 12.44, 12.80, 13.17, 13.54, 13.91},  // 20 years
    {5.28, 5.56, 5.85, 6.14, 6.44, 6.75, 7.07, 7.39, 7.72, 8.05, 8.40, 8.74, 9.09, 9.44, 9.80, 10.16, 10.53, 10.90,
        11.28, 11.66, 12.04, 12.42, 12.81, 13.20, 13.59},  // 25 years
    {4.77, 5.07, 5.37, 5.68, 6.00, 6.32, 6.65, 6.99, 7.34, 7.69, 8.05, 8.41, 8.70, 9.15, 9.52, 9.90, 10.29, 10.67,
        11.06, 11.45, 11.85, 12.25, 12.64, 13.05, 13.45},  // 30 years
    {4.43, 4.73, 5.05, 5.37, 5.70, 6.04, 6.39, 6.74, 7.10, 7.47, 7.84, 8.22, 8.60, 8.98, 9.37, 9.76, 10.16, 10.55,
        10.95, 11.35, 11.76, 12.16, 12.57, 12.98, 13.38},  // 35 years
    {4.18, 4.50, 4.82, 5.16, 5.50, 5.85, 6.21, 6.58, 6.95, 7.33, 7.72, 8.11, 8.50, 8.89, 9.28, 9.68, 10.08, 10.49,
        10.90, 11.30, 11.71, 12.12, 12.53, 12.94, 13.36},  // 40 years
};

bool validLoanLength(int index)
{
    return index >= 0 && index < kLoanLengthCount;
}

bool validRate(int index)
{
    return index >= 0 && index < kRateCount;
}

}  // namespace

// Index 2 gives 20 + 5 × 2 = 30 years, the third row of the table.
int LoanYears(int loanLengthIndex)
{
    return validLoanLength(loanLengthIndex) ? 20 + 5 * loanLengthIndex : 0;
}

QString LoanLengthText(int loanLengthIndex)
{
    return validLoanLength(loanLengthIndex) ? QString::number(LoanYears(loanLengthIndex)) + QStringLiteral(" Years")
                                            : QString();
}

QString RateText(int rateIndex)
{
    if (!validRate(rateIndex))
        return {};
    const double rate = InterestRate(rateIndex);
    // Index 11 is 9.5 and reads "9.50 %"; index 12 is 10 and takes the one-decimal form, "10.0 %".
    return QString::number(rate, 'f', rate < 10 ? 2 : 1) + QStringLiteral(" %");
}

double PaymentFactor(int loanLengthIndex, int rateIndex)
{
    return validLoanLength(loanLengthIndex) && validRate(rateIndex) ? kFactors[loanLengthIndex][rateIndex] : 0.0;
}

double InterestRate(int rateIndex)
{
    return validRate(rateIndex) ? 4.0 + 0.5 * rateIndex : 0.0;
}

// The checks run in stages, so the years are already stored when the rate index turns out to be
// invalid. Indices 1 and 4 give 25 years, factor 6.44 and 4.0 + 0.5 × 4 = 6.0 per cent; indices 1
// and 25 change the years alone.
void LookUpPaymentFactor(MortgageFigures &figures, std::int16_t loanLengthIndex, std::int16_t rateIndex)
{
    if (!validLoanLength(loanLengthIndex))
        return;
    figures.intLoanYears = static_cast<std::int16_t>(LoanYears(loanLengthIndex));
    if (!validRate(rateIndex))
        return;
    figures.dblPaymentFactor = kFactors[loanLengthIndex][rateIndex];
    figures.dblInterestRate = InterestRate(rateIndex);
}

}  // namespace quorvel::modVOZORURErazgage
