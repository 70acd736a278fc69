// frmQUORVELAbout: placeholder until the window is built.
#include "shell/about_box.h"

#include "shell/main_window.h"

namespace quorvel {

frmQUORVELAbout::frmQUORVELAbout(mdiQUORVELHome &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmQUORVELAbout"));
    setWindowTitle(QStringLiteral("About"));
    setClientSizeTwips(6165, 7230);
}

void frmQUORVELAbout::closeSteps()
{
    home_.setMarked(MenuItem::About, false);
}

}  // namespace quorvel
