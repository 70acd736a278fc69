// The comparison table: a column per scenario, a named row per figure, the texts shown and the
// values a spreadsheet gets, break-even against the first scenario, and a column without figures.
#include <QTest>

#include "sample_scenario.h"
#include "scenarios/scenario_comparison.h"

using namespace quorvel;
using namespace quorvel::scenarios;
using quorvel::testing::UsersQuote;

namespace {

// A fixed locale, because the expected texts contain its dollar signs, digit grouping and date
// order, which would otherwise vary with the machine.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Looks a row up by its exact label and returns a reference into the table, so the table must
// outlive the result. The column is not checked against the number of scenarios.
const ComparisonCell &Cell(const ComparisonTable &table, const QString &row, int column)
{
    const qsizetype index = table.rows.indexOf(row);
    // indexOf gives -1 for an unknown label, which the cast below would turn into a huge index.
    // Stopping here names the label instead.
    if (index < 0)
        qFatal("no row %s", qPrintable(row));
    return table.cells[static_cast<std::size_t>(index)][static_cast<std::size_t>(column)];
}

}  // namespace

class TestScenarioComparison : public QObject {
    Q_OBJECT

private slots:
    void tableShape()
    {
        // Rate and points are both in milli-percent: 7'250 is 7.25 % and 1'000 is one point.
        const ComparisonTable table = CompareScenarios(
            {UsersQuote(QStringLiteral("A"), 7'250, 0), UsersQuote(QStringLiteral("B"), 6'875, 1'000)}, kLocale);
        QCOMPARE(table.columns, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(static_cast<qsizetype>(table.cells.size()), table.rows.size());
        // removeDuplicates changes the list it works on, hence the copy, and returns how many
        // entries it removed. Labels must be unique because Cell() takes the first match.
        QStringList rows = table.rows;
        QCOMPARE(rows.removeDuplicates(), 0);
        for (const auto &cells : table.cells) {
            QCOMPARE(cells.size(), std::size_t(2));
            for (const ComparisonCell &cell : cells) {
                QVERIFY(!cell.text.isEmpty());
                // These are plain substring checks, so a cell text with a word containing "nan" or
                // "inf" would fail too.
                QVERIFY(!cell.text.contains(QStringLiteral("nan")) && !cell.text.contains(QStringLiteral("inf")));
            }
        }
        QVERIFY(CompareScenarios({}, kLocale).columns.isEmpty());
    }

    void cells_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        // The label alone would not make a unique row name, as several figures are tested in more
        // than one column, so the column number is added. The value is a QVariant because its type
        // changes with the kind: a double, an int, a date or a string.
        const auto row = [](const char *row, int column, const char *text, CellKind kind, const QVariant &value) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(row)).arg(column)))
                << QString::fromUtf8(row) << column << QString::fromUtf8(text) << int(kind) << value;
        };
        row("Principal and interest a month", 1, "$2,541.78", CellKind::Money, 2541.78);
        row("Whole monthly payment", 1, "$3,185.53", CellKind::Money, 3185.53);
        row("Loan-to-value", 1, "95 %", CellKind::Percent, 95.0);
        row("Rate", 1, "6.875 %", CellKind::Percent, 6.875);
        row("Term (years)", 1, "15", CellKind::Count, 15);
        row("First payment", 1, "1/1/2027", CellKind::Date, QDate(2027, 1, 1));
        // The text carries payment, month and percentage, while the value is just the date.
        // Counting from January 2027, payment 49 is 48 months later, in January 2031.
        row("Mortgage insurance ends after", 1, "payment 49 (January 2031), at 78 %", CellKind::Date,
            QDate(2031, 1, 1));
        row("Mortgage insurance may be cancelled on request after", 1, "payment 44 (August 2030), at 80 %",
            CellKind::Date, QDate(2030, 8, 1));
        // The text is rounded to two decimals while the value keeps a third.
        row("Front-end ratio (housing / income)", 1, "42.47 %", CellKind::Percent, 42.474);
        row("28/36 (conventional)", 1, "not met: front-end above 28 %, back-end above 36 %", CellKind::Text,
            "not met: front-end above 28 %, back-end above 36 %");
        row("43 % back-end (common limit)", 1, "not met: back-end above 43 %", CellKind::Text,
            "not met: back-end above 43 %");
        row("Highest price within its guideline", 1, "$189,062.00 (28/36)", CellKind::Money, 189062.0);
        row("Cash to close (down payment, points, closing costs)", 1, "$22,850.00", CellKind::Money, 22850.0);
        // 180 payments of 2,541.78 make about 457,520, and with 22,850 of cash to close about
        // 480,370. The remaining 5,820 or so is mortgage insurance.
        row("Total cost (cash to close, principal, interest, mortgage insurance)", 1, "$486,190.69", CellKind::Money,
            486190.69);
        row("APR", 1, "7.502 %", CellKind::Percent, 7.502);
        row("Points break-even against the first scenario", 0, "the scenario the others are measured against",
            CellKind::Text, "the scenario the others are measured against");
        row("Points break-even against the first scenario", 1, "month 48", CellKind::Count, 48);
        // With no month to report, the cell changes from Count to Text and its value is the
        // sentence itself.
        row("Points break-even against the first scenario", 2, "never within the term", CellKind::Text,
            "never within the term");
        row("APR", 3, "cannot be worked out: nothing is financed", CellKind::Text,
            "cannot be worked out: nothing is financed");
        row("Mortgage insurance ends after", 3, "none: the loan is not above 80 % of the value", CellKind::Text,
            "none: the loan is not above 80 % of the value");
        // Column 4 is the scenario without a price: its figures give way to the message saying
        // what to enter.
        row("Whole monthly payment", 4, "Type a house price.", CellKind::Text, "Type a house price.");
        row("APR", 4, "Type a house price.", CellKind::Text, "Type a house price.");
    }

    void cells()
    {
        QFETCH(QString, row);
        QFETCH(int, column);
        Scenario cash = UsersQuote(QStringLiteral("Cash"), 6'875, 0);
        // 100'000 milli-percent is 100 % down, so no loan is left. That is what the APR and
        // mortgage insurance rows for column 3 rely on.
        cash.downPayment = {true, 0, 100'000};
        Scenario empty = NewScenario(QStringLiteral("New"), QDate(2026, 12, 10));
        // The first pays no points at 7.25 %; a point buys 6.875 %, back by month 48 (worked out
        // outside the program); five points for 7 % never pay back within the 15 years.
        const ComparisonTable table = CompareScenarios(
            {UsersQuote(QStringLiteral("No points"), 7'250, 0), UsersQuote(QStringLiteral("One point"), 6'875, 1'000),
                UsersQuote(QStringLiteral("Five points"), 7'000, 5'000), cash, empty},
            kLocale);
        const ComparisonCell &cell = Cell(table, row, column);
        // QTEST compares with the named column of the current data row, so text and kind need no
        // QFETCH.
        QTEST(cell.text, "text");
        QTEST(int(cell.kind), "kind");
        QFETCH(QVariant, value);
        // QCOMPARE on two doubles allows a tiny relative difference, which worked-out amounts and
        // percentages need. Counts, dates and texts are compared as they are.
        if (cell.kind == CellKind::Money || cell.kind == CellKind::Percent)
            QCOMPARE(cell.value.toDouble(), value.toDouble());
        else
            QCOMPARE(cell.value, value);
    }
};

QTEST_GUILESS_MAIN(TestScenarioComparison)
#include "test_scenario_comparison.moc"
