// What the loan scenarios keep for the run of the program.
#pragma once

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
};

}  // namespace quorvel::scenarios
