// The windows on the offscreen platform: creating and first showing each one (built, laid out,
// its load steps run and its first frame painted), and one Calculate click from the mouse event
// to the output window's labels being set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <malloc.h>
#include <optional>
#include <unistd.h>

#include "budget/budget_form.h"
#include "budget/budget_report.h"
#include "budget/report_viewer_form.h"
#include "common/desktop_platform.h"
#include "common/help_window.h"
#include "explorer/explorer_form.h"
#include "fake_platform.h"
#include "fake_print_dialogs.h"
#include "letters/letters_box_form.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "printing/page_layout.h"
#include "printing/print_commands.h"
#include "printing/table_export.h"
#include "quickcalc/quick_calculator_form.h"
#include "recording_messages.h"
#include "scenarios/scenario_store.h"
#include "scenarios/scenarios_form.h"
#include "schedule/schedule_form.h"
#include "shell/about_box.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "whatif/what_if_form.h"

using namespace quorvel;

namespace {

// Runs what is queued, as the event loop would before the next frame: the layout, the expose and
// paint of what was shown, and the deletion of what was closed.
void Settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Program {
    AppState state;
    RecordingMessages messages;
    FakePlatform platform;
    FakePrintDialogs printDialogs;
    mdiQUORVELHome home {AppContext {state.records(), messages, platform, printDialogs}};
    Program()
    {
        home.setGeometry(QApplication::primaryScreen()->availableGeometry());
        home.showMaximized();
        Settle();
    }
};

void MainWindow(benchmark::State &state)
{
    AppState records;
    RecordingMessages messages;
    FakePlatform platform;
    FakePrintDialogs printDialogs;
    for (auto _ : state) {
        auto *home = new mdiQUORVELHome(AppContext {records.records(), messages, platform, printDialogs});
        home->setGeometry(QApplication::primaryScreen()->availableGeometry());
        home->showMaximized();
        Settle();
        state.PauseTiming();
        delete home;
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(MainWindow)->Unit(benchmark::kMillisecond);

// Opens the window as the program does, lets it paint, then closes it outside the timing.
template <typename Form> void ChildWindow(benchmark::State &state, void (*open)(WindowHost &))
{
    Program p;
    QTemporaryDir reportFolder;
    p.platform.folder = reportFolder.path();
    for (auto _ : state) {
        open(p.home);
        Settle();
        state.PauseTiming();
        Form *form = p.home.findForm<Form>();
        if (!form) {
            state.SkipWithError("the window did not open");
            break;
        }
        form->closeWindow();
        Settle();
        state.ResumeTiming();
    }
}

template <typename Form> void ShowForm(WindowHost &home)
{
    home.showForm<Form>();
}

template <typename Form> void RegisterChildWindow(const char *name, void (*open)(WindowHost &))
{
    benchmark::RegisterBenchmark(name, &ChildWindow<Form>, open)->Unit(benchmark::kMillisecond);
}

void ShowHelp(WindowHost &home)
{
    ShowHelpText(
        home, QStringLiteral("For Help -- place the curser into any box and press the F1 Key on your keypad."));
}

// The report viewer, a window of its own, opened by Print on the report just written.
void ReportViewer(benchmark::State &state)
{
    Program p;
    QTemporaryDir reportFolder;
    p.platform.folder = reportFolder.path();
    frmQUORVELBudget::OpenInMonthlyPeriod(p.home);
    if (!modQUORVELBudget::WriteBudgetReport(p.state.budget, p.state.mortgage, p.platform, p.messages)) {
        state.SkipWithError("the report could not be written");
        return;
    }
    for (auto _ : state) {
        ShowReportViewer(p.home);
        Settle();
        state.PauseTiming();
        if (frmPrinterFriendly *viewer = p.home.findTopLevel<frmPrinterFriendly>())
            viewer->close();
        Settle();
        state.ResumeTiming();
    }
    if (!p.messages.shown.isEmpty())
        state.SkipWithError("the viewer showed a message");
}

// Every child window, opened the way the program opens it, and the report viewer.
void RegisterChildWindows()
{
    RegisterChildWindow<frmVOZORURErazgageInput>("InputForm", &ShowForm<frmVOZORURErazgageInput>);
    RegisterChildWindow<frmQUORVELDisplayInfo>("OutputWindow", &ShowForm<frmQUORVELDisplayInfo>);
    RegisterChildWindow<frmQuorvelHelp>("HelpWindow", &ShowHelp);
    RegisterChildWindow<frmQUORVELBudget>("BudgetWindow", &frmQUORVELBudget::OpenInMonthlyPeriod);
    RegisterChildWindow<frmQUORVELCalculator>("QuickCalculator", &ShowForm<frmQUORVELCalculator>);
    RegisterChildWindow<frmQUORVELAbout>("AboutBox", &ShowForm<frmQUORVELAbout>);
    RegisterChildWindow<frmCodeBox>("LettersBox", &ShowForm<frmCodeBox>);
    RegisterChildWindow<frmLoanScenarios>("LoanScenariosWindow", &ShowForm<frmLoanScenarios>);
    benchmark::RegisterBenchmark("ReportViewer", &ReportViewer)->Unit(benchmark::kMillisecond);
}

// The resident memory of this process, in KiB, once Qt's pixmap cache is emptied and freed memory
// is handed back, so that only what the windows keep is counted.
double ResidentKib()
{
    Settle();
    QPixmapCache::clear();
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The bytes the program holds from the allocator's main heap, in KiB: beside the resident memory,
// it tells memory still held from memory the heap keeps in pieces too small to hand back.
double InUseKib()
{
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

template <typename... Forms> bool AllOpen(const WindowHost &home)
{
    return (home.findForm<Forms>() && ...);
}

// Every window opened as the program opens it, then every one closed: the input form, the output
// window through Calculate, the payment schedule of that Calculate, the budget, the report viewer
// through Print, the help window, the quick calculator, the About box, the letters box, the
// affordability explorer, the loan scenarios and their What If window. False when one did not open.
bool OpenAndCloseEveryWindow(Program &p)
{
    auto &input = p.home.showForm<frmVOZORURErazgageInput>();
    input.chkLoadSampleData_Click();
    input.cmdCalculate_Click();
    p.home.mnuPaymentSchedule_Click();
    frmQUORVELBudget::OpenInMonthlyPeriod(p.home);
    p.home.findForm<frmQUORVELBudget>()->cmdBudget_Click(1);
    ShowHelp(p.home);
    p.home.showForm<frmQUORVELCalculator>();
    p.home.showForm<frmQUORVELAbout>();
    p.home.showForm<frmCodeBox>();
    p.home.mnuExplorer_Click();
    p.home.showMarked<frmLoanScenarios>(MenuItem::LoanScenarios);
    p.home.findForm<frmLoanScenarios>()->cmdWhatIf->click();
    Settle();
    const bool allOpen
        = AllOpen<frmVOZORURErazgageInput, frmQUORVELDisplayInfo, frmPaymentSchedule, frmQUORVELBudget, frmQuorvelHelp,
            frmQUORVELCalculator, frmQUORVELAbout, frmCodeBox, frmAffordabilityExplorer, frmLoanScenarios, frmWhatIf>(
            p.home);
    frmPrinterFriendly *viewer = p.home.findTopLevel<frmPrinterFriendly>();
    if (viewer)
        viewer->close();
    p.home.mdiArea()->closeAllSubWindows();
    Settle();
    return allOpen && viewer;
}

// Windows coming and going: each iteration is one round of every window. Memory must stay flat:
// the counters are the resident memory after the rounds and its growth per round, and the growth
// of the bytes held on the main heap, measured after 20 rounds of warming up (fonts, styles and
// caches that stay for the run).
void OpenAndCloseRounds(benchmark::State &state)
{
    Program p;
    QTemporaryDir reportFolder;
    p.platform.folder = reportFolder.path();
    bool everyWindow = true;
    for (int round = 0; round < 20; ++round)
        everyWindow = OpenAndCloseEveryWindow(p) && everyWindow;
    const double before = ResidentKib();
    const double heldBefore = InUseKib();
    for (auto _ : state)
        everyWindow = OpenAndCloseEveryWindow(p) && everyWindow;
    const double after = ResidentKib();
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["rss_MiB"] = after / 1024.0;
    state.counters["growth_KiB_per_round"] = (after - before) / rounds;
    state.counters["held_growth_KiB_per_round"] = (InUseKib() - heldBefore) / rounds;
    if (!everyWindow)
        state.SkipWithError("a window did not open");
    if (!p.messages.shown.isEmpty())
        state.SkipWithError("a window showed a message");
}
BENCHMARK(OpenAndCloseRounds)->Unit(benchmark::kMillisecond)->Iterations(1500);

// The input form with the sample data after one Calculate, the output window open. Each round
// switches the deposit between two values, so every Calculate writes new texts into the labels.
struct Calculator {
    Program p;
    frmVOZORURErazgageInput *form = nullptr;
    frmQUORVELDisplayInfo *output = nullptr;
    int round = 0;
    Calculator()
    {
        p.home.mnuMC_Click(0);
        form = p.home.findForm<frmVOZORURErazgageInput>();
        form->chkLoadSampleData_Click();
        form->cmdCalculate_Click();
        Settle();
        output = p.home.findForm<frmQUORVELDisplayInfo>();
    }
    void nextDeposit() { form->txtDeposit->setText(++round % 2 ? QStringLiteral("20000") : QStringLiteral("10000")); }
    bool clean() const { return p.messages.shown.isEmpty() && !output->lblOutPut[5]->text().isEmpty(); }
};

// Calculate as a person clicks it in the input form, the output window in front: the press brings
// the input form forward (outside the timing, see CalculatePress); the release clicks the button,
// which computes, brings the output window forward and sets the three result labels.
void CalculateClick(benchmark::State &state)
{
    Calculator c;
    for (auto _ : state) {
        state.PauseTiming();
        c.nextDeposit();
        QTest::mousePress(c.form->cmdCalculate, Qt::LeftButton);
        Settle();
        state.ResumeTiming();
        QTest::mouseRelease(c.form->cmdCalculate, Qt::LeftButton);
        benchmark::DoNotOptimize(c.output->lblOutPut[5]->text().size());
        state.PauseTiming();
        Settle();
        state.ResumeTiming();
    }
    if (!c.clean())
        state.SkipWithError("the calculation did not run cleanly");
}
BENCHMARK(CalculateClick)->Unit(benchmark::kMicrosecond);

// The button's click alone with no window to bring forward: the computation from the input boxes
// to the three result labels set.
void CalculateButton(benchmark::State &state)
{
    Calculator c;
    for (auto _ : state) {
        state.PauseTiming();
        c.nextDeposit();
        state.ResumeTiming();
        c.form->cmdCalculate->click();
        benchmark::DoNotOptimize(c.output->lblOutPut[5]->text().size());
    }
    if (!c.clean())
        state.SkipWithError("the calculation did not run cleanly");
}
BENCHMARK(CalculateButton)->Unit(benchmark::kMicrosecond);

// The affordability explorer opened after a Calculate: the whole grid worked out, its 125 cells
// and the comparison laid out and painted.
void ExplorerWindow(benchmark::State &state)
{
    Calculator c;
    for (auto _ : state) {
        c.p.home.mnuExplorer_Click();
        Settle();
        state.PauseTiming();
        auto *explorer = c.p.home.findForm<frmAffordabilityExplorer>();
        if (!explorer) {
            state.SkipWithError("the explorer did not open");
            break;
        }
        explorer->closeWindow();
        Settle();
        state.ResumeTiming();
    }
    if (!c.clean())
        state.SkipWithError("the explorer showed a message");
}
BENCHMARK(ExplorerWindow)->Unit(benchmark::kMillisecond);

// Calculate's button with the explorer open: the computation, the labels, and the grid that
// follows it, worked out anew and painted.
void CalculateButtonWithExplorer(benchmark::State &state)
{
    Calculator c;
    c.p.home.mnuExplorer_Click();
    Settle();
    for (auto _ : state) {
        state.PauseTiming();
        c.nextDeposit();
        state.ResumeTiming();
        c.form->cmdCalculate->click();
        Settle();
    }
    if (!c.clean())
        state.SkipWithError("the calculation did not run cleanly");
}
BENCHMARK(CalculateButtonWithExplorer)->Unit(benchmark::kMillisecond);

// The press of that click alone: the input form, behind the output window, comes to the front
// and its button takes the focus. Toolkit work, no computation.
void CalculatePress(benchmark::State &state)
{
    Calculator c;
    for (auto _ : state) {
        QTest::mousePress(c.form->cmdCalculate, Qt::LeftButton);
        state.PauseTiming();
        QTest::mouseRelease(c.form->cmdCalculate, Qt::LeftButton);
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(CalculatePress)->Unit(benchmark::kMicrosecond);

// The payment schedule of a 40-year loan (480 payments), as the File menu opens it: its table
// filled, its chart drawn, the first frame painted.
struct ScheduleProgram : Program {
    ScheduleProgram()
    {
        state.mortgage.dblHousePrice = 350000;
        state.mortgage.dblLoanAmount = 350000;
        state.mortgage.dblInterestRate = 7.5;
        state.mortgage.intLoanYears = 40;
        state.mortgage.dblMonthlyPayment = 2303.2;
    }
};

void PaymentScheduleWindow(benchmark::State &state)
{
    ScheduleProgram p;
    for (auto _ : state) {
        p.home.mnuPaymentSchedule_Click();
        Settle();
        state.PauseTiming();
        auto *form = p.home.findForm<frmPaymentSchedule>();
        if (!form || form->model->rowCount() != 480) {
            state.SkipWithError("the schedule did not open with its 480 payments");
            break;
        }
        form->closeWindow();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(PaymentScheduleWindow)->Unit(benchmark::kMillisecond);

// Typing another extra every month into the open schedule: both schedules computed again, the
// table, the texts and the chart written and painted.
void ScheduleExtraChange(benchmark::State &state)
{
    ScheduleProgram p;
    p.home.mnuPaymentSchedule_Click();
    Settle();
    auto *form = p.home.findForm<frmPaymentSchedule>();
    int round = 0;
    for (auto _ : state) {
        form->txtMonthlyExtra->setText(++round % 2 ? QStringLiteral("100") : QStringLiteral("250"));
        Settle();
    }
    // The message line says how the amount was read, and nothing else.
    if (form->model->rowCount() >= 480 || !form->lblMessage->text().contains(QStringLiteral("read as")))
        state.SkipWithError("the extra did not shorten the schedule");
}
BENCHMARK(ScheduleExtraChange)->Unit(benchmark::kMillisecond);

// The viewer with the monthly report just written, for the printing benchmarks.
struct ReportProgram : Program {
    QTemporaryDir reportFolder;
    frmPrinterFriendly *viewer = nullptr;
    ReportProgram()
    {
        platform.folder = reportFolder.path();
        frmQUORVELBudget::OpenInMonthlyPeriod(home);
        if (modQUORVELBudget::WriteBudgetReport(state.budget, state.mortgage, platform, messages))
            viewer = &ShowReportViewer(home);
        Settle();
    }
};

// Print Preview of the report: the toolkit's preview dialog, as the program sets it up, with the
// report's pages laid out and painted into it, until its first frame is shown.
void ReportPrintPreview(benchmark::State &state)
{
    ReportProgram p;
    if (!p.viewer) {
        state.SkipWithError("the report could not be written");
        return;
    }
    for (auto _ : state) {
        const Printout printout = p.viewer->reportPrintout();
        QPrinter printer(QPrinter::HighResolution);
        SetUpPage(printer, printout.locale);
        auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, p.viewer);
        int pages = 0;
        QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested,
            [&](QPrinter *target) { pages = PaintPrintout(printout, *target); });
        dialog->show();
        Settle();
        state.PauseTiming();
        if (pages != 2)
            state.SkipWithError("the preview did not show the report's two pages");
        dialog.reset();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(ReportPrintPreview)->Unit(benchmark::kMillisecond);

// Export as PDF of the report, without the file dialog and the writing: the PDF's bytes.
void ReportPdf(benchmark::State &state)
{
    ReportProgram p;
    if (!p.viewer) {
        state.SkipWithError("the report could not be written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintoutToPdf(p.viewer->reportPrintout()));
}
BENCHMARK(ReportPdf)->Unit(benchmark::kMillisecond);

// The 40-year schedule (480 payments) as a PDF (41 pages: a year a page and the chart) and as CSV.
void SchedulePdf480(benchmark::State &state)
{
    ScheduleProgram p;
    p.home.mnuPaymentSchedule_Click();
    Settle();
    auto *form = p.home.findForm<frmPaymentSchedule>();
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintoutToPdf(form->schedulePrintout()));
    if (form->model->rowCount() != 480)
        state.SkipWithError("the schedule has not its 480 payments");
}
BENCHMARK(SchedulePdf480)->Unit(benchmark::kMillisecond);

// The memory a printout of the 40-year schedule takes beyond the window's own, as Print Preview
// and Print use it: with the toolkit's preview dialog open on its pages, after it closes, and after
// a print into a PDF file. Counted in MiB above the resident memory of the open window.
void SchedulePrintMemory(benchmark::State &state)
{
    ScheduleProgram p;
    p.home.mnuPaymentSchedule_Click();
    Settle();
    auto *form = p.home.findForm<frmPaymentSchedule>();
    QTemporaryDir out;
    const auto preview = [&] {
        const Printout printout = form->schedulePrintout();
        QPrinter printer(QPrinter::HighResolution);
        SetUpPage(printer, printout.locale);
        auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, form);
        QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested,
            [&](QPrinter *target) { PaintPrintout(printout, *target); });
        dialog->show();
        Settle();
        return std::pair {ResidentKib(), std::move(dialog)};
    };
    const auto print = [&] {
        const Printout printout = form->schedulePrintout();
        QPrinter printer(QPrinter::HighResolution);
        SetUpPage(printer, printout.locale);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("printed.pdf")));
        PaintPrintout(printout, printer);
    };
    preview();  // fonts and the dialog's own first use stay for the run
    print();
    const double window = ResidentKib();
    double open = 0, closed = 0, printed = 0;
    for (auto _ : state) {
        auto [resident, dialog] = preview();
        open = std::max(open, resident - window);
        dialog.reset();
        closed = std::max(closed, ResidentKib() - window);
        print();
        printed = std::max(printed, ResidentKib() - window);
    }
    state.counters["window_MiB"] = window / 1024.0;
    state.counters["preview_open_MiB_above"] = open / 1024.0;
    state.counters["preview_closed_MiB_above"] = closed / 1024.0;
    state.counters["printed_MiB_above"] = printed / 1024.0;
    if (form->model->rowCount() != 480)
        state.SkipWithError("the schedule has not its 480 payments");
}
BENCHMARK(SchedulePrintMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void ScheduleCsv480(benchmark::State &state)
{
    ScheduleProgram p;
    p.home.mnuPaymentSchedule_Click();
    Settle();
    auto *form = p.home.findForm<frmPaymentSchedule>();
    for (auto _ : state)
        benchmark::DoNotOptimize(TableToCsv(*form->model));
    if (form->model->rowCount() != 480)
        state.SkipWithError("the schedule has not its 480 payments");
}
BENCHMARK(ScheduleCsv480)->Unit(benchmark::kMillisecond);

// The loan scenarios window with six scenarios, kept in a folder of its own on a disk whose flush
// takes as long as a slow disk's, so a save is still being written while the next edit comes.
struct SlowFlush : FileCalls {
    int fsync(int fd) override
    {
        ::usleep(30'000);
        return FileCalls::fsync(fd);
    }
};

struct ScenariosProgram {
    QTemporaryDir data;
    SlowFlush disk;
    std::optional<Program> p;
    frmLoanScenarios *form = nullptr;
    int round = 0;
    // whatIf: every scenario with an adjustable rate and a rent to compare, the first the current
    // loan the others would refinance, and the What If window open on the first.
    explicit ScenariosProgram(bool whatIf = false)
    {
        p.emplace();
        p->state.scenarios.store.setFolder(data.path(), disk);
        p->home.showMarked<frmLoanScenarios>(MenuItem::LoanScenarios);
        form = p->home.findForm<frmLoanScenarios>();
        for (const auto &[field, text] :
            {std::pair {scenarios::ScenarioField::Price, "300,000"}, {scenarios::ScenarioField::DownPayment, "5%"},
                {scenarios::ScenarioField::TermYears, "15"}, {scenarios::ScenarioField::Rate, "6.875"},
                {scenarios::ScenarioField::PropertyTax, "1.1%"}, {scenarios::ScenarioField::MortgageInsurance, "0.5"},
                {scenarios::ScenarioField::Hoa, "150"}, {scenarios::ScenarioField::GrossIncome, "120,000"}})
            edit(field, QString::fromLatin1(text));
        if (whatIf) {
            scenarios::Scenario &first = p->state.scenarios.store.book().scenarios.front();
            first.ratePlan.kind = scenarios::RateKind::Hybrid;
            first.ratePlan.hybrid = {5, 12, 3'500, 250, 2'750, 2'000, 2'000, 5'000, 0};
            first.rentOrBuy.rentToday = 210'000;
            first.rentOrBuy.horizonYears = 30;
            first.currentLoan = {true, false, 25'000'000, 300};
        }
        while (form->cmdDuplicate->isEnabled())
            form->cmdDuplicate->click();
        form->lstScenarios->setCurrentRow(0);
        if (whatIf)
            form->cmdWhatIf->click();
        Settle();
    }
    ~ScenariosProgram()
    {
        p->state.scenarios.store.savePending();
        p.reset();
    }
    // A typed figure taken by Enter: the scenario, its comparison and the first frame after it.
    void edit(scenarios::ScenarioField field, const QString &text)
    {
        TextBox *box = form->txtField[int(field)];
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
        Settle();
    }
    void nextPrice()
    {
        edit(scenarios::ScenarioField::Price, ++round % 2 ? QStringLiteral("310,000") : QStringLiteral("300,000"));
    }
};

// Opening the What If window from its button, every what-if on, to its first frame.
void WhatIfWindow(benchmark::State &state)
{
    ScenariosProgram s(true);
    for (auto _ : state) {
        state.PauseTiming();
        if (frmWhatIf *open = s.p->home.findForm<frmWhatIf>())
            open->closeWindow();
        Settle();
        state.ResumeTiming();
        s.form->cmdWhatIf->click();
        Settle();
    }
    if (!s.p->home.findForm<frmWhatIf>())
        state.SkipWithError("the What If window did not open");
}
BENCHMARK(WhatIfWindow)->Unit(benchmark::kMillisecond);

// An edit of the first scenario's price to the first frame that shows it: the figures of all six
// scenarios worked out again, the comparison written and painted.
void ScenarioEdit(benchmark::State &state)
{
    ScenariosProgram s;
    for (auto _ : state)
        s.nextPrice();
    if (!s.p->messages.shown.isEmpty())
        state.SkipWithError("the scenarios showed a message");
}
BENCHMARK(ScenarioEdit)->Unit(benchmark::kMillisecond);

// The same with every what-if on and the What If window open, which follows the edit too.
void ScenarioEditWithWhatIf(benchmark::State &state)
{
    ScenariosProgram s(true);
    for (auto _ : state)
        s.nextPrice();
    if (!s.p->messages.shown.isEmpty())
        state.SkipWithError("the scenarios showed a message");
    if (!s.p->home.findForm<frmWhatIf>())
        state.SkipWithError("the What If window is not open");
}
BENCHMARK(ScenarioEditWithWhatIf)->Unit(benchmark::kMillisecond);

// The same while the autosave of the edit before is being written (and flushed, slowly).
void ScenarioEditWhileSaving(benchmark::State &state)
{
    ScenariosProgram s;
    for (auto _ : state) {
        state.PauseTiming();
        s.p->state.scenarios.store.changed();
        s.p->state.scenarios.store.saveInBackground();
        state.ResumeTiming();
        s.nextPrice();
    }
    if (!s.p->messages.shown.isEmpty())
        state.SkipWithError("the scenarios showed a message");
}
BENCHMARK(ScenarioEditWhileSaving)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The offscreen platform warns about every window it sizes; the table has no use for that.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtWarningMsg || !message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    RegisterFontSubstitutes();
    RegisterChildWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
