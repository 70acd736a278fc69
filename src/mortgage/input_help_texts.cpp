// The input window's help texts.
#include "mortgage/input_help_texts.h"

namespace quorvel::modVOZORURErazgage {

// Fills one help text for each box and list of the input window. The texts are fixed apart from
// the title, which is worked into the points help. Array positions carry the meaning, so they must
// stay in step with the indexes under which the calculation reads the boxes of the same names.
InputHelpTexts BuildInputHelpTexts(const QString &title)
{
    // Shared by the four debt boxes, txtPI[1] to txtPI[4]; the income box txtPI[0] goes without
    // it.
    const QString suffix = QStringLiteral("\r\n\r\nInclude all loans that have at least 10 months left to pay.");
    InputHelpTexts texts;
    texts.txtHousePrice
        = QStringLiteral("Enter the asking price or the purchase price of the home you are interested in.");
    texts.txtDeposit = QStringLiteral("Enter the amount of money you plan to put down on this home.");
    texts.txtTI[0] = QStringLiteral("Enter the expected monthly Property Tax (Rates) for this property.");
    texts.txtTI[1] = QStringLiteral(
        "Enter the expected monthly Home Owners Insurance or any other insurance monthly payments here.");
    // The 28 named here as the default is also the text ResetMortgageInputs puts into this box, so
    // the two have to change together. "Minus debts" matches the salary step, which takes debts
    // off the gross income before applying the percentage.
    texts.txtTI[2]
        = QStringLiteral("This feature is one that you will not find in the average Spreadsheet Software.\r\n\r\n"
                         "Lenders and Banks may require that only a certain percentage of your gross monthly salary "
                         "is dedicated to your mortgage.  Therefore this value, minus debts, will determine the "
                         "maximum monthly mortgage that you may hold.  The standard value is 28%.  Another popular "
                         "value is 33%.\r\n\r\n"
                         "The default setting  for this software is 28%.  You can change it to meet your needs. "
                         "\r\n\r\nRemember, Gross Income is the before tax income.");
    texts.txtPI[0] = QStringLiteral("Enter your Annual Gross Income here.  Your Gross Income is the income shown on "
                                    "your pay summary prior to taxes or any other deduction.");
    // From here the order is other loans, credit cards, student loan, car, the same order in which
    // CalculateSalaryFigures parses txtPI[1] to txtPI[4].
    texts.txtPI[1] = QStringLiteral("Any Other loans can be added here.") + suffix;
    texts.txtPI[2] = QStringLiteral("Total of all Minimum Monthly Credit Card Payments can be added here.") + suffix;
    texts.txtPI[3] = QStringLiteral("If you have a Student Loan you can add it here.") + suffix;
    texts.txtPI[4] = QStringLiteral("Any Monthly car payments can be added here.") + suffix;
    texts.cmbLL = QStringLiteral("Select the number of years this mortgage is for.");
    texts.cmbInt = QStringLiteral("Select the interest rate for this mortgage.");
    // The tax percentage reaches only the net salary and the money left over; the affordability
    // test does not use it.
    texts.cmbITax = QStringLiteral(
        "Select your estimated Income Tax amount.  While this value is not used in the computation of a mortgage it "
        "does give you a good idea of remaining real dollars left to you after paying your mortgage, rates, home "
        "insurance, and major debts.");
    // One point as 1% agrees with ComputeLoanFigures, where 2 points on a loan of 80000 cost 1600.
    texts.cmbPoints
        = QStringLiteral("Select the number of Points you are purchasing.  One point represents  a fee based on 1% "
                         "of the mortgage money being borrowed. ")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral("NOTE: there are two different kinds of mortgage points - Discount and Origination.  The ")
        + title + QStringLiteral(" considers Origination Points only.") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Origination Points are used for the cost of obtaining the loan.") + QStringLiteral("\r\n")
        + QStringLiteral(
            "Discount Points is an amount of money paid to the lender to obtain a specific interest rate.");
    return texts;
}

}  // namespace quorvel::modVOZORURErazgage
