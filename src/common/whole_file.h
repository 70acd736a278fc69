// Writing a whole file so that it is replaced at once, and reading one back with a bound: the budget
// report and any file the user saves. Failures are the platform's error numbers.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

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

// The whole content of the regular file at path, links followed, when it holds at most maxBytes.
// It opens without waiting and checks what it has opened, so a FIFO, a device or a folder at path
// can neither block nor flood it. Throws AppError 53 (file not found) for a missing file or an
// empty path; 75 (path/file access error) for anything but a regular file, or one longer than
// maxBytes; otherwise FileErrorNumber of the failing call's errno.
QByteArray ReadRegularFile(const QString &path, qint64 maxBytes, FileCalls &calls = SystemFileCalls());

}  // namespace quorvel
