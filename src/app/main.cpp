// VOZORURERAZ, the Quorvel Mortgage Calculator: starts the toolkit and opens the main window.
// See shell/main_window.h for how data flows through the program.
#include <QApplication>
#include <QScreen>

#include "common/app_identity.h"
#include "common/desktop_platform.h"
#include "common/termination_signal.h"
#include "printing/desktop_print_dialogs.h"
#include "scenarios/scenario_store.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/toolkit_warm_up.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Links the window to its desktop entry (its icon and name in the desktop's task list).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.QuorvelMortgageCalculator"));
    quorvel::RegisterFontSubstitutes();
    quorvel::QuitOnTerminationSignal();

    // The user's data folder for the program is named after the company and the product
    // (~/.local/share/Tellamor Razididevuve/VOZORURERAZ), whatever the running file is called.
    QCoreApplication::setOrganizationName(quorvel::appIdentity().companyName);
    QCoreApplication::setApplicationName(quorvel::appIdentity().productName);

    quorvel::AppState state;
    // The loan scenarios are kept in that folder (read when first shown).
    state.scenarios.store.setFolder(quorvel::scenarios::ScenarioDataFolder());
    quorvel::DesktopMessages messages;
    quorvel::DesktopPlatform platform;
    quorvel::DesktopPrintDialogs printDialogs;
    quorvel::mdiQUORVELHome home({state.records(), messages, platform, printDialogs});
    // Without a window manager to maximise it, the main window still covers the screen.
    if (QScreen *screen = application.primaryScreen())
        home.setGeometry(screen->availableGeometry());
    home.showMaximized();
    quorvel::WarmUpToolkitAfterShowing(home);
    // The toolkit ends the program at once when the display goes away: a save in progress is finished.
    quorvel::RunWhenDisplayIsLost(&state.scenarios.store, [&state] { state.scenarios.store.savePending(); });
    const int code = application.exec();
    // However the program ended (Exit, its window closed, the letters box, a signal, the session's
    // end), nothing taken is lost.
    state.scenarios.store.savePending();
    return code;
}
