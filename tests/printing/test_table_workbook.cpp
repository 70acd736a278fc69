// A table as a workbook, read back as a spreadsheet program reads it: numbers as numbers in the
// program's currency and per cent, dates as dates, words wrapped, headings bold, the header row
// frozen, columns sized, and a first sheet that says what the table is of; and as Calc shows it
// to a user of en_US and of de_DE.
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdio>

#include "common/app_error.h"
#include "common/export_role.h"
#include "printing/table_workbook.h"
#include "workbook_reader.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Rates down (row headings), with a count, a date, an amount, a rate and a text; totals of the
// count and the amount.
std::unique_ptr<QStandardItemModel> loanTable()
{
    auto model = std::make_unique<QStandardItemModel>(2, 5);
    const QStringList headings {"No.", "Date", "Paid", "Rate", "Note"};
    const QList<ColumnKind> kinds {
        ColumnKind::Number, ColumnKind::Date, ColumnKind::Money, ColumnKind::Percent, ColumnKind::Text};
    const QList<QStringList> rows {{"1", "2027-01-22", "644.79", "6.5", "first"},
        {"2", "2027-02-22", "-1.5", "6.25", "a note long enough to widen"}};
    for (int column = 0; column < 5; ++column) {
        model->setHeaderData(column, Qt::Horizontal, headings[column], Qt::DisplayRole);
        model->setHeaderData(column, Qt::Horizontal, int(kinds[column]), ColumnKindRole);
        for (int row = 0; row < 2; ++row)
            model->setData(model->index(row, column), rows[row][column], ExportRole);
    }
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("3"), ExportTotalRole);
    model->setHeaderData(2, Qt::Horizontal, QStringLiteral("643.29"), ExportTotalRole);
    for (int row = 0; row < 2; ++row)
        model->setHeaderData(row, Qt::Vertical, QStringLiteral("Row %1").arg(row + 1), ExportRole);
    return model;
}

}  // namespace

class TestTableWorkbook : public QObject {
    Q_OBJECT
private slots:
    void cellsAreWhatTheyHold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("loan.xlsx");
        const WorkbookAbout about {QStringLiteral("Payment schedule: the loan"),
            {{"Loan", QStringLiteral("90000.00"), ColumnKind::Money},
                {"Rate", QStringLiteral("6"), ColumnKind::Percent}, {"Starts", QDate(2026, 12, 22), ColumnKind::Date},
                {"Term", QStringLiteral("20 years"), ColumnKind::Text}}};
        WriteTableWorkbook(path, *loanTable(), about);
        const QList<ReadSheet> sheets = ReadWorkbook(path);
        QCOMPARE(sheets.size(), 2);

        const ReadSheet &first = sheets[0];
        QCOMPARE(first.name, QString("About"));
        QCOMPARE(first.cell(0, 0).value.toString(), about.title);
        QCOMPARE(first.cell(2, 1).value.toDouble(), 90000.0);
        QCOMPARE(first.cell(2, 1).format, QString("[$$-409]#,##0.00;-[$$-409]#,##0.00"));
        QCOMPARE(first.cell(3, 1).value.toDouble(), 0.06);
        QCOMPARE(first.cell(3, 1).format, QString("0.00%"));
        QCOMPARE(first.cell(4, 1).type, QString("d"));
        QCOMPARE(first.cell(4, 1).value.toString(), QString("2026-12-22"));
        QCOMPARE(first.cell(5, 1).value.toString(), QString("20 years"));

        const ReadSheet &table = sheets[1];
        QCOMPARE(table.name, QString("Payment schedule the loan"));  // ":" is not allowed in a sheet name
        QCOMPARE(table.frozen, QString("B2"));  // the header row and the row headings
        QVERIFY(table.cell(0, 0).value.isNull());
        QCOMPARE(table.cell(0, 1).value.toString(), QString("No."));
        // Per column: type, number format, value of the first row.
        const struct {
            int column;
            const char *type, *format;
            QVariant value;
        } columns[] = {
            {0, "s", "General", QString("Row 1")},
            {1, "n", "General", 1.0},
            {2, "d", "mm-dd-yy", QString("2027-01-22")},
            {3, "n", "[$$-409]#,##0.00;-[$$-409]#,##0.00", 644.79},
            {4, "n", "0.00%", 0.065},
            {5, "s", "General", QString("first")},
        };
        for (const auto &c : columns) {
            const ReadCell cell = table.cell(1, c.column);
            QCOMPARE(cell.type, QString(c.type));
            QCOMPARE(cell.format, QString(c.format));
            if (c.value.typeId() == QMetaType::Double)
                QCOMPARE(cell.value.toDouble(), c.value.toDouble());
            else
                QCOMPARE(cell.value.toString(), c.value.toString());
        }
        QCOMPARE(table.cell(2, 3).value.toDouble(), -1.5);
        QCOMPARE(table.cell(2, 4).value.toDouble(), 0.0625);
        // The totals: the label under the row headings, the figures as sums of their columns with
        // their values cached.
        QCOMPARE(table.cell(3, 0).value.toString(), QString("Total"));
        QCOMPARE(table.cell(3, 1).type, QString("f"));
        QCOMPARE(table.cell(3, 1).value.toString(), QString("=SUM(B2:B3)"));
        QCOMPARE(table.cell(3, 1).cached.toDouble(), 3.0);
        QCOMPARE(table.cell(3, 3).value.toString(), QString("=SUM(D2:D3)"));
        QCOMPARE(table.cell(3, 3).cached.toDouble(), 643.29);
        QCOMPARE(table.cell(3, 3).format, QString("[$$-409]#,##0.00;-[$$-409]#,##0.00"));
        // Each column as wide as what it holds: the long note widest, the count narrow.
        QVERIFY2(table.widths.value("F") > 25, qPrintable(QString::number(table.widths.value("F"))));
        QVERIFY(table.widths.value("B") < table.widths.value("D"));
    }

    // A total that is not its column's sum (an average, a balance) stays the number it is; the
    // one that is becomes its formula; a table with no rows has no formula to sum.
    void totalsThatAreNoSumsStayNumbers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("loan.xlsx");
        std::unique_ptr<QStandardItemModel> model = loanTable();
        model->setHeaderData(0, Qt::Horizontal, QStringLiteral("1.5"), ExportTotalRole);  // the average
        WriteTableWorkbook(path, *model, {QStringLiteral("Loan"), {}});
        const ReadSheet table = ReadWorkbook(path).value(1);
        QCOMPARE(table.cell(3, 1).type, QString("n"));
        QCOMPARE(table.cell(3, 1).value.toDouble(), 1.5);
        QCOMPARE(table.cell(3, 3).type, QString("f"));
    }

    // Every sheet prints as wide as the paper; a table repeats its heading row on every page, and
    // a wide one is in landscape; the charts' sheet likewise.
    void sheetsPrintOnPagesAsWideAsThePaper_data()
    {
        QTest::addColumn<int>("extraColumns");
        QTest::addColumn<QString>("orientation");
        QTest::newRow("narrow") << 0 << "portrait";
        QTest::newRow("wide") << 10 << "landscape";
    }
    void sheetsPrintOnPagesAsWideAsThePaper()
    {
        QFETCH(int, extraColumns);
        QFETCH(QString, orientation);
        QTemporaryDir dir;
        const QString path = dir.filePath("loan.xlsx");
        std::unique_ptr<QStandardItemModel> model = loanTable();
        for (int i = 0; i < extraColumns; ++i) {
            const int column = model->columnCount();
            model->insertColumn(column);
            model->setHeaderData(column, Qt::Horizontal, QStringLiteral("Balance paid to date %1").arg(i));
        }
        WorkbookAbout about {QStringLiteral("Loan"), {{"Rate", QStringLiteral("6.5"), ColumnKind::Percent}}};
        about.charts = {{QStringLiteral("By year"), QStringLiteral("Year"), {2027}, {{"Balance", {}, {100}}}}};
        WriteTableWorkbook(path, *model, about);
        const QList<ReadSheet> sheets = ReadWorkbook(path);
        QCOMPARE(sheets.size(), 3);
        for (const ReadSheet &sheet : sheets) {
            QVERIFY2(sheet.printing.fits && sheet.printing.pagesWide == 1 && sheet.printing.pagesTall == 0,
                qPrintable(sheet.name));
        }
        QCOMPARE(sheets[0].printing.repeatedRows, QString());
        QCOMPARE(sheets[1].printing.repeatedRows, QString("$1:$1"));
        QCOMPARE(sheets[1].printing.orientation, orientation);
        QCOMPARE(sheets[2].printing.repeatedRows, QString("$1:$1"));
    }

    // A chart's figures on a sheet of their own, and beside them the library's charts: the lines
    // of the balances, the stacked columns of each year's interest and principal, each series
    // naming its column of figures.
    void chartsOfTheFigures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("loan.xlsx");
        using Look = WorkbookChart::Look;
        WorkbookAbout about {QStringLiteral("Payment schedule"), {}};
        about.charts = {{QStringLiteral("By year"), QStringLiteral("Year"), {2027, 2028, 2029},
            {{"Balance", Look::Line, {87597.15, 85046.07, 82337.81}},
                {"Interest", Look::StackedColumns, {5334.63, 5186.40, 5029.22}},
                {"Principal", Look::StackedColumns, {2402.85, 2551.08, 2708.26}}}}};
        WriteTableWorkbook(path, *loanTable(), about);
        const QList<ReadSheet> sheets = ReadWorkbook(path);
        QCOMPARE(sheets.size(), 3);
        const ReadSheet &byYear = sheets[2];
        QCOMPARE(byYear.name, QString("By year"));
        QCOMPARE(byYear.cell(0, 0).value.toString(), QString("Year"));
        QCOMPARE(byYear.cell(0, 2).value.toString(), QString("Interest"));
        QCOMPARE(byYear.cell(3, 0).value.toDouble(), 2029.0);
        QCOMPARE(byYear.cell(1, 1).value.toDouble(), 87597.15);
        QCOMPARE(byYear.cell(1, 1).format, kMoneyNumberFormat);
        QCOMPARE(byYear.cell(3, 3).value.toDouble(), 2708.26);
        QCOMPARE(byYear.charts.size(), 2);
        const ReadChart &lines = byYear.charts[0], &columns = byYear.charts[1];
        QCOMPARE(lines.kind, QString("LineChart"));
        QCOMPARE(lines.series.size(), 1);
        QCOMPARE(lines.series[0].name, QString("Balance"));
        QCOMPARE(lines.series[0].values, QString("'By year'!$B$2:$B$4"));
        QCOMPARE(lines.series[0].categories, QString("'By year'!$A$2:$A$4"));
        QCOMPARE(columns.kind, QString("BarChart"));
        QCOMPARE(columns.grouping, QString("stacked"));
        QCOMPARE(columns.series.size(), 2);
        QCOMPARE(columns.series[0].name, QString("Interest"));
        QCOMPARE(columns.series[1].values, QString("'By year'!$D$2:$D$4"));

        // Calc opens it whole and works the totals out itself.
        const std::optional<QList<ReadSheet>> read = ReadWithCalc(path, "de_DE");
        if (!read)
            QSKIP(kNoCalc);
        QCOMPARE(read->size(), 3);
        QCOMPARE(read->at(1).cell(3, 3).value.toString(), QString("=SUM(D2:D3)"));
        QCOMPARE(read->at(1).cell(3, 3).shown, QString("$643,29"));
        QCOMPARE(read->at(2).cell(1, 1).value.toDouble(), 87597.15);
    }

    // Under a locale whose decimal sign is a comma the figures stay whole (the library writes them
    // with printf, which would follow it).
    void figuresStayWholeUnderACommaLocale()
    {
        const QByteArray before = setlocale(LC_NUMERIC, nullptr);
        if (!setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("the locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)");
        QTemporaryDir dir;
        const QString path = dir.filePath("loan.xlsx");
        const WorkbookAbout about {QStringLiteral("Loan"), {{"Rate", QStringLiteral("6.5"), ColumnKind::Percent}}};
        WriteTableWorkbook(path, *loanTable(), about);
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.2f", 1.5);
        setlocale(LC_NUMERIC, before.constData());
        QCOMPARE(QByteArray(shown), QByteArray("1,50"));  // the program's own printf still follows its locale
        const QList<ReadSheet> sheets = ReadWorkbook(path);
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(sheets[0].cell(2, 1).value.toDouble(), 0.065);
        QCOMPARE(sheets[1].cell(1, 3).value.toDouble(), 644.79);
        QCOMPARE(sheets[1].cell(3, 3).cached.toDouble(), 643.29);  // the total's cached value too
    }

    // A comparison, one figure a row: each cell as its own kind says, a section heading bold, the
    // sentences wrapped; rates with their own decimals.
    void kindsPerCell()
    {
        QStandardItemModel model(4, 2);
        const struct {
            const char *first, *second;
            ColumnKind kind;
        } rows[] = {
            {"Payments", "", ColumnKind::Heading},
            {"7.125", "6.5", ColumnKind::Percent},
            {"1872.25", "-0.5", ColumnKind::Money},
            {"not met: the debt-to-income ratio is above 43 %", "met", ColumnKind::Text},
        };
        for (int row = 0; row < 4; ++row) {
            model.setHeaderData(row, Qt::Vertical, QString("Row %1").arg(row), ExportRole);
            for (int column = 0; column < 2; ++column) {
                const QModelIndex index = model.index(row, column);
                model.setData(index, QString::fromUtf8(column == 0 ? rows[row].first : rows[row].second), ExportRole);
                model.setData(index, int(rows[row].kind), ExportKindRole);
            }
        }
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("=1+1"), Qt::DisplayRole);
        model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Second"), Qt::DisplayRole);
        QTemporaryDir dir;
        const QString path = dir.filePath("comparison.xlsx");
        WriteTableWorkbook(path, model, {QStringLiteral("Loan scenarios"), {}});
        const ReadSheet table = ReadWorkbook(path).value(1);
        QCOMPARE(table.cell(0, 1).value.toString(), QString("=1+1"));  // a name, not a formula
        QCOMPARE(table.cell(0, 1).type, QString("s"));
        QCOMPARE(table.cell(1, 1).value.toString(), QString("Payments"));
        QVERIFY(table.cell(1, 1).bold);
        QCOMPARE(table.cell(2, 1).value.toDouble(), 0.07125);
        QCOMPARE(table.cell(2, 1).format, QString("0.000%"));
        QCOMPARE(table.cell(2, 2).value.toDouble(), 0.065);
        QCOMPARE(table.cell(2, 2).format, QString("0.00%"));
        QCOMPARE(table.cell(3, 1).value.toDouble(), 1872.25);
        QCOMPARE(table.cell(3, 1).format, QString("[$$-409]#,##0.00;-[$$-409]#,##0.00"));
        QCOMPARE(table.cell(3, 2).value.toDouble(), -0.5);
        QCOMPARE(table.cell(4, 1).type, QString("s"));
        QVERIFY(table.cell(4, 1).wrap);
        QVERIFY(!table.cell(4, 1).bold);
    }

    // What Calc shows: dollars in the reader's separators (never the locale's own currency), rates
    // with their decimals, dates as dates.
    void calcShowsDollarsAndRates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("shown");  // the first row's amount and rate, the second's amount and rate
        QTest::newRow("en_US") << "en_US"
                               << QStringList {"$644.79", "6.50%", "-$1.50", "6.25%", "$90,000.00", "7.125%"};
        QTest::newRow("de_DE") << "de_DE"
                               << QStringList {"$644,79", "6,50%", "-$1,50", "6,25%", "$90.000,00", "7,125%"};
    }
    void calcShowsDollarsAndRates()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath("loan.xlsx");
        const WorkbookAbout about {QStringLiteral("Loan"),
            {{"Loan", QStringLiteral("90000"), ColumnKind::Money},
                {"Rate", QStringLiteral("7.125"), ColumnKind::Percent},
                {"Starts", QDate(2026, 12, 22), ColumnKind::Date}}};
        WriteTableWorkbook(path, *loanTable(), about);
        const std::optional<QList<ReadSheet>> read = ReadWithCalc(path, locale);
        if (!read)
            QSKIP(kNoCalc);
        QCOMPARE(read->size(), 2);
        const ReadSheet &first = read->at(0), &table = read->at(1);
        QCOMPARE((QStringList {table.cell(1, 3).shown, table.cell(1, 4).shown, table.cell(2, 3).shown,
                     table.cell(2, 4).shown, first.cell(2, 1).shown, first.cell(3, 1).shown}),
            shown);
        QCOMPARE(first.cell(4, 1).type, QString("d"));
        QCOMPARE(table.cell(1, 2).type, QString("d"));
        QCOMPARE(table.cell(1, 2).value.toString(), QString("2027-01-22"));
    }

    void aFolderThatIsNotThereIsAnError()
    {
        QStandardItemModel empty(0, 1);
        try {
            WriteTableWorkbook("/nonexistent/folder/book.xlsx", empty, {});
            QFAIL("no error");
        } catch (const AppError &error) {
            QCOMPARE(error.number, ErrorNumber::PathFileAccessError);
        }
    }
};

QTEST_MAIN(TestTableWorkbook)
#include "test_table_workbook.moc"
