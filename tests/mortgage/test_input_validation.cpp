// The checks of the mortgage input form: a box's on leaving, a list's typed text.
#include <QTest>

#include "common/app_error.h"
#include "mortgage/input_validation.h"

using namespace quorvel;
using namespace quorvel::modVOZORURErazgage;

// Runs text as a user might type it through ValidateInputText, TypedListEntry and TypedListRefusal
// and compares the results with literals written in the test. Two of the tests are table-driven:
// Qt Test calls the function with the _data suffix first, then runs the test once per row, and
// QFETCH picks that row's values by column name. The refusal wording is checked by direct calls.
// The tests share no state, so a row can be added or dropped without touching the others.
class TestInputValidation : public QObject {
    Q_OBJECT
private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("kept");  // empty: a type mismatch
        QTest::newRow("empty price") << ""
                                     << "1"
                                     << "1";
        QTest::newRow("empty percentage") << ""
                                          << "28"
                                          << "28";
        // A number that is not positive gives way to the default, so 0 becomes 1 here and -5
        // becomes 0 in the next row.
        QTest::newRow("price 0") << "0"
                                 << "1"
                                 << "1";
        QTest::newRow("deposit -5") << "-5"
                                    << "0"
                                    << "0";
        QTest::newRow("kept as typed") << "100000"
                                       << "1"
                                       << "100000";
        QTest::newRow("kept with its separators") << "$1,000.50"
                                                  << "0"
                                                  << "$1,000.50";
        // The default is no lower limit: 0.001 is below the default of 1, yet it stays because it
        // is above zero.
        QTest::newRow("small but positive") << "0.001"
                                            << "1"
                                            << "0.001";
        QTest::newRow("letters after digits") << "12abc"
                                              << "0"
                                              << "";
        // Blanks are not treated as empty: the empty text takes the default, while three spaces
        // are refused.
        QTest::newRow("blanks") << "   "
                                << "0"
                                << "";
        QTest::newRow("NaN") << "NaN"
                             << "0"
                             << "";
    }
    void validate()
    {
        QFETCH(QString, text);
        QFETCH(QString, defaultText);
        QFETCH(QString, kept);
        // The locale is fixed so that the dollar sign, the comma and the point in $1,000.50 read
        // the same whatever the machine's settings.
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        if (kept.isEmpty()) {
            try {
                ValidateInputText(text, defaultText, us);
                // Reached only if nothing was thrown; without it, a call that accepts the text
                // would pass unnoticed.
                QFAIL("expected a type mismatch");
            } catch (const AppError &error) {
                // The number is compared as well, so an AppError raised for another reason does
                // not pass.
                QCOMPARE(error.number, 13);
            }
        } else {
            QCOMPARE(ValidateInputText(text, defaultText, us), kept);
        }
    }

    // The entry a typed list text names, worked out here from the lists' design: the loan lengths
    // 20 to 40 years in fives, the rates 4 % to 16 % in halves, the points 0 to 5.
    void typedListEntry_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("entry");  // -1: refused
        // The columns hold plain ints, so the enumerators are cast here and turned back into
        // EntryList in the test.
        const int length = int(EntryList::LoanLength), rate = int(EntryList::InterestRate),
                  points = int(EntryList::Points);
        QTest::newRow("rate alone") << rate << QLocale::English << "6" << 4;
        QTest::newRow("rate, one decimal") << rate << QLocale::English << "6.0" << 4;
        QTest::newRow("rate as the entry") << rate << QLocale::English << "6.00 %" << 4;
        QTest::newRow("rate with its sign") << rate << QLocale::English << " 6 % " << 4;
        QTest::newRow("rate, sign close up") << rate << QLocale::English << "6%" << 4;
        QTest::newRow("first rate") << rate << QLocale::English << "4" << 0;
        QTest::newRow("last rate") << rate << QLocale::English << "16.0 %" << 24;
        // Entries count from 0, so a rate's entry is (rate − 4) / 0.5: 10.5 gives 13, and the last
        // rate, 16, gives 24.
        QTest::newRow("a half step") << rate << QLocale::English << "10.5" << 13;
        // 6.875 lies between entries 5 (6.5) and 6 (7.0) and must not be rounded to either.
        QTest::newRow("between the steps") << rate << QLocale::English << "6.875" << -1;
        // Typing after the selected text leaves both in the box; reading only the leading 4.00
        // would wrongly give entry 0.
        QTest::newRow("appended to the entry") << rate << QLocale::English << "4.00 %6.875" << -1;
        QTest::newRow("below the list") << rate << QLocale::English << "3.5" << -1;
        QTest::newRow("above the list") << rate << QLocale::English << "16.5" << -1;
        QTest::newRow("two signs") << rate << QLocale::English << "6 %%" << -1;
        QTest::newRow("empty") << rate << QLocale::English << "" << -1;
        QTest::newRow("letters") << rate << QLocale::English << "six" << -1;
        QTest::newRow("German decimal comma") << rate << QLocale::German << "6,5 %" << 5;
        // In German the point groups thousands, so the German number format alone would not read
        // this as 6.5; the list's own spelling has to be matched too.
        QTest::newRow("German, the entry's own text") << rate << QLocale::German << "6.50 %" << 5;
        QTest::newRow("years alone") << length << QLocale::English << "30" << 2;
        // For the lengths the entry is (years − 20) / 5, so 30 gives 2.
        QTest::newRow("years as the entry") << length << QLocale::English << "30 Years" << 2;
        QTest::newRow("years in small letters") << length << QLocale::English << "35 years" << 3;
        QTest::newRow("years between") << length << QLocale::English << "33" << -1;
        // A unit is accepted only with its own list: 30 alone would be entry 2, but the percent
        // sign refuses it.
        QTest::newRow("years with a percent sign") << length << QLocale::English << "30 %" << -1;
        QTest::newRow("points") << points << QLocale::English << "2" << 2;
        QTest::newRow("points, decimals") << points << QLocale::English << "5.00" << 5;
        // Entry 0 is a valid result, so callers have to test for -1 and not for zero.
        QTest::newRow("no points") << points << QLocale::English << "0" << 0;
        QTest::newRow("half a point") << points << QLocale::English << "1.5" << -1;
        QTest::newRow("points with a percent sign") << points << QLocale::English << "2 %" << -1;
        QTest::newRow("negative points") << points << QLocale::English << "-1" << -1;
        // The largest double is about 1.8E308, so this overflows and has to end as a refusal, not
        // as an index.
        QTest::newRow("beyond a double") << points << QLocale::English << "1E999" << -1;
    }
    void typedListEntry()
    {
        QFETCH(int, list);
        QFETCH(QLocale::Language, language);
        QFETCH(QString, typed);
        QFETCH(int, entry);
        QCOMPARE(TypedListEntry(EntryList(list), typed, QLocale(language)), entry);
    }

    void typedListRefusals()
    {
        // The comparison is exact, down to the bounds' differing decimals, 4.00 % and 16.0 %; a
        // change of wording has to be made here too.
        QCOMPARE(TypedListRefusal(EntryList::InterestRate, "6.875"),
            QString::fromUtf8("Interest Rate: \"6.875\" is not one of the list's rates (4.00 % to 16.0 % in \u00BD % "
                              "steps). For any rate or term use File, Loan Scenarios."));
        QCOMPARE(TypedListRefusal(EntryList::LoanLength, "33"),
            QString("Loan Length: \"33\" is not one of the list's terms (20 Years to 40 Years in 5-year steps). For "
                    "any rate or term use File, Loan Scenarios."));
        // An empty text is still quoted, as an empty pair of quotation marks.
        QCOMPARE(TypedListRefusal(EntryList::Points, ""),
            QString("Points Purchased: \"\" is not one of the list's points (0 to 5 in whole points). For any number "
                    "of points use File, Loan Scenarios."));
    }
};

QTEST_GUILESS_MAIN(TestInputValidation)
#include "test_input_validation.moc"
