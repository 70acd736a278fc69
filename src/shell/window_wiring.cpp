// The routes between the features' windows.
#include "shell/window_wiring.h"

#include "budget/budget_form.h"
#include "explorer/explorer_figures.h"
#include "explorer/explorer_form.h"
#include "letters/text_box_letter_target.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "scenarios/scenario_records.h"
#include "scenarios/scenarios_form.h"
#include "schedule/schedule_form.h"
#include "whatif/what_if_form.h"

namespace quorvel {

namespace {

// The explorer's chosen cell: its rate and length into the input form, then its Calculate, as if
// the user had chosen them there. The box the user was typing into is checked first, as leaving it
// would; when it fails, nothing is calculated. A form opened afresh starts from its design texts,
// so the last Calculate's inputs go back into it first and the user's figures are not lost.
void CalculateWithChoice(WindowHost &host, int loanLengthIndex, int rateIndex)
{
    auto *open = host.findForm<frmVOZORURErazgageInput>();
    if (open && !open->checkBoxBeingEdited())
        return;
    const bool wasOpen = open != nullptr;
    frmVOZORURErazgageInput &input = frmVOZORURErazgageInput::Open(host);
    const std::optional<explorer::ExplorerSource> &last = host.context().state.explorer.lastCalculation;
    if (!wasOpen && last)
        input.writeInputs(last->inputs);
    input.chooseLoanAndRate(loanLengthIndex, rateIndex);
    input.cmdCalculate_Click();
}

// The offer of the mortgage calculator in the windows that follow its Calculate: the input form
// comes forward, opened (and its menu item marked) when it is closed.
void BringMortgageCalculator(WindowHost &host)
{
    host.showForm<frmVOZORURErazgageInput>();
    host.setMarked(MenuItem::MortgageCalculator, true);
}

}  // namespace

void WireWindow(WindowHost &host, ChildForm &form)
{
    // Each Calculate is what the explorer works from; an open explorer follows it at once.
    if (auto *input = qobject_cast<frmVOZORURErazgageInput *>(&form))
        QObject::connect(input, &frmVOZORURErazgageInput::calculated, input, [&host, input] {
            AppRecords &records = host.context().state;
            records.explorer.lastCalculation = explorer::ExplorerSource {records.mortgage, input->readInputs()};
            if (auto *explorer = host.findForm<frmAffordabilityExplorer>())
                explorer->refresh();
        });

    // The loan scenarios can be filled from each Calculate whose every step succeeded.
    if (auto *input = qobject_cast<frmVOZORURErazgageInput *>(&form))
        QObject::connect(input, &frmVOZORURErazgageInput::calculated, input, [&host, input] {
            AppRecords &records = host.context().state;
            records.scenarios.lastCalculate.reset();
            if (input->calculateSucceeded())
                records.scenarios.lastCalculate = records.mortgage;
            if (auto *scenarios = host.findForm<frmLoanScenarios>())
                scenarios->calculationChanged();
        });

    // "Show schedule" shows the scenario's loan in the payment schedule, opened when it is closed,
    // brought forward when it is open; closed, it gives the scenarios the activation back.
    if (auto *scenarios = qobject_cast<frmLoanScenarios *>(&form))
        QObject::connect(scenarios, &frmLoanScenarios::scheduleWanted, scenarios,
            [&host, scenarios](const scenarios::ScenarioScheduleTerms &terms) {
                frmPaymentSchedule &schedule = host.showForm<frmPaymentSchedule>();
                host.setMarked(MenuItem::PaymentSchedule, true);
                schedule.setReturnWindow(scenarios);
                schedule.showScenario(terms.name, {terms.loan, terms.costs});
            });

    // "What if..." shows the chosen scenario's what-if tools: a window opening shows it from its load
    // steps, one already open is shown it again. The What If window follows the scenarios' boxes,
    // choice and comparison while it is open, and its edits are the scenarios' book's.
    if (auto *scenarios = qobject_cast<frmLoanScenarios *>(&form)) {
        QObject::connect(scenarios, &frmLoanScenarios::whatIfWanted, scenarios, [&host, scenarios] {
            const bool open = host.findForm<frmWhatIf>() != nullptr;
            frmWhatIf &whatIf = host.showForm<frmWhatIf>();
            QObject::connect(
                &whatIf, &frmWhatIf::scenarioChanged, scenarios, &frmLoanScenarios::bookChanged, Qt::UniqueConnection);
            if (open)
                whatIf.showScenario();
        });
        QObject::connect(scenarios, &frmLoanScenarios::scenarioShown, scenarios, [&host] {
            if (auto *whatIf = host.findForm<frmWhatIf>())
                whatIf->showScenario();
        });
        QObject::connect(scenarios, &frmLoanScenarios::typingTaken, scenarios, [&host] {
            if (auto *whatIf = host.findForm<frmWhatIf>())
                whatIf->commitTyping();
        });
        QObject::connect(scenarios, &frmLoanScenarios::comparisonRefreshed, scenarios, [&host] {
            if (auto *whatIf = host.findForm<frmWhatIf>())
                whatIf->refresh();
        });
    }

    // The explorer's cells calculate with their rate and length; before any Calculate it offers
    // the mortgage calculator.
    if (auto *explorer = qobject_cast<frmAffordabilityExplorer *>(&form)) {
        QObject::connect(explorer, &frmAffordabilityExplorer::cellChosen, explorer,
            [&host](int loanLengthIndex, int rateIndex) { CalculateWithChoice(host, loanLengthIndex, rateIndex); });
        QObject::connect(explorer, &frmAffordabilityExplorer::mortgageCalculatorWanted, explorer,
            [&host] { BringMortgageCalculator(host); });
    }

    // The output window's "Budget..." opens the budget in its monthly period. Closing the budget
    // leaves the mortgage input form in front.
    if (auto *output = qobject_cast<frmQUORVELDisplayInfo *>(&form))
        QObject::connect(output, &frmQUORVELDisplayInfo::budgetRequested, output, [&host] {
            frmQUORVELBudget::OpenInMonthlyPeriod(host);
            if (auto *budget = host.findForm<frmQUORVELBudget>())
                budget->setReturnWindow(host.findForm<frmVOZORURErazgageInput>());
        });

    // The payment schedule follows every Calculate while it is open.
    if (auto *input = qobject_cast<frmVOZORURErazgageInput *>(&form))
        QObject::connect(input, &frmVOZORURErazgageInput::calculated, input, [&host] {
            if (auto *schedule = host.findForm<frmPaymentSchedule>())
                schedule->recompute();
        });
    // Before any Calculate the schedule offers the mortgage calculator, as the explorer does.
    if (auto *schedule = qobject_cast<frmPaymentSchedule *>(&form))
        QObject::connect(schedule, &frmPaymentSchedule::mortgageCalculatorRequested, schedule,
            [&host] { BringMortgageCalculator(host); });

    if (auto *budget = qobject_cast<frmQUORVELBudget *>(&form)) {
        // The budget summary's double-click writes a letter of the story into the help window.
        QObject::connect(
            budget, &frmQUORVELBudget::letterRequested, budget, [&host](int n) { WriteLetterIntoHelpWindow(host, n); });
        // Closing the budget closes the output window too.
        QObject::connect(budget, &frmQUORVELBudget::closed, budget, [&host] {
            if (auto *output = host.findForm<frmQUORVELDisplayInfo>())
                output->closeWindow();
        });
    }
}

}  // namespace quorvel
