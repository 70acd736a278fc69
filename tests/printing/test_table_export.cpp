// A table model as CSV and as tab-separated text: quoting, numbers and dates in their plain forms
// or the locale's, a kind per cell, words that stay words, headings, and UTF-8; read back by
// LibreOffice Calc as a user of en_US and of de_DE opens them.
#include <QAbstractTableModel>
#include <QTest>
#include <cmath>
#include <limits>

#include <QTemporaryDir>

#include "common/export_role.h"
#include "printing/table_export.h"
#include "workbook_reader.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// A table whose cells are given as values: the shown value, the export value where it differs,
// and the cell's own kind where it has one.
struct Cell {
    QVariant shown;
    QVariant exported;
    QVariant kind = {};
};

class FixedTable : public QAbstractTableModel {
public:
    FixedTable(QList<QVariant> headings, QList<QList<Cell>> rows)
        : headings_(std::move(headings))
        , rows_(std::move(rows))
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(headings_.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Cell &cell = rows_[index.row()][index.column()];
        if (role == Qt::DisplayRole)
            return cell.shown;
        if (role == ExportRole)
            return cell.exported;
        if (role == ExportKindRole)
            return cell.kind;
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical) {
            if (rowHeadings.isEmpty())  // the toolkit's own: row numbers for DisplayRole
                return QAbstractTableModel::headerData(section, orientation, role);
            return role == Qt::DisplayRole ? rowHeadings[section].shown
                : role == ExportRole       ? rowHeadings[section].exported
                                           : QVariant();
        }
        if (role == ColumnKindRole)
            return kinds.value(section);
        if (role == ExportTotalRole)
            return totals.value(section);
        return role == Qt::DisplayRole ? headings_[section] : QVariant();
    }

    QList<Cell> rowHeadings;  // empty: the toolkit's row numbers
    QList<QVariant> kinds, totals;  // by column; empty: none given

private:
    QList<QVariant> headings_;
    QList<QList<Cell>> rows_;
};

// One cell under the heading "Value".
FixedTable oneCell(const Cell &cell)
{
    // A QObject can be neither copied nor moved. Returning the model by value works only because
    // it is built directly in the return statement, so don't put it in a named variable first.
    return FixedTable({QStringLiteral("Value")}, {{cell}});
}

// A schedule-like table: a count, a date, an amount, a rate and a text, with the kinds given and
// totals for the count and the amount, or neither.
std::unique_ptr<FixedTable> loanTable(bool kindsAndTotals)
{
    const QVariant none;
    // The model is changed after it is built, so it lives on the heap and the pointer is returned.
    // The note "1.5" in the second row looks like a number on purpose: in a text column it must
    // come through unchanged in every locale.
    auto model = std::make_unique<FixedTable>(QList<QVariant> {"No.", "Date", "Paid", "Rate", "Note"},
        QList<QList<Cell>> {{{1, "1"}, {none, "2027-01-22"}, {none, "644.79"}, {none, "6.5"}, {"first; of two", none}},
            {{2, "2"}, {none, "2027-02-22"}, {none, "-1.5"}, {none, "6.5"}, {"1.5", none}}});
    if (kindsAndTotals) {
        model->kinds = {int(ColumnKind::Number), int(ColumnKind::Date), int(ColumnKind::Money),
            int(ColumnKind::Percent), int(ColumnKind::Text)};
        // The amount's total is 644.79 - 1.5 = 643.29. The list stops at the third column, so Rate
        // and Note have no total.
        model->totals = {QString(), QVariant(), QStringLiteral("643.29")};
    }
    return model;
}

// A comparison: scenarios across, one figure a row, each cell of its row's kind; the first
// scenario's name would be a formula, its loan type a sum, its note a call.
std::unique_ptr<FixedTable> comparison()
{
    const auto cell = [](const char *shown, const char *plain, ColumnKind kind) {
        return Cell {QString::fromUtf8(shown), QString::fromUtf8(plain), int(kind)};
    };
    auto model = std::make_unique<FixedTable>(QList<QVariant> {"=1+1", "Second"},
        QList<QList<Cell>> {
            {cell("6.875 %", "6.875", ColumnKind::Percent), cell("7.125 %", "7.125", ColumnKind::Percent)},
            {cell("$1,872.25", "1872.25", ColumnKind::Money), cell("-$0.50", "-0.5", ColumnKind::Money)},
            {cell("360", "360", ColumnKind::Number), cell("180", "180", ColumnKind::Number)},
            {cell("Jan 2057", "2057-01-22", ColumnKind::Date), cell("Jan 2042", "2042-01-22", ColumnKind::Date)},
            {cell("+3 points", "+3 points", ColumnKind::Text), cell("none charged", "none charged", ColumnKind::Text)},
            {cell("@SUM(A1)", "@SUM(A1)", ColumnKind::Text), cell("met", "met", ColumnKind::Text)},
        });
    model->rowHeadings = {{"Rate", "Rate"}, {"Payment", "Payment"}, {"Payments", "Payments"},
        {"Last payment", "Last payment"}, {"Points", "Points"}, {"Guideline", "Guideline"}};
    return model;
}

}  // namespace

class TestTableExport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and data row, even a failed one, so a default
    // locale set by one test can't leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void csvCells_data()
    {
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QVariant>("exported");
        QTest::addColumn<QByteArray>("field");
        const QVariant none;
        QTest::newRow("plain text") << QVariant("Groceries") << none << QByteArray("Groceries");
        QTest::newRow("comma") << QVariant("Smith, Jones") << none << QByteArray("\"Smith, Jones\"");
        // The field is wrapped in quotes and each inner quote is doubled, so "big" becomes
        // ""big"".
        QTest::newRow("quotes doubled") << QVariant("a \"big\" loan") << none << QByteArray("\"a \"\"big\"\" loan\"");
        QTest::newRow("CR LF kept, quoted") << QVariant("one\r\ntwo") << none << QByteArray("\"one\r\ntwo\"");
        QTest::newRow("LF alone") << QVariant("one\ntwo") << none << QByteArray("\"one\ntwo\"");
        // Leading and trailing blanks alone are no reason to quote, and they must not be trimmed.
        QTest::newRow("blanks kept") << QVariant("  padded ") << none << QByteArray("  padded ");
        QTest::newRow("export role wins") << QVariant("$1,264.14") << QVariant("1264.14") << QByteArray("1264.14");
        QTest::newRow("negative number") << QVariant(-1264.145) << none << QByteArray("-1264.145");
        QTest::newRow("negative export text") << QVariant("($0.50)") << QVariant("-0.5") << QByteArray("-0.5");
        QTest::newRow("no group separators") << QVariant(1234567.25) << none << QByteArray("1234567.25");
        // The sum is stored as 0.30000000000000004. Expecting 0.3 means the export must not print
        // all 17 significant digits.
        QTest::newRow("shortest form") << QVariant(0.1 + 0.2) << none << QByteArray("0.3");
        QTest::newRow("whole number") << QVariant(480) << none << QByteArray("480");
        // This value is beyond 2^53, so a detour through double would change its last digits.
        // Whole numbers have to be written as integers.
        QTest::newRow("large whole number")
            << QVariant(qlonglong(1234567890123456789LL)) << none << QByteArray("1234567890123456789");
        QTest::newRow("ISO date") << QVariant(QDate(2027, 1, 31)) << none << QByteArray("2027-01-31");
        // NaN and infinity have no plain numeric form, so their fields stay empty instead of
        // holding words such as "nan" or "inf".
        QTest::newRow("NaN is empty") << QVariant(std::nan("")) << none << QByteArray("");
        QTest::newRow("infinity is empty")
            << QVariant(std::numeric_limits<double>::infinity()) << none << QByteArray("");
        QTest::newRow("no value") << none << none << QByteArray("");
        QTest::newRow("UTF-8") << QVariant(QStringLiteral("Zürich – 5 €")) << none
                               << QStringLiteral("Zürich – 5 €").toUtf8();
    }
    void csvCells()
    {
        QFETCH(QVariant, shown);
        QFETCH(QVariant, exported);
        QFETCH(QByteArray, field);
        // Both the heading record and the last data record end in CR LF, so a single cell gives
        // exactly two line ends.
        QCOMPARE(TableToCsv(oneCell({shown, exported})), "Value\r\n" + field + "\r\n");
    }

    // The same figures in a German locale: still "." and no group separators, as spreadsheets read.
    void csvIgnoresTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The second row's shown text is already German, "1.264,14 €", so the right result depends
        // on its export value being taken. The comma in the second heading forces quotes there.
        FixedTable table({QStringLiteral("Monat"), QStringLiteral("Zahlung, gesamt")},
            {{{1, {}}, {1264.14, {}}}, {{2, {}}, {QStringLiteral("1.264,14 €"), QStringLiteral("1264.14")}},
                {{3, {}}, {-98765.5, {}}}});
        QCOMPARE(
            TableToCsv(table), QByteArray("Monat,\"Zahlung, gesamt\"\r\n1,1264.14\r\n2,1264.14\r\n3,-98765.5\r\n"));
    }

    // Rows that the model names for export (rates, figures) start with their names; the row
    // numbers every model shows by default do not.
    void rowHeadingsComeFirst()
    {
        FixedTable table({QStringLiteral("20 Years"), QStringLiteral("25 Years")},
            {{{QStringLiteral("yes"), {}}, {QStringLiteral("no"), {}}},
                {{QStringLiteral("no, sadly"), {}}, {QStringLiteral("no"), {}}}});
        // No row headings are set yet, so the model offers row numbers for DisplayRole only and
        // the records start with the first cell.
        QCOMPARE(TableToCsv(table), QByteArray("20 Years,25 Years\r\nyes,no\r\n\"no, sadly\",no\r\n"));
        table.rowHeadings
            = {{QStringLiteral("6.00 %"), QStringLiteral("6")}, {QStringLiteral("6.50 %"), QStringLiteral("6.5")}};
        // The heading record gains an empty first field, which keeps each heading above its own
        // column. The names come from the export values: "6", not "6.00 %".
        QCOMPARE(TableToCsv(table), QByteArray(",20 Years,25 Years\r\n6,yes,no\r\n6.5,\"no, sadly\",no\r\n"));
        QCOMPARE(TableToTabText(table), QStringLiteral("\t20 Years\t25 Years\n6\tyes\tno\n6.5\tno, sadly\tno\n"));
    }

    void csvOfAnEmptyTableIsItsHeadings()
    {
        FixedTable table({QStringLiteral("Year"), QStringLiteral("Interest")}, {});
        QCOMPARE(TableToCsv(table), QByteArray("Year,Interest\r\n"));
        FixedTable nothing({}, {});
        // Without any columns the heading record is still written: no fields, just its line end.
        QCOMPARE(TableToCsv(nothing), QByteArray("\r\n"));
    }

    void tabTextKeepsEveryCellInItsPlace()
    {
        FixedTable table({QStringLiteral("Name"), QStringLiteral("Amount")},
            {{{QStringLiteral("tab\there"), {}}, {QStringLiteral("$1,000.00"), QStringLiteral("1000")}},
                {{QStringLiteral("two\r\nlines, \"quoted\""), {}}, {-0.25, {}}}});
        // Tab-separated text has no quoting, so a tab, CR or LF inside a cell is replaced by one
        // space each. That is why "two\r\nlines" has two spaces, while commas and quotes stay as
        // they are.
        QCOMPARE(
            TableToTabText(table), QStringLiteral("Name\tAmount\ntab here\t1000\ntwo  lines, \"quoted\"\t-0.25\n"));
    }

    // A column's kind as the model gives it, or as its cells show it.
    void columnKinds()
    {
        const auto given = loanTable(true);
        const auto read = loanTable(false);
        // Cells alone can't tell an amount or a rate from any other number, so both read as
        // Number. The last column holds "first; of two" and "1.5", and one cell that is not a
        // number is enough to make it Text.
        const QList<ColumnKind> fromCells {
            ColumnKind::Number, ColumnKind::Date, ColumnKind::Number, ColumnKind::Number, ColumnKind::Text};
        for (int column = 0; column < 5; ++column) {
            QCOMPARE(ExportColumnKind(*given, column),
                ColumnKind(given->headerData(column, Qt::Horizontal, ColumnKindRole).toInt()));
            QCOMPARE(ExportColumnKind(*read, column), fromCells[column]);
        }
        // With no cells to judge by, the kind falls back to Text.
        QCOMPARE(ExportColumnKind(FixedTable({"Empty"}, {}), 0), ColumnKind::Text);
    }

    // A model with totals ends with a "Total" record of the same fields; the RFC form keeps ".".
    void totalsCloseTheRecords()
    {
        QCOMPARE(TableToCsv(*loanTable(true)),
            QByteArray("No.,Date,Paid,Rate,Note\r\n1,2027-01-22,644.79,6.5,first; of two\r\n"
                       "2,2027-02-22,-1.5,6.5,1.5\r\nTotal,,643.29,,\r\n"));
        // Index 3 is the line after the heading and two rows. Its four tabs separate five fields,
        // so a column without a total still keeps its place.
        QCOMPARE(TableToTabText(*loanTable(true)).split('\n').at(3), QString("Total\t\t643.29\t\t"));
        QVERIFY(!TableToCsv(*loanTable(false)).contains("Total"));
    }

    // The locale's CSV: its decimal sign in the number columns only, ";" between fields where that
    // sign is ",", and a field holding the separator quoted.
    void localeCsv_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("csv");
        // With a decimal point the result is the same as the plain CSV, and "first; of two" needs
        // no quotes because ";" is not the separator.
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QByteArray("No.,Date,Paid,Rate,Note\r\n1,2027-01-22,644.79,6.5,first; of two\r\n"
                                             "2,2027-02-22,-1.5,6.5,1.5\r\nTotal,,643.29,,\r\n");
        // "644,79" stays unquoted because the separator is now ";", which in turn forces quotes
        // around "first; of two". The note "1.5" keeps its point, since its column is Text.
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                               << QByteArray("No.;Date;Paid;Rate;Note\r\n1;2027-01-22;644,79;6,5;\"first; of two\"\r\n"
                                             "2;2027-02-22;-1,5;6,5;1.5\r\nTotal;;643,29;;\r\n");
        // The decimal sign decides the separator, not the language: this German locale writes a
        // point, so "," stays between the fields.
        QTest::newRow("de_CH, a point") << QLocale(QLocale::German, QLocale::Switzerland)
                                        << QByteArray(
                                               "No.,Date,Paid,Rate,Note\r\n1,2027-01-22,644.79,6.5,first; of two\r\n"
                                               "2,2027-02-22,-1.5,6.5,1.5\r\nTotal,,643.29,,\r\n");
    }
    void localeCsv()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, csv);
        QCOMPARE(TableToCsv(*loanTable(true), LocaleCsvStyle(locale)), csv);
    }

    // Each cell of a comparison is of its own kind: the German CSV and Copy give the rates and
    // amounts of every row decimal commas, the counts and dates as they are, the words as words.
    void kindsPerCell()
    {
        const auto table = comparison();
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(TableToCsv(*table, LocaleCsvStyle(german)),
            QByteArray(";\"'=1+1\";Second\r\nRate;6,875;7,125\r\nPayment;1872,25;-0,5\r\nPayments;360;180\r\n"
                       "Last payment;2057-01-22;2042-01-22\r\nPoints;\"'+3 points\";none charged\r\n"
                       "Guideline;\"'@SUM(A1)\";met\r\n"));
        QCOMPARE(TableToTabText(*table, german),
            QStringLiteral("\t\"'=1+1\"\tSecond\nRate\t6,875\t7,125\nPayment\t1872,25\t-0,5\nPayments\t360\t180\n"
                           "Last payment\t2057-01-22\t2042-01-22\nPoints\t\"'+3 points\"\tnone charged\n"
                           "Guideline\t\"'@SUM(A1)\"\tmet\n"));
        // The CSV for programs keeps "." whatever the locale.
        QVERIFY(TableToCsv(*table).contains("Rate,6.875,7.125\r\nPayment,1872.25,-0.5\r\n"));
        // A cell that gives no kind of its own takes its column's.
        table->kinds = {int(ColumnKind::Money), int(ColumnKind::Money)};
        QCOMPARE(ExportCellKind(*table, 0, 0, ColumnKind::Money), ColumnKind::Percent);
        FixedTable plain({"Paid"}, {{{"$1.50", "1.5"}}});
        plain.kinds = {int(ColumnKind::Money)};
        QCOMPARE(TableToTabText(plain, german), QStringLiteral("Paid\n1,5\n"));
    }

    // A field that a spreadsheet would take for a formula gets an apostrophe and quotes, in every
    // CSV and in Copy; a number is no formula, whatever its sign.
    void formulasStayWords_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("tab");
        const QVariant text = int(ColumnKind::Text), money = int(ColumnKind::Money);
        QTest::newRow("=") << Cell {"=1+1", {}, text} << QByteArray("\"'=1+1\"") << QString("\"'=1+1\"");
        QTest::newRow("+") << Cell {"+1", {}, text} << QByteArray("\"'+1\"") << QString("\"'+1\"");
        QTest::newRow("-") << Cell {"-1", {}, text} << QByteArray("\"'-1\"") << QString("\"'-1\"");
        QTest::newRow("@") << Cell {"@A1", {}, text} << QByteArray("\"'@A1\"") << QString("\"'@A1\"");
        QTest::newRow("tab") << Cell {"\t=1", {}, text} << QByteArray("\"'\t=1\"") << QString("\"' =1\"");
        QTest::newRow("CR") << Cell {"\r=1", {}, text} << QByteArray("\"'\r=1\"") << QString("\"' =1\"");
        QTest::newRow("quotes inside doubled")
            << Cell {"=HYPERLINK(\"x\")", {}, text} << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"")
            << QString("\"'=HYPERLINK(\"\"x\"\")\"");
        QTest::newRow("inside is harmless") << Cell {"a=1", {}, text} << QByteArray("a=1") << QString("a=1");
        QTest::newRow("negative amount") << Cell {"-$1.50", "-1.5", money} << QByteArray("-1.5") << QString("-1.5");
        QTest::newRow("amount column, words") << Cell {"-", "-", money} << QByteArray("\"'-\"") << QString("\"'-\"");
        QTest::newRow("amount column, an infinity")
            << Cell {"-inf", "-inf", money} << QByteArray("\"'-inf\"") << QString("\"'-inf\"");
    }
    void formulasStayWords()
    {
        QFETCH(Cell, cell);
        QFETCH(QByteArray, csv);
        QFETCH(QString, tab);
        const FixedTable table = oneCell(cell);
        QCOMPARE(TableToCsv(table), "Value\r\n" + csv + "\r\n");
        QCOMPARE(TableToTabText(table), "Value\n" + tab + "\n");
        const QByteArray german = csv.replace(".", ",");
        QCOMPARE(TableToCsv(table, LocaleCsvStyle(QLocale(QLocale::German, QLocale::Germany))),
            "Value\r\n" + german + "\r\n");
    }

    // What a user sees on opening the files in Calc: every figure a number, whatever the locale's
    // decimal sign, and no formula. A guarded field is a text cell that shows its apostrophe.
    void calcReadsWhatWasMeant_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");  // "programs", "locale" CSV or "copy"
        QTest::addColumn<QString>("rate");  // as Calc shows 6.875
        QTest::newRow("en_US, CSV for programs") << "en_US"
                                                 << "programs"
                                                 << "6.875";
        QTest::newRow("en_US, copy") << "en_US"
                                     << "copy"
                                     << "6.875";
        QTest::newRow("de_DE, CSV for its spreadsheets") << "de_DE"
                                                         << "locale"
                                                         << "6,875";
        QTest::newRow("de_DE, copy") << "de_DE"
                                     << "copy"
                                     << "6,875";
    }
    void calcReadsWhatWasMeant()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QString, rate);
        const QLocale user(locale);
        const auto table = comparison();
        QTemporaryDir dir;
        const QString path = dir.filePath(form == "copy" ? "pasted.txt" : "comparison.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const CsvStyle style = form == "locale" ? LocaleCsvStyle(user) : CsvStyle();
        file.write(form == "copy" ? TableToTabText(*table, user).toUtf8() : TableToCsv(*table, style));
        file.close();
        const QString separator = form == "copy" ? "tab" : QString(style.separator);
        const std::optional<QList<ReadSheet>> read = ReadWithCalc(path, locale, separator);
        if (!read)
            QSKIP(kNoCalc);
        QCOMPARE(read->size(), 1);
        const ReadSheet &sheet = read->first();
        const ReadCell name = sheet.cell(0, 1);
        QCOMPARE(name.type, QString("s"));
        QCOMPARE(name.shown, QString("'=1+1"));  // the apostrophe shows: it is no formula
        QCOMPARE(sheet.cell(1, 1).value.toDouble(), 6.875);
        QCOMPARE(sheet.cell(1, 1).shown, rate);
        QCOMPARE(sheet.cell(1, 2).value.toDouble(), 7.125);
        QCOMPARE(sheet.cell(2, 1).value.toDouble(), 1872.25);
        QCOMPARE(sheet.cell(2, 2).value.toDouble(), -0.5);
        QCOMPARE(sheet.cell(2, 1).type, QString("n"));
        QCOMPARE(sheet.cell(3, 1).value.toDouble(), 360.0);
        QCOMPARE(sheet.cell(4, 1).type, QString("d"));
        QCOMPARE(sheet.cell(4, 1).value.toString(), QString("2057-01-22"));
        QCOMPARE(sheet.cell(5, 1).shown, QString("'+3 points"));
        QCOMPARE(sheet.cell(6, 1).shown, QString("'@SUM(A1)"));
        for (const QList<ReadCell> &row : sheet.rows)
            for (const ReadCell &cell : row)
                QVERIFY2(cell.type != "f", qPrintable(cell.value.toString()));
    }
};

Q_DECLARE_METATYPE(Cell)

QTEST_GUILESS_MAIN(TestTableExport)
#include "test_table_export.moc"
