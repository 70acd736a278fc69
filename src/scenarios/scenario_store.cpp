// The autosave: read once, written by a thread of its own, guarded by a lock file; every reason it
// cannot be kept is told.
#include "scenarios/scenario_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/app_error.h"

namespace quorvel::scenarios {

namespace {

const QString kAutosaveName = QStringLiteral("scenarios.json");
const QString kDamagedPrefix = QStringLiteral("scenarios.damaged-");
const QString kDamagedSuffix = QStringLiteral(".json");
const QString kLockName = QStringLiteral("scenarios.lock");

// The words for a failure on path: a folder, a FIFO or a device where the file should be is said so.
QString FaultWords(const QString &path, const AppError &error)
{
    if (error.number == ErrorNumber::PathFileAccessError && IsNoRegularFile(path))
        return QStringLiteral("not a regular file");
    return error.description;
}

// The system's reason why no file can be made in folder (it exists): what a new file there meets.
QString WhyNoFileIn(const QString &folder)
{
    // mkstemp writes the name it chose over the X's, so the array must be writable, and afterwards
    // it holds the path to unlink.
    QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".scenarios.probe.XXXXXX")));
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return qt_error_string(errno);
    // A full disk can still take an empty file, so one byte is written to bring out that error
    // too.
    const char byte = 0;
    const bool written = ::write(fd, &byte, 1) == 1;
    // Saved at once, because close and unlink may overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return written ? QStringLiteral("the lock file could not be made") : qt_error_string(error);
}

}  // namespace

ScenarioBook ReadScenarioFileAt(const QString &path, FileCalls &calls)
{
    const auto refuse = [&](const QString &fault, bool newer = false) {
        return ScenarioFileProblem {
            QStringLiteral("%1 was not opened: %2.").arg(QDir::toNativeSeparators(path), fault), newer};
    };
    // A file of 1,048,577 bytes is refused here in plain words before anything is read. The read
    // below gets the same limit, since the file can grow in between.
    const QFileInfo info(path);
    if (info.exists() && info.isFile() && info.size() > kMaxScenarioFileBytes)
        throw refuse(QStringLiteral("it is larger than 1 MiB"));
    QByteArray bytes;
    try {
        bytes = ReadRegularFile(path, kMaxScenarioFileBytes, calls);
    } catch (const AppError &error) {
        throw refuse(FaultWords(path, error));
    }
    try {
        return ReadScenarioFile(bytes);
    } catch (const ScenarioFileProblem &problem) {
        // The newer-version mark has to survive the rewording: readAutosave() decides by it
        // whether the file may be renamed.
        throw refuse(problem.fault, problem.newerVersion);
    }
}

QString ScenarioDataFolder()
{
    // With the variable gone from this process's environment, Qt falls back to its default under
    // the home folder. If that is relative as well, open() refuses it.
    if (qEnvironmentVariableIsSet("XDG_DATA_HOME") && QDir::isRelativePath(qEnvironmentVariable("XDG_DATA_HOME")))
        qunsetenv("XDG_DATA_HOME");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

ScenarioStore::ScenarioStore(QObject *parent)
    : QObject(parent)
    , calls_(&SystemFileCalls())
{
}

ScenarioStore::~ScenarioStore()
{
    // Comes before the stop flag, so the last changes are queued and written while the writer
    // still runs.
    savePending();
    {
        // Set under the mutex, so the writer cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable())
        writer_.join();
}

void ScenarioStore::setFolder(const QString &folder, FileCalls &calls)
{
    // Belongs before the first use of the book: open() does its work once, and the writer works
    // out its path when it starts. The store keeps a pointer to calls, which must outlive it.
    folder_ = folder;
    calls_ = &calls;
}

QString ScenarioStore::autosavePath() const
{
    return folder_.isEmpty() ? QString() : QDir(folder_).filePath(kAutosaveName);
}

QString ScenarioStore::damagedPath() const
{
    return damagedPath_;
}

ScenarioBook &ScenarioStore::book()
{
    // The first access reads the autosave. A caller that alters the book through this reference
    // must call changed(), or the next save passes it over.
    open();
    return book_;
}

bool ScenarioStore::isReadOnly()
{
    open();
    // A lock that failed for another reason does not count as read-only, because each save tries
    // for it again.
    return heldElsewhere_ || newerFile_;
}

bool ScenarioStore::isHeldElsewhere()
{
    open();
    return heldElsewhere_;
}

QString ScenarioStore::takeOpeningProblem()
{
    open();
    // Handed out once; a second call gets an empty text.
    return std::exchange(openingProblem_, QString());
}

QString ScenarioStore::notSavedReason()
{
    open();
    if (newerFile_)
        return QStringLiteral("%1: its autosave is of a newer version of the program and is left as it is")
            .arg(QDir::toNativeSeparators(folder_));
    if (!lockFailure_.isEmpty())
        return lockFailure_;
    // The writer thread sets writeFailure_, so reading it needs the mutex; the members tested
    // above are not touched by that thread.
    const std::lock_guard guard(mutex_);
    return writeFailure_;
}

void ScenarioStore::open()
{
    // Without a folder opened_ stays false, so a folder set later is still opened.
    if (opened_ || folder_.isEmpty())
        return;
    // Set before the work, because the steps below emit signals, and a handler that asks the store
    // something would otherwise enter open() again.
    opened_ = true;
    // While this is true, failToKeep() adds its message to the opening problem instead of emitting
    // saveFailed.
    opening_ = true;
    // A relative folder would put the scenarios wherever the program was started from.
    if (QDir::isRelativePath(folder_)) {
        failToKeep(QStringLiteral("the data folder is not an absolute path (HOME or XDG_DATA_HOME is relative)"));
        opening_ = false;
        return;
    }
    // The lock comes before the reading, since readAutosave() may rename a damaged file only while
    // holding it. The file is read even when the lock fails, so its scenarios can still be shown.
    takeLock();
    readAutosave();
    opening_ = false;
}

void ScenarioStore::readAutosave()
{
    const QString path = autosavePath();
    if (!QFileInfo::exists(path))
        return;
    try {
        // If the reader throws, nothing is assigned and the book stays as it was, empty at
        // opening.
        book_ = ReadScenarioFileAt(path, *calls_);
    } catch (const ScenarioFileProblem &problem) {
        if (problem.newerVersion) {
            // Not damaged: the newer program reads it again, so it is never renamed or written over here.
            newerFile_ = true;
            tellAtOpening(problem.fault
                + QStringLiteral(" It is left as it is, and changes here are not saved automatically (Save As... "
                                 "keeps them in a file of your own)."));
        } else if (lockHeld_) {
            // Any problem but a newer version ends here, also a file that could not be read.
            // Without the lock the file is left in place, as it may belong to another running
            // program.
            keepDamagedCopy(path);
            tellAtOpening(problem.fault
                + (damagedPath_.isEmpty() ? QStringLiteral(" The scenarios start afresh.")
                                          : QStringLiteral(" It is kept as %1; the scenarios start afresh.")
                                                .arg(QDir::toNativeSeparators(damagedPath_))));
        } else {
            tellAtOpening(problem.fault);
        }
        emit notSavedChanged();
    }
}

void ScenarioStore::tellAtOpening(const QString &text)
{
    openingProblem_ += (openingProblem_.isEmpty() ? QString() : QStringLiteral("\n\n")) + text;
}

// Kept for the user (or for help) before the next save replaces it, under the time it was found, with
// the newest few before it.
void ScenarioStore::keepDamagedCopy(const QString &path)
{
    const QDir folder(folder_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString kept = folder.filePath(kDamagedPrefix + stamp + kDamagedSuffix);
    // A second find within the same second gets "_2", a third "_3". The link test is needed
    // because exists() follows links and reports a dangling one as absent.
    for (int again = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++again)
        kept = folder.filePath(kDamagedPrefix + stamp + QStringLiteral("_%1").arg(again) + kDamagedSuffix);
    // When renaming fails damagedPath_ stays as it was, and the message then promises no copy.
    if (!QFile::rename(path, kept))
        return;
    damagedPath_ = kept;
    // The names sort as the times they were found.
    QStringList copies = folder.entryList(
        {kDamagedPrefix + QLatin1Char('*') + kDamagedSuffix}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The oldest names come first and are removed first; the copy just made counts toward the
    // limit.
    while (copies.size() > kKeptDamagedCopies)
        QFile::remove(folder.filePath(copies.takeFirst()));
}

bool ScenarioStore::takeLock()
{
    if (lockHeld_)
        return true;
    // open() has already told this reason, so later saves give up quietly.
    if (QDir::isRelativePath(folder_))
        return false;
    std::error_code error;
    // A folder that already exists is no error, and the error_code form reports failure without
    // throwing.
    std::filesystem::create_directories(QFile::encodeName(folder_).toStdString(), error);
    if (error) {
        failToKeep(QString::fromLocal8Bit(error.message()));
        return false;
    }
    if (!lock_) {
        lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(kLockName));
        // A lock is never taken from a program that still runs, however long it has held it; one left
        // by a program that ended without letting go (a kill, a power cut) is taken over.
        lock_->setStaleLockTime(0);
    }
    // A timeout of 0 makes one attempt and returns, so the caller is not held up while another
    // program has the lock.
    if (lock_->tryLock(0)) {
        lockHeld_ = true;
        heldElsewhere_ = false;
        // Clears the old reason and signals only if there was one.
        if (!std::exchange(lockFailure_, QString()).isEmpty())
            emit notSavedChanged();
        return true;
    }
    // Only a lock another program holds means another program; anything else keeps nothing, and says why.
    if (lock_->error() == QLockFile::LockFailedError)
        heldElsewhere_ = true;
    else
        failToKeep(WhyNoFileIn(folder_));
    return false;
}

void ScenarioStore::failToKeep(const QString &reason)
{
    const QString shownFolder = QDir::toNativeSeparators(folder_);
    lockFailure_ = QStringLiteral("%1: %2").arg(shownFolder, reason);
    bool tell = false;
    {
        // failureTold_ is shared with the writer thread, so a lock failure and a write failure
        // together bring one message. The guard ends before the signals, since a handler calling
        // notSavedReason() takes the same mutex.
        const std::lock_guard guard(mutex_);
        tell = !std::exchange(failureTold_, true);
    }
    if (tell) {
        const QString message = QStringLiteral(
            "The scenarios cannot be saved automatically in %1: %2. Each change tries again; until one "
            "succeeds, Save As... keeps them in a file of your own.")
                                    .arg(shownFolder, reason);
        if (opening_)
            tellAtOpening(message);
        else
            emit saveFailed(message);
    }
    emit notSavedChanged();
}

bool ScenarioStore::takeLockWhenFree()
{
    open();
    // False also when the lock was already ours: true means it was gained just now. The book is
    // not read again here; reload() does that.
    if (!heldElsewhere_)
        return false;
    return takeLock();
}

void ScenarioStore::reload()
{
    open();
    // Discards unsaved changes, and pending_ is cleared with them so that the emptied book is not
    // written over the file.
    book_ = ScenarioBook();
    pending_ = false;
    inOwnFile_ = false;
    damagedPath_.clear();
    opening_ = true;
    readAutosave();
    opening_ = false;
}

void ScenarioStore::changed()
{
    // Only marks the book; several changes before the next saveInBackground() become one write.
    pending_ = true;
    inOwnFile_ = false;
}

void ScenarioStore::saveInBackground()
{
    // isReadOnly() also opens the store, so the existing autosave has been read before anything
    // can replace it.
    if (folder_.isEmpty() || isReadOnly())
        return;
    bool retry = false;
    {
        const std::lock_guard guard(mutex_);
        // After a failed write the book is written again even if nothing has changed since.
        retry = !writeFailure_.isEmpty();
    }
    if (!pending_ && !retry)
        return;
    // Returning before pending_ is cleared keeps the change due for the next call.
    if (!takeLock())
        return;
    pending_ = false;
    // Turned into bytes on the calling thread, so the writer never touches the book.
    QByteArray bytes = WriteScenarioFile(book_);
    {
        const std::lock_guard guard(mutex_);
        // Holds one save: a newer one replaces one the writer has not yet taken, so intermediate
        // states may be skipped but the latest is written.
        queued_ = std::move(bytes);
        if (!writer_.joinable())
            writer_ = std::thread([this] { writeLoop(); });
    }
    wake_.notify_all();
}

void ScenarioStore::savePending()
{
    saveInBackground();
    waitUntilWritten();
}

void ScenarioStore::waitUntilWritten()
{
    std::unique_lock guard(mutex_);
    // Waits for the writer to be idle, not for success, so it also returns after a failed write.
    // With nothing queued it returns at once, even if no thread was ever started.
    wake_.wait(guard, [this] { return !queued_ && !writing_; });
}

void ScenarioStore::writeLoop()
{
    const QString path = autosavePath();
    const QString shownFolder = QDir::toNativeSeparators(folder_);
    std::unique_lock guard(mutex_);
    for (;;) {
        wake_.wait(guard, [this] { return queued_ || stopping_; });
        // Reached with an empty queue only when stopping; a save still queued at that moment is
        // written first.
        if (!queued_)
            return;
        const QByteArray bytes = std::move(*queued_);
        // Moving the bytes out leaves the optional engaged. Without the reset the loop would write
        // again and waitUntilWritten() would not end.
        queued_.reset();
        // Set before the mutex is released, so a waiter cannot find the queue empty and the writer
        // idle while a write is still to come.
        writing_ = true;
        // The disk work runs without the mutex, so a slow disk does not block a caller queueing
        // the next save.
        guard.unlock();
        QString reason;
        try {
            ReplaceFile(path, bytes, *calls_);
        } catch (const AppError &error) {
            reason = FaultWords(path, error);
        }
        guard.lock();
        // True when saving starts to fail or works again; a second failure in a row changes the
        // stored reason without a signal.
        const bool stateChanged = writeFailure_.isEmpty() != reason.isEmpty();
        writeFailure_ = reason.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(shownFolder, reason);
        const bool tell = !reason.isEmpty() && !std::exchange(failureTold_, true);
        guard.unlock();
        // Emitted on the writer thread with the mutex free, so a directly connected handler runs
        // on this thread.
        if (tell)
            emit saveFailed(QStringLiteral("The scenarios could not be saved to %1: %2.")
                                .arg(QDir::toNativeSeparators(path), reason));
        if (stateChanged)
            emit notSavedChanged();
        guard.lock();
        // Cleared after the signals, so waitUntilWritten() returns once they have been emitted.
        writing_ = false;
        wake_.notify_all();
    }
}

void ScenarioStore::addRecentFile(const QString &path)
{
    QStringList &recent = book().recentFiles;
    // Removing before prepending keeps a path from appearing twice: with a, b, c in the list,
    // opening c gives c, a, b.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kMaxRecentFiles)
        recent.removeLast();
    changed();
}

}  // namespace quorvel::scenarios
