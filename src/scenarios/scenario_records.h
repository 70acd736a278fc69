// What the loan scenarios keep for the run of the program.
#pragma once

#include <QRect>

#include <optional>

#include "mortgage/mortgage_figures.h"
#include "scenarios/scenario_store.h"

namespace quorvel::scenarios {

struct ScenarioRecords {
    // The scenarios, kept on disk once the program gives the store a folder (tests leave it without).
    ScenarioStore store;
    // The mortgage calculator's figures after its last Calculate, when every step of it succeeded:
    // what "From the last Calculate" fills a scenario from. None before a Calculate or after a failed one.
    std::optional<MortgageFigures> lastCalculate;
    // Where the Loan Scenarios window was when it last closed, once the user had moved or resized
    // it in this run: it opens there again. None: it opens filling the main window's free area.
    std::optional<QRect> windowPlace;
};

}  // namespace quorvel::scenarios
