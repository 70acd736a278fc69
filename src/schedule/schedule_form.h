// frmPaymentSchedule: how the loan of the last Calculate is paid off, payment by payment or year by
// year, with extra payments or payments every two weeks, a chart and the totals. Resizable.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableView>

#include "common/child_form.h"
#include "common/form_controls.h"
#include "printing/print_commands.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_plan.h"

namespace quorvel {

class WindowHost;

class frmPaymentSchedule : public ChildForm {
    Q_OBJECT
public:
    explicit frmPaymentSchedule(WindowHost &home);

    // Opening: the window's size and place, the start date from today, the last Calculate's schedule.
    void formLoad() override;

    // Computes again from the last Calculate and the inputs: the texts, the table and the chart,
    // or, for a problem, its message in their place and nothing else.
    void recompute();

    // Adds a command to the window (its shortcut works anywhere in it) and to the table's context menu.
    void addScheduleCommand(QAction *command);

    // Adds the one-off extra of the boxes to the list; removes the chosen one from it.
    void cmdAddOneOff_Click();
    void cmdRemoveOneOff_Click();

    Label *lblMessage, *lblPayment, *lblTablePayment, *lblSavings, *lblTotals;
    CommandButton *cmdOpenMortgage;
    Frame *fraLoan, *fraExtras;
    QDateEdit *dtpStart;
    QCheckBox *chkEveryTwoWeeks;
    TextBox *txtMonthlyExtra, *txtYearlyExtra, *txtOneOffExtra;
    QSpinBox *spnMonthlyFrom, *spnOneOffMonth;
    QComboBox *cmbYearlyMonth;
    CommandButton *cmdAddOneOff, *cmdRemoveOneOff;
    QListWidget *lstOneOffs;
    QRadioButton *optView[2];  // (0) by payment, (1) by year
    OptionGroup *viewGroup;
    QTableView *tblSchedule;
    PaymentScheduleModel *model;
    ScheduleChart *chtSchedule;
    QAction *actByPayment, *actByYear;
    // Print... (Ctrl+P), Print Preview, Export as PDF..., Export as CSV... and Copy, in the window and
    // in the table's context menu after the views.
    PrintCommands *commands;

    // The schedule as it stands on paper (schedule_printout.h).
    // The printout, of the calendar years in years alone when given.
    Printout schedulePrintout(const std::optional<std::pair<int, int>> &years = std::nullopt) const;
    // Asks which years to print, then prints them.
    bool printYears();

signals:
    // "Open the Mortgage Calculator", shown before any Calculate.
    void mortgageCalculatorRequested();

protected:
    void closeSteps() override;

private:
    QWidget *buildInputs();
    QWidget *buildResults();
    void wireHelp();
    void addPrintCommands();
    ScheduleInputs readInputs() const;
    void showProblem(const QString &message);
    void fitColumns();

    WindowHost &home_;
    std::vector<OneOffPayment> oneOffs_;
};

}  // namespace quorvel
