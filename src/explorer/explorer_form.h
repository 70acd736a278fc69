// frmAffordabilityExplorer: every rate and loan length at a glance for the last Calculate, and up
// to three kept calculations side by side.
#pragma once

#include <QTableView>
#include <optional>

#include "common/child_form.h"
#include "common/form_controls.h"
#include "explorer/affordability_model.h"
#include "explorer/comparison_model.h"
#include "printing/print_commands.h"

class QAction;

namespace quorvel {

class WindowHost;

// A resizable child window. It shows the grid of the last Calculate recorded in the records (or,
// before one, what it needs), and follows each later Calculate through refresh(). Activating a
// cell (double-click or Enter) asks for a Calculate with its rate and length; the shell does it.
// Its commands are actions of the window, shown on buttons and in the tables' context menus, so
// more can be added the same way.
class frmAffordabilityExplorer : public ChildForm {
    Q_OBJECT
public:
    explicit frmAffordabilityExplorer(WindowHost &home);

    void formLoad() override;
    // Works the grid out anew from the last Calculate and shows it. A part of a cell that cannot be
    // worked out says why in the cell; the Calculate has shown its own message for its failures.
    void refresh();

    void grdAffordability_Activated(const QModelIndex &index);
    void cmdKeep_Click();
    void cmdRemove_Click();
    void cmdClose_Click();

    Label *lblNeedsCalculate, *lblSource, *lblGridHeading, *lblCell, *lblComparisonHeading, *lblKeepRefused;
    CommandButton *cmdMortgageCalculator, *cmdKeep, *cmdRemove, *cmdClose;
    QTableView *grdAffordability, *grdComparison;
    QAction *actCalculateCell, *actKeep, *actRemove;
    // Print... (Ctrl+P), Print Preview and Export as PDF... of the whole window, in both tables'
    // menus; Export as CSV... and Copy of the grid, in its menu.
    PrintCommands *commands;

    // The window on paper: what it was worked out from, the grid, the chosen cell and the kept
    // calculations.
    Printout explorerPrintout() const;

signals:
    // The user chose this cell: calculate with its loan length and rate in the input form.
    void cellChosen(int loanLengthIndex, int rateIndex);
    // Before any Calculate: the user asked for the mortgage calculator.
    void mortgageCalculatorWanted();

protected:
    void closeSteps() override;

private:
    void buildControls();
    void buildCommands();
    void addPrintCommands();
    void placeForContents();
    // The window's height at this width with the grid this high: the texts wrapped at that width.
    int heightFor(int width, int gridHeight) const;
    // The least the window can be, so that nothing is drawn over anything else: as wide as its
    // widest caption and button row need, as high as its texts at that width and a few of the
    // grid's rows need. The texts change with each Calculate and chosen cell: keepLeastSize then.
    QSize leastSize() const;
    void keepLeastSize();
    void showComparison();
    void showCurrentCell();
    void updateCommands();

    WindowHost &home_;
    explorer::AffordabilityModel *grid_;
    explorer::ComparisonModel *comparison_;
    std::optional<bool> placedForGrid_;  // placed for the grid, or for the offer before a Calculate
};

}  // namespace quorvel
