// The report folder.
#include "common/report_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/app_identity.h"

namespace quorvel {

bool EnsurePrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.exists())
        return info.isDir();
    QDir().mkpath(info.absolutePath());
    QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(folder).isDir();
}

QString DefaultReportFolder()
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
#else
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return QString();
    const QString folder = QDir(base).filePath(appIdentity().productName);
    EnsurePrivateFolder(folder);
    return QDir::toNativeSeparators(folder);
#endif
}

}  // namespace quorvel
