// WindowHost: the one way a window reaches the frame that holds it. The main window implements it;
// a window is given it on construction and knows nothing of the main window's class.
//
// A new feature folder adds a child window with its own menu item in three steps:
//   1. src/CMakeLists.txt adds the folder before the shell; its CMakeLists.txt puts its core files
//      into quorvel_core and its windows into quorvel_add_window_library(<feature> ...), which the
//      shell links;
//   2. a row in the main window's menu table (mdiQUORVELHome::buildMenus) gives the caption, the
//      MenuItem of its check mark if it has one (an enumerator added below) and its command,
//      typically [this] { showForm<TheWindow>(); };
//   3. whatever its window needs from another feature's window goes through WireWindow
//      (shell/window_wiring.cpp): a command is a signal of the window, and the mortgage input
//      form's calculated() tells a window that follows the figures that a Calculate is done.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "common/child_form.h"

namespace quorvel {

class Messages;
class Platform;
class PrintDialogs;
struct MortgageFigures;
struct BudgetFigures;
struct CalculatorFigures;
namespace explorer {
struct ExplorerFigures;
}
namespace scenarios {
struct ScenarioRecords;
}

// The process-wide records, owned by the shell and lent to every window; never cleared.
struct AppRecords {
    MortgageFigures &mortgage;
    BudgetFigures &budget;
    CalculatorFigures &calculators;  // the calculators module's figures and the remembered price and rent
    explorer::ExplorerFigures &explorer;  // the last Calculate the explorer follows, and the kept calculations
    scenarios::ScenarioRecords &scenarios;  // the loan scenarios, kept on disk between runs, and the last Calculate
};

// What every window is given: the records and the program's seams.
struct AppContext {
    AppRecords state;
    Messages &messages;
    Platform &platform;
    PrintDialogs &printDialogs;
};

// The menu items that carry a check mark. Marks are set and cleared by code only.
enum class MenuItem {
    MortgageCalculator,
    QuickCalculator,
    PaymentSchedule,
    AffordabilityExplorer,
    LoanScenarios,
    Help,
    ReadMe,
    About
};

class WindowHost {
public:
    virtual ~WindowHost() = default;

    virtual AppContext &context() = 0;

    // Check marks are set and cleared by code only; a marked item's command does nothing.
    virtual void setMarked(MenuItem item, bool marked) = 0;
    virtual bool isMarked(MenuItem item) const = 0;

    // The open instance of a child window, or nullptr.
    template <typename Form> Form *findForm() const
    {
        for (ChildForm *child : childForms()) {
            auto *form = qobject_cast<Form *>(child);
            if (form && !form->isClosed())
                return form;
        }
        return nullptr;
    }

    // The child window, created when it is closed (its load steps run), not yet shown.
    template <typename Form> Form &loadForm()
    {
        if (Form *open = findForm<Form>())
            return *open;
        auto *form = new Form(*this);
        addChildForm(form);
        return *form;
    }

    // The child window, loaded when needed, shown and made the active child window.
    template <typename Form> Form &showForm()
    {
        Form &form = loadForm<Form>();
        showChildForm(&form);
        return form;
    }

    // A menu item's window: shown (loaded when closed) and the item marked, unless the item is
    // marked already, when nothing is shown; the window either way.
    template <typename Form> Form &showMarked(MenuItem item)
    {
        if (!isMarked(item)) {
            showForm<Form>();
            setMarked(item, true);
        }
        return loadForm<Form>();
    }

    // A window of its own (not a child window) that goes when the program goes.
    virtual void adoptTopLevel(QWidget *window) = 0;
    template <typename Window> Window *findTopLevel() const
    {
        for (QWidget *window : topLevels())
            if (auto *found = qobject_cast<Window *>(window))
                return found;
        return nullptr;
    }

protected:
    // The child windows in the frame, oldest first.
    virtual QList<ChildForm *> childForms() const = 0;
    // Places a new child window in the frame and runs its load steps.
    virtual void addChildForm(ChildForm *form) = 0;
    // Shows a child window and makes it the active one.
    virtual void showChildForm(ChildForm *form) = 0;
    // The adopted windows that are still there.
    virtual QList<QWidget *> topLevels() const = 0;
};

}  // namespace quorvel
