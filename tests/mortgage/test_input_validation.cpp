// The check a mortgage input box makes on leaving.
#include <QTest>

#include "common/app_error.h"
#include "mortgage/input_validation.h"

using namespace quorvel;
using namespace quorvel::modVOZORURErazgage;

class TestInputValidation : public QObject {
    Q_OBJECT
private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("defaultText");
        // An empty string can mark the failing rows because no row expects an empty result: an
        // empty box gets its default.
        QTest::addColumn<QString>("kept");  // empty: a type mismatch
        QTest::newRow("empty price") << ""
                                     << "1"
                                     << "1";
        // A default other than 1 shows that the result comes from the argument and not from a
        // fixed value.
        QTest::newRow("empty percentage") << ""
                                          << "28"
                                          << "28";
        // Zero and negative numbers are replaced by the default just as an empty box is.
        QTest::newRow("price 0") << "0"
                                 << "1"
                                 << "1";
        QTest::newRow("deposit -5") << "-5"
                                    << "0"
                                    << "0";
        QTest::newRow("kept as typed") << "100000"
                                       << "1"
                                       << "100000";
        // The text comes back as typed, with its currency sign and separators, not as a
        // reformatted number.
        QTest::newRow("kept with its separators") << "$1,000.50"
                                                  << "0"
                                                  << "$1,000.50";
        // The limit is zero, not one: any positive amount stays.
        QTest::newRow("small but positive") << "0.001"
                                            << "1"
                                            << "0.001";
        QTest::newRow("letters after digits") << "12abc"
                                              << "0"
                                              << "";
        // Blanks are not an empty box, so they give an error instead of the default.
        QTest::newRow("blanks") << "   "
                                << "0"
                                << "";
        // Number parsers may accept this word, but it has to count as a type mismatch.
        QTest::newRow("NaN") << "NaN"
                             << "0"
                             << "";
    }
    void validate()
    {
        QFETCH(QString, text);
        QFETCH(QString, defaultText);
        QFETCH(QString, kept);
        // A fixed locale, so "$1,000.50" reads the same whatever the machine's settings are.
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        if (kept.isEmpty()) {
            try {
                ValidateInputText(text, defaultText, us);
                // Reached when nothing was thrown; QFAIL records the failure and leaves the test.
                QFAIL("expected a type mismatch");
            } catch (const AppError &error) {
                QCOMPARE(error.number, 13);
            }
        } else {
            QCOMPARE(ValidateInputText(text, defaultText, us), kept);
        }
    }
};

QTEST_GUILESS_MAIN(TestInputValidation)
#include "test_input_validation.moc"
