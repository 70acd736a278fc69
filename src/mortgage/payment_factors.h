// The payment factor table: the level monthly payment per 1000 borrowed, by loan length and rate.
#pragma once

#include <QString>
#include <cstdint>

#include "mortgage/mortgage_figures.h"

namespace quorvel::modVOZORURErazgage {

inline constexpr int kLoanLengthCount = 5;  // 20, 25, 30, 35 and 40 years
inline constexpr int kRateCount = 25;  // 4.00 % to 16.0 % in steps of 0.5 %

// Years of loan length index 0 to 4.
int LoanYears(int loanLengthIndex);

// The entries of the loan length and interest rate lists: "20 Years" to "40 Years"; "4.00 %" to
// "9.50 %", then one decimal from "10.0 %" to "16.0 %". Indices outside give "".
QString LoanLengthText(int loanLengthIndex);
QString RateText(int rateIndex);

// The stored factor for loan length index 0 to 4 and rate index 0 to 24. Indices outside give 0.
double PaymentFactor(int loanLengthIndex, int rateIndex);

// The yearly rate in per cent of rate index 0 to 24 (4.0 to 16.0); indices outside give 0.
double InterestRate(int rateIndex);

// Sets intLoanYears and dblPaymentFactor from the list positions of the loan length and rate lists,
// and dblInterestRate with the factor. A loan length index outside 0 to 4 changes none of them; a
// rate index outside 0 to 24 keeps the factor and the rate (the years are still set). Never throws.
void LookUpPaymentFactor(MortgageFigures &figures, std::int16_t loanLengthIndex, std::int16_t rateIndex);

}  // namespace quorvel::modVOZORURErazgage
