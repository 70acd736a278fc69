// Every window of the program, opened the quickest way, for tests that look at each of them.
#pragma once

#include <QTemporaryDir>

#include "budget/budget_form.h"
#include "budget/report_viewer_form.h"
#include "common/help_window.h"
#include "explorer/explorer_form.h"
#include "gui_support.h"
#include "letters/code_words.h"
#include "letters/letters_box_form.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "quickcalc/quick_calculator_form.h"
#include "scenarios/scenarios_form.h"
#include "schedule/schedule_form.h"
#include "shell/about_box.h"

namespace quorvel::testing {

// A program with a report folder of its own, so Print can write.
struct WindowProgram : Program {
    // Deleted with its contents when the struct goes away. As a member it exists before the
    // constructor body reads its path, and it is destroyed before the Program base, so the folder
    // is gone by the time the base is torn down.
    QTemporaryDir dir;
    WindowProgram() { platform.folder = dir.path(); }
};

// Opens a window the quickest way and returns the widget that holds its controls.
inline QWidget *Open(WindowProgram &p, const QString &which)
{
    // Shared by the branches that need a calculated sample first; it captures the program by
    // reference, so it is only usable inside this call.
    const auto calculate = [&p] { CalculateSample(p); };
    const auto quick = [&p](int tool) {
        // The calculator has to be opened before its tool menu can be triggered. The four quick
        // names therefore return the same form type and differ only in the tool index, 1 to 4.
        p.menu("mnuMC(1)");
        auto *form = p.home.findForm<frmQUORVELCalculator>();
        form->mnuCALINDEX[tool]->trigger();
        return form;
    };
    if (which == "main window")
        return &p.home;
    if (which == "mortgage input") {
        p.menu("mnuMC(0)");
        return p.home.findForm<frmVOZORURErazgageInput>();
    }
    if (which == "output") {
        calculate();
        return p.home.findForm<frmQUORVELDisplayInfo>();
    }
    if (which == "help") {
        p.menu("mnuAB(0)");
        return p.home.findForm<frmQuorvelHelp>();
    }
    // Help and read me share one form class; only the menu entry differs, so the class of the
    // returned widget doesn't tell them apart.
    if (which == "read me") {
        p.menu("mnuAB(1)");
        return p.home.findForm<frmQuorvelHelp>();
    }
    if (which == "about") {
        p.menu("mnuAB(3)");
        return p.home.findForm<frmQUORVELAbout>();
    }
    if (which == "letters box" || which == "letters box reading") {
        p.menu("mnuAB(3)");
        // The letters box has no menu entry here: it is reached by clicking the version label of
        // the about window.
        ClickInto(p.home.findForm<frmQUORVELAbout>()->lblVersion);
        auto *box = p.home.findForm<frmCodeBox>();
        if (which == "letters box reading") {
            using modLettersFromTheBox::FirstCodeWord, modLettersFromTheBox::SecondCodeWord;
            // Solves both words in order. The index restarts at 0 for the second word because
            // reading the letters after the first word sends the puzzle back to its first box.
            for (std::string_view word : {std::string_view(FirstCodeWord), std::string_view(SecondCodeWord)}) {
                for (int i = 0; i < int(word.size()); ++i) {
                    ClickInto(box->txtCODE[i]);
                    TypeText(box->txtCODE[i], QString(QLatin1Char(word[size_t(i)])));
                    ClickInto(box->cmdCODE[i]);
                }
                ClickInto(box->cmdReadLetters);
            }
        }
        return box;
    }
    if (which == "budget") {
        calculate();
        ClickInto(p.home.findForm<frmQUORVELDisplayInfo>()->cmdBudget);
        return p.home.findForm<frmQUORVELBudget>();
    }
    if (which == "report viewer") {
        // Open returns a plain QWidget and the cast is unchecked. It holds because the "budget"
        // branch returns a frmQUORVELBudget; change that branch and this line must follow.
        auto *budget = static_cast<frmQUORVELBudget *>(Open(p, "budget"));
        ClickInto(budget->cmdBudget[1]);
        return p.home.findTopLevel<frmPrinterFriendly>();
    }
    if (which == "payment schedule") {
        calculate();
        p.menu("mnuPaymentSchedule");
        return p.home.findForm<frmPaymentSchedule>();
    }
    if (which == "explorer" || which == "explorer before calculate") {
        // The two explorer names differ only here: one opens it with a calculated sample, the
        // other without.
        if (which == "explorer")
            calculate();
        p.menu("mnuExplorer");
        return p.home.findForm<frmAffordabilityExplorer>();
    }
    if (which == "loan scenarios") {
        p.menu("mnuScenarios");
        return p.home.findForm<frmLoanScenarios>();
    }
    if (which == "quick currency")
        return quick(1);
    if (which == "quick earnings")
        return quick(2);
    if (which == "quick rent")
        return quick(3);
    if (which == "quick yield")
        return quick(4);
    // Reached only by a name that matches no branch; the caller then gets a null pointer and a
    // warning naming the text it passed.
    qWarning("no window %s", qPrintable(which));
    return nullptr;
}

// The names must match the strings compared in Open exactly, since a misspelt one falls through to
// its warning. A new window needs both a branch there and an entry here.
inline const QStringList kWindows {"main window", "mortgage input", "output", "help", "read me", "about", "letters box",
    "letters box reading", "budget", "report viewer", "quick currency", "quick earnings", "quick rent", "quick yield",
    "payment schedule", "explorer", "explorer before calculate", "loan scenarios"};

// The windows added beside the designed ones: resizable, laid out by layouts.
inline const QStringList kAddedWindows {"payment schedule", "explorer", "explorer before calculate", "loan scenarios"};

}  // namespace quorvel::testing
