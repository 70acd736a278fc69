// frmQuorvelHelp: the program's one shared text window, filled by the other windows.
#pragma once

#include "common/child_form.h"
#include "common/form_controls.h"

namespace quorvel {

class WindowHost;

class frmQuorvelHelp : public ChildForm {
    Q_OBJECT
public:
    explicit frmQuorvelHelp(WindowHost &home);

    // Opening: the caption becomes the application title and " Help Window", normal state.
    void formLoad() override;
    // Empties the text, then closes the window.
    void cmdOK_Click();

    // Maximises the window (the Read Me's view); the user still cannot resize it.
    void maximize();
    bool isMaximizedView() const;

    MultiLineTextBox *txtHelp;
    CommandButton *cmdOK;

protected:
    void closeSteps() override;

private:
    WindowHost &home_;
};

// Opens the help window when it is closed, shows it as the active child window, and replaces its
// whole text. An open window keeps its caption, state, size and place.
frmQuorvelHelp &ShowHelpText(WindowHost &home, const QString &text);

}  // namespace quorvel
