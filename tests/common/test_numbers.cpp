// Reading numbers from typed text, writing them plainly, and the rounding helpers.
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/app_error.h"
#include "common/numbers.h"

using namespace quorvel;

namespace {

// Checks two ways of reading numbers, one way of writing them and several rounding helpers, mostly
// by exact comparison of doubles. ReadLeadingNumber is lenient: it takes what it can from the
// start of the text and gives 0 or the largest double where ParseLocaleNumber throws an AppError.
// parse() turns that exception into a plain value, so good and bad texts fit in one table.
// plainNumbersReadBack ties the parts together: what FormatPlainNumber writes must be read by
// ParseLocaleNumber as the result of RoundTo15Digits.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
// French groups digits with a kind of space, which makes blanks inside a number valid here though
// they are errors in the other two locales.
const QLocale kFrench(QLocale::French, QLocale::France);

// Marks success in the error column, so it has to differ from the error numbers the tables expect.
constexpr int kNoError = 0;

// QCOMPARE on doubles is fuzzy; these checks need the very same double.
#define COMPARE_EXACTLY(actual, expected)                                                                              \
    QVERIFY2((actual) == (expected),                                                                                   \
        qPrintable(QStringLiteral("%1 is not %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)))

// ParseLocaleNumber's result: the value, or the error number it threw.
struct Parsed {
    // Stays 0.0 when parsing fails, which is the value the failing rows expect.
    double value = 0.0;
    int error = kNoError;
};

// Catches AppError only; an exception of another type goes on to the test framework and fails the
// test.
Parsed parse(const QString &text, const QLocale &locale)
{
    try {
        return {ParseLocaleNumber(text, locale), kNoError};
    } catch (const AppError &error) {
        return {0.0, error.number};
    }
}

// The length includes the tail: longText(10000, u'0', "1") is 9999 zeros and a one. The tail must
// not be longer than the length.
QString longText(qsizetype length, char16_t fill, const QString &tail = QString())
{
    return QString(length - tail.size(), QChar(fill)) + tail;
}

}  // namespace

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // The rule behind these rows: the longest usable start of the text counts, the rest is
    // ignored, and a text without a usable start gives 0.
    void readLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << "250000" << 250000.0;
        QTest::newRow("decimal") << "2.43" << 2.43;
        QTest::newRow("stops at letters") << "2.43CX" << 2.43;
        // No locale is involved, so a comma is not a group separator and ends the number.
        QTest::newRow("stops at a comma") << "1,000" << 1.0;
        QTest::newRow("currency first") << "$5" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("blanks inside") << "1 000" << 1000.0;
        QTest::newRow("blank after the sign") << "- 5" << -5.0;
        // Spaces, tabs and line feeds are skipped wherever they stand, so this reads as "12.5". A
        // carriage return is not among them and stops the reading, as the next row shows.
        QTest::newRow("tabs and line feeds") << "\t1\n2 .\t5" << 12.5;
        QTest::newRow("carriage return ends it") << "1\r2" << 1.0;
        QTest::newRow("plus") << "+7" << 7.0;
        // Only one sign is accepted. The second is no digit, so no number has begun and the result
        // is 0.
        QTest::newRow("two signs") << "--5" << 0.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("leading zeros") << "000123.0400" << 123.04;
        QTest::newRow("exponent E") << "1.5E2" << 150.0;
        // "D" introduces an exponent just as "E" does, in either case.
        QTest::newRow("exponent D") << "1.5D2" << 150.0;
        QTest::newRow("exponent lower case") << "1.5e2" << 150.0;
        QTest::newRow("negative exponent") << "25d-1" << 2.5;
        QTest::newRow("exponent with blanks") << "1 E - 2" << 0.01;
        // An exponent without digits is dropped and the digits before it still count.
        QTest::newRow("exponent without digits") << "2E" << 2.0;
        QTest::newRow("exponent sign without digits") << "1E+" << 1.0;
        QTest::newRow("exponent alone") << "E5" << 0.0;
        QTest::newRow("hexadecimal") << "&H1F" << 31.0;
        QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
        // The value is not wrapped into a signed 16-bit number, which would give -1.
        QTest::newRow("hexadecimal, no sign bit") << "&HFFFF" << 65535.0;
        QTest::newRow("hexadecimal stops") << "&H1FG" << 31.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // 8 is not an octal digit, so reading stops after 17, which is 1 * 8 + 7 = 15.
        QTest::newRow("octal stops at 8") << "&O178" << 15.0;
        // A sign before "&H" or "&O" applies to the value, blanks between as anywhere.
        QTest::newRow("signed hexadecimal and octal") << "-&H10" << -16.0;
        QTest::newRow("signed octal, blank after the sign") << "- &O17" << -15.0;
        QTest::newRow("plus before hexadecimal") << "+&HFF" << 255.0;
        // No digits means 0, and the sign must not turn it into negative zero, which the test slot
        // checks for every row.
        QTest::newRow("minus before hexadecimal without digits") << "-&H" << 0.0;
        QTest::newRow("hexadecimal, no digits") << "&H" << 0.0;
        QTest::newRow("ampersand alone") << "&" << 0.0;
        QTest::newRow("ampersand, other letter") << "&X1" << 0.0;
        QTest::newRow("negative zero is zero") << "-0" << 0.0;
        // Too large a value is clamped to the largest double of its sign, where ParseLocaleNumber
        // reports an overflow.
        QTest::newRow("huge: largest double") << "1e999" << DBL_MAX;
        QTest::newRow("huge negative") << "-1e999" << -DBL_MAX;
        QTest::newRow("just past the largest double") << "1.8e308" << DBL_MAX;
        QTest::newRow("largest double") << "1.7976931348623157e308" << DBL_MAX;
        QTest::newRow("tiny: zero") << "1e-999" << 0.0;
        // The smallest subnormal double must survive and not be flushed to zero.
        QTest::newRow("smallest double") << "4.9406564584124654e-324" << 4.9406564584124654e-324;
        // The exponent itself is too long for an integer type, so its digits must not wrap round
        // to a small or negative number.
        QTest::newRow("exponent beyond any integer") << "1e99999999999999999999999" << DBL_MAX;
        // The one stands at the 10000th decimal and the exponent moves it back by 10000 places,
        // giving exactly 1. Neither the exponent nor the count of zeros may be judged or cut off
        // alone.
        QTest::newRow("many leading zeros, big exponent") << "0." + longText(10000, u'0', "1") + "e10000" << 1.0;
        QTest::newRow("ten thousand digits") << longText(10000, u'9') << DBL_MAX;
        QTest::newRow("ten thousand hex digits") << "&H" + longText(10000, u'F') << DBL_MAX;
        QTest::newRow("ten thousand blanks") << longText(10000, u' ', "42") << 42.0;
        // The digits spell 1e300 in full, and the comparison is exact, so rounding errors must not
        // pile up from digit to digit.
        QTest::newRow("300 digits") << "1" + longText(300, u'0') << 1e300;
        // C's strtod accepts these words, but here they are letters like any others.
        QTest::newRow("not a number: NaN") << "NaN" << 0.0;
        QTest::newRow("not a number: inf") << "inf" << 0.0;
        QTest::newRow("not a number: Infinity") << "Infinity" << 0.0;
        // QChar::isDigit is true for these characters. Only ASCII digits may count, and the last
        // row shows that others end a number already begun.
        QTest::newRow("Arabic-Indic digits are no digits") << QString::fromUtf8("١٢٣") << 0.0;
        QTest::newRow("full-width digits are no digits") << QString::fromUtf8("１２") << 0.0;
        QTest::newRow("ASCII before other digits") << QString::fromUtf8("7١") << 7.0;
    }
    void readLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const double read = ReadLeadingNumber(text);
        COMPARE_EXACTLY(read, expected);
        // The comparison above treats -0.0 and 0.0 as equal, so the sign of a zero needs its own
        // check.
        QVERIFY(!std::signbit(read) || read != 0.0);
    }

    // Here the whole text must be a number in the given locale. Anything left over is a type
    // mismatch, and a well-formed number too large for a double is an overflow.
    void parseLocaleNumber_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("error");
        const auto ok = [](const char *name, const QLocale &locale, const QString &text, double value) {
            QTest::newRow(name) << locale << text << value << kNoError;
        };
        // The expected value is 0.0 because that is what parse() returns beside an error number.
        const auto bad = [](const char *name, const QLocale &locale, const QString &text, int error) {
            QTest::newRow(name) << locale << text << 0.0 << error;
        };
        const int mismatch = ErrorNumber::TypeMismatch;
        const int overflow = ErrorNumber::Overflow;
        ok("en: whole", kEnglish, "250000", 250000);
        ok("en: decimal", kEnglish, "2.43", 2.43);
        ok("en: grouped", kEnglish, "1,000", 1000);
        ok("en: grouped, decimals", kEnglish, "1,234,567.89", 1234567.89);
        // The width of groups is not checked. A separator only needs a digit on each side, which
        // is why ",5", "5," and "1,,000" are rejected further down.
        ok("en: groups anywhere", kEnglish, "1,0000", 10000);
        ok("en: currency", kEnglish, "$1,000", 1000);
        // Sign and currency symbol may come in either order, and the symbol may also follow the
        // number, but each may appear only once.
        ok("en: sign then currency", kEnglish, "-$5", -5);
        ok("en: currency then sign", kEnglish, "$-5", -5);
        ok("en: currency after", kEnglish, "5$", 5);
        // Blanks around the number are ignored, carriage return and line feed included. Inside it,
        // English accepts them after the sign but not between digits.
        ok("en: surrounding blanks", kEnglish, "  \t12.5 \r\n", 12.5);
        ok("en: blank after sign", kEnglish, "- 5", -5);
        ok("en: plus", kEnglish, "+5", 5);
        ok("en: leading point", kEnglish, ".5", 0.5);
        ok("en: trailing point", kEnglish, "5.", 5);
        ok("en: exponent E", kEnglish, "1.5E3", 1500);
        ok("en: exponent D", kEnglish, "1.5d-2", 0.015);
        ok("en: exponent with sign", kEnglish, "2E+2", 200);
        ok("en: hexadecimal", kEnglish, "&H1F", 31);
        ok("en: octal", kEnglish, "&o17", 15);
        ok("en: negative hexadecimal", kEnglish, "-&HA", -10);
        ok("en: zero", kEnglish, "0", 0);
        ok("en: negative zero", kEnglish, "-0.0", 0);
        ok("en: largest double", kEnglish, "1.7976931348623157e308", DBL_MAX);
        ok("en: tiny goes to zero", kEnglish, "1e-999", 0);
        ok("en: smallest double", kEnglish, "5e-324", 4.9406564584124654e-324);
        // These are the leading digits of the exact value stored for 0.1. The nearest double must
        // be found from all of them, so the result is 0.1 itself and not a neighbour.
        ok("en: correctly rounded", kEnglish, "0.1000000000000000055511151231257827", 0.1);
        ok("en: many leading zeros", kEnglish, longText(10000, u'0', "7"), 7);
        ok("de: grouped, decimal comma", kGerman, "1.000,5", 1000.5);
        ok("de: decimal comma", kGerman, "2,43", 2.43);
        // The point is the German group separator and group width is free, so "1.5" is fifteen and
        // not one and a half.
        ok("de: point is a group separator", kGerman, "1.5", 15);
        ok("de: currency after", kGerman, QString::fromUtf8("5 €"), 5);
        ok("de: currency after, no-break space", kGerman, QString::fromUtf8("1.234,56\u00A0€"), 1234.56);
        ok("de: sign, currency after", kGerman, QString::fromUtf8("-1.234,50 €"), -1234.5);
        ok("de: exponent", kGerman, "1,5E3", 1500);
        ok("fr: narrow no-break space groups", kFrench, QString::fromUtf8("1\u202F234,5"), 1234.5);
        // Where the locale groups with a space, the plain blank and both no-break forms are
        // accepted alike. German groups with a point, so "1 000" is a mismatch there.
        ok("fr: plain blank groups", kFrench, "1 234 567,25", 1234567.25);
        ok("fr: no-break space groups", kFrench, QString::fromUtf8("1\u00A0234"), 1234);
        ok("fr: currency", kFrench, QString::fromUtf8("12 €"), 12);

        // An empty or blank text is an error here, while ReadLeadingNumber reads an empty one as
        // 0.
        bad("empty", kEnglish, "", mismatch);
        bad("blanks", kEnglish, " \t ", mismatch);
        bad("letters", kEnglish, "abc", mismatch);
        bad("trailing letters", kEnglish, "12abc", mismatch);
        bad("NaN", kEnglish, "NaN", mismatch);
        bad("inf", kEnglish, "inf", mismatch);
        bad("Infinity", kEnglish, "Infinity", mismatch);
        bad("negative inf", kEnglish, "-inf", mismatch);
        bad("second decimal point", kEnglish, "1.2.3", mismatch);
        bad("lone sign", kEnglish, "-", mismatch);
        bad("lone currency", kEnglish, "$", mismatch);
        bad("sign and currency only", kEnglish, "-$", mismatch);
        bad("two signs", kEnglish, "--5", mismatch);
        bad("two currency symbols", kEnglish, "$5$", mismatch);
        bad("lone point", kEnglish, ".", mismatch);
        bad("group separator first", kEnglish, ",5", mismatch);
        bad("group separator last", kEnglish, "5,", mismatch);
        bad("two group separators", kEnglish, "1,,000", mismatch);
        // Valid in German, but in English the point has already started the decimals, and no group
        // separator may follow it.
        bad("group separator after the point", kEnglish, "1.000,5", mismatch);
        bad("blank inside", kEnglish, "1 000", mismatch);
        bad("exponent without digits", kEnglish, "2E", mismatch);
        bad("exponent sign without digits", kEnglish, "1E+", mismatch);
        bad("hexadecimal without digits", kEnglish, "&H", mismatch);
        bad("hexadecimal with trailing letters", kEnglish, "&H1G", mismatch);
        // Only the symbol of the given locale is accepted, so the euro sign fails in en_US just as
        // the dollar fails in de_DE.
        bad("other currency", kEnglish, QString::fromUtf8("5 €"), mismatch);
        bad("parentheses", kEnglish, "(5)", mismatch);
        bad("trailing sign", kEnglish, "5-", mismatch);
        bad("Arabic-Indic digits", kEnglish, QString::fromUtf8("١٢٣"), mismatch);
        bad("full-width digits", kEnglish, QString::fromUtf8("１２３"), mismatch);
        bad("mixed text", kEnglish, QString::fromUtf8("١٢٣ € ü"), mismatch);
        bad("ten thousand letters", kEnglish, longText(10000, u'x'), mismatch);
        // The digits alone would overflow, but the stray letter makes the text malformed, and the
        // mismatch takes precedence over the size.
        bad("ten thousand digits, one letter", kEnglish, longText(10000, u'9', "x"), mismatch);
        bad("de: dollar is not its currency", kGerman, "$5", mismatch);
        bad("de: plain blank is no group separator", kGerman, "1 000", mismatch);
        bad("huge", kEnglish, "1e999", overflow);
        bad("huge negative", kEnglish, "-1e999", overflow);
        // The largest double is about 1.7976931348623157e308, and texts up to roughly
        // 1.79769313486231581e308 still round to it. This one lies past that limit.
        bad("just past the largest double", kEnglish, "1.7976931348623159e308", overflow);
        bad("exponent beyond any integer", kEnglish, "1e99999999999999999999", overflow);
        bad("ten thousand digits", kEnglish, longText(10000, u'9'), overflow);
        // 300 hexadecimal digits are 1200 bits, more than the 1024 that the largest double spans.
        bad("huge hexadecimal", kEnglish, "&H" + longText(300, u'F'), overflow);
    }
    void parseLocaleNumber()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        QFETCH(int, error);
        const Parsed parsed = parse(text, locale);
        // Compared before the value, so an unexpected exception shows up as its error number and
        // not as a puzzling 0.
        QCOMPARE(parsed.error, error);
        COMPARE_EXACTLY(parsed.value, expected);
        QVERIFY(std::isfinite(parsed.value));
        QVERIFY(!std::signbit(parsed.value) || parsed.value != 0.0);
    }

    void errorsCarryTheirDescription()
    {
        try {
            ParseLocaleNumber("abc", kEnglish);
            QFAIL("no error");
        } catch (const AppError &error) {
            // Compares with what MakeError gives for the same number, so the wording can change
            // without touching this test.
            QCOMPARE(error.description, MakeError(ErrorNumber::TypeMismatch).description);
        }
    }

    // The rows fix three rules: at most 15 significant digits, no trailing zeros, and exponent
    // form from 1E+15 upwards and below 0.0001.
    void formatPlainNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");  // in en_US; de_DE writes "," for "."
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("decimals") << 2.43 << "2.43";
        QTest::newRow("whole") << 250000.0 << "250000";
        QTest::newRow("a third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("two thirds rounds up") << 2.0 / 3.0 << "0.666666666666667";
        QTest::newRow("negative") << -1234.5 << "-1234.5";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("1.005") << 1.005 << "1.005";
        // The product is 28.000000000000004 as a double; the digits past the fifteenth are rounded
        // away.
        QTest::newRow("percent of a fraction") << 100 * 0.28 << "28";
        QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
        // The form is chosen after rounding: at 15 digits this value becomes 1E+15, which no
        // longer fits the plain form.
        QTest::newRow("rounds up into exponent form") << 999999999999999.9 << "1E+15";
        QTest::newRow("1E15") << 1e15 << "1E+15";
        QTest::newRow("1E15 - 1") << 1e15 - 1 << "999999999999999";
        QTest::newRow("1.5E15") << 1.5e15 << "1.5E+15";
        QTest::newRow("1E100") << 1e100 << "1E+100";
        QTest::newRow("negative exponent form") << -2.5e20 << "-2.5E+20";
        QTest::newRow("smallest plain") << 0.0001 << "0.0001";
        // Exponents carry a sign and at least two digits, and a third only when needed, as in
        // E+308.
        QTest::newRow("below 1E-4") << 0.00009 << "9E-05";
        QTest::newRow("1.5E-05") << 0.000015 << "1.5E-05";
        // Normal rounding would end in 232, but that number is beyond the largest double and could
        // not be read back. The last digit is therefore kept at 231.
        QTest::newRow("largest double") << DBL_MAX << "1.79769313486231E+308";
        QTest::newRow("smallest double") << 4.9406564584124654e-324 << "4.94065645841247E-324";
        // Fifteen digits give 2.22507385850720, and the final zero is dropped.
        QTest::newRow("smallest normal") << DBL_MIN << "2.2250738585072E-308";
    }
    void formatPlainNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FormatPlainNumber(value, kEnglish), expected);
        // The copy is needed because replace() changes the string it is called on. The texts have
        // no group separators, so swapping the point is enough.
        QCOMPARE(FormatPlainNumber(value, kGerman), QString(expected).replace(u'.', u','));
    }

    void formatPlainNumberRefusesNonFinite_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    }
    void formatPlainNumberRefusesNonFinite()
    {
        QFETCH(double, value);
        try {
            const QString text = FormatPlainNumber(value, kEnglish);
            QFAIL(qPrintable("no error, got " + text));
        } catch (const AppError &error) {
            QCOMPARE(error.number, ErrorNumber::Overflow);
        }
    }

    // What FormatPlainNumber writes, ParseLocaleNumber reads back as the 15-digit value.
    void plainNumbersReadBack_data()
    {
        QTest::addColumn<double>("value");
        // The values gather round the points where the form changes, 1e15 and 0.0001, at both ends
        // of the double range, and at fractions that binary cannot hold exactly.
        const double values[] = {0.0, -0.0, 1.0, -1.0, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 1e15 - 1, 1e15, 1e15 + 1,
            999999999999999.9, 0.0001, 0.00009999999999999999, 123456789.123456789, -987654.321, 1e-5, 1e21,
            4.9406564584124654e-324, DBL_MIN, DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.005, 2.675, 0.15,
            644.4, 50331.428571428571};
        for (double value : values)
            QTest::addRow("%.17g", value) << value;
    }
    void plainNumbersReadBack()
    {
        QFETCH(double, value);
        // Reading back cannot restore digits that were not written: 0.1 + 0.2 is written as "0.3"
        // and returns as 0.3. The rounded value is therefore the one to compare with.
        const double rounded = RoundTo15Digits(value);
        // Rounding the largest double up at 15 digits would give infinity.
        QVERIFY(std::isfinite(rounded));
        for (const QLocale &locale : {kEnglish, kGerman, kFrench}) {
            const QString text = FormatPlainNumber(value, locale);
            const Parsed parsed = parse(text, locale);
            QCOMPARE(parsed.error, kNoError);
            COMPARE_EXACTLY(parsed.value, rounded);
            // Rounding twice changes nothing: the rounded value must be written exactly like the
            // original.
            QCOMPARE(FormatPlainNumber(rounded, locale), text);
        }
    }

    void roundTo15Digits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("already short") << 2.43 << 2.43;
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 0.3;
        QTest::newRow("a third") << 1.0 / 3.0 << 0.333333333333333;
        // The sixteenth digit is a 5 with nothing after it, an exact half. Rounding to even would
        // leave ...000; away from zero gives ...001.
        QTest::newRow("half at the 16th digit goes away from zero") << 100000000000000.5 << 100000000000001.0;
        QTest::newRow("negative half at the 16th digit") << -100000000000000.5 << -100000000000001.0;
        QTest::newRow("carry into a new digit") << 9999999999999999.0 << 1e16;
        QTest::newRow("largest double rounds down") << DBL_MAX << 1.79769313486231e308;
        // Subnormal doubles lie so far apart that the 15-digit form 4.94065645841247E-324 still
        // names the same double.
        QTest::newRow("smallest double") << 4.9406564584124654e-324 << 4.9406564584124654e-324;
        QTest::newRow("negative zero") << -0.0 << 0.0;
        // Infinity passes through, while FormatPlainNumber throws for it. A NaN row could not pass
        // here, since NaN is not equal to itself.
        QTest::newRow("infinity unchanged")
            << std::numeric_limits<double>::infinity() << std::numeric_limits<double>::infinity();
    }
    void roundTo15Digits()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        COMPARE_EXACTLY(RoundTo15Digits(value), expected);
    }

    // The value is 0.digits times ten to the pointPosition: 2.43 is 0.243 * 10^1, 0.05 is 0.5 *
    // 10^-1 and 250000 is 0.25 * 10^6. Trailing zeros are left out, and zero has no digits at all.
    void significantDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("pointPosition");
        QTest::newRow("2.43") << 2.43 << false << "243" << 1;
        QTest::newRow("0.05") << 0.05 << false << "5" << -1;
        QTest::newRow("250000") << 250000.0 << false << "25" << 6;
        QTest::newRow("-1.005") << -1.005 << true << "1005" << 1;
        QTest::newRow("zero") << 0.0 << false << "" << 0;
        QTest::newRow("negative zero") << -0.0 << false << "" << 0;
        // The sixteen nines round up to a single 1, and the carry moves the point position from 0
        // to 1.
        QTest::newRow("0.9999999999999999") << 0.9999999999999999 << false << "1" << 1;
    }
    void significantDigits()
    {
        QFETCH(double, value);
        QFETCH(bool, negative);
        QFETCH(QString, digits);
        QFETCH(int, pointPosition);
        const DecimalDigits d = SignificantDigits(value);
        QCOMPARE(d.negative, negative);
        QCOMPARE(QString::fromStdString(d.digits), digits);
        QCOMPARE(d.pointPosition, pointPosition);
    }

    // Unlike the 15-digit rounding above, a half goes to the even neighbour here: 2.5 gives 2 and
    // 3.5 gives 4.
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.5") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5") << 3.5 << 0 << 4.0;
        QTest::newRow("316.5") << 316.5 << 0 << 316.0;
        QTest::newRow("949.5") << 949.5 << 0 << 950.0;
        QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
        QTest::newRow("-3.5") << -3.5 << 0 << -4.0;
        QTest::newRow("below half") << 2.49 << 0 << 2.0;
        QTest::newRow("above half") << 2.51 << 0 << 3.0;
        // 0.125 is held exactly in binary, so this is a true half between 0.12 and 0.13 and the
        // even digit wins. 0.375 goes up to 0.38 by the same rule.
        QTest::newRow("two decimals, half to even") << 0.125 << 2 << 0.12;
        QTest::newRow("two decimals, half to even up") << 0.375 << 2 << 0.38;
        // The stored double is slightly below 1.005, so there is no half to decide and it rounds
        // down. FormatValue, which works on the decimal digits, gives "1.01" for the same value.
        QTest::newRow("two decimals, the double is below half") << 1.005 << 2 << 1.0;
        QTest::newRow("two decimals, plain") << 1234.5678 << 2 << 1234.57;
        QTest::newRow("three decimals, half to even") << 2.0625 << 3 << 2.062;
        QTest::newRow("three decimals, half to even up") << 2.0635 << 3 << 2.064;
        QTest::newRow("huge unchanged") << 1e300 << 2 << 1e300;
        // From 2^53 upwards doubles have no fractional part, so there is nothing to round.
        QTest::newRow("2^53 unchanged") << 9007199254740993.0 << 0 << 9007199254740993.0;
        // Scaling this value by 100 would give infinity, so it has to come back as it is.
        QTest::newRow("largest double unchanged") << DBL_MAX << 2 << DBL_MAX;
        QTest::newRow("zero") << 0.0 << 2 << 0.0;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        COMPARE_EXACTLY(RoundHalfEven(value, decimals), expected);
    }

    void wholePart_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("positive") << 2.7 << 2.0;
        // The result is the next whole number below, as with floor; cutting off the decimals would
        // give -2.
        QTest::newRow("negative rounds down") << -2.5 << -3.0;
        QTest::newRow("whole") << 5.0 << 5.0;
        // Far beyond the 64-bit integers, so the result cannot be obtained by converting to one
        // and back.
        QTest::newRow("huge") << 1e300 << 1e300;
    }
    void wholePart()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        COMPARE_EXACTLY(WholePart(value), expected);
    }
};

// Provides main() without needing a display. The include below brings in the meta-object code for
// the class above, through which Qt Test finds the private slots by name.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
