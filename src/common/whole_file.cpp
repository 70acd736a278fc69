// Whole files on a POSIX system: write beside, flush, rename; read what was opened, with a bound.
#include "common/whole_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/app_error.h"

namespace quorvel {

namespace {

const QString kTemporarySuffix = QStringLiteral(".tmp");
constexpr int kRandomLetters = 6;
// A writer locks its temporary file right after creating it; one this old and unlocked is left over.
constexpr qint64 kLeftOverAfterSeconds = 2;

[[noreturn]] void raiseSystemError(int systemError)
{
    RaiseError(FileErrorNumber(systemError));
}

// A folder, a FIFO or a device where the user's chosen file should be: error 75 in words that say so.
[[noreturn]] void raiseNotRegularFile()
{
    throw AppError {ErrorNumber::PathFileAccessError, QStringLiteral("Not a regular file")};
}

// ".<name>." for the temporary files of name; the random letters and ".tmp" follow.
QString temporaryPrefix(const QString &name)
{
    return QLatin1Char('.') + name + QLatin1Char('.');
}

bool isTemporaryOf(const QString &entry, const QString &name)
{
    const QString prefix = temporaryPrefix(name);
    if (entry.size() != prefix.size() + kRandomLetters + kTemporarySuffix.size() || !entry.startsWith(prefix)
        || !entry.endsWith(kTemporarySuffix))
        return false;
    for (qsizetype i = prefix.size(); i < prefix.size() + kRandomLetters; ++i)
        if (!entry.at(i).isLetterOrNumber() || entry.at(i).unicode() > 127)
            return false;
    return true;
}

// Removes the temporary files of name in folder whose writer has ended: the user's own regular
// files that no one holds locked. Failures are ignored; the next writing tries again.
void removeLeftTemporaries(const QString &folder, const QString &name)
{
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString &entry : entries) {
        if (!isTemporaryOf(entry, name))
            continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(entry));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info { };
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && now - info.st_mtime >= kLeftOverAfterSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// Whose a new file is: the program's own files are the user's alone (0600), as a record of
// someone's money should be; a file the user chose gets what the user's umask gives, as in any
// desktop program.
enum class NewFile { Private, UserMask };

// The permissions the new file gets: those of the regular file it replaces, else 0600 for a
// private one; none for one of the user's mask, which keeps those it was created with.
std::optional<mode_t> permissionsFor(const QByteArray &path, NewFile newFile)
{
    struct stat info { };
    if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return newFile == NewFile::Private ? std::optional<mode_t>(0600) : std::nullopt;
}

// A new temporary file of name in folder, open for writing; its path goes into temporary. The
// system gives it mode less the user's umask.
int createTemporary(FileCalls &calls, const QString &folder, const QString &name, unsigned mode, QByteArray &temporary)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0;; ++attempt) {
        QString random;
        for (int i = 0; i < kRandomLetters; ++i)
            random += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        temporary = QFile::encodeName(QDir(folder).filePath(temporaryPrefix(name) + random + kTemporarySuffix));
        const int fd = calls.open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt == 99)
            raiseSystemError(errno);
    }
}

void writeAll(FileCalls &calls, int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    while (left > 0) {
        const long written = calls.write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            raiseSystemError(errno);
        if (written == 0)
            raiseSystemError(ENOSPC);  // a write that takes nothing: the disk has no room
        data += written;
        left -= std::size_t(written);
    }
}

// The rename itself on the disk, so that after a power cut the folder names the new file. The new
// file is in place by then, so a folder that cannot be flushed (some file systems refuse) is no failure.
void syncFolder(FileCalls &calls, const QByteArray &folder)
{
    const int fd = calls.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    calls.fsync(fd);
    calls.close(fd);
}

}  // namespace

int FileErrorNumber(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErrorNumber::DiskFull;
    case EACCES:
    case EPERM: return ErrorNumber::PermissionDenied;
    case ENOENT:
    case ENOTDIR: return ErrorNumber::PathNotFound;
    case EIO: return ErrorNumber::DeviceIoError;
    case ENOMEM: return ErrorNumber::OutOfMemory;
    default: return ErrorNumber::PathFileAccessError;
    }
}

int FileCalls::open(const char *path, int flags, unsigned mode)
{
    return ::open(path, flags, mode_t(mode));
}

long FileCalls::read(int fd, void *buffer, std::size_t size)
{
    return long(::read(fd, buffer, size));
}

long FileCalls::write(int fd, const void *data, std::size_t size)
{
    return long(::write(fd, data, size));
}

int FileCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int FileCalls::close(int fd)
{
    return ::close(fd);
}

int FileCalls::rename(const char *from, const char *to)
{
    return ::rename(from, to);
}

FileCalls &SystemFileCalls()
{
    static FileCalls calls;
    return calls;
}

namespace {

// Fills the open temporary file: from bytes, or through a writer given its name.
using Filler = std::function<void(int fd, const QByteArray &temporary)>;

void replaceWith(const QString &path, const Filler &fill, NewFile newFile, FileCalls &calls)
{
    if (path.isEmpty())
        RaiseError(ErrorNumber::PathNotFound);
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QString name = target.fileName();
    if (name.isEmpty())
        RaiseError(ErrorNumber::PathFileAccessError);
    const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());
    removeLeftTemporaries(folder, name);

    QByteArray temporary;
    int fd = createTemporary(calls, folder, name, newFile == NewFile::Private ? 0600 : 0666, temporary);
    try {
        ::flock(fd, LOCK_EX);  // held until the end: no other program takes this file for a left-over one
        fill(fd, temporary);
        const std::optional<mode_t> permissions = permissionsFor(targetPath, newFile);
        if (permissions && ::fchmod(fd, *permissions) != 0)
            raiseSystemError(errno);
        // On the disk before it replaces the old file, so a power cut leaves one of them whole.
        if (calls.fsync(fd) != 0 && errno != EINVAL)
            raiseSystemError(errno);
        const int closing = calls.close(fd);
        fd = -1;
        if (closing != 0)
            raiseSystemError(errno);
        if (calls.rename(temporary.constData(), targetPath.constData()) != 0)
            raiseSystemError(errno);
    } catch (...) {
        if (fd >= 0)
            calls.close(fd);
        ::unlink(temporary.constData());
        throw;
    }
    syncFolder(calls, QFile::encodeName(folder));
}

Filler fromBytes(const QByteArray &bytes, FileCalls &calls)
{
    return [&bytes, &calls](int fd, const QByteArray &) { writeAll(calls, fd, bytes); };
}

// Replaces the content of the file at path where it stands, for a folder that takes no new file;
// truncated tells whether the file had been emptied when a failure was thrown.
void writeInPlace(const QByteArray &path, const QByteArray &bytes, FileCalls &calls, bool &truncated)
{
    const int fd = calls.open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0)
        raiseSystemError(errno);
    try {
        struct stat info { };
        if (::fstat(fd, &info) != 0)
            raiseSystemError(errno);
        if (!S_ISREG(info.st_mode))
            raiseNotRegularFile();
        truncated = true;
        if (::ftruncate(fd, 0) != 0)
            raiseSystemError(errno);
        writeAll(calls, fd, bytes);
        if (calls.fsync(fd) != 0 && errno != EINVAL)
            raiseSystemError(errno);
    } catch (...) {
        calls.close(fd);
        throw;
    }
    if (calls.close(fd) != 0)
        raiseSystemError(errno);
}

// The error with what became of the file after its standard description.
[[noreturn]] void raiseNamingFile(AppError error, const QString &path, bool mayBeIncomplete)
{
    const QString shown = QDir::toNativeSeparators(path);
    error.description += mayBeIncomplete
        ? QStringLiteral("\r\n\r\n\"%1\" may be incomplete: it was being written in place when this happened.")
              .arg(shown)
        : QStringLiteral("\r\n\r\n\"%1\" was not saved.").arg(shown);
    throw error;
}

// Refuses a file that may not be written; true when one stands there.
bool checkWritable(const QByteArray &target)
{
    struct stat info { };
    if (::stat(target.constData(), &info) != 0) {
        if (errno == ENOENT)
            return false;
        raiseSystemError(errno);
    }
    // Never replaced by a regular file: the user meant the file, not whatever was put in its place.
    if (!S_ISREG(info.st_mode))
        raiseNotRegularFile();
    // A file nobody may write was made read-only on purpose, even for a user whom the system lets write it.
    if ((info.st_mode & 0222) == 0 || ::access(target.constData(), W_OK) != 0)
        RaiseError(ErrorNumber::PermissionDenied);
    return true;
}

void saveChosen(const QString &path, const Filler &fill, const std::function<QByteArray()> &inMemory, FileCalls &calls)
{
    QString target = path;
    bool truncated = false;
    try {
        target = ChosenFileTarget(path);
        const QByteArray targetName = QFile::encodeName(QFileInfo(target).absoluteFilePath());
        const bool exists = checkWritable(targetName);
        try {
            replaceWith(target, fill, NewFile::UserMask, calls);
        } catch (const AppError &error) {
            // The folder may refuse the new file beside an old one that the user may still write.
            if (!exists || error.number != ErrorNumber::PermissionDenied)
                throw;
            writeInPlace(targetName, inMemory(), calls, truncated);
        }
    } catch (const AppError &error) {
        raiseNamingFile(error, target, truncated);
    }
}

}  // namespace

void ReplaceFile(const QString &path, const QByteArray &bytes, FileCalls &calls)
{
    replaceWith(path, fromBytes(bytes, calls), NewFile::Private, calls);
}

QString ChosenFileTarget(const QString &path)
{
    QString target = path;
    for (int links = 0;; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        if (links == 40)
            RaiseError(ErrorNumber::PathFileAccessError);
        // readlink's own text: a relative link is relative to the link's folder.
        const QByteArray name = QFile::encodeName(info.absoluteFilePath());
        QByteArray link(4096, Qt::Uninitialized);
        const ssize_t length = ::readlink(name.constData(), link.data(), std::size_t(link.size()));
        if (length < 0 || length >= link.size())
            raiseSystemError(length < 0 ? errno : ENAMETOOLONG);
        link.resize(length);
        target = QDir::cleanPath(info.absoluteDir().absoluteFilePath(QFile::decodeName(link)));
    }
}

void SaveChosenFile(const QString &path, const QByteArray &bytes, FileCalls &calls)
{
    saveChosen(
        path, fromBytes(bytes, calls), [&bytes] { return bytes; }, calls);
}

void SaveChosenFile(const QString &path, const std::function<void(const QString &newFile)> &write, FileCalls &calls)
{
    const Filler fill = [&write](int, const QByteArray &temporary) { write(QFile::decodeName(temporary)); };
    const auto inMemory = [&write] {
        QTemporaryDir folder;
        if (!folder.isValid())
            RaiseError(ErrorNumber::PathFileAccessError);
        const QString file = folder.filePath(QStringLiteral("file"));
        write(file);
        return ReadRegularFile(file, std::numeric_limits<qint64>::max());
    };
    saveChosen(path, fill, inMemory, calls);
}

bool IsNoRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

QByteArray ReadRegularFile(const QString &path, qint64 maxBytes, FileCalls &calls)
{
    if (path.isEmpty())
        RaiseError(ErrorNumber::FileNotFound);
    const QByteArray name = QFile::encodeName(path);
    // Without waiting: opening a FIFO for reading would block until someone writes to it.
    const int fd = calls.open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0)
        RaiseError(errno == ENOENT ? ErrorNumber::FileNotFound : FileErrorNumber(errno));
    QByteArray bytes;
    try {
        struct stat info { };
        if (::fstat(fd, &info) != 0)
            raiseSystemError(errno);
        if (!S_ISREG(info.st_mode) || info.st_size > maxBytes)
            RaiseError(ErrorNumber::PathFileAccessError);
        // Room for one byte more than the file had, which tells a file that has grown since.
        bytes.resize(qsizetype(std::min<qint64>(info.st_size, maxBytes)) + 1);
        qsizetype filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                if (filled > maxBytes)
                    RaiseError(ErrorNumber::PathFileAccessError);
                bytes.resize(qsizetype(std::min<qint64>(2 * qint64(filled), maxBytes + 1)));
            }
            const long got = calls.read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                raiseSystemError(errno);
            if (got == 0)
                break;
            filled += got;
        }
        bytes.resize(filled);
    } catch (...) {
        calls.close(fd);
        throw;
    }
    calls.close(fd);
    return bytes;
}

}  // namespace quorvel
