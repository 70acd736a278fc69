// The program's real seams: modal message boxes, ending the program, the browser, the clock.
#pragma once

#include "common/messages.h"
#include "common/platform.h"

namespace quorvel {

// Shows a modal QMessageBox with one OK button and waits for the user.
class DesktopMessages : public Messages {
public:
    void show(const MessageBoxText &box) override;
    bool showWithAction(const MessageBoxText &box, const QString &action) override;
    int choose(const MessageBoxText &box, const QStringList &buttons, int escape) override;
};

class DesktopPlatform : public Platform {
public:
    // Leaves every running event loop: the windows go without their close steps.
    void endProgram() override;
    // The system's way of opening a web address, without waiting.
    bool openWebAddress(const QString &address) override;
    // The desktop's program for the file's type, without waiting.
    bool openFile(const QString &path) override;
    QDate today() override;
    QString reportFolder() override;
};

// Registers the toolkit substitutes for the design fonts ("MS Sans Serif", "Verdana",
// "Old English Text MT"). Call once at start.
void RegisterFontSubstitutes();

}  // namespace quorvel
