// The help window.
#include "common/help_window.h"

#include <QMdiSubWindow>

#include "common/app_identity.h"
#include "common/twips.h"
#include "common/window_host.h"

namespace quorvel {

namespace {
// Shows a text in a read-only box with an OK button over its corner. ShowHelpText gets the window
// from the host and fills the box; the caller can then maximize it through the returned reference.
// OK empties the box and asks the window to close, while closeSteps puts back the normal size and
// clears the host's menu marks.
constexpr int kClientWidth = 7530;
constexpr int kClientHeight = 4140;
}  // namespace

frmQuorvelHelp::frmQuorvelHelp(WindowHost &home)
    : txtHelp(new MultiLineTextBox(this))
    , cmdOK(new CommandButton(QStringLiteral("&OK"), this))
    , home_(home)
{
    setObjectName(QStringLiteral("frmQuorvelHelp"));
    setWindowTitle(QStringLiteral("Help"));
    setClientSizeTwips(kClientWidth, kClientHeight);

    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setGeometry(TwipsRect(120, 240, 7215, 3735));
    // Read-only mode also passes Enter on to the window, so it reaches the default button even
    // while the text has the focus.
    txtHelp->setReadOnlyText(true);
    txtHelp->setFont(DesignFont(QStringLiteral("Verdana"), 11.25));
    txtHelp->setAccessibleName(QStringLiteral("Help text"));

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(6000, 3360, 975, 495));
    cmdOK->raise();  // it lies over the text box's lower right corner
    setDefaultButton(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmQuorvelHelp::cmdOK_Click);
}

void frmQuorvelHelp::formLoad()
{
    setWindowTitle(appIdentity().title + QStringLiteral(" Help Window"));
}

void frmQuorvelHelp::cmdOK_Click()
{
    txtHelp->clear();
    closeWindow();
}

void frmQuorvelHelp::maximize()
{
    QMdiSubWindow *window = subWindow();
    if (!window)
        return;
    // The fixed size of the normal view would keep the window from growing.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The form and the MDI window around it each have size limits, so both are lifted before
    // maximizing.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->showMaximized();
}

// False also when the form has no MDI window around it.
bool frmQuorvelHelp::isMaximizedView() const
{
    return subWindow() && subWindow()->isMaximized();
}

void frmQuorvelHelp::closeSteps()
{
    // Leaves the maximized state first, so the sizes set below apply to the normal view.
    if (QMdiSubWindow *window = subWindow())
        window->showNormal();
    setOuterSizeTwips(7620, 4500);
    txtHelp->resize(Twips(outerWidthTwips() - 120), Twips(outerHeightTwips() - 765));
    cmdOK->move(TwipsPoint(6000, 3360));
    // Clears both marks, whichever menu item was marked.
    home_.setMarked(MenuItem::Help, false);
    home_.setMarked(MenuItem::ReadMe, false);
}

frmQuorvelHelp &ShowHelpText(WindowHost &home, const QString &text)
{
    frmQuorvelHelp &help = home.showForm<frmQuorvelHelp>();
    // Replaces the whole text, so a window already showing one text can be reused for another.
    help.txtHelp->setPlainText(text);
    return help;
}

}  // namespace quorvel
