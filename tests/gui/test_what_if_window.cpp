// The What If window as a person uses it: opened from the Loan Scenarios window on the scenario being
// edited, its boxes taken and kept with the scenarios, its answers in words, its table for the
// exports, and rent or buy's chart in words for a screen reader.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "common/export_role.h"
#include "pdf_text.h"
#include "printing/print_commands.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenario_store.h"
#include "scenarios_program.h"
#include "test_files.h"
#include "whatif/rent_or_buy_chart.h"
#include "whatif/scenario_what_if.h"
#include "whatif/what_if_form.h"
#include "window_catalogue.h"

using namespace quorvel;
using namespace quorvel::testing;
using scenarios::ScenarioField;

namespace {

// Types over the box and leaves it by Tab.
void typeInto(TextBox *box, const QString &text)
{
    TypeInto(box, text);
    PressKey(box, Qt::Key_Tab);
}

// The worked refinance case: the current loan (250,000 at 7.5 %, 300 months left) and a new 30-year
// loan at 6.5 % with 4,200 of lender fees.
void FillTheRefinanceCase(scenarios::ScenarioBook &book, const QDate &today)
{
    scenarios::Scenario current = scenarios::NewScenario(QStringLiteral("Today"), today);
    current.price = 30'000'000;
    current.rate = 7'500;
    current.currentLoan = {true, false, 25'000'000, 300};
    scenarios::Scenario offer = scenarios::NewScenario(QStringLiteral("Offer"), today);
    offer.price = 30'000'000;
    offer.downPayment = {true, 0, 20'000};
    offer.rate = 6'500;
    offer.closingCosts = {{QStringLiteral("Lender fees"), 420'000, true}};
    book.scenarios = {current, offer};
    book.current = 1;
}

// Counts how often a What If window fills its table from the moment it is placed in the frame,
// before its load steps run.
class TableFills : public QObject {
public:
    TableFills() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange)
            if (auto *whatIf = qobject_cast<frmWhatIf *>(watched); whatIf && !watching_) {
                watching_ = true;
                connect(&whatIf->table(), &QAbstractItemModel::modelReset, this, [this] { ++count; });
            }
        return false;
    }

private:
    bool watching_ = false;
};

// The worked refinance case with an answer on every page: the offer a 5/1 hybrid loan, its home
// rented for 1,900 a month instead.
void FillEveryPage(scenarios::ScenarioBook &book, const QDate &today)
{
    FillTheRefinanceCase(book, today);
    scenarios::Scenario &offer = book.scenarios[1];
    offer.ratePlan.kind = scenarios::RateKind::Hybrid;
    offer.ratePlan.hybrid = {5, 12, 3'750, 250, 2'750, 2'000, 2'000, 5'000, 0};
    offer.rentOrBuy.rentToday = 190'000;
}

qreal RunScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

}  // namespace

class TestWhatIfWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void refinanceFromTheScenariosWindow()
    {
        ScenariosProgram p;
        FillTheRefinanceCase(p.book(), p.platform.date);
        frmLoanScenarios *scenarios = p.open();
        ClickInto(scenarios->cmdWhatIf);
        frmWhatIf *whatIf = p.home.findForm<frmWhatIf>();
        QVERIFY(whatIf);
        QCOMPARE(whatIf->windowTitle(), QStringLiteral("What If"));
        QCOMPARE(whatIf->lblScenario->text(), QStringLiteral("For the scenario \"Offer\""));
        whatIf->tabWhatIf->setCurrentIndex(frmWhatIf::RefinancePage);
        // Until the shorter loan ends, the longer new loan still owes more: no saving for good.
        QVERIFY2(whatIf->lblRefinance->text().startsWith(
                     QStringLiteral("Refinancing never pays back its $4,200 of costs for good within 25 years")),
            qPrintable(whatIf->lblRefinance->text()));
        typeInto(whatIf->txtField[ScenarioField::RefinanceHorizon], QStringLiteral("10"));
        QVERIFY2(whatIf->lblRefinance->text().contains(QStringLiteral("; over 10 years it saves $")),
            qPrintable(whatIf->lblRefinance->text()));
        QVERIFY(whatIf->lblRefinanceKeeping->text().startsWith(QStringLiteral("Keeping the old payment: ")));
        const QAbstractItemModel &table = whatIf->table();
        QCOMPARE(table.headerData(3, Qt::Vertical).toString(), QStringLiteral("New loan amount"));
        QCOMPARE(table.data(table.index(3, 0)).toString(), QStringLiteral("$254,200.00"));
        QCOMPARE(table.data(table.index(3, 0), ExportRole).toString(), QStringLiteral("254200"));
        QCOMPARE(table.data(table.index(8, 0)).toString(), QStringLiteral("$240.76"));

        // Paid in cash: the new loan is the balance; the choice is kept with the scenario.
        whatIf->cmbCosts->setCurrentIndex(int(scenarios::RefinanceCosts::PaidInCash));
        QCOMPARE(p.book().scenarios[1].refinance.costs, scenarios::RefinanceCosts::PaidInCash);
        QCOMPARE(table.data(table.index(3, 0)).toString(), QStringLiteral("$250,000.00"));

        // Choosing the current loan in the list shows it as such.
        scenarios->lstScenarios->setCurrentRow(0);
        QCOMPARE(whatIf->lblScenario->text(), QStringLiteral("For the scenario \"Today\""));
        QVERIFY(whatIf->chkCurrentLoan->isChecked());
        QVERIFY(whatIf->lblRefinance->text().startsWith(QStringLiteral("This is your current loan")));
        typeInto(whatIf->txtField[ScenarioField::RemainingMonths], QStringLiteral("601"));
        QCOMPARE(whatIf->lblFieldMessage[ScenarioField::RemainingMonths]->text(),
            QStringLiteral("Months left: 601 is above 600 months"));
        QCOMPARE(p.book().scenarios[0].currentLoan.remainingMonths, 300);
        typeInto(whatIf->txtField[ScenarioField::RemainingMonths], QStringLiteral("240"));
        QCOMPARE(p.book().scenarios[0].currentLoan.remainingMonths, 240);
        p.state.scenarios.store.savePending();
        const scenarios::ScenarioBook saved
            = scenarios::ReadScenarioFile(FileBytes(p.state.scenarios.store.autosavePath()));
        QCOMPARE(saved.scenarios[0].currentLoan.remainingMonths, 240);
        QCOMPARE(saved.scenarios[1].refinance.costs, scenarios::RefinanceCosts::PaidInCash);

        // A copy of the current loan is not a second current loan, so the scenarios still save.
        ClickInto(scenarios->cmdDuplicate);
        QCOMPARE(p.book().scenarios.size(), std::size_t(3));
        QVERIFY(!p.book().scenarios[2].currentLoan.isCurrent);
        QCOMPARE(scenarios::CurrentLoanIndex(p.book().scenarios), 0);
        p.state.scenarios.store.savePending();
        QCOMPARE(scenarios::ReadScenarioFile(FileBytes(p.state.scenarios.store.autosavePath())).scenarios.size(),
            std::size_t(3));
    }

    // The payment schedule of a scenario whose rate changes shows the new payment from the change:
    // 240,000 at 6.5 % over 30 years pays 1,516.96, and from payment 13 at 3 % 1,021.87.
    void scheduleShowsTheRateChange()
    {
        ScenariosProgram p;
        FillTheRefinanceCase(p.book(), p.platform.date);
        frmLoanScenarios *scenarios = p.open();
        ClickInto(scenarios->cmdWhatIf);
        frmWhatIf *whatIf = p.home.findForm<frmWhatIf>();
        whatIf->cmbRateKind->setCurrentIndex(int(scenarios::RateKind::Changes));
        typeInto(whatIf->txtField[ScenarioField::RateChanges], QStringLiteral("13: 3"));
        QCOMPARE(p.book().scenarios[1].ratePlan.changes, std::vector<scenarios::RateChange>({{13, 3'000}}));
        ClickInto(scenarios->cmdShowSchedule);
        auto *schedule = p.home.findForm<frmPaymentSchedule>();
        QVERIFY(schedule);
        const QAbstractItemModel &rows = *schedule->model;
        QCOMPARE(
            rows.data(rows.index(0, PaymentScheduleModel::Payment), ExportRole).toString(), QStringLiteral("1516.96"));
        QCOMPARE(
            rows.data(rows.index(12, PaymentScheduleModel::Payment), ExportRole).toString(), QStringLiteral("1021.87"));
    }

    // Opened from the button, the window works its answers out once; shown again while open, the
    // same answers are taken into the table in place, with no new fill.
    void firstOpenWorksTheAnswersOutOnce()
    {
        ScenariosProgram p;
        FillTheRefinanceCase(p.book(), p.platform.date);
        frmLoanScenarios *scenarios = p.open();
        TableFills fills;
        ClickInto(scenarios->cmdWhatIf);
        QVERIFY(p.home.findForm<frmWhatIf>());
        QCOMPARE(fills.count, 1);
        ClickInto(scenarios->cmdWhatIf);
        QCOMPARE(fills.count, 1);
    }

    // Each page keeps the height of its boxes and scrolls, at the window's opening size and at its
    // smallest, on the smallest screens and at twice the scale; the table shows eight rows at
    // 1280 x 1024 and rent or buy's chart is at least 200 pixels high at 1024 x 768.
    void pagesScrollRatherThanSqueeze_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("tableRows");  // shown at the least where there are as many
        QTest::addColumn<int>("chartHeight");
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.0 << 8 << 200;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1.0 << 3 << 200;
        QTest::newRow("1920 x 1080 at 200 %") << QSize(1920, 1080) << 2.0 << 3 << 200;
    }
    void pagesScrollRatherThanSqueeze()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, scale);
        QFETCH(int, tableRows);
        QFETCH(int, chartHeight);
        if (!qFuzzyCompare(scale, RunScale()))
            QSKIP("for another scale");
        ScenariosProgram p;
        p.home.resize(screen / scale);
        QApplication::processEvents();
        FillEveryPage(p.book(), p.platform.date);
        ClickInto(p.open()->cmdWhatIf);
        frmWhatIf *whatIf = p.home.findForm<frmWhatIf>();
        QVERIFY(whatIf);
        QMdiSubWindow *window = whatIf->subWindow();
        const QWidget *area = p.home.mdiArea()->viewport();
        for (const bool smallest : {false, true}) {
            if (smallest)
                window->resize(window->minimumSize());
            for (int page = frmWhatIf::AdjustablePage; page <= frmWhatIf::RentOrBuyPage; ++page) {
                whatIf->tabWhatIf->setCurrentIndex(page);
                QApplication::processEvents();
                const QString where = QStringLiteral("page %1%2").arg(page).arg(smallest ? ", smallest" : "");
                QVERIFY2(
                    area->rect().contains(QRect(window->mapTo(area, QPoint(0, 0)), window->size())), qPrintable(where));
                for (const auto &[field, box] : whatIf->txtField)
                    if (box->isVisibleTo(whatIf->tabWhatIf->currentWidget()))
                        QVERIFY2(
                            box->height() >= box->sizeHint().height(), qPrintable(where + ": " + box->objectName()));
                if (smallest)
                    continue;
                const QTableView *grid = whatIf->grdWhatIf;
                const int rows = std::min(whatIf->table().rowCount(), tableRows);
                QVERIFY2(
                    grid->viewport()->height() >= rows * grid->verticalHeader()->sectionSize(0), qPrintable(where));
                if (page == frmWhatIf::RentOrBuyPage)
                    QVERIFY(whatIf->chrRentOrBuy->height() >= chartHeight);
            }
        }
        // At its smallest the pages scroll rather than squeeze their boxes.
        const auto *scroller = qobject_cast<QScrollArea *>(whatIf->tabWhatIf->widget(frmWhatIf::AdjustablePage));
        QVERIFY(scroller);
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    }

    // The X display's loss ends the program from inside the event loop: what is still in a box of
    // either window is taken and written when the toolkit says the connection broke.
    void theDisplaysLossWritesWhatIsStillInTheBoxes()
    {
        ScenariosProgram p;
        FillTheRefinanceCase(p.book(), p.platform.date);
        frmLoanScenarios *scenarios = p.open();
        TypeInto(scenarios->txtField[int(ScenarioField::Price)], QStringLiteral("310,000"));
        ClickInto(scenarios->cmdWhatIf);
        frmWhatIf *whatIf = p.home.findForm<frmWhatIf>();
        whatIf->tabWhatIf->setCurrentIndex(frmWhatIf::RefinancePage);
        TypeInto(whatIf->txtField[ScenarioField::RefinanceHorizon], QStringLiteral("12"));  // not left
        qWarning("The X11 connection broke (error 1). Did the X11 server die?");
        const scenarios::ScenarioBook saved = p.onDisk();
        QCOMPARE(saved.scenarios[1].price, Cents(31'000'000));
        QCOMPARE(saved.scenarios[1].refinance.horizonYears, 12);
    }

    void adjustableRateAndRentOrBuy()
    {
        ScenariosProgram p;
        FillTheRefinanceCase(p.book(), p.platform.date);
        ClickInto(p.open()->cmdWhatIf);
        frmWhatIf *whatIf = p.home.findForm<frmWhatIf>();
        QVERIFY(!whatIf->txtField[ScenarioField::Margin]->isEnabled());
        whatIf->cmbRateKind->setCurrentIndex(int(scenarios::RateKind::Hybrid));
        QVERIFY(whatIf->txtField[ScenarioField::Margin]->isEnabled());
        typeInto(whatIf->txtField[ScenarioField::IndexAtClosing], QStringLiteral("3.75"));
        typeInto(whatIf->txtField[ScenarioField::Margin], QStringLiteral("2.75"));
        QCOMPARE(p.book().scenarios[1].ratePlan.hybrid.margin, scenarios::MilliPercent(2'750));
        QVERIFY2(whatIf->lblAdjustable->text().contains(QStringLiteral("Lenders qualify this loan at 8.5 %")),
            qPrintable(whatIf->lblAdjustable->text()));
        QVERIFY(whatIf->lblAdjustable->text().contains(QStringLiteral("as an illustration only")));
        const QAbstractItemModel &table = whatIf->table();
        QCOMPARE(table.headerData(1, Qt::Vertical).toString(), QStringLiteral("Payment 61"));
        QCOMPARE(table.data(table.index(1, 5)).toString(), QStringLiteral("8.5 %"));

        whatIf->tabWhatIf->setCurrentIndex(frmWhatIf::RentOrBuyPage);
        QVERIFY(whatIf->lblSimplifications->text().startsWith(QStringLiteral("Simplified: no taxes on gains")));
        typeInto(whatIf->txtField[ScenarioField::RentToday], QStringLiteral("1,900"));
        QCOMPARE(table.rowCount(), 10);
        QCOMPARE(table.headerData(2, Qt::Vertical).toString(), QStringLiteral("Year 3"));
        const QString description = whatIf->chrRentOrBuy->accessibleDescription();
        QVERIFY2(description.startsWith(QStringLiteral("Year 1: buying $")), qPrintable(description));
        QVERIFY(description.contains(QStringLiteral(". Year 10: buying $")));
        whatIf->chrRentOrBuy->setFocus();
        PressKey(whatIf->chrRentOrBuy, Qt::Key_Right);
        PressKey(whatIf->chrRentOrBuy, Qt::Key_Right);
        QVERIFY(whatIf->chrRentOrBuy->accessibleName().startsWith(QStringLiteral("Year 2: buying $")));
        QVERIFY(!whatIf->lblRentOrBuy->text().isEmpty());
        const Printout paper = whatIf->whatIfPrintout();
        QCOMPARE(paper.title, QStringLiteral("What if: rent or buy"));
        QCOMPARE(paper.blocks.size(), 5);  // heading, verdict, simplifications, chart, table
    }

    // Each page's printout, its table at 8 pt or larger and inside the margins, as the PDF gives it.
    void tablesPrintReadably()
    {
        ScenariosProgram p;
        FillTheRefinanceCase(p.book(), p.platform.date);
        ClickInto(p.open()->cmdWhatIf);
        frmWhatIf *whatIf = p.home.findForm<frmWhatIf>();
        whatIf->cmbRateKind->setCurrentIndex(int(scenarios::RateKind::Hybrid));
        typeInto(whatIf->txtField[ScenarioField::IndexAtClosing], QStringLiteral("3.75"));
        typeInto(whatIf->txtField[ScenarioField::Margin], QStringLiteral("2.75"));
        for (const int page : {frmWhatIf::AdjustablePage, frmWhatIf::RefinancePage, frmWhatIf::RentOrBuyPage}) {
            whatIf->tabWhatIf->setCurrentIndex(page);
            if (page == frmWhatIf::RentOrBuyPage)
                typeInto(whatIf->txtField[ScenarioField::RentToday], QStringLiteral("1,900"));
            QVERIFY(whatIf->table().rowCount() > 0);
            const QByteArray pdf = PrintoutToPdf(whatIf->whatIfPrintout());
            const QList<PdfWord> words = PdfWords(pdf);
            QVERIFY2(UnreadableWords(words).isEmpty(), qPrintable(UnreadableWords(words).join(QLatin1Char('\n'))));
            const QString last = whatIf->table().headerData(whatIf->table().rowCount() - 1, Qt::Vertical).toString();
            QString text;  // the words without the blanks, which wrapping moves
            for (const PdfWord &word : words)
                text += word.text;
            QVERIFY2(text.contains(QString(last).remove(QLatin1Char(' '))), qPrintable(last));
            SavePdfPageToGallery(pdf, QStringLiteral("what-if-%1").arg(page));
        }
    }

    // Rent or buy on paper: the chart under the verdict on the first page, with its money axis
    // and its legend, and neither the screen's hint nor the year picked on screen.
    void rentOrBuyChartOnPaper()
    {
        ScenariosProgram p;
        FillTheRefinanceCase(p.book(), p.platform.date);
        ClickInto(p.open()->cmdWhatIf);
        frmWhatIf *whatIf = p.home.findForm<frmWhatIf>();
        whatIf->tabWhatIf->setCurrentIndex(frmWhatIf::RentOrBuyPage);
        typeInto(whatIf->txtField[ScenarioField::RentToday], QStringLiteral("1,900"));
        whatIf->chrRentOrBuy->setFocus();
        PressKey(whatIf->chrRentOrBuy, Qt::Key_Right);
        PressKey(whatIf->chrRentOrBuy, Qt::Key_Right);
        const QString picked = whatIf->chrRentOrBuy->pickedText();
        QVERIFY(picked.startsWith(QStringLiteral("Year 2: buying $")));
        const QByteArray bytes = PrintoutToPdf(whatIf->whatIfPrintout());
        const PdfText pdf(bytes);
        QVERIFY(!pdf.all().contains(QStringLiteral("Point at a year")));
        QVERIFY(!pdf.all().contains(QStringLiteral("Year 2: buying")));
        const QString &first = pdf.pageTexts[0];
        QVERIFY(first.contains(whatIf->lblRentOrBuy->text().left(30)));
        QVERIFY(first.contains(QStringLiteral("Net worth of buying and of renting")));
        QVERIFY(first.contains(QStringLiteral("buying")) && first.contains(QStringLiteral("renting")));
        // The axis's amounts: whole dollars, which no figure of the table is.
        QStringList amounts;
        static const QRegularExpression wholeDollars(QStringLiteral("^-?\\$\\d{1,3}(,\\d{3})*$"));
        for (const PdfWord &word : PdfWords(bytes)) {
            if (word.page == 1 && wholeDollars.match(word.text).hasMatch())
                amounts << word.text;
        }
        QVERIFY2(amounts.size() >= 3 && amounts.contains(QStringLiteral("$0")), qPrintable(amounts.join(' ')));
    }
};

QTEST_MAIN(TestWhatIfWindow)
#include "test_what_if_window.moc"
