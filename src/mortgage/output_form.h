// frmQUORVELDisplayInfo: the results of the last Calculate in three blocks.
#pragma once

#include "common/child_form.h"
#include "common/form_controls.h"
#include "printing/print_commands.h"

namespace quorvel {

class WindowHost;

class frmQUORVELDisplayInfo : public ChildForm {
    Q_OBJECT
public:
    explicit frmQUORVELDisplayInfo(WindowHost &home);

    // Opening: the window stands to the right of the input form.
    void formLoad() override;
    // Shows the income needed for this house in the help window, under its own caption.
    void cmdToBuyThisHouse_Click();
    // Asks for the budget in its monthly period (budgetRequested).
    void cmdBudget_Click();
    // Closes the window.
    void cmdClose_Click();

    // The three texts and the inputs they came from, on one page.
    Printout outputPrintout() const;

    // The input form's captions and texts as the last Calculate read them, in the form's order.
    QList<std::pair<QString, QString>> calculatedInputs;

    Frame *fraInfo, *fraContols;
    // 0 mortgage, 1 salary and 5 verdict texts; 2, 3 and 4 their headings.
    Label *lblOutPut[6];
    CommandButton *cmdBudget, *cmdToBuyThisHouse, *cmdClose;
    // Print... (Ctrl+P), Print Preview and Export as PDF..., in the window's context menu.
    PrintCommands *commands;

signals:
    // "Budget..." was pressed: the budget window is wanted, in its monthly period.
    void budgetRequested();

private:
    WindowHost &home_;
};

}  // namespace quorvel
