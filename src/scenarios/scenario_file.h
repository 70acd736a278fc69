// The scenarios file: a documented JSON format (UTF-8, a format name and a version), for the
// autosave and for the files the user opens and saves.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// The largest file the reader takes.
inline constexpr qint64 kMaxScenarioFileBytes = 1024 * 1024;

// What a file holds: the scenarios in order, which one is being edited, and (in the autosave only)
// the recently used files, newest first.
struct ScenarioBook {
    std::vector<Scenario> scenarios;
    int current = 0;
    QStringList recentFiles;

    bool operator==(const ScenarioBook &) const = default;
};

// Thrown by ReadScenarioFile: the first fault found, in words ("line 3: a rate of 31 % is above 30 %").
struct ScenarioFileProblem {
    QString fault;
};

// The file's bytes for book. Deterministic: the same book always gives the same bytes.
QByteArray WriteScenarioFile(const ScenarioBook &book);

// The book in bytes. Refuses (throws ScenarioFileProblem) a file of another format or a newer
// version, damaged or truncated JSON, more than kMaxScenarioFileBytes, nesting deeper than 16,
// more than kMaxScenarios scenarios, or any figure out of the range its box takes. A file it
// accepts is written back byte-identical by WriteScenarioFile. Never crashes on any bytes.
ScenarioBook ReadScenarioFile(const QByteArray &bytes);

}  // namespace quorvel::scenarios
