// The input form's sample data as the computation reads it, for tests and benchmarks.
#pragma once

#include "mortgage/mortgage_calculation.h"

namespace quorvel::testing {

// "Load Sample Data" with the lists at their first entries and 6.00 %: 20 years, 0 points and a
// 30 % tax burden, the figures of the worked example.
inline modVOZORURErazgage::MortgageInputs SampleMortgageInputs()
{
    modVOZORURErazgage::MortgageInputs in;
    in.loanLengthIndex = 0;
    in.rateIndex = 4;
    in.pointsIndex = 0;
    in.cmbITax = QStringLiteral("30");
    in.txtHousePrice = QStringLiteral("100000");
    in.txtDeposit = QStringLiteral("10000");
    in.txtPI = {QStringLiteral("60000"), QStringLiteral("400"), QStringLiteral("300"), QStringLiteral("200"),
        QStringLiteral("100")};
    in.txtTI = {QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("28")};
    return in;
}

// Where a Calculate's texts go when only its figures matter.
struct DroppedOutput : modVOZORURErazgage::MortgageOutput {
    void showMortgageInfo(const QString &) override { }
    void showSalaryInfo(const QString &) override { }
    void showVerdict(const QString &) override { }
    void showResetInputs(const modVOZORURErazgage::MortgageInputs &) override { }
};

}  // namespace quorvel::testing
