// frmLoanScenarios: up to six loans as the user was offered them, one edited at a time, all of them
// compared side by side, kept on disk as they change.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "common/child_form.h"
#include "common/figure_box.h"
#include "common/form_controls.h"
#include "printing/print_commands.h"
#include "scenarios/scenario_comparison_model.h"
#include "scenarios/scenario_comparison_view.h"
#include "scenarios/scenario_fields.h"
#include "scenarios/scenario_schedule.h"

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QMenuBar;
class QTableWidget;
class QTimer;
class QToolButton;

namespace quorvel {

class AnswerPanel;
class ScenariosChart;
class WindowHost;

namespace scenarios {
class ScenarioStore;
struct ScenarioRecords;
}  // namespace scenarios

// A resizable child window over the records' scenario store. What the user types into a box is
// taken (committed) when the box is left, on Enter, or after a second without typing; a taken edit
// is saved within the second after it, by the store's writer, never while a key is handled. A text
// the box does not take gets its message beside the box, and the scenario keeps its last good
// figures. The commands are actions of the window, in its own menu bar and on its buttons.
class frmLoanScenarios : public ChildForm {
    Q_OBJECT
public:
    // The boxes in the order they are shown, which is the enum's.
    static constexpr int kFieldCount = int(scenarios::ScenarioField::MonthlyDebts) + 1;
    // How long typing may pause before what was typed is taken, and how soon a taken edit is saved.
    static constexpr int kTypingPauseMs = 1000;
    static constexpr int kSaveDelayMs = 200;
    // How often a read-only window looks whether the program holding the scenarios has ended.
    static constexpr int kLockWatchMs = 1000;

    explicit frmLoanScenarios(WindowHost &home);

    void formLoad() override;

    void cmdNew_Click();
    void cmdDuplicate_Click();
    // Puts the keyboard into the Name box with its text chosen: what the user types is the new name.
    void cmdRename_Click();
    void cmdRemove_Click();
    // A new scenario from the mortgage calculator's last Calculate.
    void cmdFromCalculate_Click();
    void cmdShowSchedule_Click();
    // Opens the What If window on the scenario being edited: adjustable rate, refinance, rent or buy.
    void cmdWhatIf_Click();
    // Asks first (Save As... / Discard / Cancel) when the scenarios here are in no file of the user's.
    void mnuOpen_Click();
    void mnuSaveAs_Click();
    // Save As...: the file the scenarios were saved as, or nothing when cancelled or refused.
    std::optional<QString> saveAs();
    // Once the program holding the scenarios has ended: the lock is taken, and the scenarios it saved
    // are read again, or, with edits here, the user chooses which are kept (never written over
    // without that answer); a box says which happened.
    void takeOverWhenFree();
    // Opens the scenarios file at path instead of those open; a file refused changes nothing.
    void openFile(const QString &path);
    // The mortgage calculator calculated: From the last Calculate follows.
    void calculationChanged();
    // Takes every box changed since it was last taken, if any.
    void commitTyping();

    // The scenario being edited, and the one shown in the boxes.
    int currentScenario() const;

    // "Not saved: <folder>: <reason>" while the scenarios cannot be saved, with its Save As... button.
    Label *lblNotSaved;
    CommandButton *cmdNotSavedSaveAs;
    Label *lblReadOnly, *lblScenarios, *lblFromCalculate, *lblComparison, *lblClosingCosts, *lblGuideline;
    FieldMessage *lblClosingCostsMessage;
    QListWidget *lstScenarios;
    std::array<Label *, kFieldCount> lblField;
    std::array<FigureBox *, kFieldCount> txtField;
    std::array<FieldMessage *, kFieldCount> lblFieldMessage;
    QComboBox *cmbGuideline;
    QTableWidget *tblClosingCosts;
    CommandButton *cmdNew, *cmdDuplicate, *cmdRename, *cmdRemove, *cmdFromCalculate, *cmdShowSchedule, *cmdWhatIf,
        *cmdAddCost, *cmdRemoveCost, *cmdClose;
    // The answer at a glance above the comparison, and the chart folded under it.
    AnswerPanel *fraAnswer;
    scenarios::ScenarioComparisonView *grdComparison;
    // The comparison shows every row, also those that apply to no scenario; kept in the scenarios file.
    QCheckBox *chkShowEveryRow;
    QToolButton *tglChart;
    ScenariosChart *chrScenarios;
    QMenuBar *mnbScenarios;
    QMenu *mnuRecent;
    QAction *actNew, *actDuplicate, *actRename, *actRemove, *actFromCalculate, *actShowSchedule, *actWhatIf, *actOpen,
        *actSaveAs;
    // Print... (Ctrl+P), Print Preview, Export as PDF..., Export as CSV... and Copy of the comparison.
    PrintCommands *commands;
    QTimer *typingTimer, *saveTimer, *lockTimer;

    scenarios::ScenarioComparisonModel &comparison() const { return *comparison_; }
    // The window on paper: the comparison with its figures' names.
    Printout scenariosPrintout() const;

    // The book changed: the comparison follows and a save is due.
    void bookChanged();

signals:
    // Show this scenario's loan in the payment schedule.
    void scheduleWanted(const quorvel::scenarios::ScenarioScheduleTerms &terms);
    // Show the chosen scenario's what-if tools.
    void whatIfWanted();
    // Another scenario is shown in the boxes; the boxes were taken; the comparison follows the book.
    void scenarioShown();
    void typingTaken();
    void comparisonRefreshed();

protected:
    void closeSteps() override;
    // A read-only window holding edits, or one whose folder takes no autosave, asks Save As... /
    // Discard / Cancel before the scenarios are lost.
    bool mayClose() override;

private:
    void buildControls();
    void buildCommands();
    void wireHelp();
    void showScenario(int index);
    void showClosingCosts();
    void fitClosingCostsHeight();
    void showScenarioList();
    void refreshComparison();
    // The answer panel of the scenario being edited, and the chart of every scenario.
    void showAnswer();
    // The "Show every row" choice of the scenarios, in its box and the comparison.
    void showEveryRowChoice();
    // Beside the down payment, its other form: the amount of a percent, the percent of an amount.
    void showDownPaymentAside();
    void updateCommands();
    // The read-only line and the "Not saved" line follow the store.
    void showSavingState();
    // The store's book in the list, the boxes and the comparison (a first scenario when it has none).
    void showWholeBook();
    // Asks question with Save As... / Discard / Cancel: true when the scenarios were saved or let go.
    bool keepOrLetGo(const QString &question);
    bool mayReplaceScenarios();
    // Takes the box's text; leaving: the box then shows the text of what was taken.
    void commitField(int field, bool leaving);
    // Takes this window's boxes changed since they were last taken.
    void takeChangedBoxes();
    void commitClosingCost(int row, int column);
    // Opens the window where the user left it in this run, or else filling the main window's area.
    void placeWindow();
    void addScenario(scenarios::Scenario scenario);
    void rebuildRecentMenu();

    WindowHost &home_;
    scenarios::ScenarioRecords &records_;
    scenarios::ScenarioStore &store_;
    scenarios::ScenarioComparisonModel *comparison_;
    std::set<int> typingFields_;  // the boxes changed since they were last taken
    QRect placed_;  // where the window was placed when it opened
    bool showing_ = false;  // the window is writing the controls, not the user
};

}  // namespace quorvel
