// The process-wide records and the seams, owned by the main window and handed to the windows it opens.
#pragma once

#include "budget/budget_model.h"
#include "common/messages.h"
#include "common/platform.h"
#include "mortgage/mortgage_figures.h"
#include "quickcalc/calculators.h"

namespace quorvel {

// The figures that live for the whole run; never cleared. Tests make a fresh one per case.
struct AppState {
    MortgageFigures mortgage;
    BudgetFigures budget;
    CalculatorFigures calculators;  // the calculators module's figures and the remembered price and rent
};

// What every window is given: the records and the program's two seams.
struct AppContext {
    AppState &state;
    Messages &messages;
    Platform &platform;
};

}  // namespace quorvel
