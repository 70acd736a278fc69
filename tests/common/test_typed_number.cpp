// The strict reading of numbers typed into the added windows.
#include <QTest>

#include "common/typed_number.h"

using namespace quorvel;

namespace {

// Rows name their locale explicitly, so the results do not depend on the settings of the machine
// that runs the test.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kFrench(QLocale::French, QLocale::France);

}  // namespace

// addColumn and QFETCH carry values through Qt's meta-type system, so the type of a column must be
// known to it.
Q_DECLARE_METATYPE(QLocale)
Q_DECLARE_METATYPE(TypedNumberStatus)

class TestTypedNumber : public QObject {
    Q_OBJECT
private slots:
    // QTest calls read() once for each row here; the values of a row must follow the order of the
    // addColumn calls.
    void read_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TypedNumberStatus>("status");
        // The digits with the decimal sign taken out; decimals says how many of them stood after
        // it, so the value is units / 10^decimals.
        QTest::addColumn<qint64>("units");
        QTest::addColumn<int>("decimals");
        const auto number = TypedNumberStatus::Number;
        // Rows that expect no number carry 0 and 0 only to fill the columns; read() does not
        // compare them.
        const auto bad = TypedNumberStatus::NotANumber;
        QTest::newRow("whole") << kEnglish << "250000" << number << qint64(250000) << 0;
        QTest::newRow("grouped") << kEnglish << "1,000,000" << number << qint64(1000000) << 0;
        // The typed trailing zero counts: 10050 with 2 decimals, not 1005 with 1.
        QTest::newRow("cents") << kEnglish << "100.50" << number << qint64(10050) << 2;
        QTest::newRow("rate") << kEnglish << "6.875" << number << qint64(6875) << 3;
        QTest::newRow("only a fraction") << kEnglish << ".5" << number << qint64(5) << 1;
        QTest::newRow("currency and blanks") << kEnglish << "  $ 1,234.5 " << number << qint64(12345) << 1;
        QTest::newRow("sign then currency") << kEnglish << "-$5" << number << qint64(-5) << 0;
        QTest::newRow("currency then sign") << kEnglish << "$-5" << number << qint64(-5) << 0;
        QTest::newRow("minus zero") << kEnglish << "-0" << number << qint64(0) << 0;
        // Any eighteen digits fit a qint64, whose largest value, 9223372036854775807, has
        // nineteen.
        QTest::newRow("eighteen digits") << kEnglish << "999999999999999999" << number << qint64(999999999999999999)
                                         << 0;
        // The comma groups thousands in this locale and only two digits follow it, so the text is
        // refused rather than read as 10050.
        QTest::newRow("a comma as a decimal sign") << kEnglish << "100,50" << bad << qint64(0) << 0;
        QTest::newRow("groups of two") << kEnglish << "1,00,000" << bad << qint64(0) << 0;
        QTest::newRow("first group too long") << kEnglish << "1000,000" << bad << qint64(0) << 0;
        QTest::newRow("separator after the decimal sign") << kEnglish << "1.000,5" << bad << qint64(0) << 0;
        QTest::newRow("separator at the end") << kEnglish << "1,000," << bad << qint64(0) << 0;
        QTest::newRow("decimal sign without a digit") << kEnglish << "5." << bad << qint64(0) << 0;
        QTest::newRow("letters") << kEnglish << "12abc" << bad << qint64(0) << 0;
        QTest::newRow("exponent") << kEnglish << "1E3" << bad << qint64(0) << 0;
        QTest::newRow("hexadecimal") << kEnglish << "&H1F" << bad << qint64(0) << 0;
        QTest::newRow("two signs") << kEnglish << "--5" << bad << qint64(0) << 0;
        QTest::newRow("lone sign") << kEnglish << "-" << bad << qint64(0) << 0;
        QTest::newRow("lone currency") << kEnglish << "$" << bad << qint64(0) << 0;
        // Arabic-Indic one and two: digits to Unicode, and to QChar::isDigit, yet refused here.
        QTest::newRow("other digits") << kEnglish << QStringLiteral("\u0661\u0662") << bad << qint64(0) << 0;
        QTest::newRow("empty") << kEnglish << "" << TypedNumberStatus::Empty << qint64(0) << 0;
        QTest::newRow("blanks") << kEnglish << " \t " << TypedNumberStatus::Empty << qint64(0) << 0;
        // 10^18 would still fit a qint64; the limit is on the number of digits, and it has a
        // status of its own.
        QTest::newRow("nineteen digits") << kEnglish << "1000000000000000000" << TypedNumberStatus::TooLong << qint64(0)
                                         << 0;
        QTest::newRow("german grouped") << kGerman << "1.000,50" << number << qint64(100050) << 2;
        QTest::newRow("german euro after") << kGerman << "1.000,50 €" << number << qint64(100050) << 2;
        // The point groups thousands in German, so this is the mirror of the English "100,50".
        QTest::newRow("german point as decimal") << kGerman << "100.50" << bad << qint64(0) << 0;
        QTest::newRow("french no-break space")
            << kFrench << QStringLiteral("1\u202F000,5") << number << qint64(10005) << 1;
        // A plain blank is accepted for the no-break space, but must still stand before groups of
        // three, as the next row shows.
        QTest::newRow("french plain blank") << kFrench << "1 000 000" << number << qint64(1000000) << 0;
        QTest::newRow("french blank in a wrong place") << kFrench << "10 00" << bad << qint64(0) << 0;
    }

    void read()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(TypedNumberStatus, status);
        QFETCH(qint64, units);
        QFETCH(int, decimals);
        const TypedNumber read = ReadTypedNumber(text, locale);
        QCOMPARE(read.status, status);
        // A failed QCOMPARE leaves the function, so the value is looked at only once the status is
        // right.
        if (status == TypedNumberStatus::Number) {
            QCOMPARE(read.value.units, units);
            QCOMPARE(read.value.decimals, decimals);
        }
    }

    void scale_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("more decimals") << qint64(125) << 1 << 2 << true << qint64(1250);
        QTest::newRow("same") << qint64(6875) << 3 << 3 << true << qint64(6875);
        // 12.345 becomes 12.35: one digit is dropped, and a 5 rounds up.
        QTest::newRow("half up") << qint64(12345) << 3 << 2 << true << qint64(1235);
        QTest::newRow("below half") << qint64(12344) << 3 << 2 << true << qint64(1234);
        // Rounding goes by magnitude; rounding halves towards plus infinity would give -1234.
        QTest::newRow("negative half away from zero") << qint64(-12345) << 3 << 2 << true << qint64(-1235);
        QTest::newRow("to whole") << qint64(125) << 1 << 0 << true << qint64(13);
        // Two more decimals mean times 100, about 10^20, which is beyond a qint64.
        QTest::newRow("too large") << qint64(999999999999999999) << 0 << 2 << false << qint64(0);
        // Sixteen digits and two zeros make eighteen, the length of the longest number that read()
        // accepts.
        QTest::newRow("largest that fits") << qint64(9999999999999999) << 0 << 2 << true << qint64(999999999999999900);
    }

    void scale()
    {
        QFETCH(qint64, units);
        QFETCH(int, decimals);
        QFETCH(int, to);
        QFETCH(bool, fits);
        QFETCH(qint64, expected);
        // The result comes back through this argument; qint64 and std::int64_t can be different
        // types of the same size, hence the conversion before comparing.
        std::int64_t result = 0;
        QCOMPARE(ScaleTypedDecimal({units, decimals}, to, result), fits);
        if (fits)
            QCOMPARE(qint64(result), expected);
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestTypedNumber)
#include "test_typed_number.moc"
