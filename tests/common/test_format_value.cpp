// FormatValue: the display patterns the program uses, in two locales, and odd patterns.
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/app_error.h"
#include "common/format_value.h"

using namespace quorvel;

namespace {

// Runs FormatValue against tables of inputs and expected texts. For a table test, Qt Test calls
// the slot ending in _data first, then runs the slot of the same base name once per row, where
// QFETCH picks the columns by name. The main number table is checked twice, in English and,
// through inGerman(), in German, while odd patterns, dates, texts and non-finite values have slots
// of their own. The slots share only the two constant locales, so they do not depend on one
// another's order.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// The German form of an American text: only the separators change places.
QString inGerman(QString text)
{
    // One pass with an else-if looks at each character once, so "$1,234.50" becomes "$1.234,50".
    // Two replace calls in a row would turn the first result back and leave a single kind of
    // separator.
    for (QChar &c : text) {
        if (c == u',')
            c = u'.';
        else if (c == u'.')
            c = u',';
    }
    return text;
}

}  // namespace

class TestFormatValue : public QObject {
    Q_OBJECT
private slots:
    void patterns_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");  // in en_US; de_DE swaps "." and ","
        // Values are streamed in the order of the addColumn calls above. The pattern goes in as an
        // argument of the row name and not as its format, so the "%" in "#%" is printed as it
        // stands. Seventeen digits keep the names of neighbouring doubles apart.
        const auto row = [](const char *pattern, double value, const char *expected) {
            QTest::addRow("%s %.17g", pattern, value)
                << value << QString::fromUtf8(pattern) << QString::fromUtf8(expected);
        };
        // Each "0" forces a digit: three of them before the point turn 64.4 into "064.40".
        row("$###,000.00", 1234.5, "$1,234.50");
        row("$###,000.00", 64.4, "$064.40");
        row("$###,000.00", 0, "$000.00");
        row("$###,000.00", 5, "$005.00");
        row("$###,000.00", 1234567.891, "$1,234,567.89");
        // A "#" prints nothing for a missing digit, so 0.5 has no zero before its point.
        row("$###,###.00", 1234.5, "$1,234.50");
        row("$###,###.00", 0.5, "$.50");
        row("$###,###.00", 0, "$.00");
        // The comma only switches grouping on. Groups are three digits wide even though two
        // placeholders follow it here.
        row("$###,##.00", 1234.5, "$1,234.50");
        row("$###,##.00", 0.5, "$.50");
        row("$###,##.00", 0, "$.00");
        row("$###,##.00", 123456789, "$123,456,789.00");
        // The leading "-" is a literal here and is printed for positive values too. A negative
        // value adds its own sign in front, hence "--$5.00".
        row("-$###,###.00", 1234.5, "-$1,234.50");
        row("-$###,###.00", -5, "--$5.00");
        // Optional decimals drop their trailing zeros but the point stays. 1.999 rounds to 2.00 at
        // two decimals, both zeros go, and "$2." is left.
        row("$##.##", 894.4, "$894.4");
        row("$##.##", 894, "$894.");
        row("$##.##", 0, "$.");
        row("$##.##", 1.999, "$2.");
        row("$##.00", 120, "$120.00");
        row("$##.00", 0.5, "$.50");
        row("$#0.00", 0.5, "$0.50");
        row("$#.000", 2.4321, "$2.432");
        row("$#.000", 0.5, "$.500");
        // The value is multiplied by 100 before it is rounded: 0.105 becomes 10.5 and then 11,
        // while 0.004 becomes 0.4, rounds to zero and leaves "#" with nothing to print.
        row("#%", 0.28, "28%");
        row("#%", 0.105, "11%");
        row("#%", 0, "%");
        row("#%", 0.004, "%");
        row("#%", 12.5, "1250%");
        row("#.#%", 0.125, "12.5%");
        row("#.#%", 0.1, "10.%");
        row("#.0%", 0.05, "5.0%");
        row("#.0%", 0.004, ".4%");
        row("##.0%", 0.05, "5.0%");
        row("##.0%", 0.004, ".4%");
        row("0.0", 12.34, "12.3");
        row("0.0", 0.05, "0.1");
        row("0.0", 0.25, "0.3");
        row("0.0", 0.35, "0.4");
        // The carry adds an integer digit: 9.96 rounds to 10.0 although the pattern has one place
        // before the point.
        row("0.0", 9.96, "10.0");
        row("0.0", 0, "0.0");
        // Halves away from zero on the 15-digit decimal form, not on the binary double.
        row("0.00", 1.005, "1.01");
        // The double nearest to 2.675 lies slightly below it, so rounding the binary value would
        // give 2.67. Its decimal form is a true half and goes up.
        row("0.00", 2.675, "2.68");
        row("0.00", 1.0049999999, "1.00");
        row("#", 0.5, "1");
        row("#", 1.5, "2");
        // Rounding halves to even would give 2 here.
        row("#", 2.5, "3");
        row("0.00", 0.1 + 0.2, "0.30");
        // The carry runs through all the nines and creates a new group.
        row("$###,###.00", 999999.995, "$1,000,000.00");
        // Negatives: "-" before everything, also when the value rounds to zero; -0 is not negative.
        row("$###,000.00", -1234.5, "-$1,234.50");
        row("#%", -0.28, "-28%");
        row("0.0", -0.05, "-0.1");
        row("$###,###.00", -0.001004, "-$.00");
        row("$##.##", -0.0046, "-$.");
        row("$##.##", -0.001, "-$.");
        row("#.#%", -0.0003, "-.%");
        row("#%", -1e-05, "-%");
        row("#.0%", -0.0004, "-.0%");
        row("0.0", -0.04, "-0.0");
        row("0.0", -0.01, "-0.0");
        row("$###,000.00", -0.004, "-$000.00");
        row("0.00", -4.9e-324, "-0.00");
        row("$###,###.00", -0.0, "$.00");
        row("0.0", -0.0, "0.0");
        row("#%", -0.0, "%");
        // Big values: the integer part is never cut; past 15 digits, zeros.
        row("$##.00", 123456789.5, "$123456789.50");
        row("$###,###.00", 1e20, "$100,000,000,000,000,000,000.00");
        // Fifteen digits are kept, 123456789012345|678 rounding up to ...346, and the three places
        // after them are filled with zeros.
        row("$###,###.00", 123456789012345678.0, "$123,456,789,012,346,000.00");
        row("0.0", 1e15 + 0.3, "1000000000000000.0");
        row("#,#", 1e6, "1,000,000");
        // Zeros added as padding are grouped like real digits.
        row("0,000", 5, "0,005");
        // Tiny values round away entirely.
        row("0.00", 1e-300, "0.00");
        row("0.00", DBL_MIN, "0.00");
        row("0.00", 4.9e-324, "0.00");
        row("#.##########", 0.0000012345, ".0000012345");
    }
    void patterns()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(FormatValue(value, pattern, kEnglish), expected);
        // The pattern stays in its American form for both locales: "." and "," in it mark the
        // decimal point and grouping, and the locale picks the characters printed.
        QCOMPARE(FormatValue(value, pattern, kGerman), inGerman(expected));
    }

    // Patterns the program does not use render sensibly and never crash.
    void oddPatterns_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty: plain form") << 2.43 << ""
                                           << "2.43";
        QTest::newRow("empty, negative") << -0.5 << ""
                                         << "-0.5";
        // Without a placeholder the integer digits follow the literals.
        QTest::newRow("literals only") << 12.0 << "abc"
                                       << "abc12";
        // 0.4 rounds to zero at no decimals, and a zero integer part without a "0" prints no
        // digit.
        QTest::newRow("literal only, below one half") << 0.4 << "x"
                                                      << "x";
        QTest::newRow("point only") << 12.5 << "."
                                    << "13.";
        QTest::newRow("point and decimals, no integer placeholder") << 12.5 << "$.00"
                                                                    << "$12.50";
        // The first point is the decimal point and later ones are literals. The value is rounded
        // to two decimals, 1.50, and the second point lands between them.
        QTest::newRow("several points") << 1.5 << "0.0.0"
                                        << "1.5.0";
        QTest::newRow("two percent signs: once times 100") << 0.5 << "#%%"
                                                           << "50%%";
        QTest::newRow("percent alone") << 0.5 << "%"
                                       << "%50";
        // A comma groups only between integer placeholders; elsewhere it is printed as it stands.
        QTest::newRow("commas only") << 1234.0 << ",,,"
                                     << ",,,1234";
        QTest::newRow("trailing comma is a literal") << 1234.0 << "#,"
                                                     << "1234,";
        QTest::newRow("leading comma is a literal") << 1234.0 << ",#"
                                                    << ",1234";
        // Digits fill the placeholders from the right, so the last two take 6 and 7 and the first
        // takes all that remain. Grouping counts digits only, and the literal does not shift it.
        QTest::newRow("comma between placeholders with a literal") << 1234567.0 << "#-#,#"
                                                                   << "1,234,5-67";
        QTest::newRow("comma after the point is a literal") << 1.25 << "0.0,0"
                                                            << "1.2,5";
        QTest::newRow("literal inside the integer part") << 123.0 << "#-##"
                                                         << "1-23";
        // The literal is printed even when the placeholder to its left has no digit.
        QTest::newRow("literal inside, short value") << 5.0 << "#-##"
                                                     << "-5";
        QTest::newRow("literal inside, padded") << 5.0 << "0-00"
                                                << "0-05";
        // The "0" forces every decimal up to its own place, while the "#" after it stays optional:
        // 0.5 gives two decimals, 0.505 gives three.
        QTest::newRow("zero in the middle of a fraction") << 0.5 << ".#0#"
                                                          << ".50";
        QTest::newRow("zero in the middle, significant tail") << 0.505 << ".#0#"
                                                              << ".505";
        QTest::newRow("many decimals") << 1.0 / 3.0 << "0.000000000000000000"
                                       << "0.333333333333333000";
        // Multiplying this double by 100 would give infinity, so the scaling has to happen on the
        // decimal digits. They end in 231 because 1.79769313486232E+308 would be beyond the
        // largest double.
        QTest::newRow("percent, huge value") << DBL_MAX << "#%"
                                             << "17976931348623100" + QString(294, u'0') + "%";
        QTest::newRow("negative with literals only") << -5.0 << "x"
                                                     << "-x5";
    }
    void oddPatterns()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(FormatValue(value, pattern, kEnglish), expected);
    }

    void nonFiniteValuesAreAnOverflow_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << "$###,###.00";
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << "#%";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0.0";
        // The plain form used for an empty pattern must refuse such values too.
        QTest::newRow("nan, empty pattern") << std::numeric_limits<double>::quiet_NaN() << "";
    }
    void nonFiniteValuesAreAnOverflow()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        try {
            const QString text = FormatValue(value, pattern, kEnglish);
            // Reached only when nothing was thrown; the text goes into the message to show what
            // came back.
            QFAIL(qPrintable("no error, got " + text));
        } catch (const AppError &error) {
            QCOMPARE(error.number, ErrorNumber::Overflow);
        }
    }

    void shortPatternsNeverFail()
    {
        // Every pattern of up to three characters from the pattern alphabet, over awkward values.
        const QString alphabet = QStringLiteral("0#.,%$-x");
        const double values[] = {0.0, -0.0, 0.5, -0.5, 1.005, 999.995, -1234.5, 1e-320, 1e300, -DBL_MAX, DBL_MAX};
        // The empty pattern is the seed for the longer ones. With eight characters in the alphabet
        // the list grows to 1 + 8 + 64 + 512 = 585 patterns.
        QStringList patterns {QString()};
        for (int length = 1; length <= 3; ++length) {
            QStringList longer;
            for (const QString &prefix : patterns) {
                // The list holds all lengths so far, and only the longest are extended, or shorter
                // patterns would be built again. New ones are collected in a second list because
                // appending while iterating would invalidate the loop.
                if (prefix.size() == length - 1) {
                    for (QChar c : alphabet)
                        longer << prefix + c;
                }
            }
            patterns << longer;
        }
        for (const QString &pattern : patterns) {
            for (double value : values) {
                const QString text = FormatValue(value, pattern, kEnglish);
                // The alphabet has none of the letters of "inf" or "nan", so a match can only come
                // from the number. An exception from FormatValue also fails the test.
                QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")),
                    qPrintable(pattern + " gave " + text));
            }
        }
    }

    void otherLocales()
    {
        const QLocale french(QLocale::French, QLocale::France);
        // French groups with U+202F, the narrow no-break space. The "$" is a literal of the
        // pattern and is not replaced by the locale's own currency symbol.
        QCOMPARE(FormatValue(1234.5, "$###,000.00", french), QString("$1") + QChar(0x202F) + "234,50");
        const QLocale swiss(QLocale::German, QLocale::Switzerland);
        // The expected text is built by QLocale itself, so the test does not fix which group
        // separator Qt's locale data gives for Switzerland.
        QCOMPARE(FormatValue(1234567.5, "$###,###.00", swiss), swiss.toString(1234567.50, 'f', 2).prepend('$'));
    }

    void longDate()
    {
        const QDate date(2024, 3, 5);
        QCOMPARE(FormatValue(date, "Long Date", kEnglish), QStringLiteral("Tuesday, March 5, 2024"));
        QCOMPARE(FormatValue(date, "Long Date", kGerman), QStringLiteral("Dienstag, 5. März 2024"));
        // An invalid date gives an empty text and no error.
        QCOMPARE(FormatValue(QDate(), "Long Date", kEnglish), QString());
    }

    void textPatterns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("capitals") << "by the month"
                                  << ">"
                                  << "BY THE MONTH";
        // Upper-casing can lengthen the text: "ß" becomes "SS".
        QTest::newRow("capitals, non-ASCII") << "straße é"
                                             << ">"
                                             << "STRASSE É";
        QTest::newRow("capitals, empty") << ""
                                         << ">"
                                         << "";
        QTest::newRow("lower case") << "Monthly"
                                    << "<"
                                    << "monthly";
        QTest::newRow("other pattern: unchanged") << "Monthly"
                                                  << "@"
                                                  << "Monthly";
    }
    void textPatterns()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(FormatValue(text, pattern), expected);
    }
};

// Creates a main() with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFormatValue)
#include "test_format_value.moc"
