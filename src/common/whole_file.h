// Writing a whole file so that it is replaced at once, and reading one back with a bound: the budget
// report and any file the user saves. Failures are the platform's error numbers.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>

namespace quorvel {

// The platform's error number for a system error (an errno value): ENOSPC, EDQUOT and EFBIG give
// 61 (disk full); EACCES and EPERM 70 (permission denied); ENOENT and ENOTDIR 76 (path not found);
// EIO 57 (device I/O error); ENOMEM 7 (out of memory); EROFS, EISDIR, ELOOP, ENAMETOOLONG, EBUSY,
// ETXTBSY and every other error 75 (path/file access error).
int FileErrorNumber(int systemError);

// The system calls that ReplaceFile and ReadRegularFile make. Each does exactly what the system
// call of its name does, errno included; a test overrides one to meet a failure that no real folder
// can give it (a full disk, a quota, a read-only disk, a failing device).
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char *path, int flags, unsigned mode);
    virtual long read(int fd, void *buffer, std::size_t size);
    virtual long write(int fd, const void *data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char *from, const char *to);
};

// The calls as the system makes them.
FileCalls &SystemFileCalls();

// Replaces the file at path with bytes, whole. The bytes go into a new hidden file beside it
// (".<name>.XXXXXX.tmp", open to the user alone while it is written), which is flushed to the disk
// (fsync) and then renamed over path, and the folder is flushed too: a reader sees the old file or
// the new one, never a part, also after a power cut. Whatever stands at path, a link included, is replaced, never
// written through. The new file keeps the permissions of the regular file it replaces; a new one is the user's alone
// (0600), as a record of someone's money should be. Before it writes, it removes the temporary files of path that an
// ended program left behind (one that a running writer still holds stays). The folder must exist. On a failure the old
// file stays as it was and the new one is removed; throws AppError with FileErrorNumber of the failing call's errno, or
// 76 (path not found) for an empty path and 75 for a path that names no file.
void ReplaceFile(const QString &path, const QByteArray &bytes, FileCalls &calls = SystemFileCalls());

// Writes a file the user chose (Save As, an export) as desktop programs do. A symbolic link at path
// is followed to the file it names (through every link of a chain, a dangling one included), and
// that file is the one replaced, beside-and-rename as ReplaceFile does, so the link stays a link. A
// folder, FIFO or device there is refused (never replaced) with 75, described as "Not a regular
// file". A file its owner made read-only (no write permission for anyone) or that the user may not write is
// refused with 70 (permission denied), as writing it would be. When the folder takes no new file
// but the file is there and may be written, the file is written in place: truncated, written whole
// from bytes and flushed (fsync). A new file gets the permissions the user's umask gives (0644
// under umask 022, 0600 under 077), as files of other desktop programs do; a replaced one keeps its
// own. Every AppError it throws names the file in its description after
// the standard one: that it was not saved, or, when writing in place failed after the truncation,
// that it may be incomplete.
void SaveChosenFile(const QString &path, const QByteArray &bytes, FileCalls &calls = SystemFileCalls());

// The same for a writer that writes only to a path it is given (a library that opens the file by
// name): write fills the new file beside the target, whose name it is given; in place, it fills a
// file in a private temporary folder, which is then read back and written over the target.
// write throws AppError when it fails.
void SaveChosenFile(const QString &path, const std::function<void(const QString &newFile)> &write,
    FileCalls &calls = SystemFileCalls());

// The file a chosen path names once every symbolic link is followed: path itself when it is no link.
// A chain of more than 40 links throws AppError 75.
QString ChosenFileTarget(const QString &path);

// The whole content of the regular file at path, links followed, when it holds at most maxBytes.
// It opens without waiting and checks what it has opened, so a FIFO, a device or a folder at path
// can neither block nor flood it. Throws AppError 53 (file not found) for a missing file or an
// empty path; 75 (path/file access error) for anything but a regular file, or one longer than
// maxBytes; otherwise FileErrorNumber of the failing call's errno.
QByteArray ReadRegularFile(const QString &path, qint64 maxBytes, FileCalls &calls = SystemFileCalls());

// Something is at path (links followed) that is no regular file: a folder, a FIFO, a device.
bool IsNoRegularFile(const QString &path);

}  // namespace quorvel
