// frmCodeBox: placeholder until the window is built.
#include "letters/letters_box_form.h"

#include "shell/main_window.h"

namespace quorvel {

frmCodeBox::frmCodeBox(mdiQUORVELHome &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmCodeBox"));
    setWindowTitle(QStringLiteral("Keep it safe..."));
    setClientSizeTwips(12000, 7110);
}

void frmCodeBox::closeSteps()
{
    (void)home_;
}

}  // namespace quorvel
