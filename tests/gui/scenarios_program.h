// A program whose loan scenarios are kept in a folder of the test's own, for the windows' tests.
#pragma once

#include <QTemporaryDir>

#include "scenarios/scenario_file.h"
#include "scenarios/scenario_store.h"
#include "scenarios/scenarios_form.h"
#include "test_files.h"
#include "window_catalogue.h"

namespace quorvel::testing {

// The folder the scenarios are kept in; made before the program and removed after it.
struct ScenariosDataFolder {
    QTemporaryDir data;
};

struct ScenariosProgram : ScenariosDataFolder, WindowProgram {
    ScenariosProgram()
    {
        platform.date = QDate(2026, 12, 26);
        state.scenarios.store.setFolder(data.path());
    }
    // The Loan Scenarios window, opened by its menu item.
    frmLoanScenarios *open()
    {
        menu("mnuScenarios");
        return home.findForm<frmLoanScenarios>();
    }
    scenarios::ScenarioBook &book() { return state.scenarios.store.book(); }
    scenarios::ScenarioBook onDisk() const
    {
        return scenarios::ReadScenarioFile(FileBytes(state.scenarios.store.autosavePath()));
    }
};

}  // namespace quorvel::testing
