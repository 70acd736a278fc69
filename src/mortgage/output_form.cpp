// frmQUORVELDisplayInfo: placeholder until the window is built.
#include "mortgage/output_form.h"

#include "shell/main_window.h"

namespace quorvel {

frmQUORVELDisplayInfo::frmQUORVELDisplayInfo(mdiQUORVELHome &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmQUORVELDisplayInfo"));
    setWindowTitle(QStringLiteral("Information Output..."));
    setClientSizeTwips(8325, 10365);
}

void frmQUORVELDisplayInfo::closeSteps()
{
    (void)home_;
}

}  // namespace quorvel
