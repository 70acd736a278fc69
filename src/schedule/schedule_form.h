// frmPaymentSchedule: how the loan of the last Calculate is paid off, payment by payment or year by
// year, with extra payments or payments every two weeks, a chart and the totals. Resizable. It can
// also show a loan scenario's schedule, with the costs that come with each payment, until told to
// follow the mortgage calculator again.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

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

    // Computes again from the last Calculate (or the scenario shown) and the inputs: the texts, the
    // table and the chart, or, for a problem, its message in their place and nothing else. After an
    // edit of an amount box (edited), the message line says how its amount was read.
    void recompute(const TextBox *edited = nullptr);

    // A scenario's schedule instead of the last Calculate's: the loan's terms from its first payment, with
    // escrow, mortgage insurance and HOA columns and totals, the insurance's months, and the heading
    // naming it; the extras and every two weeks as the boxes say. A Calculate changes nothing until
    // followCalculator.
    void showScenario(const QString &name, const OwnLoan &loan);
    // Back to following each Calculate, with the start date it had before.
    void followCalculator();
    bool showsScenario() const { return scenario_.has_value(); }

    // Adds a command to the window (its shortcut works anywhere in it) and to the table's context menu.
    void addScheduleCommand(QAction *command);

    // Adds the one-off extra of the boxes to the list; removes the chosen one from it.
    void cmdAddOneOff_Click();
    void cmdRemoveOneOff_Click();

    Label *lblHeading;  // which scenario is shown; hidden while the schedule follows the calculator
    Label *lblMessage, *lblPayment, *lblTablePayment, *lblSavings, *lblTotals;
    CommandButton *cmdOpenMortgage, *cmdFollowCalculator;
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
    void buildResults(QVBoxLayout *column);
    void wireHelp();
    void addPrintCommands();
    ScheduleInputs readInputs() const;
    void showProblem(const QString &message);
    void fitColumns();
    void keepEveryCaptionWhole();

    struct ShownScenario {
        QString name;
        OwnLoan loan;
        QDate calculatorStart;  // the start date box's before the scenario came
    };

    WindowHost &home_;
    std::vector<OneOffPayment> oneOffs_;
    std::optional<ShownScenario> scenario_;
    bool problemShown_ = false;
    int pagePerYearChoice_ = -1, paidToDateChoice_ = -1;  // of commands, for the printout
    int tableWidth_
        = 0;  // of all its columns, as last fitted  // the message line holds a problem, not a note on the last edit
};

}  // namespace quorvel
