// frmWhatIf: the three questions asked of the scenario being edited in the Loan Scenarios window:
// what an adjustable rate does, whether refinancing the current loan with it pays, and whether
// buying its home beats renting. Its boxes are the scenario's own, kept with the scenarios.
#pragma once

#include <QTableView>

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "common/child_form.h"
#include "common/figure_box.h"
#include "common/form_controls.h"
#include "printing/print_commands.h"
#include "scenarios/scenario_comparison_model.h"
#include "scenarios/scenario_fields.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTimer;

namespace quorvel {

class RentOrBuyChart;
class WindowHost;

namespace scenarios {
class ScenarioStore;
}  // namespace scenarios

// A resizable child window with one page per question, a table of the page's figures below them
// (printable and exportable with the print commands) and, for rent or buy, a chart a screen reader
// reads year by year. What is typed is taken when the box is left, on Enter, or after a second
// without typing; a text the box does not take gets its message beside the box.
class frmWhatIf : public ChildForm {
    Q_OBJECT
public:
    enum Page { AdjustablePage, RefinancePage, RentOrBuyPage };
    static constexpr int kTypingPauseMs = 1000;

    explicit frmWhatIf(WindowHost &home);

    void formLoad() override;
    // Shows the scenario being edited: its boxes and its answers.
    void showScenario();
    // Works the answers out again (another window changed the scenarios); the boxes stay as typed.
    void refresh();
    // Takes every box changed since it was last taken, if any.
    void commitTyping();

    // The page on paper: its heading, its answers in words and its table (and the chart).
    Printout whatIfPrintout() const;
    const scenarios::ScenarioComparisonModel &table() const { return *table_; }

    Label *lblScenario, *lblRateKind, *lblAdjustable, *lblCosts, *lblRefinance, *lblRefinanceKeeping, *lblRentOrBuy,
        *lblSimplifications, *lblTable;
    QTabWidget *tabWhatIf;
    QComboBox *cmbRateKind, *cmbCosts;
    QCheckBox *chkCurrentLoan, *chkFromOriginal;
    std::map<scenarios::ScenarioField, FigureBox *> txtField;
    std::map<scenarios::ScenarioField, FieldMessage *> lblFieldMessage;
    QTableView *grdWhatIf;
    RentOrBuyChart *chrRentOrBuy;
    PrintCommands *commands;
    CommandButton *cmdClose;
    QTimer *typingTimer;

signals:
    // The scenarios changed here: the Loan Scenarios window shows and saves them.
    void scenarioChanged();

protected:
    void closeSteps() override;

private:
    QWidget *buildPage(std::initializer_list<QWidget *> above, std::initializer_list<scenarios::ScenarioField> fields,
        std::initializer_list<QWidget *> below);
    void commitField(scenarios::ScenarioField field, bool leaving);
    // Applies a change to the scenario being edited; the window follows when it changed anything.
    void change(const std::function<void(scenarios::Scenario &)> &edit);
    scenarios::Scenario *scenario() const;

    WindowHost &home_;
    scenarios::ScenarioStore &store_;
    scenarios::ScenarioComparisonModel *table_;
    std::set<scenarios::ScenarioField> typingFields_;  // the boxes changed since they were last taken
    bool showing_ = false;
};

}  // namespace quorvel
