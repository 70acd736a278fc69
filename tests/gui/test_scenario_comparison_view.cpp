// The comparison in the Loan Scenarios window as a person reads it: every text whole within its
// column or wrapped onto its row, from heading to heading by Ctrl+Down and Ctrl+Up, in place while
// the boxes are edited, the rows that apply to no scenario left out until "Show every row" (kept
// with the scenarios), the same rows on paper, in files and on the clipboard, and the window's
// place when it opens.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>

#include "sample_scenario.h"
#include "scenarios/answer_panel.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenarios_form.h"
#include "scenarios_program.h"

using namespace quorvel;
using namespace quorvel::testing;
using scenarios::Scenario;
using scenarios::ScenarioField;

namespace {

// Six offers whose comparison has long texts: a hybrid rate's payment paths, the current loan and
// refinancing it, rent or buy, and a name as long as a name may be.
std::vector<Scenario> SixOffers()
{
    std::vector<Scenario> offers;
    for (int i = 0; i < scenarios::kMaxScenarios; ++i)
        offers.push_back(UsersQuote(QStringLiteral("Offer %1").arg(i + 1), 6'000 + 250 * i, 1'000 * (i % 3)));
    offers[0].currentLoan = {true, false, 25'000'000, 300};
    offers[1].ratePlan.kind = scenarios::RateKind::Hybrid;
    offers[1].ratePlan.hybrid = {5, 12, 2'250, 250, 2'750, 2'000, 2'000, 5'000, 0};
    offers[2].rentOrBuy.rentToday = 200'000;
    offers[3].name = QString(scenarios::kMaxNameLength, QLatin1Char('N'));
    return offers;
}

frmLoanScenarios *OpenWith(ScenariosProgram &p, std::vector<Scenario> offers, bool everyRow = false)
{
    p.book().scenarios = std::move(offers);
    p.book().showEveryRow = everyRow;
    frmLoanScenarios *form = p.open();
    QApplication::processEvents();
    return form;
}

int RowOf(const QAbstractItemModel &model, const QString &name)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.headerData(row, Qt::Vertical).toString() == name)
            return row;
    return -1;
}

QStringList RowNames(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.headerData(row, Qt::Vertical).toString();
    return names;
}

// What a cell needs, worked out from the font alone: its text's width on one line, and the lines
// it takes wrapped within a width.
struct Needs {
    const QFontMetrics &font;
    int margin;  // on each side of a cell's text

    int oneLine(const QString &text) const { return font.horizontalAdvance(text) + 2 * margin; }
    int lines(const QString &text, int width) const
    {
        const QRect wrapped = font.boundingRect(QRect(0, 0, width - 2 * margin, 1'000'000), Qt::TextWordWrap, text);
        return (wrapped.height() + font.lineSpacing() / 2) / font.lineSpacing();
    }
};

// Every cell's text shows whole on its line, or wrapped onto its row up to three lines; a longer
// one shows its first three lines, and its tool tip and accessible name hold it whole. Returns the
// number of cells wrapped and of those longer than three lines.
std::pair<int, int> CheckNoCellIsCut(const scenarios::ScenarioComparisonView &view)
{
    const QAbstractItemModel &model = *view.model();
    const Needs needs {view.fontMetrics(), view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1};
    const int lineHeight = view.fontMetrics().height();
    int wrapped = 0, cut = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            const QString text = index.data().toString();
            const int width = view.columnWidth(column) - 1;  // the grid line
            const QString where = QStringLiteral("row %1 (%2), column %3: \"%4\"")
                                      .arg(row)
                                      .arg(model.headerData(row, Qt::Vertical).toString())
                                      .arg(column)
                                      .arg(text);
            if (needs.oneLine(text) <= width)
                continue;
            ++wrapped;
            // Wider than its column: the column is as wide as a column may be.
            if (view.columnWidth(column) < view.widestColumn())
                qFatal("narrower than it may be: %s", qPrintable(where));
            const int lines = needs.lines(text, width);
            if (view.rowHeight(row) < std::min(lines, 3) * lineHeight)
                qFatal("%d lines in a row %d high: %s", lines, view.rowHeight(row), qPrintable(where));
            if (lines > 3)
                ++cut;
            if (index.data(Qt::ToolTipRole).toString() != text || index.data(Qt::AccessibleTextRole).toString() != text)
                qFatal("not whole in its tool tip and for a screen reader: %s", qPrintable(where));
        }
    return {wrapped, cut};
}

}  // namespace

class TestScenarioComparisonView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Columns as wide as their texts, up to 32 average characters or a quarter of the table;
    // longer texts wrap onto up to three lines, at any width of the window.
    void noCellIsCut_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("the whole area") << 0;
        QTest::newRow("narrow") << 700;
    }
    void noCellIsCut()
    {
        QFETCH(int, width);
        ScenariosProgram p;
        frmLoanScenarios *form = OpenWith(p, SixOffers(), true);
        if (width > 0)
            form->subWindow()->resize(width, form->subWindow()->height());
        QApplication::processEvents();
        const scenarios::ScenarioComparisonView &view = *form->grdComparison;
        const int average = view.fontMetrics().averageCharWidth();
        QVERIFY(view.widestColumn() >= 32 * average);
        QVERIFY(view.widestColumn() >= view.width() / 4);
        const auto [wrapped, cut] = CheckNoCellIsCut(view);
        QVERIFY2(wrapped > 0 && cut > 0, "the offers have texts to wrap and to cut");

        // A column of short texts is no wider than they are (and its name).
        const QAbstractItemModel &model = *view.model();
        const Needs needs {view.fontMetrics(), view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1};
        for (int column = 0; column < model.columnCount(); ++column) {
            int widest = view.horizontalHeader()->sectionSizeHint(column);
            for (int row = 0; row < model.rowCount(); ++row)
                widest = std::max(widest, needs.oneLine(model.index(row, column).data().toString()) + 1);
            QVERIFY2(std::abs(view.columnWidth(column) - std::min(widest, view.widestColumn())) <= 2,
                qPrintable(
                    QStringLiteral("column %1: %2 for %3").arg(column).arg(view.columnWidth(column)).arg(widest)));
        }
        // A row of one line is as high as ever.
        QCOMPARE(view.rowHeight(RowOf(model, QStringLiteral("House price"))), view.fontMetrics().height() + 6);

        // A new text is fitted as it comes: the longest name ever on the first offer.
        typeAndLeave(form, ScenarioField::Name, QString(scenarios::kMaxNameLength, QLatin1Char('W')));
        CheckNoCellIsCut(view);
        QCOMPARE(view.columnWidth(0), view.widestColumn());
    }

    // Ctrl+Down and Ctrl+Up go from heading to heading, showing the section from its top.
    void ctrlDownAndUpGoFromHeadingToHeading()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = OpenWith(p, SixOffers());
        scenarios::ScenarioComparisonView *view = form->grdComparison;
        const scenarios::ScenarioComparisonModel &model = form->comparison();
        QStringList headings;
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.isHeading(row))
                headings << model.headerData(row, Qt::Vertical).toString();
        QCOMPARE(headings,
            QStringList({"The loan", "Each month", "Mortgage insurance", "The lender's ratios", "Costs and totals",
                "APR and points", "Adjustable rate", "Refinance", "Rent or buy"}));
        const auto current = [&] { return model.headerData(view->currentIndex().row(), Qt::Vertical).toString(); };
        ClickInto(view);
        view->setCurrentIndex(model.index(RowOf(model, QStringLiteral("Rate")), 2));
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(current(), QStringLiteral("Each month"));
        QCOMPARE(view->currentIndex().column(), 2);  // the column stays
        QCOMPARE(view->rowAt(0), view->currentIndex().row());  // at the top of the view
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(current(), QStringLiteral("Rent or buy"));  // the last heading: it stays there
        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(current(), QStringLiteral("Refinance"));
        QTest::keyClick(view, Qt::Key_Down, Qt::NoModifier);  // a plain arrow moves a row
        QCOMPARE(current(), QStringLiteral("Refinance: new loan amount"));
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(current(), QStringLiteral("The loan"));
    }

    // An edit changes the figures where the reader is, without taking them elsewhere.
    void anEditKeepsTheComparisonWhereItWas()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = OpenWith(p, SixOffers());
        scenarios::ScenarioComparisonView *view = form->grdComparison;
        const scenarios::ScenarioComparisonModel &model = form->comparison();
        const int apr = RowOf(model, QStringLiteral("APR"));
        view->setCurrentIndex(model.index(apr, 3));
        view->scrollTo(model.index(apr, 3), QAbstractItemView::PositionAtTop);
        const int scrolled = view->verticalScrollBar()->value();
        const QString before = model.index(RowOf(model, QStringLiteral("HOA a month")), 0).data().toString();
        QSignalSpy resets(&form->comparison(), &QAbstractItemModel::modelReset);
        typeAndLeave(form, ScenarioField::Hoa, QStringLiteral("300"));
        QCOMPARE(resets.size(), 0);
        QVERIFY(model.index(RowOf(model, QStringLiteral("HOA a month")), 0).data().toString() != before);
        QCOMPARE(view->currentIndex(), model.index(apr, 3));
        QCOMPARE(view->verticalScrollBar()->value(), scrolled);
    }

    // The rows that apply to no scenario are left out until "Show every row", which the scenarios
    // keep; print, the files and Copy carry the rows shown.
    void showEveryRowIsKeptAndCarriedToPaperAndFiles()
    {
        QTemporaryDir shared;
        QString saved;
        {
            ScenariosProgram p;
            p.state.scenarios.store.setFolder(shared.path());
            frmLoanScenarios *form = OpenWith(p, {UsersQuote()});
            const scenarios::ScenarioComparisonModel &model = form->comparison();
            QVERIFY(!form->chkShowEveryRow->isChecked());
            QCOMPARE(RowOf(model, QStringLiteral("Rate plan")), -1);
            QCOMPARE(RowOf(model, QStringLiteral("Adjustable rate")), -1);
            QCOMPARE(RowOf(model, QStringLiteral("Points break-even against the first scenario")), -1);
            const QStringList shown = RowNames(model);

            // On paper, in a file and on the clipboard: the rows shown, each section a group.
            int headings = 0;
            const auto carried = [&] {
                const Printout printout = form->scenariosPrintout();
                QStringList printed;
                headings = 0;
                for (const PrintTable::Group &group : printout.blocks.at(1).table.groups) {
                    QVERIFY(model.isHeading(int(printed.size())));
                    ++headings;
                    for (const QStringList &row : group.rows)
                        printed << row.first();
                }
                QCOMPARE(printed, RowNames(model));
                // The figures' columns aligned as the house price is, the names' column left.
                QCOMPARE(printout.blocks.at(1).table.alignments,
                    QList<Qt::Alignment>({Qt::AlignLeft, Qt::AlignRight | Qt::AlignVCenter}));
                const QString path = QDir(p.dir.path()).filePath(QStringLiteral("comparison.csv"));
                p.printDialogs.saveAnswer = FileChoice {path, 0};
                QVERIFY(form->commands->exportCsv());
                const QStringList records = QString::fromUtf8(FileBytes(path)).split(QStringLiteral("\r\n"));
                QCOMPARE(records.size(), model.rowCount() + 2);  // the names, the rows, the empty end
                QVERIFY2(records.at(1).startsWith(QStringLiteral("The loan,")), qPrintable(records.at(1)));
                QVERIFY(form->commands->copyTable());
                QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), model.rowCount() + 1);
            };
            carried();
            QCOMPARE(headings, 6);

            ClickInto(form->chkShowEveryRow);
            QVERIFY(form->chkShowEveryRow->isChecked());
            QVERIFY(p.book().showEveryRow);
            QVERIFY(RowOf(model, QStringLiteral("Rate plan")) > 0);
            QCOMPARE(model.headerData(RowOf(model, QStringLiteral("Rate plan")), Qt::Vertical).toString(),
                QStringLiteral("Rate plan"));
            QVERIFY(model.rowCount() > shown.size() + 25);
            carried();
            QCOMPARE(headings, 9);
            QTRY_VERIFY_WITH_TIMEOUT(!p.state.scenarios.store.hasPendingSave(), 1000);
            p.state.scenarios.store.savePending();
            QVERIFY(p.onDisk().showEveryRow);

            // Saved as a file of its own, which opens with its own choice.
            saved = QDir(p.dir.path()).filePath(QStringLiteral("every row.json"));
            p.printDialogs.saveAnswer = FileChoice {saved, 0};
            form->actSaveAs->trigger();
            QVERIFY(scenarios::ReadScenarioFile(FileBytes(saved)).showEveryRow);
            ClickInto(form->chkShowEveryRow);
            QVERIFY(!p.book().showEveryRow);
            QCOMPARE(RowNames(model), shown);
            p.printDialogs.openAnswer = saved;
            p.messages.answers = {1};  // Discard the change: the file takes its place
            form->actOpen->trigger();
            QVERIFY(form->chkShowEveryRow->isChecked());
            QVERIFY(RowOf(model, QStringLiteral("Rate plan")) > 0);
        }
        // The next program's window opens with the choice.
        ScenariosProgram next;
        next.state.scenarios.store.setFolder(shared.path());
        frmLoanScenarios *form = next.open();
        QVERIFY(form->chkShowEveryRow->isChecked());
        QVERIFY(RowOf(form->comparison(), QStringLiteral("Rate plan")) > 0);
    }

    // For a screen reader: each cell's whole text, and a heading's cells read as its section.
    void aScreenReaderReadsEveryCellWhole()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = OpenWith(p, SixOffers());
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(form->grdComparison);
        QVERIFY(table && table->tableInterface());
        const scenarios::ScenarioComparisonModel &model = form->comparison();
        // The longest text for its column, which the cell shows on three lines and cuts.
        const scenarios::ComparisonTable compared
            = scenarios::CompareScenarios(p.book().scenarios, QLocale(), p.platform.today());
        const QFontMetrics font = form->grdComparison->fontMetrics();
        int row = -1, column = -1;
        double longest = 0;
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c) {
                const double ratio = double(font.horizontalAdvance(model.index(r, c).data().toString()))
                    / form->grdComparison->columnWidth(c);
                if (ratio > longest)
                    std::tie(longest, row, column) = std::tuple(ratio, r, c);
            }
        QVERIFY(longest > 3.2);
        const qsizetype at = compared.rows.indexOf(model.headerData(row, Qt::Vertical).toString());
        QAccessibleInterface *cell = table->tableInterface()->cellAt(row, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), compared.cells[std::size_t(at)][std::size_t(column)].text);
        QAccessibleInterface *heading = table->tableInterface()->cellAt(0, 1);
        QVERIFY(heading);
        QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("The loan"));
    }

    // The window opens as large as the main window's free area, not maximised; where the user
    // moved or resized it, it opens there again in this run.
    void theWindowOpensFillingTheAreaOrWhereItWasLeft()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        QMdiSubWindow *window = form->subWindow();
        const QWidget *area = window->parentWidget();
        QCOMPARE(window->geometry(), QRect(QPoint(0, 0), area->size()));
        QVERIFY(!window->isMaximized());
        ClickInto(form->cmdClose);
        form = p.open();
        QCOMPARE(form->subWindow()->geometry(), QRect(QPoint(0, 0), area->size()));

        const QRect moved(40, 30, 900, 700);
        form->subWindow()->setGeometry(moved);
        ClickInto(form->cmdClose);
        form = p.open();
        QCOMPARE(form->subWindow()->geometry(), moved);
        // Within the main window when it has become smaller.
        const QRect far(area->width() - 300, 30, 900, 700);
        form->subWindow()->setGeometry(far);
        ClickInto(form->cmdClose);
        form = p.open();
        QCOMPARE(form->subWindow()->geometry(), QRect(area->width() - 900, 30, 900, 700));
    }

    // Made small, the window keeps its comparison and lets its boxes scroll both ways.
    void aSmallWindowScrollsItsBoxesBothWays()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = OpenWith(p, SixOffers());
        QMdiSubWindow *window = form->subWindow();
        window->resize(window->minimumSize());
        QApplication::processEvents();
        QCOMPARE(window->size(), window->minimumSize());
        auto *boxes = form->findChild<QScrollArea *>(QStringLiteral("scrBoxes"));
        QVERIFY(boxes);
        QVERIFY(boxes->horizontalScrollBar()->isVisible());
        QVERIFY(boxes->verticalScrollBar()->isVisible());
        QVERIFY(form->grdComparison->height() >= form->grdComparison->minimumHeight());
        // Nothing lies over anything else.
        const auto place
            = [form](const QWidget *control) { return QRect(control->mapTo(form, QPoint()), control->size()); };
        QVERIFY(place(boxes).bottom() < place(form->fraAnswer).top());
        QVERIFY(place(form->fraAnswer).bottom() < place(form->lblComparison).top());
        QVERIFY(place(form->grdComparison).bottom() < place(form->tglChart).top());
        QVERIFY(place(form->lblComparison).bottom() < place(form->grdComparison).top());
        QVERIFY2(place(form->grdComparison).bottom() < place(form->cmdClose).top(),
            qPrintable(
                QStringLiteral("%1 %2").arg(place(form->grdComparison).bottom()).arg(place(form->cmdClose).top())));
        QVERIFY(form->rect().contains(place(form->cmdClose)));
        // Every box can be scrolled into view.
        TextBox *debts = form->txtField[int(ScenarioField::MonthlyDebts)];
        ClickInto(debts);
        boxes->ensureWidgetVisible(debts);
        QVERIFY(boxes->viewport()->rect().contains(debts->mapTo(boxes->viewport(), debts->rect().center())));
        // Larger again, the comparison takes the height the boxes and the answer leave.
        window->resize(1200, 900);
        QApplication::processEvents();
        QVERIFY(!boxes->horizontalScrollBar()->isVisible());
        QVERIFY(!boxes->verticalScrollBar()->isVisible());
        QVERIFY(form->grdComparison->height() > 900 - boxes->height() - form->fraAnswer->height() - 200);
    }

private:
    static void typeAndLeave(frmLoanScenarios *form, ScenarioField field, const QString &text)
    {
        TypeInto(form->txtField[int(field)], text);
        PressKey(form->txtField[int(field)], Qt::Key_Tab);
    }
};

QTEST_MAIN(TestScenarioComparisonView)
#include "test_scenario_comparison_view.moc"
