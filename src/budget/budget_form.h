// frmQUORVELBudget: the budget calculator's window. It shows the budget of one of ten periods, takes
// further monthly expenses one at a time, and prints the report for the viewer.
#pragma once

#include <QListWidget>

#include "budget/budget_model.h"
#include "common/child_form.h"
#include "common/form_controls.h"

namespace quorvel {

class WindowHost;

class frmQUORVELBudget : public ChildForm {
    Q_OBJECT
public:
    explicit frmQUORVELBudget(WindowHost &home);

    // The output window's "Budget...": makes "monthly" current, selects the "monthly" option on the
    // window (creating the window first, which captures the mortgage figures) and shows the window.
    static void OpenInMonthlyPeriod(WindowHost &home);

    // Places the window and captures the monthly figures of the last mortgage calculation.
    void formLoad() override;

    // Option i by its element number (6, 7, 0, 1, ... from the top): shows its period.
    void optBudget_Click(int index);
    // Opens entry k: "monthly" is shown, box k emptied, only box k and its Load button usable, and no
    // period can be chosen until the entry is loaded.
    void txtBudgetExpenseItem_Click(int index);
    // Stores entry k as a monthly amount, shows "monthly" anew and says what was loaded.
    void cmdLoadb_Click(int index);
    // 0 "edit...", 1 "Print...", 2 "Close".
    void cmdBudget_Click(int index);
    // Asks for the first letter of the story in the help window (letterRequested).
    void lstSummary_DblClick();

    // Shows the period: converts, sets every caption, figure and summary line, and leaves every Load
    // button disabled. The boxes and the period frame keep their enabled state.
    void RefreshBudgetView(BudgetPeriod period);

    // The period that option i (an element number, 0 to 9) stands for. Throws AppError 9 for any
    // other number.
    static BudgetPeriod PeriodOfOption(int index);

    Frame *fraBudget, *fraBudgetExpense1, *fraBudgetDataEntry, *fraBudgetSummary, *fraBudgetIncome, *fraBudgetExpense0,
        *fraBugetItems;
    // Captions: 0 to 3 and 5 the mortgage rows, 4 gross, 6 "minus:", 7 tax, 8 net, 9 "Enter More Data
    // Here...", 10 to 25 the entered rows.
    Label *lblBudget[26];
    TextBox *txtBudgetExpenseItem[kEnteredRowCount];
    CommandButton *cmdLoadb[kEnteredRowCount];
    QRadioButton *optBudget[kBudgetPeriodCount];  // by element number
    OptionGroup *optBudgetGroup;
    QListWidget *lstSummary;
    CommandButton *cmdBudget[3];
    Label *lblBudGross, *lblbTax, *lblNetRemaining, *lblBudgetExpenseTotal, *lbl01, *lblBudgetInfo;
    Label *lblBudgetExpenseItem[kFirstEnteredRow];
    LineShape *Line1;
    LineShape *Line2[3] = {};  // 0 and 2; there is no rule 1

signals:
    // Story text n is wanted in the help window (0 the introduction, 1 to 8 the letters).
    void letterRequested(int n);
    // Raised by the close steps, after formClosing: the output window goes with the budget.
    void closed();

protected:
    // Every close emits closed().
    void closeSteps() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The build steps of the window, in order.
    void buildEntryRows();
    void buildPeriodOptions();
    void buildSummary();
    void buildIncome();
    void buildMortgageRows();
    void buildRemainder();
    void makeAccessible();
    void wireControls();
    // Names each entry box and Load button after the row's caption, which follows the period.
    void nameEntryRows();

    WindowHost &home_;
};

}  // namespace quorvel
