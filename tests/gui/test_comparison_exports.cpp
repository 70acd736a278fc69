// The Loan Scenarios comparison as a German user exports it from the window: the CSV for the
// locale's spreadsheets and Copy read by LibreOffice Calc, the workbook by openpyxl; every figure a
// number of its row's kind, every name a name.
#include <QClipboard>
#include <QTest>
#include <cmath>

#include "pdf_text.h"
#include "printing/print_commands.h"
#include "scenarios/scenarios_form.h"
#include "scenarios_program.h"
#include "test_files.h"
#include "whatif/what_if_form.h"
#include "workbook_reader.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The monthly principal and interest of a loan, in dollars to the cent, from the annuity formula.
double monthlyPayment(double loan, double yearlyPercent, int years)
{
    const double r = yearlyPercent / 100 / 12;
    return std::round(loan * r / (1 - std::pow(1 + r, -12 * years)) * 100) / 100;
}

// The row of a sheet whose first cell is name; -1 when none is.
int rowNamed(const ReadSheet &sheet, const QString &name)
{
    for (int row = 0; row < sheet.rows.size(); ++row)
        if (sheet.cell(row, 0).value.toString() == name)
            return row;
    return -1;
}

scenarios::Scenario quote(const QString &name, int termYears, scenarios::MilliPercent rate)
{
    scenarios::Scenario s = scenarios::NewScenario(name, QDate(2026, 12, 26));
    s.price = 30'000'000;
    s.downPayment.amount = 6'000'000;
    s.termYears = termYears;
    s.rate = rate;
    s.grossIncome = 9'000'000;
    return s;
}

}  // namespace

class TestComparisonExports : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void aGermanSpreadsheetGetsNumbers()
    {
        ScenariosProgram p;
        p.book().scenarios = {quote("=1+1", 15, 6'875), quote("Second", 30, 7'250)};
        frmLoanScenarios *form = p.open();
        QCOMPARE(form->comparison().columnCount(), 2);
        const QString csv = QDir(p.dir.path()).filePath(QStringLiteral("comparison.csv"));
        p.printDialogs.saveAnswer = FileChoice {csv, 0};
        QVERIFY(form->commands->exportCsv());
        QCOMPARE(p.printDialogs.saveQuestions.last().filters.first(),
            QStringLiteral("CSV for spreadsheets in German (semicolon, decimal comma) (*.csv)"));
        const QString book = QDir(p.dir.path()).filePath(QStringLiteral("comparison.xlsx"));
        p.printDialogs.saveAnswer = FileChoice {book, 0};
        QVERIFY(form->commands->exportWorkbook());
        form->commands->copyTable();
        const QString pasted = QDir(p.dir.path()).filePath(QStringLiteral("pasted.txt"));
        WriteFileBytes(pasted, QApplication::clipboard()->text().toUtf8());
        const double first = monthlyPayment(240'000, 6.875, 15), second = monthlyPayment(240'000, 7.25, 30);

        // The workbook: its first sheet lists the scenarios compared; then rates, amounts, counts and
        // dates as numbers in their formats.
        const QList<ReadSheet> sheets = ReadWorkbook(book);
        QCOMPARE(sheets.value(0).cell(2, 0).value.toString(), QString("Scenario 1"));
        QCOMPARE(sheets.value(0).cell(2, 1).value.toString(), QString("=1+1"));
        QCOMPARE(sheets.value(0).cell(2, 1).type, QString("s"));
        QCOMPARE(sheets.value(0).cell(3, 0).value.toString(), QString("Scenario 2"));
        QCOMPARE(sheets.value(0).cell(3, 1).value.toString(), QString("Second"));
        const ReadSheet table = sheets.value(1);
        QCOMPARE(table.cell(0, 1).value.toString(), QString("=1+1"));
        QCOMPARE(table.cell(0, 1).type, QString("s"));
        const int rate = rowNamed(table, "Rate"), payment = rowNamed(table, "Principal and interest a month");
        const int count = rowNamed(table, "Number of payments"), starts = rowNamed(table, "First payment");
        const int guideline = rowNamed(table, "28/36 (conventional)");
        QVERIFY(rate > 0 && payment > 0 && count > 0 && starts > 0 && guideline > 0);
        QCOMPARE(table.cell(rate, 1).value.toDouble(), 0.06875);
        QCOMPARE(table.cell(rate, 1).format, QString("0.000%"));
        QCOMPARE(table.cell(rate, 2).value.toDouble(), 0.0725);
        QCOMPARE(table.cell(payment, 1).value.toDouble(), first);
        QCOMPARE(table.cell(payment, 2).value.toDouble(), second);
        QCOMPARE(table.cell(payment, 1).format, kMoneyNumberFormat);
        QCOMPARE(table.cell(count, 1).value.toDouble(), 180.0);
        QCOMPARE(table.cell(starts, 1).type, QString("d"));
        QCOMPARE(table.cell(starts, 1).value.toString(), QString("2027-01-01"));
        QCOMPARE(table.cell(guideline, 1).type, QString("s"));
        QVERIFY(table.cell(guideline, 1).wrap);

        // The CSV and Copy as Calc opens them under de_DE: the same numbers, no formula.
        for (const auto &[path, separator] : {std::pair {csv, QString(";")}, {pasted, QString("tab")}}) {
            const std::optional<QList<ReadSheet>> read = ReadWithCalc(path, "de_DE", separator);
            if (!read)
                QSKIP(kNoCalc);
            QCOMPARE(read->size(), 1);
            const ReadSheet &sheet = read->first();
            QCOMPARE(sheet.cell(0, 1).shown, QString("'=1+1"));
            QCOMPARE(sheet.cell(rate, 1).value.toDouble(), 6.875);
            QCOMPARE(sheet.cell(rate, 1).shown, QString("6,875"));
            QCOMPARE(sheet.cell(rate, 2).value.toDouble(), 7.25);
            QCOMPARE(sheet.cell(payment, 1).value.toDouble(), first);
            QCOMPARE(sheet.cell(payment, 2).value.toDouble(), second);
            QCOMPARE(sheet.cell(count, 1).value.toDouble(), 180.0);
            QCOMPARE(sheet.cell(starts, 1).type, QString("d"));
            for (const QList<ReadCell> &row : sheet.rows)
                for (const ReadCell &cell : row)
                    QVERIFY2(cell.type != "f", qPrintable(cell.value.toString()));
        }
    }

    // A What If table's workbook: its first sheet names the scenario and the page; its amounts and
    // rates are numbers in the schedule's formats, and no cell is an amount or a rate in words.
    void whatIfWorkbookNamesItsScenarioAndPage()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ScenariosProgram p;
        p.book().scenarios = {quote("Offer", 30, 6'500)};
        p.book().current = 0;
        ClickInto(p.open()->cmdWhatIf);
        frmWhatIf *whatIf = p.home.findForm<frmWhatIf>();
        QVERIFY(whatIf);
        whatIf->cmbRateKind->setCurrentIndex(int(scenarios::RateKind::Hybrid));  // rates that change
        for (const auto &[field, text] : {std::pair {scenarios::ScenarioField::IndexAtClosing, "3.75"},
                 std::pair {scenarios::ScenarioField::Margin, "2.75"}}) {
            TypeInto(whatIf->txtField[field], QString::fromLatin1(text));
            PressKey(whatIf->txtField[field], Qt::Key_Tab);
        }
        for (const int page : {frmWhatIf::AdjustablePage, frmWhatIf::RentOrBuyPage}) {
            whatIf->tabWhatIf->setCurrentIndex(page);
            if (page == frmWhatIf::RentOrBuyPage) {
                TypeInto(whatIf->txtField[scenarios::ScenarioField::RentToday], QStringLiteral("1,900"));
                PressKey(whatIf->txtField[scenarios::ScenarioField::RentToday], Qt::Key_Tab);
            }
            QVERIFY(whatIf->table().rowCount() > 0);
            const QString book = QDir(p.dir.path()).filePath(QStringLiteral("what-if-%1.xlsx").arg(page));
            p.printDialogs.saveAnswer = FileChoice {book, 0};
            QVERIFY(whatIf->commands->exportWorkbook());
            const QList<ReadSheet> sheets = ReadWorkbook(book);
            QCOMPARE(sheets.size(), 2);
            const QStringList facts = AboutFacts(sheets[0]);
            QVERIFY2(facts.contains("Scenario=Offer"), qPrintable(facts.join('|')));
            QVERIFY2(facts.contains(page == frmWhatIf::AdjustablePage ? "Page=Adjustable rate" : "Page=Rent or buy"),
                qPrintable(facts.join('|')));
            int amounts = 0, rates = 0;
            for (int row = 1; row < sheets[1].rows.size(); ++row) {
                for (int column = 1; column < sheets[1].rows[row].size(); ++column) {
                    const ReadCell cell = sheets[1].cell(row, column);
                    amounts += cell.format == kMoneyNumberFormat ? 1 : 0;
                    rates += cell.format.endsWith('%') ? 1 : 0;
                    QVERIFY2(cell.type != "s" || !cell.value.toString().contains(QRegularExpression("[$%€]")),
                        qPrintable(cell.value.toString()));
                }
            }
            QVERIFY(amounts > 0);
            if (page == frmWhatIf::AdjustablePage)
                QVERIFY(rates > 0);
        }
    }

    // Six scenarios on paper, in the orientation the PDF dialog is given: every word 8 pt or
    // larger and inside the margins, every scenario's name and every figure's name printed, the
    // pages in that orientation.
    void sixScenariosPrintReadably_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("portrait") << int(QPageLayout::Portrait);
        QTest::newRow("landscape") << int(QPageLayout::Landscape);
    }
    void sixScenariosPrintReadably()
    {
        QFETCH(int, orientation);
        ScenariosProgram p;
        for (int s = 1; s <= 6; ++s)
            p.book().scenarios.push_back(
                quote(QStringLiteral("Quote-%1 from a lender").arg(s), 10 + 5 * (s % 4), 6'000 + 125 * s));
        frmLoanScenarios *form = p.open();
        QCOMPARE(form->comparison().columnCount(), 6);
        const QString pdf = QDir(p.dir.path()).filePath(QStringLiteral("comparison.pdf"));
        p.printDialogs.saveAnswer = FileChoice {pdf, 0};
        p.printDialogs.paperOrientation = QPageLayout::Orientation(orientation);
        QVERIFY(form->commands->exportPdf());
        const QList<PdfWord> words = PdfWords(FileBytes(pdf));
        QVERIFY2(UnreadableWords(words).isEmpty(), qPrintable(UnreadableWords(words).join(QLatin1Char('\n'))));
        SavePdfPageToGallery(FileBytes(pdf), QStringLiteral("comparison-of-six-%1").arg(QTest::currentDataTag()));
        QSet<QString> names;
        QString text;
        for (const PdfWord &word : words) {
            QCOMPARE(word.pageSize.width() > word.pageSize.height(), orientation == QPageLayout::Landscape);
            // Whole names only: the chart's legend after the table may shorten one ("Quote-…").
            if (QRegularExpression(QStringLiteral("^Quote-[0-9]$")).match(word.text).hasMatch())
                names << word.text;
            text += word.text;  // without the blanks, which wrapping moves, as a name may break at a hyphen
        }
        QCOMPARE(names.size(), 6);
        // Every font in the file, so any reader shows the same type at the same size.
        const QStringList fonts
            = PdfText::run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts) {
            // name, type (one or two words), encoding, then "emb sub uni object ID" as yes/no
            const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(font));
        }
        for (int row = 0; row < form->comparison().rowCount(); ++row) {
            const QString name = form->comparison().headerData(row, Qt::Vertical).toString();
            QVERIFY2(text.contains(QString(name).remove(QLatin1Char(' '))), qPrintable(name));
        }
    }
};

QTEST_MAIN(TestComparisonExports)
#include "test_comparison_exports.moc"
