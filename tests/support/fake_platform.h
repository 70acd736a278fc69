// The platform seam as tests use it.
#pragma once

#include <QStringList>

#include "common/platform.h"

namespace quorvel {

// A platform for tests: records what the program asked for and changes nothing outside.
class FakePlatform : public Platform {
public:
    void endProgram() override { ++endCount; }
    bool openWebAddress(const QString &address) override
    {
        openedAddresses.append(address);
        return browserStarts;
    }
    bool openFile(const QString &path) override
    {
        openedFiles.append(path);
        return true;
    }
    QDate today() override { return date; }
    QString reportFolder() override { return folder; }

    int endCount = 0;
    QStringList openedAddresses;
    QStringList openedFiles;
    bool browserStarts = true;
    QDate date {2026, 12, 22};
    QString folder;
};

}  // namespace quorvel
