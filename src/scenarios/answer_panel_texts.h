// The answer at a glance for the scenario being edited: the whole monthly payment and its parts,
// when mortgage insurance ends, the APR, the cash to close, the total cost, the ratios in words and
// the highest price, each one line, from the scenario's figures alone.
//
//     const AnswerPanelTexts texts = AnswerPanelOf(scenario, WorkOutScenario(scenario));
//     lblPayment->setText(texts.payment);  // "$2,347.25 a month"
#pragma once

#include <QLocale>
#include <QString>

#include <vector>

#include "scenarios/scenario_figures.h"

namespace quorvel::scenarios {

// One part of the whole first month's payment: "Principal and interest", $1,872.25.
struct PaymentPart {
    enum class Kind { PrincipalAndInterest, PropertyTax, HomeInsurance, MortgageInsurance, Hoa };
    Kind kind = Kind::PrincipalAndInterest;
    QString name;
    Cents amount = 0;

    bool operator==(const PaymentPart &) const = default;
};

// A part's name: "Principal and interest", "Property tax", "Home insurance", "Mortgage insurance", "HOA".
QString PaymentPartName(PaymentPart::Kind kind);
inline constexpr int kPaymentPartKinds = 5;

// The parts of the figures' whole monthly payment that are not $0.00, in the order principal and
// interest, property tax, home insurance, mortgage insurance, HOA; they add up to monthlyPayment.
std::vector<PaymentPart> PaymentPartsOf(const ScenarioFigures &figures);

// The parts in words: "principal and interest $1,872.25, property tax $300.00, HOA $50.00"; for
// no part at all, "nothing to pay a month".
QString PaymentPartsText(const std::vector<PaymentPart> &parts, const QLocale &locale = QLocale::system());

// The line that asks for a mortgage insurance premium when the loan is above 80 % of the value
// and none is typed.
QString AskForPremiumText();

struct AnswerPanelTexts {
    QString payment;  // "$2,347.25 a month", or why the scenario has no figures ("Type a house price.")
    std::vector<PaymentPart> parts;  // empty without figures
    QString partsText;  // "Parts of the monthly payment: principal and interest $1,872.25, ..."
    QString insurance;  // when it ends and may be cancelled, that none is charged, or AskForPremiumText()
    bool asksForPremium = false;  // insurance is AskForPremiumText(): activating it leads to the box
    QString apr;
    QString cashToClose;
    QString totalCost;
    QString ratios;  // against the scenario's own guideline, in words
    QString highestPrice;
};

// The panel's lines for a scenario and its figures (WorkOutScenario's). Never throws.
AnswerPanelTexts AnswerPanelOf(
    const Scenario &scenario, const ScenarioFigures &figures, const QLocale &locale = QLocale::system());

// The panel of a scenario without figures: the reason in the payment's place, every other line empty.
AnswerPanelTexts AnswerPanelWithout(const QString &reason);

}  // namespace quorvel::scenarios
