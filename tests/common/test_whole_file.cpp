// Whole files: the error numbers of the system's errors, replacing a file whole (each failing call,
// the order of flush and rename, left-over temporary files, permissions) and reading one back
// without waiting or flooding (a FIFO, a device behind a link, a file past the bound).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "common/app_error.h"
#include "common/whole_file.h"
#include "test_files.h"

using namespace quorvel;
using quorvel::testing::FileBytes;
using quorvel::testing::WriteFileBytes;

namespace {

// The number of the AppError that f throws, or 0 when it throws none.
template <typename F> int errorOf(F f)
{
    try {
        f();
    } catch (const AppError &error) {
        return error.number;
    }
    return 0;
}

// The system's calls, one of which fails with a given errno; every call is noted in order.
struct FailingCalls : FileCalls {
    QString failing;  // "open", "read", "write", "fsync", "close" or "rename"; empty for none
    int error = 0;
    QStringList made;

    bool fails(const char *call)
    {
        made << QString::fromLatin1(call);
        if (failing != QLatin1String(call))
            return false;
        errno = error;
        return true;
    }
    int open(const char *path, int flags, unsigned mode) override
    {
        return fails("open") ? -1 : FileCalls::open(path, flags, mode);
    }
    long read(int fd, void *buffer, std::size_t size) override
    {
        return fails("read") ? -1 : FileCalls::read(fd, buffer, size);
    }
    long write(int fd, const void *data, std::size_t size) override
    {
        return fails("write") ? -1 : FileCalls::write(fd, data, size);
    }
    int fsync(int fd) override { return fails("fsync") ? -1 : FileCalls::fsync(fd); }
    int close(int fd) override
    {
        // The file is closed all the same, as the system does when close reports an error.
        const int result = FileCalls::close(fd);
        return fails("close") ? -1 : result;
    }
    int rename(const char *from, const char *to) override { return fails("rename") ? -1 : FileCalls::rename(from, to); }
};

// A temporary file of report.txt as ReplaceFile names them, aged by the given seconds.
QString plantTemporary(const QDir &dir, const QString &letters, int ageSeconds)
{
    const QString path = dir.filePath(".report.txt." + letters + ".tmp");
    WriteFileBytes(path, "left over");
    const time_t when = time(nullptr) - ageSeconds;
    const utimbuf times {when, when};
    utime(QFile::encodeName(path).constData(), &times);
    return path;
}

// A folder that takes no new file (as a folder the user may not write does), in which a file that
// is there may still be written; every other call as the system makes it, one failing maybe.
struct FolderTakesNoNewFile : FailingCalls {
    int open(const char *path, int flags, unsigned mode) override
    {
        if (flags & O_CREAT) {
            errno = EACCES;
            return -1;
        }
        return FailingCalls::open(path, flags, mode);
    }
};

// The description of the AppError that f throws.
template <typename F> QString descriptionOf(F f)
{
    try {
        f();
    } catch (const AppError &error) {
        return error.description;
    }
    return QString();
}

mode_t modeOf(const QString &path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

}  // namespace

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void errorNumbersFollowTheCause_data()
    {
        QTest::addColumn<int>("systemError");
        QTest::addColumn<int>("number");
        QTest::newRow("no room") << ENOSPC << ErrorNumber::DiskFull;
        QTest::newRow("quota reached") << EDQUOT << ErrorNumber::DiskFull;
        QTest::newRow("file size limit") << EFBIG << ErrorNumber::DiskFull;
        QTest::newRow("not allowed") << EACCES << ErrorNumber::PermissionDenied;
        QTest::newRow("not permitted") << EPERM << ErrorNumber::PermissionDenied;
        QTest::newRow("read-only disk") << EROFS << ErrorNumber::PathFileAccessError;
        QTest::newRow("a folder") << EISDIR << ErrorNumber::PathFileAccessError;
        QTest::newRow("too many links") << ELOOP << ErrorNumber::PathFileAccessError;
        QTest::newRow("name too long") << ENAMETOOLONG << ErrorNumber::PathFileAccessError;
        QTest::newRow("busy") << EBUSY << ErrorNumber::PathFileAccessError;
        QTest::newRow("no such folder") << ENOENT << ErrorNumber::PathNotFound;
        QTest::newRow("a file on the way") << ENOTDIR << ErrorNumber::PathNotFound;
        QTest::newRow("device failing") << EIO << ErrorNumber::DeviceIoError;
        QTest::newRow("no memory") << ENOMEM << ErrorNumber::OutOfMemory;
        QTest::newRow("anything else") << EXDEV << ErrorNumber::PathFileAccessError;
    }
    void errorNumbersFollowTheCause()
    {
        QFETCH(int, systemError);
        QFETCH(int, number);
        QCOMPARE(FileErrorNumber(systemError), number);
    }

    // Each call of the replacement failing: the number follows errno, the old file stays whole and
    // nothing but it is left in the folder.
    void eachFailingCallKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<int>("number");
        QTest::newRow("create, no free inode") << "open" << ENOSPC << ErrorNumber::DiskFull;
        QTest::newRow("create, quota") << "open" << EDQUOT << ErrorNumber::DiskFull;
        QTest::newRow("create, read-only disk") << "open" << EROFS << ErrorNumber::PathFileAccessError;
        QTest::newRow("create, not allowed") << "open" << EACCES << ErrorNumber::PermissionDenied;
        QTest::newRow("write, disk full") << "write" << ENOSPC << ErrorNumber::DiskFull;
        QTest::newRow("write, quota") << "write" << EDQUOT << ErrorNumber::DiskFull;
        QTest::newRow("write, device") << "write" << EIO << ErrorNumber::DeviceIoError;
        QTest::newRow("flush, device") << "fsync" << EIO << ErrorNumber::DeviceIoError;
        QTest::newRow("flush, disk full") << "fsync" << ENOSPC << ErrorNumber::DiskFull;
        QTest::newRow("close, quota") << "close" << EDQUOT << ErrorNumber::DiskFull;
        QTest::newRow("rename, not allowed") << "rename" << EACCES << ErrorNumber::PermissionDenied;
        QTest::newRow("rename, read-only disk") << "rename" << EROFS << ErrorNumber::PathFileAccessError;
    }
    void eachFailingCallKeepsTheOldFile()
    {
        QFETCH(QString, call);
        QFETCH(int, systemError);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("report.txt");
        WriteFileBytes(path, "old report");
        FailingCalls calls;
        calls.failing = call;
        calls.error = systemError;
        QCOMPARE(errorOf([&] { ReplaceFile(path, "new report", calls); }), number);
        QCOMPARE(FileBytes(path), QByteArray("old report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList {"report.txt"});
    }

    // The new file is flushed to the disk before it replaces the old one, and the folder after it.
    void flushedBeforeTheRenameAndTheFolderAfter()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("report.txt");
        WriteFileBytes(path, "old report");
        FailingCalls calls;
        ReplaceFile(path, "new report", calls);
        QCOMPARE(calls.made, (QStringList {"open", "write", "fsync", "close", "rename", "open", "fsync", "close"}));
        QCOMPARE(FileBytes(path), QByteArray("new report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList {"report.txt"});
    }

    void placesThatAreNoFile_data()
    {
        QTest::addColumn<QString>("place");  // relative to the test's folder
        QTest::addColumn<int>("number");
        QTest::newRow("empty path") << "" << ErrorNumber::PathNotFound;
        QTest::newRow("missing folder") << "missing/report.txt" << ErrorNumber::PathNotFound;
        QTest::newRow("folder below a file") << "plain.txt/report.txt" << ErrorNumber::PathNotFound;
        QTest::newRow("a folder at the place") << "folder" << ErrorNumber::PathFileAccessError;
    }
    void placesThatAreNoFile()
    {
        QFETCH(QString, place);
        QFETCH(int, number);
        QTemporaryDir dir;
        WriteFileBytes(QDir(dir.path()).filePath("plain.txt"), "keep");
        QVERIFY(QDir(dir.path()).mkpath("folder/inside"));
        const QString path = place.isEmpty() ? QString() : QDir(dir.path()).filePath(place);
        QCOMPARE(errorOf([&] { ReplaceFile(path, "bytes"); }), number);
        QCOMPARE(FileBytes(QDir(dir.path()).filePath("plain.txt")), QByteArray("keep"));
        QVERIFY(QFileInfo(QDir(dir.path()).filePath("folder/inside")).isDir());
    }

    // What a crash left beside the file goes at the next writing; what a running writer holds, or a
    // file of another name, stays.
    void leftOverTemporariesAreRemoved()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString path = folder.filePath("report.txt");
        const QString crashed = plantTemporary(folder, "Ab3dE9", 3600);
        const QString justCrashed = plantTemporary(folder, "Zz0000", 3);
        const QString held = plantTemporary(folder, "Held00", 3600);
        const QString young = plantTemporary(folder, "Young0", 0);  // its writer may not hold it yet
        const QString otherName = folder.filePath(".other.txt.Ab3dE9.tmp");
        const QString notOurs = folder.filePath(".report.txt.backup");
        WriteFileBytes(otherName, "keep");
        WriteFileBytes(notOurs, "keep");
        const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX), 0);

        ReplaceFile(path, "report");
        ::close(holder);
        QVERIFY(!QFileInfo::exists(crashed));
        QVERIFY(!QFileInfo::exists(justCrashed));
        QVERIFY(QFileInfo::exists(held));
        QVERIFY(QFileInfo::exists(young));
        QVERIFY(QFileInfo::exists(otherName));
        QVERIFY(QFileInfo::exists(notOurs));
        QCOMPARE(FileBytes(path), QByteArray("report"));
    }

    // A new file is the user's alone; a replaced one keeps its own permissions.
    void permissions()
    {
        QTemporaryDir dir;
        const QString fresh = QDir(dir.path()).filePath("fresh.txt");
        ReplaceFile(fresh, "a");
        const QString kept = QDir(dir.path()).filePath("kept.txt");
        WriteFileBytes(kept, "old");
        QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0640) == 0);
        ReplaceFile(kept, "new");
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QCOMPARE(::stat(QFile::encodeName(kept).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
    }

    // A file the user chose gets the modes the user's umask gives, as other desktop programs' files
    // do; the program's own stay the user's alone; a replaced file of either keeps its own.
    void permissionsFollowTheUserMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("own");
        QTest::newRow("umask 022") << 022 << 0644 << 0600;
        QTest::newRow("umask 077") << 077 << 0600 << 0600;
        QTest::newRow("umask 002") << 002 << 0664 << 0600;
    }
    void permissionsFollowTheUserMask()
    {
        QFETCH(int, mask);
        QFETCH(int, chosen);
        QFETCH(int, own);
        QTemporaryDir dir;
        const auto path = [&](const char *name) { return QDir(dir.path()).filePath(name); };
        const auto modeOf = [&](const char *name) {
            struct stat info { };
            return ::stat(QFile::encodeName(path(name)).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
        };
        WriteFileBytes(path("kept.csv"), "old");
        QVERIFY(::chmod(QFile::encodeName(path("kept.csv")).constData(), 0640) == 0);
        const mode_t before = ::umask(mode_t(mask));
        SaveChosenFile(path("export.csv"), QByteArray("a"));
        SaveChosenFile(path("book.xlsx"), [](const QString &file) { WriteFileBytes(file, "b"); });
        SaveChosenFile(path("kept.csv"), QByteArray("new"));
        ReplaceFile(path("report.txt"), "c");
        ::umask(before);
        QCOMPARE(modeOf("export.csv"), chosen);
        QCOMPARE(modeOf("book.xlsx"), chosen);
        QCOMPARE(modeOf("kept.csv"), 0640);
        QCOMPARE(modeOf("report.txt"), own);
    }

    // Files the user chose: a read-only one is refused, whoever runs the program, and stays; the
    // message names the file.
    void chosenReadOnlyFileIsRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read-only for all") << 0444;
        QTest::newRow("read-only for its owner alone") << 0400;
    }
    void chosenReadOnlyFileIsRefused()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("budget.csv");
        WriteFileBytes(path, "old");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        QCOMPARE(errorOf([&] { SaveChosenFile(path, "new"); }), ErrorNumber::PermissionDenied);
        QCOMPARE(FileBytes(path), QByteArray("old"));
        QCOMPARE(modeOf(path) & 07777, mode_t(mode));
        QCOMPARE(descriptionOf([&] { SaveChosenFile(path, "new"); }),
            "Permission denied\r\n\r\n\"" + path + "\" was not saved.");
    }

    // A folder, a FIFO or a device where the chosen file should be is left as it is and said to be
    // no regular file, behind a link too.
    void chosenPlaceThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to a device") << "link to device";
    }
    void chosenPlaceThatIsNoFileIsRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString path = folder.filePath(name);
        if (name == "folder")
            QVERIFY(folder.mkdir(name));
        else if (name == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        QCOMPARE(errorOf([&] { SaveChosenFile(path, "new"); }), ErrorNumber::PathFileAccessError);
        const QString shown = name == "link to device" ? QStringLiteral("/dev/null") : path;
        QCOMPARE(descriptionOf([&] { SaveChosenFile(path, "new"); }),
            "Not a regular file\r\n\r\n\"" + shown + "\" was not saved.");
        const QFileInfo info(name == "link to device" ? QStringLiteral("/dev/null") : path);
        QVERIFY(info.exists() && !info.isFile());
    }

    // A link the user chose stays a link; the file it names (through a chain, relative or not, or
    // one still to be made) gets the bytes, beside-and-rename in its own folder.
    void chosenLinkIsWrittenThrough_data()
    {
        QTest::addColumn<QString>("link");  // what the chosen link points at, relative to its folder
        QTest::addColumn<QString>("file");  // the file that gets the bytes, relative to the test's folder
        QTest::newRow("relative link") << "real/budget.csv"
                                       << "real/budget.csv";
        QTest::newRow("link to a link") << "second"
                                        << "real/budget.csv";
        QTest::newRow("dangling link") << "real/new.csv"
                                       << "real/new.csv";
    }
    void chosenLinkIsWrittenThrough()
    {
        QFETCH(QString, link);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QVERIFY(folder.mkpath("real"));
        WriteFileBytes(folder.filePath("real/budget.csv"), "old");
        QVERIFY(::chmod(QFile::encodeName(folder.filePath("real/budget.csv")).constData(), 0640) == 0);
        QVERIFY(QFile::link("real/budget.csv", folder.filePath("second")));
        QVERIFY(QFile::link(link, folder.filePath("chosen.csv")));
        SaveChosenFile(folder.filePath("chosen.csv"), "new");
        QVERIFY(S_ISLNK(modeOf(folder.filePath("chosen.csv"))));
        QCOMPARE(FileBytes(folder.filePath(file)), QByteArray("new"));
        QVERIFY(S_ISREG(modeOf(folder.filePath(file))));
        if (file.endsWith("budget.csv"))
            QCOMPARE(modeOf(folder.filePath(file)) & 07777, mode_t(0640));
        QCOMPARE(QDir(folder.filePath("real")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
            file.endsWith("new.csv") ? 2 : 1);
    }

    void chosenLinkInACircleIsRefused()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QVERIFY(QFile::link("b.csv", folder.filePath("a.csv")));
        QVERIFY(QFile::link("a.csv", folder.filePath("b.csv")));
        QCOMPARE(errorOf([&] { SaveChosenFile(folder.filePath("a.csv"), "new"); }), ErrorNumber::PathFileAccessError);
    }

    // In a folder that takes no new file, a file the user may write is written in place, whole and
    // flushed; a failure after it was emptied says, naming it, that it may be incomplete.
    void chosenFileInAClosedFolderIsWrittenInPlace_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("number");  // 0: saved
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("saved") << "" << 0 << QByteArray("new content");
        QTest::newRow("write fails") << "write" << ErrorNumber::DiskFull << QByteArray();
        QTest::newRow("flush fails") << "fsync" << ErrorNumber::DeviceIoError << QByteArray("new content");
    }
    void chosenFileInAClosedFolderIsWrittenInPlace()
    {
        QFETCH(QString, call);
        QFETCH(int, number);
        QFETCH(QByteArray, left);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("budget.csv");
        WriteFileBytes(path, "old");
        FolderTakesNoNewFile calls;
        calls.failing = call;
        calls.error = call == "write" ? ENOSPC : EIO;
        const QString description = descriptionOf([&] { SaveChosenFile(path, "new content", calls); });
        QCOMPARE(FileBytes(path), left);
        if (number == 0) {
            QVERIFY(description.isEmpty());
            QVERIFY(calls.made.contains("fsync"));
        } else {
            QCOMPARE(errorOf([&] { SaveChosenFile(path, "new content", calls); }), number);
            QVERIFY2(description.endsWith(
                         "\"" + path + "\" may be incomplete: it was being written in place when this happened."),
                qPrintable(description));
        }
        // A new file cannot be made there at all.
        const QString fresh = QDir(dir.path()).filePath("fresh.csv");
        FolderTakesNoNewFile closed;
        QCOMPARE(errorOf([&] { SaveChosenFile(fresh, "x", closed); }), ErrorNumber::PermissionDenied);
        QVERIFY(!QFileInfo::exists(fresh));
    }

    // A writer that wants a path fills the new file beside the target, or a private one that is then
    // written in place.
    void chosenFileFromAWriterOfPaths()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("book.xlsx");
        WriteFileBytes(path, "old");
        QString given;
        const auto writer = [&given](const QString &file) {
            given = file;
            WriteFileBytes(file, "workbook");
        };
        SaveChosenFile(path, writer);
        QCOMPARE(FileBytes(path), QByteArray("workbook"));
        QCOMPARE(QFileInfo(given).absolutePath(), QFileInfo(path).absolutePath());
        FolderTakesNoNewFile closed;
        WriteFileBytes(path, "old");
        SaveChosenFile(path, writer, closed);
        QCOMPARE(FileBytes(path), QByteArray("workbook"));
        QVERIFY(QFileInfo(given).absolutePath() != QFileInfo(path).absolutePath());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList {"book.xlsx"});
    }

    void readsWhatIsThere_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("number");  // 0: reads "report"
        QTest::newRow("a regular file") << "file" << 0;
        QTest::newRow("a link to a regular file") << "link to file" << 0;
        QTest::newRow("exactly the bound") << "at the bound" << 0;
        QTest::newRow("missing") << "nothing" << ErrorNumber::FileNotFound;
        QTest::newRow("empty path") << "empty path" << ErrorNumber::FileNotFound;
        QTest::newRow("a FIFO nobody writes to") << "fifo" << ErrorNumber::PathFileAccessError;
        QTest::newRow("a link to a FIFO") << "link to fifo" << ErrorNumber::PathFileAccessError;
        QTest::newRow("a link to /dev/zero") << "link to zero" << ErrorNumber::PathFileAccessError;
        QTest::newRow("a folder") << "folder" << ErrorNumber::PathFileAccessError;
        QTest::newRow("past the bound") << "past the bound" << ErrorNumber::PathFileAccessError;
        QTest::newRow("a sparse file far past the bound") << "sparse" << ErrorNumber::PathFileAccessError;
        QTest::newRow("a file below a file") << "below a file" << ErrorNumber::PathNotFound;
    }
    void readsWhatIsThere()
    {
        QFETCH(QString, place);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString path = folder.filePath("report.txt");
        const QByteArray name = QFile::encodeName(path);
        constexpr qint64 bound = 6;
        QByteArray expected = "report";
        if (place == "file" || place == "at the bound")
            WriteFileBytes(path, expected);
        if (place == "past the bound")
            WriteFileBytes(path, "report!");
        if (place == "link to file") {
            WriteFileBytes(folder.filePath("elsewhere.txt"), expected);
            QVERIFY(QFile::link(folder.filePath("elsewhere.txt"), path));
        }
        if (place == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (place == "link to fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
            QVERIFY(QFile::link(folder.filePath("pipe"), path));
        }
        if (place == "link to zero")
            QVERIFY(QFile::link("/dev/zero", path));
        if (place == "folder")
            QVERIFY(folder.mkdir("report.txt"));
        if (place == "sparse") {
            WriteFileBytes(path, "");
            QCOMPARE(::truncate(name.constData(), off_t(1) << 30), 0);
        }
        QString readFrom = place == "empty path" ? QString() : path;
        if (place == "below a file") {
            WriteFileBytes(path, expected);
            readFrom = path + "/inside";
        }
        QByteArray got;
        QCOMPARE(errorOf([&] { got = ReadRegularFile(readFrom, bound); }), number);
        if (number == 0)
            QCOMPARE(got, expected);
    }

    void readingFailuresFollowTheCause_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<int>("number");
        QTest::newRow("open, not allowed") << "open" << EACCES << ErrorNumber::PermissionDenied;
        QTest::newRow("open, too many links") << "open" << ELOOP << ErrorNumber::PathFileAccessError;
        QTest::newRow("read, device") << "read" << EIO << ErrorNumber::DeviceIoError;
    }
    void readingFailuresFollowTheCause()
    {
        QFETCH(QString, call);
        QFETCH(int, systemError);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("report.txt");
        WriteFileBytes(path, "report");
        FailingCalls calls;
        calls.failing = call;
        calls.error = systemError;
        QCOMPARE(errorOf([&] { ReadRegularFile(path, 100, calls); }), number);
        QCOMPARE(calls.made.count("open"), 1);
        QCOMPARE(calls.made.count("close"), call == "open" ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_whole_file.moc"
