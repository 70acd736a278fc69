// The report folder.
#include "common/report_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/whole_file.h"

namespace quorvel {

void EnsurePrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return;
    QDir().mkpath(info.absolutePath());
    if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0700) != 0)
        RaiseError(errno == EEXIST ? ErrorNumber::PathNotFound : FileErrorNumber(errno));
}

QString DefaultReportFolder()
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
#else
    // A relative folder would put the report wherever the program was started: it counts as none
    // (the toolkit would even create a relative runtime folder there).
    const auto absolute = [](QStandardPaths::StandardLocation location) {
        const QString folder = QStandardPaths::writableLocation(location);
        return QDir::isAbsolutePath(folder) ? folder : QString();
    };
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString base;
    if (runtime.isEmpty() || QDir::isAbsolutePath(runtime))
        base = absolute(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = absolute(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return QString();
    const QString folder = QDir(base).filePath(appIdentity().productName);
    try {
        EnsurePrivateFolder(folder);
    } catch (const AppError &) {
        // Printing reports it, when it cannot create the folder either.
    }
    return QDir::toNativeSeparators(folder);
#endif
}

}  // namespace quorvel
