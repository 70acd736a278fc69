// A program whose loan scenarios are kept in a folder of the test's own, for the windows' tests.
#pragma once

#include <QTableWidget>
#include <QTemporaryDir>

#include "gui_support.h"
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

// Types a lender's quote into the scenario's boxes as a person does, each box left by Tab: a
// 300,000 house, 5 % down, 30 years at 6.875 %, 1 point, taxes 1.2 % a year, insurance 1,500 a year,
// HOA 50 a month, and 2,000 of lender fees as a finance charge.
inline void TypeTheQuote(frmLoanScenarios *form)
{
    using scenarios::ScenarioField;
    const std::pair<ScenarioField, const char *> typed[]
        = {{ScenarioField::Price, "300000"}, {ScenarioField::DownPayment, "5%"}, {ScenarioField::TermYears, "30"},
            {ScenarioField::Rate, "6.875"}, {ScenarioField::Points, "1"}, {ScenarioField::PropertyTax, "1.2%"},
            {ScenarioField::HomeInsurance, "1500"}, {ScenarioField::Hoa, "50"}};
    for (const auto &[field, text] : typed) {
        TypeInto(form->txtField[int(field)], QString::fromLatin1(text));
        PressKey(form->txtField[int(field)], Qt::Key_Tab);
    }
    ClickInto(form->cmdAddCost);
    form->tblClosingCosts->item(0, 0)->setText(QStringLiteral("Lender fees"));
    form->tblClosingCosts->item(0, 1)->setText(QStringLiteral("2,000"));
    form->tblClosingCosts->item(0, 2)->setCheckState(Qt::Checked);
}

}  // namespace quorvel::testing
