// The folder of the user's own that the program writes its report into.
#pragma once

#include <QString>

namespace quorvel {

// The folder of the user's own that the report goes into: on Windows the user's temporary folder;
// elsewhere a "VOZORURERAZ" folder in the per-user runtime folder, or in the user's cache folder
// when there is none, created readable and writable by the user alone. A relative runtime or cache
// folder counts as none. Empty when the system names no such place. The folder may still be missing
// when it could not be created; writing then fails. Never throws.
QString DefaultReportFolder();

// Creates a missing folder (its parents as usual, the folder itself for its owner alone). Throws
// AppError with the platform's number for the system's error (FileErrorNumber) when the folder is
// not there afterwards, 76 (path not found) when something else stands in its place.
void EnsurePrivateFolder(const QString &folder);

}  // namespace quorvel
