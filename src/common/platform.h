// The program's other contacts with the system, behind one seam so tests run them without effects.
#pragma once

#include <QDate>
#include <QString>

namespace quorvel {

class Platform {
public:
    virtual ~Platform() = default;
    // Ends the program at once, without the windows' close steps.
    virtual void endProgram() = 0;
    // Starts the system's web browser on an address without waiting; false when none could start.
    virtual bool openWebAddress(const QString &address) = 0;
    // Opens a file with the desktop's program for its type without waiting; false when none could start.
    virtual bool openFile(const QString &path) = 0;
    // Today's date from the system clock.
    virtual QDate today() = 0;
    // The folder the budget report is written into (it may not exist yet).
    virtual QString reportFolder() = 0;
};

}  // namespace quorvel
