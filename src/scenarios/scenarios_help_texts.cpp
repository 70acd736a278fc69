// The loan scenarios window's help texts.
#include "scenarios/scenarios_help_texts.h"

namespace quorvel::scenarios {

// Chooses the text by enumerator alone, with no access to a scenario, so the wording cannot depend
// on what the user has typed. The limits and defaults quoted are plain words, not read from
// constants, so a limit changed where input is checked has to be changed here as well.
QString FieldHelpText(ScenarioField field)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a field added to ScenarioField without a help text.
    switch (field) {
    case ScenarioField::Name:
        // Adjacent literals are joined with nothing between them, so each piece that continues
        // must carry its own trailing space.
        return QStringLiteral("Name: what this scenario is called in the list and at the head of its column in the "
                              "comparison, up to 60 characters.");
    case ScenarioField::Price: return QStringLiteral("House price: the price you would pay, up to $1,000,000,000.");
    case ScenarioField::AppraisedValue:
        // With a price of 300,000 and an appraisal of 290,000, the original value is 290,000; an
        // appraisal of 310,000 would leave it at 300,000.
        return QStringLiteral("Appraised value: the lender's valuation, if you have one. The lesser of the price and "
                              "the appraisal is the home's original value, which the loan-to-value and the mortgage "
                              "insurance are measured against. Leave it empty to use the price.");
    case ScenarioField::DownPayment:
        // The two forms differ once the price moves: at 300,000 both 15,000 and 5 % mean 15,000,
        // but at 320,000 the percent gives 16,000 while the amount stays 15,000.
        return QStringLiteral("Down payment: an amount (15,000) or a percent of the price (5 %). An amount stays the "
                              "same when the price changes; a percent follows the price.");
    case ScenarioField::FirstPayment:
        // A loan closed on March 15 would usually have its first payment on May 1.
        return QStringLiteral("First payment: the date of the first monthly payment, usually the first day of the "
                              "month after the month after closing.");
    case ScenarioField::TermYears: return QStringLiteral("Term: the years over which the loan is repaid, 1 to 50.");
    case ScenarioField::Rate:
        return QStringLiteral("Rate: the yearly interest rate you were offered, 0 to 30 %, with up to three "
                              "decimals (6.875).");
    case ScenarioField::Points:
        // Two points on a loan of 200,000 cost 4,000, because the base is the loan and not the
        // price.
        return QStringLiteral("Points: discount points paid at closing, each 1 % of the loan, 0 to 10; decimals are "
                              "allowed. Points are a finance charge and count in the APR.");
    case ScenarioField::PropertyTax:
        return QStringLiteral("Property tax: a year, as an amount or a percent of the price (1.1 %).");
    case ScenarioField::HomeInsurance: return QStringLiteral("Home insurance: the yearly premium.");
    case ScenarioField::MortgageInsurance:
        // On a home valued at 300,000, a loan of 240,000 is exactly 80 % and carries no premium. A
        // loan of 250,000 does: 0.5 gives 1,250 a year, until the original schedule reaches
        // 234,000 or half the term has passed, if that is sooner.
        return QStringLiteral("Mortgage insurance: the yearly premium as a percent of the original loan (0.5). It is "
                              "charged only when the loan starts above 80 % of the home's value, and ends when the "
                              "original schedule reaches 78 % or at the middle of the term.");
    case ScenarioField::Hoa: return QStringLiteral("HOA or service charge: what you pay each month, if anything.");
    case ScenarioField::GrossIncome:
        return QStringLiteral("Gross income: the household's yearly income before tax, which the lenders' ratios "
                              "are measured against.");
    // The boxes of frmLoanScenarios end with this field, since its kFieldCount is this enumerator
    // plus one.
    case ScenarioField::MonthlyDebts:
        return QStringLiteral("Monthly debts: what you pay each month on car loans, student loans, credit cards "
                              "and other loans.");
    case ScenarioField::RateChanges:
        // In the example, payments 61 to 72 are at 7.5 % and those from 73 on at 8 %. The
        // semicolon separates entries and the colon separates payment from rate.
        return QStringLiteral("Rate changes: from which payment each new rate applies, as payment: rate, separated "
                              "by semicolons (61: 7.5; 73: 8). At each change the payment is worked out again over "
                              "the rest of the term.");
    case ScenarioField::FixedYears:
        // Five years are 60 payments at the start rate, so the first new rate falls on payment 61.
        return QStringLiteral("Fixed for: the years the start rate holds; the first new rate applies to the payment "
                              "after them (payment 61 for 5 years).");
    case ScenarioField::AdjustEveryMonths:
        return QStringLiteral("Adjusting every: the months between later rate changes, usually 12 or 6.");
    case ScenarioField::IndexAtClosing:
        return QStringLiteral("Index at closing: the index the rate follows (such as SOFR) on the day the loan "
                              "closes. The APR holds it there.");
    case ScenarioField::IndexStep:
        return QStringLiteral("Assumed index change: how much the index rises (or falls, below 0) each year in the "
                              "assumed path. It is an assumption, not a forecast.");
    case ScenarioField::Margin:
        // An index of 4.30 and a margin of 2.75 add up to 7.05, which rounds to 7.000.
        return QStringLiteral("Margin: what the lender adds to the index; the sum is rounded to the nearest 0.125 %. "
                              "The rate never falls below the margin.");
    case ScenarioField::FirstCap:
        // This cap is measured from the start rate: 5 % with a cap of 2 allows 3 to 7 %.
        return QStringLiteral("First adjustment cap: how far the first new rate may move from the start rate.");
    case ScenarioField::PeriodicCap:
        // Here the base is the previous rate instead, so after 7 % a cap of 1 allows 6 to 8 %.
        return QStringLiteral("Later adjustment cap: how far each later rate may move from the one before, up or "
                              "down.");
    case ScenarioField::LifetimeCap:
        // Limits only the upward side: a start rate of 5 % with a cap of 5 never passes 10 %.
        return QStringLiteral("Lifetime cap: how far above the start rate the rate may ever go.");
    case ScenarioField::RateFloor:
        // A floor of 2 with a margin of 2.75 gives a lowest rate of 2.75 %.
        return QStringLiteral("Floor: the lowest rate the loan may have; the margin counts when it is higher.");
    case ScenarioField::BalanceToday:
        return QStringLiteral("Balance today: what is still owed on your current loan, from your latest statement.");
    case ScenarioField::RemainingMonths:
        // The limit of 600 months equals the 50 years allowed for a loan's term.
        return QStringLiteral("Months left: the payments still to make on your current loan, 1 to 600.");
    case ScenarioField::CashOut:
        return QStringLiteral("Cash out: money taken out of the home's equity by borrowing more than the balance.");
    case ScenarioField::RefinanceHorizon:
        // Left empty, 300 months left against a new loan of 360 months counts the saving over 300.
        return QStringLiteral("Saving counted over: the years over which the refinance's saving is counted, with "
                              "what is still owed on each loan then. Empty: until the shorter loan ends.");
    case ScenarioField::RentToday: return QStringLiteral("Rent today: the monthly rent of a home like this one.");
    case ScenarioField::RentIncrease:
        return QStringLiteral("Rent increase: the yearly rise of the rent; home insurance and HOA rise with it.");
    case ScenarioField::PriceChange:
        // At -2 %, a home worth 300,000 is worth 294,000 a year later, and maintenance of 1 %
        // drops from 3,000 to 2,940.
        return QStringLiteral("Home price change: the yearly change of the home's value, below 0 for a fall; tax and "
                              "maintenance follow the value.");
    case ScenarioField::Maintenance:
        return QStringLiteral("Maintenance: what keeping the home up costs a year, as a percent of its value.");
    case ScenarioField::SellingCosts:
        return QStringLiteral("Selling costs: agents' fees and other costs of selling, as a percent of the value.");
    case ScenarioField::InvestmentReturn:
        return QStringLiteral("Return on savings: the yearly return on money not spent on the home, which each side "
                              "invests.");
    case ScenarioField::RentOrBuyHorizon:
        return QStringLiteral("Compare over: the years over which buying and renting are compared, 1 to 50.");
    }
    // Reached only by a value that has no case above; the caller then gets an empty string.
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
    // In 28/36 the first figure limits housing costs and the second housing plus debts. On a
    // monthly income of 10,000 with debts of 900, they allow 2,800 and 2,700 for housing, so the
    // second decides.
    return QStringLiteral("Ratio guideline: the lenders' limits the highest price must meet: 28/36 (conventional), "
                          "31/43 (FHA-style manual underwriting) or 43 % back-end (a common limit, not a legal one).");
}

QString ScenarioListHelpText()
{
    // The number six is written out here and must agree with how many scenarios can be added.
    return QStringLiteral("Scenarios: up to six loans. Choose one to edit its figures; the first is the one points "
                          "are measured against.");
}

QString ComparisonHelpText()
{
    // The quoted words refer to the window's chkShowEveryRow box and have to match its caption, or
    // users will look for a box that is not there.
    return QStringLiteral("Comparison: every scenario side by side, one column each, one row per figure, in sections "
                          "with a heading each; Ctrl+Down and Ctrl+Up go to the next and the previous heading. Rows "
                          "that apply to no scenario are left out unless \"Show every row\" is ticked. Point at a "
                          "cell to read its whole text. Right-click for Print, Export and Copy.");
}

}  // namespace quorvel::scenarios
