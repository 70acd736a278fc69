// The Read Me view of the help window.
#include "shell/readme_view.h"

#include "common/app_identity.h"
#include "common/twips.h"
#include "shell/readme_text.h"

namespace quorvel::modVOZORURErazgage {

// Turns the help window into the Read Me's view, with caption and text both taken from the
// application identity.
void ShowReadMe(frmQuorvelHelp &help)
{
    help.setWindowTitle(ReadMeCaption(appIdentity()));
    // Comes before the sizes are read, or the layout would be worked out for the unmaximised
    // window.
    help.maximize();
    const ReadMeLayout layout = ReadMeLayoutFor(help.outerWidthTwips(), help.outerHeightTwips(), help.outerTopTwips());
    help.txtHelp->setGeometry(TwipsRect(layout.textLeft, layout.textTop, layout.textWidth, layout.textHeight));
    help.cmdOK->move(TwipsPoint(layout.buttonLeft, layout.buttonTop));
    help.txtHelp->setPlainText(BuildReadMeText(appIdentity()));
}

}  // namespace quorvel::modVOZORURErazgage
