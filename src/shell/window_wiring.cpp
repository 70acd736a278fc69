// The routes between the features' windows.
#include "shell/window_wiring.h"

#include "budget/budget_form.h"
#include "letters/text_box_letter_target.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "schedule/schedule_form.h"

namespace quorvel {

void WireWindow(WindowHost &host, ChildForm &form)
{
    // The output window's "Budget..." opens the budget in its monthly period.
    if (auto *output = qobject_cast<frmQUORVELDisplayInfo *>(&form))
        QObject::connect(output, &frmQUORVELDisplayInfo::budgetRequested, output,
            [&host] { frmQUORVELBudget::OpenInMonthlyPeriod(host); });

    // The payment schedule follows every Calculate while it is open.
    if (auto *input = qobject_cast<frmVOZORURErazgageInput *>(&form))
        QObject::connect(input, &frmVOZORURErazgageInput::calculated, input, [&host] {
            if (auto *schedule = host.findForm<frmPaymentSchedule>())
                schedule->recompute();
        });
    // Before any Calculate the schedule offers the mortgage calculator, as its menu item opens it.
    if (auto *schedule = qobject_cast<frmPaymentSchedule *>(&form))
        QObject::connect(schedule, &frmPaymentSchedule::mortgageCalculatorRequested, schedule, [&host] {
            host.showForm<frmVOZORURErazgageInput>();
            host.setMarked(MenuItem::MortgageCalculator, true);
        });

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
