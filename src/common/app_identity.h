// The application identity: the values the program shows from its own version information.
#pragma once

#include <QString>

namespace quorvel {

struct AppIdentity {
    QString title;  // "Quorvel Mortgage Calculator"
    QString productName;  // "VOZORURERAZ"
    QString companyName;  // "Tellamor Razididevuve"
    QString fileDescription;  // ends with a blank
    QString comments;  // the author's contact address
    QString legalNotice;
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString executableName;  // the running file's name without extension
    QString location;  // folder the program runs from, no trailing separator except at a root
};

// The identity as built, with the executable name and location read from the running program
// (falling back to the product name and the current folder when no application object exists).
const AppIdentity &appIdentity();

// The running file's name without its extension: "/opt/q/VOZORURERAZ" and "C:\q\VOZORURERAZ.exe"
// both give "VOZORURERAZ"; "my.calc.exe" gives "my.calc".
QString ExecutableNameFromPath(const QString &filePath);

// The folder of a file in native form, without a trailing separator except at a root
// ("/opt/q/VOZORURERAZ" gives "/opt/q", "/VOZORURERAZ" gives "/").
QString LocationFromPath(const QString &filePath);

}  // namespace quorvel
