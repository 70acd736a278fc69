// frmQUORVELAbout: the About box, with the program's picture, title, version and disclaimer. Its
// version label is the way into the letters box.
#pragma once

#include <QLabel>

#include "common/child_form.h"
#include "common/form_controls.h"

namespace quorvel {

class WindowHost;

class frmQUORVELAbout : public ChildForm {
    Q_OBJECT
public:
    explicit frmQUORVELAbout(WindowHost &home);

    // Opening: the window's place, its caption and the four label texts, in that order.
    void formLoad() override;
    // The OK button (and Enter and Esc): closes the window, then clears the "&About" mark.
    void CloseAboutBox();
    // RevealLettersBox: opens the letters box or brings it forward, unless its state is "1".
    void lblVersion_Click();

    QLabel *picIcon;
    Label *lblTitle, *lblVersion, *lblDescription, *lblDisclaimer;
    LineShape *Line1[2];
    CommandButton *cmdOK;

protected:
    // Every close clears the "&About" mark.
    void closeSteps() override;

private:
    WindowHost &home_;
};

}  // namespace quorvel
