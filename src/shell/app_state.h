// The process-wide records, owned for the whole run by the program's main and lent to the windows.
#pragma once

#include "budget/budget_model.h"
#include "common/window_host.h"
#include "explorer/explorer_figures.h"
#include "mortgage/mortgage_figures.h"
#include "quickcalc/calculators.h"
#include "scenarios/scenario_records.h"

namespace quorvel {

// The figures that live for the whole run; never cleared. Tests make a fresh one per case.
struct AppState {
    MortgageFigures mortgage;
    BudgetFigures budget;
    CalculatorFigures calculators;  // the calculators module's figures and the remembered price and rent
    explorer::ExplorerFigures explorer;  // the last Calculate the explorer follows, and the kept calculations
    scenarios::ScenarioRecords scenarios;  // the loan scenarios and the last Calculate they can be filled from

    // The records as the windows reach them.
    AppRecords records() { return {mortgage, budget, calculators, explorer, scenarios}; }
};

}  // namespace quorvel
