// The Calculate action without any window: from the input form's texts and list positions to
// MortgageFigures and the three result texts.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>

#include "common/messages.h"
#include "mortgage/mortgage_figures.h"

namespace quorvel::modVOZORURErazgage {

// What the input form holds, read by each step when it runs. ResetMortgageInputs rewrites the ten
// boxes, so later steps compute with the reset values.
struct MortgageInputs {
    std::int16_t loanLengthIndex = 0;  // cmbLL position, -1 when a text was typed
    std::int16_t rateIndex = 0;  // cmbInt position, -1 when a text was typed
    std::int16_t pointsIndex = 0;  // cmbPoints position: the number of points, or -1
    QString txtHousePrice = QStringLiteral("1");
    QString txtDeposit = QStringLiteral("0");
    // txtTI(0) property tax, (1) insurance, (2) allowed percentage of gross income
    std::array<QString, 3> txtTI {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("28")};
    // txtPI(0) annual gross income, (1) other loans, (2) credit cards, (3) student loan, (4) car payment
    std::array<QString, 5> txtPI {
        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QString cmbITax = QStringLiteral("30");  // the income tax list's text

    friend bool operator==(const MortgageInputs &, const MortgageInputs &) = default;
};

// Where the results go, each as soon as it is built.
class MortgageOutput {
public:
    virtual ~MortgageOutput() = default;
    virtual void showMortgageInfo(const QString &text) = 0;  // lblOutPut(0)
    virtual void showSalaryInfo(const QString &text) = 0;  // lblOutPut(1)
    virtual void showVerdict(const QString &text) = 0;  // lblOutPut(5)
    // The ten boxes after ResetMortgageInputs rewrote them.
    virtual void showResetInputs(const MortgageInputs &inputs) = 0;
};

// The five steps in order, each guarded on its own so a failed step does not stop the later ones:
// LookUpPaymentFactor, CalculateLoanFigures, CalculateSalaryFigures, CalculateTaxesAndAffordability,
// BuildResultTexts. Failures are shown through messages; nothing is thrown. Returns true when every
// step succeeded (no failure was shown).
bool CalculateMortgage(MortgageFigures &figures, MortgageInputs &inputs, MortgageOutput &output, Messages &messages,
    const QLocale &locale = QLocale::system());

// The three computing steps. Each stops at the failing assignment; a type mismatch then runs
// ResetMortgageInputs, any other failure shows the company name's numbered message. Never throw.
void CalculateLoanFigures(MortgageFigures &figures, MortgageInputs &inputs, MortgageOutput &output, Messages &messages,
    const QLocale &locale = QLocale::system());
void CalculateSalaryFigures(MortgageFigures &figures, MortgageInputs &inputs, MortgageOutput &output,
    Messages &messages, const QLocale &locale = QLocale::system());
void CalculateTaxesAndAffordability(MortgageFigures &figures, MortgageInputs &inputs, MortgageOutput &output,
    Messages &messages, const QLocale &locale = QLocale::system());

// The arithmetic of the two steps once their texts are read, for callers that hold numbers (the
// affordability explorer works a whole grid of rates and lengths this way). They assign the same
// fields in the same order as the steps and throw AppError 11 or 6 at the failing assignment.
// ComputeLoanFigures needs intLoanYears and dblPaymentFactor set (LookUpPaymentFactor);
// ComputeTaxesAndAffordability needs the loan and salary figures.
void ComputeLoanFigures(MortgageFigures &figures, double price, double deposit, std::int16_t points);
void ComputeTaxesAndAffordability(
    MortgageFigures &figures, double propertyTax, double insurance, const QLocale &locale = QLocale::system());

// True when BuildAffordabilityVerdict opens with "You can Afford this house.": the house is
// affordable (blnCanAfford) and the allowed fraction is at most 1. Never throws.
bool VerdictSaysAffordable(const MortgageFigures &figures);

// Builds strMortgageInfo, strSalaryInfo and the verdict, handing each to output as soon as it is
// built. Failures show the standard message and end the step (the verdict is guarded on its own).
void BuildResultTexts(
    MortgageFigures &figures, MortgageOutput &output, Messages &messages, const QLocale &locale = QLocale::system());

// The affordability verdict for the figures. Throws AppError only when a figure cannot be written.
QString BuildAffordabilityVerdict(const MortgageFigures &figures, const QLocale &locale = QLocale::system());

// Shows the non-number message, then puts the ten boxes back to their defaults ("1" for the
// price, "28" for the percentage, "0" for the others); the lists and the income tax text stay.
void ResetMortgageInputs(MortgageInputs &inputs, MortgageOutput &output, Messages &messages);

// The non-number message of the computation.
MessageBoxText NonNumberMessage();

}  // namespace quorvel::modVOZORURErazgage
