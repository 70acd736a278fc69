// The comparison table: a column per scenario, a named row per figure in its section, the texts
// shown and the values a spreadsheet gets, break-even against the first scenario, a column without
// figures, and which sections and rows are shown.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include "common/export_role.h"
#include "sample_scenario.h"
#include "scenarios/scenario_comparison.h"
#include "scenarios/scenario_comparison_model.h"

using namespace quorvel;
using namespace quorvel::scenarios;
using quorvel::testing::UsersQuote;

namespace {

// The expected texts below hold US forms such as "$2,541.78" and "1/1/2027", so the locale is
// fixed here and the results do not depend on the machine's settings.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Finds a cell by its row's name, so that the tests survive rows being added or moved. The
// reference points into the table and is good only while that table lives; the column is not
// checked against the table's width.
const ComparisonCell &Cell(const ComparisonTable &table, const QString &row, int column)
{
    const qsizetype index = table.rows.indexOf(row);
    // indexOf gives -1 for a name the table does not have. Cast to an unsigned index that would
    // read far outside the cells, so a mistyped or renamed row ends the run here and says which
    // name it was.
    if (index < 0)
        qFatal("no row %s", qPrintable(row));
    return table.cells[static_cast<std::size_t>(index)][static_cast<std::size_t>(column)];
}

// The lines shown as their names, a heading marked "# ".
QStringList Shown(const ComparisonTable &table, bool everyRow = false)
{
    // A heading line is looked up by its section and any other line by its row. The "# " mark
    // keeps the two apart where they share a name: "Rent or buy" is both a section and a row in
    // it.
    QStringList names;
    for (const ComparisonLine &line : ShownLines(table, everyRow))
        names << (line.isHeading() ? QStringLiteral("# ") + table.sections[std::size_t(line.section)].name
                                   : table.rows.at(line.row));
    return names;
}

// Keeps the headings of a list made by Shown, mark included. It relies on no row's name starting
// with "# ".
QStringList Headings(const QStringList &shown)
{
    return shown.filter(QRegularExpression(QStringLiteral("^# ")));
}

// A quote with 20 % down: no mortgage insurance.
Scenario TwentyDown(const QString &name, MilliPercent points = 1'000)
{
    // Percents are in thousandths, so 20'000 is 20 %: 60,000 down on the 300,000 house leaves a
    // loan of 240,000, exactly 80 % of the value. Insurance applies only above 80 %, so this sits
    // right on the edge. The rate is 6.875 % whatever the points, so two of these scenarios can
    // differ in points alone.
    Scenario scenario = UsersQuote(name, 6'875, points);
    scenario.downPayment = {true, 0, 20'000};
    return scenario;
}

}  // namespace

// Each slot is run by Qt Test as a test of its own; one whose name has a twin ending in _data runs
// once for every row that twin adds. The slots build their own tables and share no state, so they
// can be run singly or in any order.
class TestScenarioComparison : public QObject {
    Q_OBJECT

private slots:
    void tableShape()
    {
        const ComparisonTable table = CompareScenarios(
            {UsersQuote(QStringLiteral("A"), 7'250, 0), UsersQuote(QStringLiteral("B"), 6'875, 1'000)}, kLocale);
        QCOMPARE(table.columns, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        // One list of cells for each row name: Cell uses the index of a name to reach the cells,
        // so the two lists have to stay the same length.
        QCOMPARE(static_cast<qsizetype>(table.cells.size()), table.rows.size());
        QStringList rows = table.rows;
        // Rows are found by name and indexOf stops at the first match, so a repeated name would
        // hide the later row. removeDuplicates returns how many it took out, and works on a copy
        // so that the table stays whole.
        QCOMPARE(rows.removeDuplicates(), 0);
        for (const auto &cells : table.cells) {
            QCOMPARE(cells.size(), std::size_t(2));
            for (const ComparisonCell &cell : cells) {
                QVERIFY(!cell.text.isEmpty());
                // Looks for a division by zero or a failed calculation that reached the text. The
                // search is for the bare letters, so a message with a word such as "information"
                // in it would fail here too.
                QVERIFY(!cell.text.contains(QStringLiteral("nan")) && !cell.text.contains(QStringLiteral("inf")));
            }
        }
        QVERIFY(CompareScenarios({}, kLocale).columns.isEmpty());
    }

    void cells_data()
    {
        // The column numbers in these rows are positions in the list of scenarios built in
        // cells(): 0 no points, 1 one point, 2 five points, 3 cash, 4 no price, 5 no income, 6 no
        // premium. A scenario put in between there shifts the numbers here.
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        // Adds one case, named after its row and column so that a failure tells which cell was
        // wrong. Inside the lambda, row is the text passed in and hides the lambda's own name. The
        // kind travels as an int, as its data column is declared.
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
        // A date cell shows a sentence but hands a spreadsheet the date alone. Payment 1 falls in
        // January 2027, so payment 49 is 48 months later, in January 2031, and payment 44 is 43
        // months later, in August 2030.
        row("Mortgage insurance ends after", 1, "payment 49 (January 2031), at 78 %", CellKind::Date,
            QDate(2031, 1, 1));
        row("Mortgage insurance may be cancelled on request after", 1, "payment 44 (August 2030), at 80 %",
            CellKind::Date, QDate(2030, 8, 1));
        // The text is rounded to two decimals while the value keeps three, so the two are checked
        // separately.
        row("Front-end ratio (housing / income)", 1, "42.47 %", CellKind::Percent, 42.474);
        row("28/36 (conventional)", 1, "not met: front-end above 28 %, back-end above 36 %", CellKind::Text,
            "not met: front-end above 28 %, back-end above 36 %");
        // This guideline has no front-end limit, so only the back-end is named, although the same
        // scenario breaks both limits of 28/36 in the row above.
        row("43 % back-end (common limit)", 1, "not met: back-end above 43 %", CellKind::Text,
            "not met: back-end above 43 %");
        // The guideline used is named in the text only; the value stays a plain number.
        row("Highest price within its guideline", 1, "$189,062.00 (28/36)", CellKind::Money, 189062.0);
        // 5 % of 300,000 is 15,000 down and one point on the loan of 285,000 is 2,850; the other
        // 5,000 of the 22,850 are closing costs.
        row("Cash to close (down payment, points, closing costs)", 1, "$22,850.00", CellKind::Money, 22850.0);
        // Cash to close of 22,850.00 and 180 payments of 2,541.78 come to 480,370.40. The
        // remaining 5,820.29 is the mortgage insurance paid until it ends, with a little rounding.
        row("Total cost (cash to close, principal, interest, mortgage insurance)", 1, "$486,190.69", CellKind::Money,
            486190.69);
        row("APR", 1, "7.502 %", CellKind::Percent, 7.502);
        row("Points break-even against the first scenario", 0, "the scenario the others are measured against",
            CellKind::Text, "the scenario the others are measured against");
        // The point costs 2,850 and lowers the payment from about 2,601.66 to 2,541.78, or 59.88 a
        // month: 47 months bring back 2,814.36, still short, and 48 bring back 2,874.24.
        row("Points break-even against the first scenario", 1, "month 48", CellKind::Count, 48);
        // Five points cost 14,250, while 7 % instead of 7.25 % saves about 40 a month, some 7,200
        // over the 180 payments.
        row("Points break-even against the first scenario", 2, "never within the term", CellKind::Text,
            "never within the term");
        row("APR", 3, "cannot be worked out: nothing is financed", CellKind::Text,
            "cannot be worked out: nothing is financed");
        row("Mortgage insurance ends after", 3, "none: the loan is not above 80 % of the value", CellKind::Text,
            "none: the loan is not above 80 % of the value");
        // Without a price no figure can be worked out, so different rows of this column give the
        // same reason, as text and not as a zero that could be taken for a result.
        row("Whole monthly payment", 4, "Type a house price.", CellKind::Text, "Type a house price.");
        row("APR", 4, "Type a house price.", CellKind::Text, "Type a house price.");
        // Two figures that read wrong before: the same points as the first, and no income.
        row("Points break-even against the first scenario", 5, "the same points as the first scenario", CellKind::Text,
            "the same points as the first scenario");
        row("28/36 (conventional)", 5, "no gross income is typed", CellKind::Text, "no gross income is typed");
        row("31/43 (FHA-style)", 5, "no gross income is typed", CellKind::Text, "no gross income is typed");
        row("Front-end ratio (housing / income)", 5, "no gross income is typed", CellKind::Text,
            "no gross income is typed");
        // Above 80 % of the value with no premium typed: no months of premiums.
        row("Mortgage insurance ends after", 6, "no premium typed", CellKind::Text, "no premium typed");
        row("Mortgage insurance may be cancelled on request after", 6, "no premium typed", CellKind::Text,
            "no premium typed");
        // Unlike the two rows above, the total is still an amount when no premium is typed, so it
        // stays a Money cell and a spreadsheet gets 0 to add up.
        row("Total mortgage insurance", 6, "$0.00", CellKind::Money, 0.0);
    }

    void cells()
    {
        QFETCH(QString, row);
        QFETCH(int, column);
        Scenario cash = UsersQuote(QStringLiteral("Cash"), 6'875, 0);
        // 100'000 is 100 % down, which leaves no loan: hence the cash column's texts for the APR
        // and for mortgage insurance.
        cash.downPayment = {true, 0, 100'000};
        Scenario empty = NewScenario(QStringLiteral("New"), QDate(2026, 12, 10));
        Scenario noIncome = UsersQuote(QStringLiteral("No income"), 6'500, 0);
        noIncome.grossIncome = 0;
        Scenario noPremium = UsersQuote(QStringLiteral("No premium"), 6'875, 0);
        // The down payment stays at 5 %, so the loan is still above 80 % of the value. This is the
        // case of a premium not typed, which must read differently from one not needed.
        noPremium.mortgageInsurance = 0;
        // The first pays no points at 7.25 %; a point buys 6.875 %, back by month 48 (worked out
        // outside the program); five points for 7 % never pay back within the 15 years.
        const ComparisonTable table = CompareScenarios(
            {UsersQuote(QStringLiteral("No points"), 7'250, 0), UsersQuote(QStringLiteral("One point"), 6'875, 1'000),
                UsersQuote(QStringLiteral("Five points"), 7'000, 5'000), cash, empty, noIncome, noPremium},
            kLocale);
        // The cell is a reference into the table, which therefore has to be a named variable that
        // outlives it.
        const ComparisonCell &cell = Cell(table, row, column);
        QTEST(cell.text, "text");
        QTEST(int(cell.kind), "kind");
        QFETCH(QVariant, value);
        // Amounts and percents are compared as doubles because QCOMPARE then allows for the tiny
        // error of decimals held in binary, such as 3185.53. Counts, dates and texts have to be
        // equal exactly.
        if (cell.kind == CellKind::Money || cell.kind == CellKind::Percent)
            QCOMPARE(cell.value.toDouble(), value.toDouble());
        else
            QCOMPARE(cell.value, value);
    }

    // Nine sections in order, together every row once, each row where a person looks for it.
    void sections()
    {
        const ComparisonTable table = CompareScenarios({UsersQuote()}, kLocale);
        QStringList names;
        int next = 0;
        for (const ComparisonSection &section : table.sections) {
            names << section.name;
            // Each section has to start where the one before ended, the first at row 0. With the
            // total checked after the loop, this rules out gaps, overlaps and rows without a
            // section.
            QCOMPARE(section.firstRow, next);
            QVERIFY(section.rowCount > 0);
            next += section.rowCount;
        }
        QCOMPARE(next, int(table.rows.size()));
        QCOMPARE(names,
            QStringList({"The loan", "Each month", "Mortgage insurance", "The lender's ratios", "Costs and totals",
                "APR and points", "Adjustable rate", "Refinance", "Rent or buy"}));
        const auto sectionOf = [&](const char *row) {
            const qsizetype at = table.rows.indexOf(QString::fromUtf8(row));
            for (const ComparisonSection &section : table.sections)
                if (at >= section.firstRow && at < section.firstRow + section.rowCount)
                    return section.name;
            // A row that is not in the table has index -1, which lies in no section, so a mistyped
            // name ends here and fails the comparison against the empty string.
            return QString();
        };
        QCOMPARE(sectionOf("Number of payments"), QStringLiteral("The loan"));
        QCOMPARE(sectionOf("Whole monthly payment"), QStringLiteral("Each month"));
        QCOMPARE(sectionOf("Total mortgage insurance"), QStringLiteral("Mortgage insurance"));
        QCOMPARE(sectionOf("Highest price within its guideline"), QStringLiteral("The lender's ratios"));
        QCOMPARE(sectionOf("Total cost (cash to close, principal, interest, mortgage insurance)"),
            QStringLiteral("Costs and totals"));
        QCOMPARE(sectionOf("Points break-even against the first scenario"), QStringLiteral("APR and points"));
        QCOMPARE(sectionOf("Rate plan"), QStringLiteral("Adjustable rate"));
        QCOMPARE(sectionOf("Refinance keeping the old payment"), QStringLiteral("Refinance"));
        QCOMPARE(sectionOf("Rent or buy"), QStringLiteral("Rent or buy"));
    }

    // Which sections a book shows: a section appears when one of its rows applies to a scenario.
    void shownSections_data()
    {
        QTest::addColumn<std::vector<Scenario>>("scenarios");
        QTest::addColumn<QStringList>("headings");
        const QString loan = "# The loan", month = "# Each month", insurance = "# Mortgage insurance",
                      ratios = "# The lender's ratios", costs = "# Costs and totals", apr = "# APR and points",
                      adjustable = "# Adjustable rate", refinance = "# Refinance", rent = "# Rent or buy";
        QTest::newRow("a fixed rate, 20 % down, no rent")
            << std::vector {TwentyDown("A")} << QStringList {loan, month, ratios, costs, apr};
        // One scenario with insurance is enough to bring the section for the whole table, even
        // though the other has none.
        QTest::newRow("5 % down: mortgage insurance")
            << std::vector {TwentyDown("A"), UsersQuote()} << QStringList {loan, month, insurance, ratios, costs, apr};
        Scenario hybrid = TwentyDown("Hybrid");
        hybrid.ratePlan.kind = RateKind::Hybrid;
        hybrid.ratePlan.hybrid = {5, 12, 2'250, 250, 2'750, 2'000, 2'000, 5'000, 0};
        QTest::newRow("a rate that adjusts")
            << std::vector {TwentyDown("A"), hybrid} << QStringList {loan, month, ratios, costs, apr, adjustable};
        // The kind of rate plan alone decides here: the list of changes is left empty and the
        // section still appears.
        Scenario changes = TwentyDown("Changes");
        changes.ratePlan.kind = RateKind::Changes;
        QTest::newRow("changes of rate, none typed yet")
            << std::vector {changes} << QStringList {loan, month, ratios, costs, apr, adjustable};
        // A refinance needs something to compare with, so marking the current loan brings no
        // section until a second scenario stands beside it, as in the next case.
        Scenario current = TwentyDown("Current");
        current.currentLoan = {true, false, 25'000'000, 300};
        QTest::newRow("the current loan alone")
            << std::vector {current} << QStringList {loan, month, ratios, costs, apr};
        QTest::newRow("the current loan and an offer")
            << std::vector {current, TwentyDown("Offer")} << QStringList {loan, month, ratios, costs, apr, refinance};
        Scenario renting = TwentyDown("Rent");
        renting.rentOrBuy.rentToday = 200'000;
        QTest::newRow("a rent typed") << std::vector {TwentyDown("A"), renting}
                                      << QStringList {loan, month, ratios, costs, apr, rent};
        // A scenario without figures says why in the sections for every scenario, and brings no other.
        Scenario unpriced = NewScenario(QStringLiteral("New"), QDate(2026, 12, 10));
        // With a price, this rate plan and this rent would bring "Adjustable rate" and "Rent or
        // buy". They are set to show that a scenario without figures does not bring them.
        unpriced.ratePlan.kind = RateKind::Hybrid;
        unpriced.rentOrBuy.rentToday = 200'000;
        QTest::newRow("a scenario without figures")
            << std::vector {unpriced} << QStringList {loan, month, ratios, costs, apr};
        QTest::newRow("no scenario") << std::vector<Scenario> {} << QStringList {};
    }

    void shownSections()
    {
        QFETCH(std::vector<Scenario>, scenarios);
        const ComparisonTable table = CompareScenarios(scenarios, kLocale, QDate(2026, 12, 10));
        const QStringList shown = Shown(table);
        QTEST(Headings(shown), "headings");
        // Every row shown applies to a scenario, and each one left out (in a section shown or not)
        // applies to none.
        for (int row = 0; row < int(table.rows.size()); ++row) {
            const auto &cells = table.cells[std::size_t(row)];
            // A row is wanted as soon as it applies in one column; the other columns then show
            // their reason for having no figure.
            const bool applies
                = std::any_of(cells.begin(), cells.end(), [](const ComparisonCell &c) { return c.applies; });
            // Compares both ways at once: a row shown without need fails, and so does one that is
            // missing. The row names carry no "# ", so a heading cannot pass for a row.
            QVERIFY2(shown.contains(table.rows.at(row)) == applies, qPrintable(table.rows.at(row)));
        }
        // Every row, each under its heading, when the book asks for them all.
        QStringList every;
        // The expected list is built from the sections' own ranges, so it also checks that the
        // lines keep the table's order.
        for (const ComparisonSection &section : table.sections) {
            every << QStringLiteral("# ") + section.name;
            every << table.rows.mid(section.firstRow, section.rowCount);
        }
        QCOMPARE(Shown(table, true), every);
    }

    // The rows left out inside a section that is shown, and the texts they would show.
    void rowsThatApplyToNoScenario()
    {
        // One scenario: no other to measure its points against.
        QStringList shown = Shown(CompareScenarios({TwentyDown("A")}, kLocale));
        QVERIFY(shown.contains(QStringLiteral("APR")));
        QVERIFY(!shown.contains(QStringLiteral("Points break-even against the first scenario")));
        // The same points as the first: nothing to break even.
        shown = Shown(CompareScenarios({TwentyDown("A"), TwentyDown("B")}, kLocale));
        QVERIFY(!shown.contains(QStringLiteral("Points break-even against the first scenario")));
        // The second scenario pays no points against the first one's 2,400 (1 % of 240,000) at the
        // same rate. It is ahead before any payment is made, hence "from the start" and not a
        // month.
        const ComparisonTable table = CompareScenarios({TwentyDown("A"), TwentyDown("B", 0)}, kLocale);
        QVERIFY(Shown(table).contains(QStringLiteral("Points break-even against the first scenario")));
        QCOMPARE(Cell(table, QStringLiteral("Points break-even against the first scenario"), 1).text,
            QStringLiteral("from the start"));
        // What the rows left out say, with every row shown.
        QCOMPARE(Cell(table, QStringLiteral("Rate plan"), 0).text, QStringLiteral("the rate is fixed"));
        QCOMPARE(Cell(table, QStringLiteral("Refinance: monthly saving"), 0).text,
            QStringLiteral("no scenario is marked as the current loan"));
        QCOMPARE(Cell(table, QStringLiteral("Rent or buy"), 1).text, QStringLiteral("no rent is typed"));
        QCOMPARE(Cell(table, QStringLiteral("Mortgage insurance ends after"), 1).text,
            QStringLiteral("none: the loan is not above 80 % of the value"));
        // A plain table (the What If window's) has no sections and shows every row.
        ComparisonTable plain;
        plain.columns = QStringList {QStringLiteral("A")};
        plain.rows = QStringList {QStringLiteral("x"), QStringLiteral("y")};
        plain.cells = {{{QStringLiteral("1"), CellKind::Text, {}}}, {{QStringLiteral("2"), CellKind::Text, {}}}};
        // In a table with sections this would drop row "y". Without sections the mark has no
        // effect, and both rows are expected with no heading.
        plain.cells[1][0].applies = false;
        QCOMPARE(Shown(plain), plain.rows);
    }

    // The model shows the lines, headings with empty cells; an edit that keeps the lines is taken
    // in place, reporting only the cells and names that changed; one that changes them resets.
    void modelTakesATableInPlaceWhenItsLinesStay()
    {
        ScenarioComparisonModel model(kLocale);
        std::vector<Scenario> book {TwentyDown("A"), TwentyDown("B", 0)};
        model.setScenarios(book);
        const QStringList shown = Shown(model.table());
        QCOMPARE(model.rowCount(), int(shown.size()));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("The loan"));
        QVERIFY(model.isHeading(0));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString());
        QCOMPARE(model.data(model.index(0, 1), ExportRole).toString(), QString());
        // The blank cells beside a heading would tell a screen reader nothing, so they give the
        // heading's name as their accessible text.
        QCOMPARE(model.data(model.index(0, 1), Qt::AccessibleTextRole).toString(), QStringLiteral("The loan"));
        QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("House price"));
        QVERIFY(!model.isHeading(1));
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("$300,000.00"));
        QCOMPARE(model.data(model.index(1, 0), Qt::ToolTipRole).toString(), QStringLiteral("$300,000.00"));
        // The export role gives the bare number, without currency sign or grouping, so that other
        // programs can read it as one.
        QCOMPARE(model.data(model.index(1, 0), ExportRole).toString(), QStringLiteral("300000"));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("B"));

        // The spies are attached after the first setScenarios, so their counts start at zero and
        // hold only what the later calls report.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy names(&model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy shownSpy(&model, &ScenarioComparisonModel::shown);
        // The second one's HOA: its column of the rows that count the HOA, nothing else.
        book[1].hoa = 20'000;
        model.setScenarios(book);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(names.size(), 0);
        QCOMPARE(shownSpy.size(), 1);
        QStringList changed;
        // Each report has to cover a single row of column 1. One wide range would be simpler to
        // send but would also name cells that did not change, such as the house price.
        for (const QList<QVariant> &change : changes) {
            const QModelIndex from = change.at(0).toModelIndex(), to = change.at(1).toModelIndex();
            QCOMPARE(from.row(), to.row());
            QCOMPARE(from.column(), 1);
            QCOMPARE(to.column(), 1);
            changed << model.headerData(from.row(), Qt::Vertical).toString();
        }
        QVERIFY2(changed.contains(QStringLiteral("HOA a month")), qPrintable(changed.join(", ")));
        QVERIFY(changed.contains(QStringLiteral("Whole monthly payment")));
        QVERIFY(!changed.contains(QStringLiteral("House price")));
        QVERIFY(!changed.contains(QStringLiteral("APR")));  // the HOA is no finance charge
        // A new name: its heading.
        changes.clear();
        // A spy keeps adding up, so the reports of the HOA edit are cleared before the next count.
        // The names and resets need no clearing, having been checked to be zero.
        book[0].name = QStringLiteral("First");
        model.setScenarios(book);
        QCOMPARE(names.size(), 1);
        // The signal's arguments are the orientation and the first and last section: only the
        // heading of column 0 changed.
        QCOMPARE(names.at(0), (QList<QVariant> {QVariant::fromValue(Qt::Horizontal), 0, 0}));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(resets.size(), 0);
        // The same again: nothing to report, and the table is still shown.
        model.setScenarios(book);
        QCOMPARE(changes.size(), 0);
        // The signal shown comes once for every call, even one that changes nothing: the HOA, the
        // name and this repeat make three.
        QCOMPARE(shownSpy.size(), 3);
        // A rent typed brings the rent-or-buy rows: the lines change.
        book[1].rentOrBuy.rentToday = 200'000;
        model.setScenarios(book);
        QCOMPARE(resets.size(), 1);
        // "Rent or buy" is the last section, and its heading is followed by four rows, which puts
        // it fifth from the end. A row added to that section moves it. Since a row has the same
        // name, the next check makes sure that this line is the heading.
        QCOMPARE(model.headerData(model.rowCount() - 5, Qt::Vertical).toString(), QStringLiteral("Rent or buy"));
        QVERIFY(model.isHeading(model.rowCount() - 5));
        // Every row, and back.
        model.setEveryRowShown(true);
        QCOMPARE(resets.size(), 2);
        QCOMPARE(model.rowCount(), int(Shown(model.table(), true).size()));
        // Asking for what is already shown must not reset the model, as a reset makes views drop
        // their selection and current cell.
        model.setEveryRowShown(true);
        QCOMPARE(resets.size(), 2);
        model.setEveryRowShown(false);
        QCOMPARE(model.rowCount(), int(Shown(model.table()).size()));
        // Seven calls since the spy was attached: four of setScenarios and three of
        // setEveryRowShown, the repeated one included.
        QCOMPARE(shownSpy.size(), 7);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because a class with Q_OBJECT that is declared in a .cpp file needs its generated code in the
// same file.
QTEST_GUILESS_MAIN(TestScenarioComparison)
#include "test_scenario_comparison.moc"
