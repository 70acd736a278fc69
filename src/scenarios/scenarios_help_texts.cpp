// The loan scenarios window's help texts.
#include "scenarios/scenarios_help_texts.h"

namespace quorvel::scenarios {

QString FieldHelpText(ScenarioField field)
{
    switch (field) {
    case ScenarioField::Name:
        return QStringLiteral("Name: what this scenario is called in the list and at the head of its column in the "
                              "comparison, up to 60 characters.");
    case ScenarioField::Price: return QStringLiteral("House price: the price you would pay, up to $1,000,000,000.");
    case ScenarioField::AppraisedValue:
        return QStringLiteral("Appraised value: the lender's valuation, if you have one. The lesser of the price and "
                              "the appraisal is the home's original value, which the loan-to-value and the mortgage "
                              "insurance are measured against. Leave it empty to use the price.");
    case ScenarioField::DownPayment:
        return QStringLiteral("Down payment: an amount (15,000) or a percent of the price (5 %). An amount stays the "
                              "same when the price changes; a percent follows the price.");
    case ScenarioField::FirstPayment:
        return QStringLiteral("First payment: the date of the first monthly payment, usually the first day of the "
                              "month after the month after closing.");
    case ScenarioField::TermYears: return QStringLiteral("Term: the years over which the loan is repaid, 1 to 50.");
    case ScenarioField::Rate:
        return QStringLiteral("Rate: the yearly interest rate you were offered, 0 to 30 %, with up to three "
                              "decimals (6.875).");
    case ScenarioField::Points:
        return QStringLiteral("Points: discount points paid at closing, each 1 % of the loan, 0 to 10; decimals are "
                              "allowed. Points are a finance charge and count in the APR.");
    case ScenarioField::PropertyTax:
        return QStringLiteral("Property tax: a year, as an amount or a percent of the price (1.1 %).");
    case ScenarioField::HomeInsurance: return QStringLiteral("Home insurance: the yearly premium.");
    case ScenarioField::MortgageInsurance:
        return QStringLiteral("Mortgage insurance: the yearly premium as a percent of the original loan (0.5). It is "
                              "charged only when the loan starts above 80 % of the home's value, and ends when the "
                              "original schedule reaches 78 % or at the middle of the term.");
    case ScenarioField::Hoa: return QStringLiteral("HOA or service charge: what you pay each month, if anything.");
    case ScenarioField::GrossIncome:
        return QStringLiteral("Gross income: the household's yearly income before tax, which the lenders' ratios "
                              "are measured against.");
    case ScenarioField::MonthlyDebts:
        return QStringLiteral("Monthly debts: what you pay each month on car loans, student loans, credit cards "
                              "and other loans.");
    }
    return {};
}

QString ClosingCostsHelpText()
{
    return QStringLiteral("Closing costs: each cost paid at closing with its name and amount. Tick Finance charge "
                          "for origination and loan fees, which count in the APR; title, survey, document "
                          "preparation, notary, appraisal, credit report and escrow deposits usually are not.");
}

QString GuidelineHelpText()
{
    return QStringLiteral("Ratio guideline: the lenders' limits the highest price must meet: 28/36 (conventional), "
                          "31/43 (FHA-style manual underwriting) or 43 % back-end (a common limit, not a legal one).");
}

QString ScenarioListHelpText()
{
    return QStringLiteral("Scenarios: up to six loans. Choose one to edit its figures; the first is the one points "
                          "are measured against.");
}

QString ComparisonHelpText()
{
    return QStringLiteral("Comparison: every scenario side by side, one column each, one row per figure. Right-click "
                          "for Print, Export and Copy.");
}

}  // namespace quorvel::scenarios
