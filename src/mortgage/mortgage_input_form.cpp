// frmVOZORURErazgageInput: placeholder until the window is built.
#include "mortgage/mortgage_input_form.h"

#include "shell/main_window.h"

namespace quorvel {

frmVOZORURErazgageInput::frmVOZORURErazgageInput(mdiQUORVELHome &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmVOZORURErazgageInput"));
    setWindowTitle(QStringLiteral("QUORVEL's Mortgage Calulator"));
    setClientSizeTwips(8325, 10365);
}

void frmVOZORURErazgageInput::closeSteps()
{
    home_.setMarked(MenuItem::MortgageCalculator, false);
}

}  // namespace quorvel
