// MortgageFigures: every figure of the last mortgage calculation, read by the output window and the budget.
#pragma once

#include <QString>
#include <cstdint>

namespace quorvel {

// Amounts are in currency units and, unless said otherwise, per month. Before the first
// calculation every number is 0, every text empty and the flag false. The eight budget fields
// (gross, net, income tax, total monthly payment, car, student loan, credit cards, other loans)
// are rewritten in place by the budget when it changes its period.
struct MortgageFigures {
    QString strMortgageInfo;  // the "Mortgage Information" text
    QString strSalaryInfo;  // the "Salary Information" text
    double dblHousePrice = 0;
    double dblLoanAmount = 0;  // price less deposit, a whole amount
    double dblMonthlyPayment = 0;  // principal and interest
    QString strTotalPaymentText;  // payment plus taxes and insurance in "$##.##"
    double dblTotalCost = 0;
    double dblTotalInterest = 0;
    std::int16_t intPoints = 0;  // 0 to 5, or -1 when a text was typed into the points list
    double dblPointsCost = 0;  // not monthly
    double dblDeposit = 0;  // not monthly
    double dblDepositRatio = 0;
    std::int16_t intLoanYears = 0;
    double dblPaymentFactor = 0;  // monthly payment per 1000 borrowed
    double dblInterestRate = 0;  // yearly rate in per cent behind the factor, for the payment schedule
    bool blnCanAfford = false;
    double dblPropertyTax = 0;
    double dblInsurance = 0;
    double dblTaxesAndInsurance = 0;
    double dblGrossMonthly = 0;
    double dblIncomeTaxPercent = 0;
    double dblAdjustedSalary = 0;
    double dblMonthlyDebt = 0;
    double dblAllowedFraction = 0;
    double dblNetMonthly = 0;
    double dblMoneyLeft = 0;
    double dblTotalMonthlyPayment = 0;
    double dblCarPayment = 0;
    double dblStudentLoan = 0;
    double dblCreditCards = 0;
    double dblOtherLoans = 0;
    double dblMonthlyIncomeTax = 0;

    friend bool operator==(const MortgageFigures &, const MortgageFigures &) = default;
};

}  // namespace quorvel
