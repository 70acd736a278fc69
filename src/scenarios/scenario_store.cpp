// The autosave: read once, written by a thread of its own, guarded by a lock file.
#include "scenarios/scenario_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <utility>

#include "common/app_error.h"

namespace quorvel::scenarios {

namespace {

const QString kAutosaveName = QStringLiteral("scenarios.json");
const QString kDamagedName = QStringLiteral("scenarios.damaged.json");
const QString kLockName = QStringLiteral("scenarios.lock");

}  // namespace

ScenarioBook ReadScenarioFileAt(const QString &path, FileCalls &calls)
{
    const auto refuse = [&](const QString &fault) {
        return ScenarioFileProblem {
            QStringLiteral("%1 was not opened: %2.").arg(QDir::toNativeSeparators(path), fault)};
    };
    const QFileInfo info(path);
    if (info.exists() && info.isFile() && info.size() > kMaxScenarioFileBytes)
        throw refuse(QStringLiteral("it is larger than 1 MiB"));
    QByteArray bytes;
    try {
        bytes = ReadRegularFile(path, kMaxScenarioFileBytes, calls);
    } catch (const AppError &error) {
        throw refuse(error.description);
    }
    try {
        return ReadScenarioFile(bytes);
    } catch (const ScenarioFileProblem &problem) {
        throw refuse(problem.fault);
    }
}

ScenarioStore::ScenarioStore(QObject *parent)
    : QObject(parent)
    , calls_(&SystemFileCalls())
{
}

ScenarioStore::~ScenarioStore()
{
    savePending();
    {
        const std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable())
        writer_.join();
}

void ScenarioStore::setFolder(const QString &folder, FileCalls &calls)
{
    folder_ = folder;
    calls_ = &calls;
}

QString ScenarioStore::autosavePath() const
{
    return folder_.isEmpty() ? QString() : QDir(folder_).filePath(kAutosaveName);
}

QString ScenarioStore::damagedPath() const
{
    return folder_.isEmpty() ? QString() : QDir(folder_).filePath(kDamagedName);
}

ScenarioBook &ScenarioStore::book()
{
    open();
    return book_;
}

bool ScenarioStore::isReadOnly()
{
    open();
    return readOnly_;
}

QString ScenarioStore::takeOpeningProblem()
{
    open();
    return std::exchange(openingProblem_, QString());
}

void ScenarioStore::open()
{
    if (opened_ || folder_.isEmpty())
        return;
    opened_ = true;
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(kLockName));
    // A lock is never taken from a program that still runs, however long it has held it; one left
    // by a program that ended without letting go (a kill, a power cut) is taken over.
    lock_->setStaleLockTime(0);
    readOnly_ = !lock_->tryLock(0);
    const QString path = autosavePath();
    if (!QFileInfo::exists(path))
        return;
    try {
        book_ = ReadScenarioFileAt(path, *calls_);
    } catch (const ScenarioFileProblem &problem) {
        openingProblem_ = problem.fault;
        // Kept for the user (or for help) before the next save replaces it.
        if (!readOnly_) {
            QFile::remove(damagedPath());
            QFile::rename(path, damagedPath());
            openingProblem_ += QStringLiteral(" It is kept as %1; the scenarios start afresh.")
                                   .arg(QDir::toNativeSeparators(damagedPath()));
        }
    }
}

void ScenarioStore::changed()
{
    pending_ = true;
}

void ScenarioStore::saveInBackground()
{
    if (!pending_ || folder_.isEmpty() || isReadOnly())
        return;
    pending_ = false;
    QByteArray bytes = WriteScenarioFile(book_);
    {
        const std::lock_guard guard(mutex_);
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
    wake_.wait(guard, [this] { return !queued_ && !writing_; });
}

void ScenarioStore::writeLoop()
{
    const QString path = autosavePath();
    std::unique_lock guard(mutex_);
    for (;;) {
        wake_.wait(guard, [this] { return queued_ || stopping_; });
        if (!queued_)
            return;
        const QByteArray bytes = std::move(*queued_);
        queued_.reset();
        writing_ = true;
        guard.unlock();
        QString failure;
        try {
            ReplaceFile(path, bytes, *calls_);
        } catch (const AppError &error) {
            failure = QStringLiteral("The scenarios could not be saved to %1: %2.")
                          .arg(QDir::toNativeSeparators(path), error.description);
        }
        if (!failure.isEmpty())
            emit saveFailed(failure);
        guard.lock();
        writing_ = false;
        wake_.notify_all();
    }
}

void ScenarioStore::addRecentFile(const QString &path)
{
    QStringList &recent = book().recentFiles;
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kMaxRecentFiles)
        recent.removeLast();
    changed();
}

}  // namespace quorvel::scenarios
