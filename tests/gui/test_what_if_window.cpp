// The What If window as a person uses it: opened from the Loan Scenarios window on the scenario being
// edited, its boxes taken and kept with the scenarios, its answers in words, its table for the
// exports, and rent or buy's chart in words for a screen reader.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include "common/export_role.h"
#include "pdf_text.h"
#include "printing/print_commands.h"
#include "scenarios/rent_or_buy_chart.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenario_store.h"
#include "scenarios/scenario_what_if.h"
#include "scenarios/what_if_form.h"
#include "scenarios_program.h"
#include "test_files.h"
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
