// The scenarios kept for the user between runs: the autosave file in the program's data folder,
// written in the background as the scenarios change, and the lock that lets one program at a time
// write it.
//
//     ScenarioStore store;
//     store.setFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
//     ScenarioBook &book = store.book();     // the first use takes the lock and reads the file
//     book.scenarios[0].price = 30'000'000;
//     store.changed();                       // a save is pending
//     store.saveInBackground();              // written beside, flushed, renamed; returns at once
//     ...
//     store.savePending();                   // before the program ends: on disk when it returns
#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "common/whole_file.h"
#include "scenarios/scenario_file.h"

class QLockFile;

namespace quorvel::scenarios {

// The book in the scenarios file at path (the autosave, or a file the user opens). Throws
// ScenarioFileProblem whose fault names the file and the first fault found ("… was not opened: it is
// larger than 1 MiB.", "… was not opened: not a regular file."), for a file that cannot be read as
// for one that ReadScenarioFile refuses.
ScenarioBook ReadScenarioFileAt(const QString &path, FileCalls &calls = SystemFileCalls());

// The program's data folder: the standard location, where a relative XDG_DATA_HOME is ignored as the
// base-directory rules say (it is taken out of the environment, so every standard place follows).
// Relative when HOME is; the store then keeps nothing on disk and says why.
QString ScenarioDataFolder();

class ScenarioStore : public QObject {
    Q_OBJECT
public:
    // How many damaged autosaves are kept beside the autosave, the newest ones.
    static constexpr int kKeptDamagedCopies = 5;

    explicit ScenarioStore(QObject *parent = nullptr);
    // Waits for a save in progress, then writes a pending one.
    ~ScenarioStore() override;

    // The folder the autosave and its lock live in, created when missing; calls are the system
    // calls its writes make (a test's seam). Without a folder (the default) nothing is kept on
    // disk and the store is never read-only. Set it before the first use of book().
    void setFolder(const QString &folder, FileCalls &calls = SystemFileCalls());
    // The autosave file's path; empty without a folder.
    QString autosavePath() const;

    // The scenarios, read from the autosave at the first call (an empty book when there is none).
    // The first call also tries the lock: when another program holds it, the store is read-only.
    ScenarioBook &book();
    // Changes are kept in memory only, never written to the autosave: another program holds the lock
    // (isHeldElsewhere()), or the autosave is of a newer version of the program, which is left as it is.
    bool isReadOnly();
    bool isHeldElsewhere();
    // Why the autosave found at the first call could not be taken, naming the file and its first
    // fault, and why the folder takes no autosave (the first failure of the run); empty when all was
    // well, and at every later call, so it is told once. A damaged file is kept beside the autosave
    // (see damagedPath()) before anything replaces it; a newer one is left in its place.
    QString takeOpeningProblem();
    // The copy the damaged autosave found at the first call was kept as; empty when there was none.
    QString damagedPath() const;

    // Why the scenarios are not on disk, as "<folder>: <reason>": the lock could not be made (a
    // read-only or missing folder, a full disk, a relative data folder, anything but a lock held by
    // another program), the last save failed, or the autosave is newer. Empty while saves succeed.
    QString notSavedReason();

    // The book was changed: a save is pending until the next saveInBackground() or savePending().
    // It is then no longer the book of a file of the user's.
    void changed();
    bool hasPendingSave() const { return pending_; }
    // The book as it is now is also in a file of the user's (just opened from one, or saved as one).
    void keptInOwnFile() { inOwnFile_ = true; }
    bool isInOwnFile() const { return inOwnFile_; }

    // Hands the pending save (or one that failed before) to the store's writer and returns at once;
    // a later save waits for the one in progress and only the newest book is written. Without the
    // lock it first tries to make it again. Nothing happens when read-only.
    void saveInBackground();
    // Writes the pending save and returns when it and any save in progress are on disk (or have
    // failed). For the moments the program ends.
    void savePending();

    // While another program holds the lock: takes it when that program has let go (or ended), and
    // returns true; the store then writes again, and the book stays as it is until the caller
    // chooses (reload(), or a save of its own book). False while the other still holds it.
    bool takeLockWhenFree();
    // Reads the autosave again into the book, as at the first call; no save is pending after it.
    // Its problem, if any, comes from takeOpeningProblem().
    void reload();

    // The path's place at the head of the recent files, without repeats, at most kMaxRecentFiles.
    void addRecentFile(const QString &path);

signals:
    // A save failed, the first time in the run; message names the file or folder and the system's
    // reason. Emitted from the writer's thread: connect with the default connection to receive it in
    // the window's.
    void saveFailed(const QString &message);
    // notSavedReason() changed (a save failed or succeeded again). From either thread, as saveFailed.
    void notSavedChanged();

private:
    void open();
    void readAutosave();
    // Makes the folder and takes the lock; false, with the reason kept and told, when it cannot.
    bool takeLock();
    // The folder takes no autosave for reason: kept for notSavedReason(), told once in the run.
    void failToKeep(const QString &reason);
    void keepDamagedCopy(const QString &path);
    // Adds text to what takeOpeningProblem() tells.
    void tellAtOpening(const QString &text);
    void writeLoop();
    void waitUntilWritten();

    QString folder_;
    FileCalls *calls_;
    std::unique_ptr<QLockFile> lock_;
    bool opened_ = false;
    bool opening_ = false;
    bool lockHeld_ = false;
    bool heldElsewhere_ = false;
    bool newerFile_ = false;
    QString lockFailure_;
    QString openingProblem_;
    QString damagedPath_;
    ScenarioBook book_;
    bool pending_ = false;
    bool inOwnFile_ = false;

    // The writer: one thread, started with the first save, that writes the newest queued bytes.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<QByteArray> queued_;
    bool writing_ = false;
    bool stopping_ = false;
    QString writeFailure_;  // "<folder>: <reason>" of the last save, when it failed
    bool failureTold_ = false;  // the run's first failure has been told
    std::thread writer_;
};

}  // namespace quorvel::scenarios
