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
// larger than 1 MiB."), for a file that cannot be read as for one that ReadScenarioFile refuses.
ScenarioBook ReadScenarioFileAt(const QString &path, FileCalls &calls = SystemFileCalls());

class ScenarioStore : public QObject {
    Q_OBJECT
public:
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
    // Another program holds the lock: changes are kept in memory only, never written here.
    bool isReadOnly();
    // Why the autosave found at the first call could not be taken, naming the file and its first
    // fault; empty when it was taken or there was none, and at every later call, so it is told
    // once. A damaged file is kept beside the autosave (see damagedPath()) before anything replaces it.
    QString takeOpeningProblem();
    QString damagedPath() const;

    // The book was changed: a save is pending until the next saveInBackground() or savePending().
    void changed();
    bool hasPendingSave() const { return pending_; }

    // Hands the pending save to the store's writer and returns at once; a later save waits for the
    // one in progress and only the newest book is written. Nothing happens when read-only.
    void saveInBackground();
    // Writes the pending save and returns when it and any save in progress are on disk (or have
    // failed). For the moments the program ends.
    void savePending();

    // The path's place at the head of the recent files, without repeats, at most kMaxRecentFiles.
    void addRecentFile(const QString &path);

signals:
    // A save failed; message names the file and the system's error. Emitted from the writer's
    // thread: connect with the default connection to receive it in the window's.
    void saveFailed(const QString &message);

private:
    void open();
    void writeLoop();
    void waitUntilWritten();

    QString folder_;
    FileCalls *calls_;
    std::unique_ptr<QLockFile> lock_;
    bool opened_ = false;
    bool readOnly_ = false;
    QString openingProblem_;
    ScenarioBook book_;
    bool pending_ = false;

    // The writer: one thread, started with the first save, that writes the newest queued bytes.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<QByteArray> queued_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace quorvel::scenarios
