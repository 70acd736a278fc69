// Builds the application identity from the build settings and the running program's file.
#include "common/app_identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/app_config.h"

namespace quorvel {

// Collects the program's name, version and location in one shared object, combining build-time
// macros with the path of the running file. The two path helpers work on the text of the path they
// are given, and appIdentity() applies them once to the executable's own path.
QString ExecutableNameFromPath(const QString &filePath)
{
    QString name = QDir::fromNativeSeparators(filePath);
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 starts the name rather than an extension, so ".calc" stays whole.
    return dot > 0 ? name.left(dot) : name;
}

QString LocationFromPath(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

const AppIdentity &appIdentity()
{
    // Built on the first call and kept for the whole run. If that call comes before the
    // application object exists, the fallback name and folder stay in place afterwards.
    static const AppIdentity identity = [] {
        AppIdentity id;
        id.title = QStringLiteral(QUORVEL_TITLE);
        id.productName = QStringLiteral(QUORVEL_PRODUCT_NAME);
        id.companyName = QStringLiteral(QUORVEL_COMPANY_NAME);
        id.fileDescription = QStringLiteral(QUORVEL_FILE_DESCRIPTION);
        id.comments = QStringLiteral(QUORVEL_COMMENTS);
        id.legalNotice = QStringLiteral(QUORVEL_LEGAL_NOTICE);
        id.major = QUORVEL_VERSION_MAJOR;
        id.minor = QUORVEL_VERSION_MINOR;
        id.revision = QUORVEL_VERSION_REVISION;
        const QString file = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
        id.executableName = file.isEmpty() ? id.productName : ExecutableNameFromPath(file);
        id.location = file.isEmpty() ? QDir::toNativeSeparators(QDir::currentPath()) : LocationFromPath(file);
        return id;
    }();
    return identity;
}

}  // namespace quorvel
