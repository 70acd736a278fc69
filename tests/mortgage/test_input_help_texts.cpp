// The F1 help of the mortgage input window's boxes and lists, assembled from their pieces.
#include <QTest>

#include "mortgage/input_help_texts.h"

using namespace quorvel::modVOZORURErazgage;

namespace {

// Two CR LF pairs, which leave one empty line between paragraphs.
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
// Built from kTwoBreaks, so it must stay below it: constants in one file are initialised in the
// order of their definitions.
const QString kSuffix = kTwoBreaks + "Include all loans that have at least 10 months left to pay.";

}  // namespace

class TestInputHelpTexts : public QObject {
    Q_OBJECT
private slots:
    void assembled_data()
    {
        // One set of texts serves all rows. The title is a sample value that appears in the
        // expected text of the points row.
        const InputHelpTexts texts = BuildInputHelpTexts("Acme Loan Tool");
        // Each row carries the built text beside the expected one, so assembled() has a single
        // comparison to make.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("house price") << texts.txtHousePrice
                                     << "Enter the asking price or the purchase price of the home you are "
                                        "interested in.";
        // The + binds tighter than <<, so the suffix joins the literal before the row receives it.
        // Credit cards and car payments share this ending.
        QTest::newRow("credit cards") << texts.txtPI[2]
                                      << "Total of all Minimum Monthly Credit Card Payments can be added here."
                + kSuffix;
        QTest::newRow("car") << texts.txtPI[4] << "Any Monthly car payments can be added here." + kSuffix;
        // The double blank in "setting  for" and the blank before a paragraph break belong to the
        // expected text, because the comparison is exact.
        QTest::newRow("percentage") << texts.txtTI[2]
                                    << "This feature is one that you will not find in the average Spreadsheet Software."
                + kTwoBreaks
                + "Lenders and Banks may require that only a certain percentage of your gross monthly salary is "
                  "dedicated to your mortgage.  Therefore this value, minus debts, will determine the maximum "
                  "monthly mortgage that you may hold.  The standard value is 28%.  Another popular value is 33%."
                + kTwoBreaks + "The default setting  for this software is 28%.  You can change it to meet your needs. "
                + kTwoBreaks + "Remember, Gross Income is the before tax income.";
        // The title goes into the middle of a sentence, so the blanks on both sides of it are
        // checked too. The last two paragraphs are separated by a single CR LF, not by kTwoBreaks.
        QTest::newRow("points, with the title")
            << texts.cmbPoints
            << "Select the number of Points you are purchasing.  One point represents  a fee based on 1% of the "
               "mortgage money being borrowed. "
                + kTwoBreaks
                + "NOTE: there are two different kinds of mortgage points - Discount and Origination.  The "
                + "Acme Loan Tool considers Origination Points only." + kTwoBreaks
                + "Origination Points are used for the cost of obtaining the loan.\r\n"
                + "Discount Points is an amount of money paid to the lender to obtain a specific interest rate.";
        QTest::newRow("loan length") << texts.cmbLL << "Select the number of years this mortgage is for.";
    }
    void assembled()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

// The texts are plain strings, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestInputHelpTexts)
#include "test_input_help_texts.moc"
