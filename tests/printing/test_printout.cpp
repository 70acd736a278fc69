// Printouts on paper, read back from the PDF they make: the header and footer, the paper of the
// locale, fixed-width text that keeps its columns, tables with their headings on every page and
// their groups kept whole, totals at the end, and a picture on a page of its own.
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include "common/export_role.h"
#include "pdf_text.h"
#include "printing/page_layout.h"
#include "printing/print_commands.h"
#include "printing/printout.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGermany(QLocale::German, QLocale::Germany);

Printout printoutOf(QList<PrintBlock> blocks, const QLocale &locale = kUs)
{
    Printout printout;
    printout.title = QStringLiteral("Test printout");
    printout.date = QDate(2026, 12, 22);
    printout.locale = locale;
    printout.blocks = std::move(blocks);
    return printout;
}

// A schedule-like table: years of twelve months, each closed by its subtotal, and the totals.
PrintTable yearsTable(int years, bool groupPerPage)
{
    PrintTable table;
    table.headings = {QStringLiteral("Month"), QStringLiteral("Payment"), QStringLiteral("Interest")};
    table.alignments = {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
    table.groupPerPage = groupPerPage;
    for (int year = 1; year <= years; ++year) {
        PrintTable::Group group;
        for (int month = 1; month <= 12; ++month)
            group.rows << QStringList {QString::number((year - 1) * 12 + month), QStringLiteral("$644.30"),
                QStringLiteral("$%1.00").arg(1000 + (year - 1) * 12 + month)};
        group.subtotal = {QStringLiteral("Year %1").arg(year), QStringLiteral("$7,731.60"), QStringLiteral("-")};
        table.groups << group;
    }
    table.totals = {{QStringLiteral("Total"), QStringLiteral("$309,264.00"), QStringLiteral("$129,264.00")}};
    return table;
}

// The month numbers a page shows in the first column of the table.
QList<int> monthsOn(const QString &pageText)
{
    QList<int> months;
    static const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+)\\s+\\$644\\.30"), QRegularExpression::MultilineOption);
    for (auto match = row.globalMatch(pageText); match.hasNext();)
        months << match.next().captured(1).toInt();
    return months;
}

}  // namespace

class TestPrintout : public QObject {
    Q_OBJECT
private slots:
    void paperFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("paper");
        QTest::newRow("United States") << kUs << "letter";
        QTest::newRow("Canada") << QLocale(QLocale::French, QLocale::Canada) << "letter";
        QTest::newRow("Germany") << kGermany << "A4";
        QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "A4";
        QTest::newRow("Japan") << QLocale(QLocale::Japanese, QLocale::Japan) << "A4";
    }
    void paperFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, paper);
        const PdfText pdf(PrintoutToPdf(printoutOf({ParagraphBlock(QStringLiteral("Hello"))}, locale)));
        QCOMPARE(pdf.pages, 1);
        QVERIFY2(pdf.paper.contains(QStringLiteral("(%1)").arg(paper)), qPrintable(pdf.paper));
    }

    // Every page: the program's title and the long date at the top, "page N of M" at the foot.
    void headerAndFooterOnEveryPage()
    {
        const PdfText pdf(PrintoutToPdf(printoutOf({TableBlock(yearsTable(10, false))}, kGermany)));
        QVERIFY(pdf.pages >= 2);
        for (int page = 1; page <= pdf.pages; ++page) {
            const QString &text = pdf.pageTexts[page - 1];
            QVERIFY(text.contains(QStringLiteral("Quorvel Mortgage Calculator")));
            QVERIFY2(text.contains(QStringLiteral("Dienstag, 22. Dezember 2026")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("page %1 of %2").arg(page).arg(pdf.pages)));
        }
    }

    void emptyPrintoutIsOnePage()
    {
        const PdfText pdf(PrintoutToPdf(printoutOf({})));
        QCOMPARE(pdf.pages, 1);
        QVERIFY(pdf.all().contains(QStringLiteral("page 1 of 1")));
        QVERIFY(pdf.all().contains(QStringLiteral("Tuesday, December 22, 2026")));
    }

    // Fixed-width text keeps its columns: the amounts stand one under the other.
    void monospacedTextKeepsItsColumns()
    {
        const QString text = QStringLiteral("Mortgage:          $206.40\r\n"
                                            "\r\n"
                                            "Car Payment:        $23.08\r\n"
                                            "Total Expenses: -$1,234.56\r\n");
        const QByteArray bytes = PrintoutToPdf(printoutOf({MonospacedBlock(text)}));
        QMap<QString, double> rightEdge;
        for (const auto &[word, right] : PdfText::wordsWithRightEdges(bytes))
            rightEdge[word] = right;
        QVERIFY(rightEdge.contains(QStringLiteral("$206.40")));
        QCOMPARE(qRound(rightEdge[QStringLiteral("$23.08")] * 10), qRound(rightEdge[QStringLiteral("$206.40")] * 10));
        QCOMPARE(
            qRound(rightEdge[QStringLiteral("-$1,234.56")] * 10), qRound(rightEdge[QStringLiteral("$206.40")] * 10));
        // The empty line between the first two is kept.
        const QStringList lines = PdfText(bytes).all().split(QLatin1Char('\n'));
        const int first = int(lines.indexOf(QRegularExpression(QStringLiteral("^Mortgage:.*"))));
        QVERIFY(first >= 0);
        QVERIFY(lines[first + 1].trimmed().isEmpty());
        QVERIFY(lines[first + 2].startsWith(QStringLiteral("Car Payment")));
    }

    // A line longer than the page goes on on the next line; nothing of it is lost.
    void longLinesWrapWhole()
    {
        const QString words = QStringLiteral("A useful software tool that compares Mortgage Loan Information to "
                                             "Income Information.  2010 Version: 2.0.0 and a little more text");
        const QString digits = QString(160, QLatin1Char('7'));
        const PdfText pdf(PrintoutToPdf(printoutOf({MonospacedBlock(words + QStringLiteral("\n") + digits)})));
        QString joined = pdf.all();
        joined.remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY(joined.contains(QString(words).remove(QLatin1Char(' '))));
        QVERIFY(joined.contains(digits));
    }

    // One year a page: 40 years on 40 pages, each with the headings, its twelve months, its
    // subtotal; the totals close the last page.
    // A heading never stands alone at a page's foot: wherever the text before it ends, the page
    // that has the heading has the table's headings and first row under it too.
    void headingStaysWithTheTableAfterIt()
    {
        PrintTable table;
        table.headings = {QStringLiteral("Input"), QStringLiteral("Figure")};
        table.groups = {{{{QStringLiteral("House price"), QStringLiteral("$100,000")}}, {}}};
        for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            QPageLayout layout = PageLayoutFor(kUs);
            layout.setOrientation(orientation);
            for (int lines = 25; lines <= 60; ++lines) {
                QStringList filler;
                for (int i = 1; i <= lines; ++i)
                    filler << QStringLiteral("filler line %1").arg(i);
                const PdfText pdf(PrintoutToPdf(printoutOf({ParagraphBlock(filler.join('\n')),
                                                    HeadingBlock(QStringLiteral("The inputs")), TableBlock(table)}),
                    layout));
                for (const QString &page : pdf.pageTexts) {
                    if (page.contains(QStringLiteral("The inputs")))
                        QVERIFY2(page.contains(QStringLiteral("House price")), qPrintable(QString::number(lines)));
                }
            }
        }
    }

    void groupPerPageGivesEachYearItsPage()
    {
        const PdfText pdf(PrintoutToPdf(printoutOf({TableBlock(yearsTable(40, true))})));
        QCOMPARE(pdf.pages, 40);
        for (int page = 1; page <= 40; ++page) {
            const QString &text = pdf.pageTexts[page - 1];
            QCOMPARE(text.count(QStringLiteral("Interest")), 1);
            QCOMPARE(monthsOn(text).size(), 12);
            QCOMPARE(monthsOn(text).first(), (page - 1) * 12 + 1);
            QVERIFY(text.contains(QStringLiteral("Year %1").arg(page)));
        }
        QVERIFY(pdf.pageTexts.last().contains(QStringLiteral("$309,264.00")));
    }

    // Without a page per group, years flow on, but none is split over two pages, every page
    // repeats the headings, and every month is printed exactly once, in order.
    void groupsFlowButStayWhole()
    {
        const PdfText pdf(PrintoutToPdf(
            printoutOf({ParagraphBlock(QStringLiteral("Payment schedule")), TableBlock(yearsTable(40, false))})));
        QVERIFY(pdf.pages > 1 && pdf.pages < 40);
        QList<int> months;
        for (const QString &text : pdf.pageTexts) {
            const QList<int> page = monthsOn(text);
            QCOMPARE(text.count(QStringLiteral("Interest")), 1);
            QVERIFY(!page.isEmpty());
            QCOMPARE(page.first() % 12, 1);
            QCOMPARE(page.last() % 12, 0);
            months << page;
        }
        QCOMPARE(months.size(), 480);
        for (int i = 0; i < months.size(); ++i)
            QCOMPARE(months[i], i + 1);
        QVERIFY(pdf.pageTexts.last().contains(QStringLiteral("Total")));
    }

    // A group longer than a page runs over pages, the headings repeated.
    void aGroupLongerThanAPageRunsOver()
    {
        PrintTable table = yearsTable(1, true);
        for (int month = 13; month <= 200; ++month)
            table.groups[0].rows << QStringList {
                QString::number(month), QStringLiteral("$644.30"), QStringLiteral("$%1.00").arg(1000 + month)};
        const PdfText pdf(PrintoutToPdf(printoutOf({TableBlock(table)})));
        QVERIFY(pdf.pages >= 3);
        int printed = 0;
        for (const QString &text : pdf.pageTexts) {
            QCOMPARE(text.count(QStringLiteral("Interest")), 1);
            printed += int(monthsOn(text).size());
        }
        QCOMPARE(printed, 200);
    }

    // A table too wide for the page at the least size goes on over column pages; every figure stays whole.
    void wideTablesKeepEveryFigure()
    {
        PrintTable table;
        PrintTable::Group group;
        QStringList row;
        for (int column = 0; column < 14; ++column) {
            table.headings << QStringLiteral("Rate %1").arg(column);
            row << QStringLiteral("$%1,234,567.89").arg(column + 100);
        }
        group.rows << row;
        table.groups << group;
        const QString text = PdfText(PrintoutToPdf(printoutOf({TableBlock(table)}))).all();
        for (const QString &cell : row)
            QVERIFY2(text.contains(cell), qPrintable(cell));
    }

    // A comparison of six or ten scenarios, with sentences in some of its cells and more rows than
    // a page holds: in either orientation every word is 8 pt or larger and inside the margins; each
    // scenario's column is printed whole on the pages that head it, each of its cells beside its
    // row's name; ten go on over column pages, more of them a page in landscape.
    void wideTablesGoOnOverColumnPages_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("scenarios");
        QTest::addColumn<int>("onTheFirstPage");  // at least
        QTest::newRow("6, Letter, portrait") << kUs << int(QPageLayout::Portrait) << 6 << 6;
        QTest::newRow("6, A4, portrait") << kGermany << int(QPageLayout::Portrait) << 6 << 6;
        QTest::newRow("10, Letter, portrait") << kUs << int(QPageLayout::Portrait) << 10 << 4;
        QTest::newRow("10, Letter, landscape") << kUs << int(QPageLayout::Landscape) << 10 << 5;
    }
    void wideTablesGoOnOverColumnPages()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, orientation);
        QFETCH(int, scenarios);
        QFETCH(int, onTheFirstPage);
        constexpr int kRows = 70;
        const QString verdict = QStringLiteral("not met: front-end above 28 %, back-end above 36 % of the guideline");
        PrintTable table;
        table.headings << QString();
        for (int s = 1; s <= scenarios; ++s)
            table.headings << QStringLiteral("Scenario-%1 with a long name").arg(s);
        table.alignments = QList<Qt::Alignment>(scenarios + 1, Qt::AlignRight);
        table.alignments[0] = Qt::AlignLeft;
        PrintTable::Group group;
        for (int r = 1; r <= kRows; ++r) {
            QStringList row {r == 5 ? QStringLiteral("Figure-5 whose name is longer than any column should be")
                                    : QStringLiteral("Figure-%1").arg(r)};
            for (int s = 1; s <= scenarios; ++s)
                row << (r % 10 == 0 ? verdict : QStringLiteral("$%1,%2.25").arg(s).arg(r, 3, 10, QLatin1Char('0')));
            group.rows << row;
        }
        table.groups << group;
        QPageLayout layout = PageLayoutFor(locale);
        layout.setOrientation(QPageLayout::Orientation(orientation));
        const QList<PdfWord> words = PdfWords(PrintoutToPdf(printoutOf({TableBlock(table)}, locale), layout));
        QVERIFY(!words.isEmpty());
        QVERIFY2(UnreadableWords(words).isEmpty(), qPrintable(UnreadableWords(words).join(QLatin1Char('\n'))));
        QMap<int, QSet<int>> scenariosOn;  // page: the scenarios its headings name
        QMap<int, QSet<QString>> labelsOn, cellsOn;
        for (const PdfWord &word : words) {
            if (word.text.startsWith(QStringLiteral("Scenario-")))
                scenariosOn[word.page] << word.text.mid(9).toInt();
            else if (word.text.startsWith(QStringLiteral("Figure-")))
                labelsOn[word.page] << word.text;
            else if (word.text.startsWith(QLatin1Char('$')))
                cellsOn[word.page] << word.text;
        }
        // Every page repeats its headings and its rows' names; a scenario's cells are on its pages.
        QMap<int, int> cellCount;
        for (auto page = cellsOn.begin(); page != cellsOn.end(); ++page) {
            QVERIFY(!scenariosOn[page.key()].isEmpty());
            for (const QString &cell : page.value()) {
                const int s = cell.mid(1, cell.indexOf(QLatin1Char(',')) - 1).toInt();
                QVERIFY2(scenariosOn[page.key()].contains(s), qPrintable(cell));
                const QString label
                    = QStringLiteral("Figure-%1").arg(cell.mid(cell.indexOf(QLatin1Char(',')) + 1, 3).toInt());
                QVERIFY2(labelsOn[page.key()].contains(label), qPrintable(cell));
                ++cellCount[s];
            }
        }
        for (int s = 1; s <= scenarios; ++s)
            QCOMPARE(cellCount[s], kRows - kRows / 10);
        // Nothing of the long texts is lost to wrapping: each verdict word as often as it was written.
        int guidelines = 0;
        for (const PdfWord &word : words)
            guidelines += word.text == QStringLiteral("guideline") ? 1 : 0;
        QCOMPARE(guidelines, scenarios * (kRows / 10));
        QVERIFY2(scenariosOn[1].size() >= onTheFirstPage, qPrintable(QString::number(scenariosOn[1].size())));
    }

    // A picture has a page to itself, with its caption; the text after it starts a new page.
    void pictureOnAPageOfItsOwn()
    {
        QRectF drawnInto;
        const auto chart = [&drawnInto](QPainter &painter, const QRectF &rect) {
            drawnInto = rect;
            painter.drawRect(rect.adjusted(10, 10, -10, -10));
        };
        const PdfText pdf(PrintoutToPdf(printoutOf(
            {ParagraphBlock(QStringLiteral("Before the chart")), PictureBlock(QStringLiteral("Balance by year"), chart),
                ParagraphBlock(QStringLiteral("After the chart"))})));
        QCOMPARE(pdf.pages, 3);
        QVERIFY(pdf.pageTexts[0].contains(QStringLiteral("Before the chart")));
        QVERIFY(pdf.pageTexts[1].contains(QStringLiteral("Balance by year")));
        QVERIFY(!pdf.pageTexts[1].contains(QStringLiteral("chart\n")));
        QVERIFY(pdf.pageTexts[2].contains(QStringLiteral("After the chart")));
        QVERIFY(drawnInto.width() > 0 && drawnInto.height() > drawnInto.width());
    }

    // A picture of a given shape follows the text before it where the page has room for it and its
    // caption, the text after it too; else it begins the next page, caption and all.
    void pictureOfAShapeFollowsTheText_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::newRow("room") << 3 << 1;
        QTest::newRow("no room") << 40 << 2;
    }
    void pictureOfAShapeFollowsTheText()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        QRectF drawnInto;
        const auto chart = [&drawnInto](QPainter &, const QRectF &rect) { drawnInto = rect; };
        QStringList before;
        for (int i = 1; i <= lines; ++i)
            before << QStringLiteral("verdict line %1").arg(i);
        const PdfText pdf(PrintoutToPdf(
            printoutOf({ParagraphBlock(before.join('\n')), PictureBlock(QStringLiteral("Net worth"), chart, 0.6),
                ParagraphBlock(QStringLiteral("After the chart"))})));
        QCOMPARE(pdf.pages, pages);
        QVERIFY(pdf.pageTexts[0].contains(QStringLiteral("verdict line 1")));
        QVERIFY(pdf.pageTexts.last().contains(QStringLiteral("Net worth")));
        QVERIFY(pdf.pageTexts.last().contains(QStringLiteral("After the chart")));
        QCOMPARE(qRound(drawnInto.height() * 100 / drawnInto.width()), 60);
    }

    void pictureAtTheEndLeavesNoEmptyPage()
    {
        const auto nothing = [](QPainter &, const QRectF &) {};
        const PdfText pdf(PrintoutToPdf(printoutOf({PictureBlock(QStringLiteral("Chart"), nothing)})));
        QCOMPARE(pdf.pages, 1);
    }

    // A model's table on paper: its shown texts and alignments, its row names first where it
    // names its rows for files.
    void tableFromAModel()
    {
        QStandardItemModel model(2, 2);
        model.setHorizontalHeaderLabels({QStringLiteral("20 Years"), QStringLiteral("25 Years")});
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                auto *item = new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column));
                item->setTextAlignment(column == 1 ? Qt::AlignRight : Qt::AlignLeft);
                model.setItem(row, column, item);
            }
        }
        PrintTable plain = PrintTableFromModel(model);
        QCOMPARE(plain.headings, QStringList({"20 Years", "25 Years"}));
        QCOMPARE(plain.groups.size(), 1);
        QCOMPARE(plain.groups[0].rows, QList<QStringList>({{"r0c0", "r0c1"}, {"r1c0", "r1c1"}}));
        QCOMPARE(plain.alignments[1] & Qt::AlignHorizontal_Mask, Qt::AlignRight);

        model.setHeaderData(0, Qt::Vertical, QStringLiteral("6.00 %"));
        model.setHeaderData(1, Qt::Vertical, QStringLiteral("6.50 %"));
        model.setHeaderData(0, Qt::Vertical, QStringLiteral("6"), ExportRole);
        const PrintTable named = PrintTableFromModel(model);
        QCOMPARE(named.headings, QStringList({"", "20 Years", "25 Years"}));
        QCOMPARE(named.groups[0].rows, QList<QStringList>({{"6.00 %", "r0c0", "r0c1"}, {"6.50 %", "r1c0", "r1c1"}}));
    }

    void suffixIsAddedOnlyWhenMissing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "/home/a/budget"
                              << "/home/a/budget.pdf";
        QTest::newRow("own suffix kept") << "/home/a/budget.PDF"
                                         << "/home/a/budget.PDF";
        QTest::newRow("other suffix kept") << "/home/a/budget.txt"
                                           << "/home/a/budget.txt";
        QTest::newRow("dot in folder") << "/home/a.b/budget"
                                       << "/home/a.b/budget.pdf";
    }
    void suffixIsAddedOnlyWhenMissing()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(WithDefaultSuffix(path, QStringLiteral("pdf")), expected);
    }
};

QTEST_MAIN(TestPrintout)
#include "test_printout.moc"
