// The scenarios' autosave: what is saved comes back, one program at a time writes it, a damaged or
// half-written file never takes the place of a good one.
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "scenarios/scenario_store.h"
#include "test_files.h"

using namespace quorvel;
using namespace quorvel::scenarios;
using quorvel::testing::FileBytes;
using quorvel::testing::WriteFileBytes;

namespace {

// A book with every kind of figure a scenario holds.
ScenarioBook sampleBook()
{
    Scenario quote = NewScenario(QStringLiteral("The quote"), QDate(2026, 12, 26));
    quote.price = 30'000'000;
    quote.downPayment = {true, 0, 5'000};
    quote.termYears = 15;
    quote.rate = 6'875;
    quote.points = 1'250;
    quote.closingCosts = {{QStringLiteral("Origination"), 150'000, true}, {QStringLiteral("Title"), 90'000, false}};
    quote.propertyTax = {true, 0, 1'100};
    quote.homeInsurance = 150'000;
    quote.mortgageInsurance = 500;
    quote.hoa = 15'000;
    quote.grossIncome = 12'000'000;
    quote.monthlyDebts = 40'000;
    Scenario other = quote;
    other.name = QStringLiteral("Thirty years");
    other.termYears = 30;
    other.guideline = Guideline::CommonLimit;
    ScenarioBook book;
    book.scenarios = {quote, other};
    book.current = 1;
    book.recentFiles = {QStringLiteral("/home/someone/loans.json")};
    return book;
}

// The system's calls, with a rename that ends the process as a kill would, mid-write.
struct KilledAtRename : FileCalls {
    // SIGKILL can't be caught, so no destructor or cleanup runs after it and the files stay just
    // as they were at this point. The return only satisfies the signature.
    int rename(const char *, const char *) override
    {
        ::raise(SIGKILL);
        return -1;
    }
};

// The system's calls, with writes that find the disk full until room is made.
struct FullDisk : FileCalls {
    long write(int fd, const void *data, std::size_t size) override
    {
        if (!full)
            return FileCalls::write(fd, data, size);
        errno = ENOSPC;
        return -1;
    }
    bool full = true;
};

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

class TestScenarioStore : public QObject {
    Q_OBJECT
private slots:
    // With no folder set, changing and saving the book raise no error: there is no autosave path,
    // and neither a read-only state nor a problem is reported.
    void withoutAFolderNothingIsKept()
    {
        ScenarioStore store;
        store.book() = sampleBook();
        store.changed();
        store.savePending();
        QVERIFY(store.autosavePath().isEmpty());
        QVERIFY(!store.isReadOnly());
        QVERIFY(store.takeOpeningProblem().isEmpty());
    }

    void whatIsSavedComesBackAtTheNextStart()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("new/data"));  // made when missing
        {
            ScenarioStore store;
            store.setFolder(folder);
            QCOMPARE(store.book(), ScenarioBook());
            store.book() = sampleBook();
            store.changed();
            QVERIFY(store.hasPendingSave());
            // Hands the save to the writer and clears the pending mark at once; the file is sure
            // to be there only after the block ends.
            store.saveInBackground();
            QVERIFY(!store.hasPendingSave());
        }  // the store waits for its writer when it goes
        QCOMPARE(FileBytes(QDir(folder).filePath(QStringLiteral("scenarios.json"))), WriteScenarioFile(sampleBook()));
        ScenarioStore next;
        next.setFolder(folder);
        QCOMPARE(next.book(), sampleBook());
        QVERIFY(!next.isReadOnly());
    }

    // Saves queued faster than the disk takes them: the newest book is the one on disk.
    void theNewestSaveWins()
    {
        QTemporaryDir dir;
        ScenarioStore store;
        store.setFolder(dir.path());
        store.book() = sampleBook();
        for (int price = 1; price <= 50; ++price) {
            // Only this price changes, so it tells which of the fifty saves is on disk: the last
            // is 50 × 100'000 = 5'000'000 cents.
            store.book().scenarios[0].price = price * 100'000;
            store.changed();
            store.saveInBackground();
        }
        // The file is read straight after, so when this returns no older queued save may still be
        // waiting to land.
        store.savePending();
        QCOMPARE(ReadScenarioFile(FileBytes(store.autosavePath())).scenarios[0].price, Cents(5'000'000));
    }

    void aSecondProgramOnlyReads()
    {
        QTemporaryDir dir;
        auto first = std::make_unique<ScenarioStore>();
        first->setFolder(dir.path());
        first->book() = sampleBook();
        first->changed();
        first->savePending();
        QVERIFY(!first->isReadOnly());

        // Two stores in one process stand for two programs, so the lock must hold between stores,
        // not just between processes.
        ScenarioStore second;
        second.setFolder(dir.path());
        QVERIFY(second.isReadOnly());
        QCOMPARE(second.book(), sampleBook());
        // The second may change its book in memory, but its save must not reach the file the first
        // one owns.
        second.book().scenarios.clear();
        second.changed();
        second.savePending();
        QCOMPARE(FileBytes(first->autosavePath()), WriteScenarioFile(sampleBook()));

        // Once the first has gone, the next program holds the lock.
        first.reset();
        ScenarioStore third;
        third.setFolder(dir.path());
        QVERIFY(!third.isReadOnly());
    }

    // A lock left by a program that was killed is taken over.
    void aLockOfAnEndedProgramIsTakenOver()
    {
        QTemporaryDir dir;
        const pid_t child = ::fork();
        if (child == 0) {
            ScenarioStore store;
            store.setFolder(dir.path());
            // The answer isn't needed. A store opens its folder at first use, not in setFolder, so
            // this call makes the child take the lock before it dies.
            store.isReadOnly();
            ::raise(SIGKILL);
        }
        // Waiting also reaps the child; until then its process id would still exist and the lock's
        // owner could seem alive.
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        // Shows the lock file was really left behind, without which the takeover below would prove
        // nothing.
        QVERIFY(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("scenarios.lock"))));
        ScenarioStore next;
        next.setFolder(dir.path());
        QVERIFY(!next.isReadOnly());
    }

    // The program is killed while the new copy is renamed over the old: the old one is whole.
    void aKillDuringTheRenameLeavesThePreviousCopy()
    {
        QTemporaryDir dir;
        {
            ScenarioStore store;
            store.setFolder(dir.path());
            store.book() = sampleBook();
            // No save is asked for: the store writes its pending change as it goes out of scope,
            // and so also frees the lock for the child.
            store.changed();
        }
        const pid_t child = ::fork();
        if (child == 0) {
            KilledAtRename killed;
            ScenarioStore store;
            store.setFolder(dir.path(), killed);
            // One scenario fewer than on disk, so the old and the new copy can be told apart.
            store.book().scenarios.pop_back();
            store.changed();
            store.savePending();
            ::_exit(0);  // not reached: the rename ended the process
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);
        ScenarioStore next;
        next.setFolder(dir.path());
        QCOMPARE(next.book(), sampleBook());
        QVERIFY(next.takeOpeningProblem().isEmpty());
    }

    // The first failure is told; until a save succeeds the store says why it is not saved, and the
    // next save (at an edit or at the end) tries again, a failed one included.
    void aFailedSaveIsReportedKeepsThePreviousCopyAndIsRetried()
    {
        QTemporaryDir dir;
        {
            ScenarioStore store;
            store.setFolder(dir.path());
            store.book() = sampleBook();
            store.changed();
        }
        FullDisk full;
        ScenarioStore store;
        store.setFolder(dir.path(), full);
        QSignalSpy failed(&store, &ScenarioStore::saveFailed);
        QSignalSpy notSaved(&store, &ScenarioStore::notSavedChanged);
        store.book().scenarios.pop_back();
        store.book().current = 0;
        store.changed();
        store.savePending();
        QCOMPARE(failed.size(), 1);
        const QString message = failed.at(0).at(0).toString();
        QVERIFY2(message.contains(Shown(store.autosavePath())), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Disk full")), qPrintable(message));
        QCOMPARE(FileBytes(store.autosavePath()), WriteScenarioFile(sampleBook()));
        QCOMPARE(store.notSavedReason(), Shown(dir.path()) + QStringLiteral(": Disk full"));
        QCOMPARE(notSaved.size(), 1);

        store.book().scenarios[0].price = 35'000'000;
        store.changed();
        store.savePending();
        QCOMPARE(failed.size(), 1);  // told once in the run
        QVERIFY(!store.notSavedReason().isEmpty());

        // Room again: the end of the program writes the last book without a further edit.
        full.full = false;
        store.savePending();
        QVERIFY(store.notSavedReason().isEmpty());
        QCOMPARE(notSaved.size(), 2);
        QCOMPARE(ReadScenarioFileAt(store.autosavePath()).scenarios, store.book().scenarios);
    }

    // Only a lock another program holds makes the store read-only. A folder that takes no lock is
    // told once, with the folder and the system's reason; the store is not read-only and tries again.
    void aFolderThatTakesNoLockIsToldTrulyAndTriedAgain_data()
    {
        QTest::addColumn<QString>("blocker");  // the file in the way, in the test's folder; none: a link
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the folder should be") << "data"
                                                           << "data"
                                                           << "Not a directory";
        QTest::newRow("a file where a parent should be") << "data"
                                                         << "data/Tellamor/VOZORURERAZ"
                                                         << "Not a directory";
        QTest::newRow("a link to a folder that takes no file") << ""
                                                               << "proc"
                                                               << "";
    }
    void aFolderThatTakesNoLockIsToldTrulyAndTriedAgain()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString blocking = QDir(dir.path()).filePath(blocker);
        const QString path = QDir(dir.path()).filePath(folder);
        if (blocker.isEmpty())
            QVERIFY(QFile::link(QStringLiteral("/proc"), path));
        else
            WriteFileBytes(blocking, "not a folder");
        ScenarioStore store;
        store.setFolder(path);
        QSignalSpy failed(&store, &ScenarioStore::saveFailed);
        QVERIFY(!store.isReadOnly());
        QVERIFY(!store.isHeldElsewhere());
        const QString notSaved = store.notSavedReason();
        QVERIFY2(notSaved.startsWith(Shown(path) + QStringLiteral(": ")), qPrintable(notSaved));
        QVERIFY2(notSaved.endsWith(reason), qPrintable(notSaved));
        QVERIFY(notSaved.size() > Shown(path).size() + 2);
        const QString problem = store.takeOpeningProblem();
        QVERIFY2(
            problem.startsWith(QStringLiteral("The scenarios cannot be saved automatically in %1: ").arg(Shown(path))),
            qPrintable(problem));
        QVERIFY(!problem.contains(QStringLiteral("Another")));

        store.book() = sampleBook();
        store.changed();
        store.savePending();
        QCOMPARE(failed.size(), 0);  // the opening told it
        QVERIFY(!store.notSavedReason().isEmpty());
        if (blocker.isEmpty())
            return;

        // Put right: the next save makes the folder and the lock, and writes.
        QVERIFY(QFile::remove(blocking));
        store.book().scenarios.pop_back();
        store.book().current = 0;
        store.changed();
        store.savePending();
        QVERIFY2(store.notSavedReason().isEmpty(), qPrintable(store.notSavedReason()));
        QCOMPARE(ReadScenarioFileAt(store.autosavePath()).scenarios, store.book().scenarios);
    }

    // A relative data folder (a relative HOME) would put the scenarios under the working folder.
    void aRelativeDataFolderKeepsNothingAndSaysSo()
    {
        QTemporaryDir dir;
        const QString working = QDir::currentPath();
        QDir::setCurrent(dir.path());
        {
            ScenarioStore store;
            store.setFolder(QStringLiteral("home/.local/share/VOZORURERAZ"));
            store.book() = sampleBook();
            store.changed();
            store.savePending();
            QVERIFY(!store.isReadOnly());
            QVERIFY2(store.notSavedReason().contains(QStringLiteral("not an absolute path")),
                qPrintable(store.notSavedReason()));
            QVERIFY(store.takeOpeningProblem().contains(QStringLiteral("not an absolute path")));
        }
        QDir::setCurrent(working);
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // The base-directory rules: a relative XDG_DATA_HOME is ignored, HOME's .local/share serves.
    void aRelativeXdgDataHomeIsIgnored()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", "relative/data");
        QCoreApplication::setOrganizationName(QStringLiteral("Org"));
        QCoreApplication::setApplicationName(QStringLiteral("App"));
        const QString folder = ScenarioDataFolder();
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(folder, QDir(home.path()).filePath(QStringLiteral(".local/share/Org/App")));
    }

    // An autosave of a newer version is not damaged: it is left as it is, never written over.
    void aNewerAutosaveIsOpenedReadOnlyAndLeftAlone()
    {
        QTemporaryDir dir;
        QByteArray newer = WriteScenarioFile(sampleBook());
        newer.replace(QByteArray("\"version\": ") + QByteArray::number(kScenarioFileVersion), "\"version\": 7");
        WriteFileBytes(QDir(dir.path()).filePath(QStringLiteral("scenarios.json")), newer);
        ScenarioStore store;
        store.setFolder(dir.path());
        QVERIFY(store.isReadOnly());
        QVERIFY(!store.isHeldElsewhere());
        const QString problem = store.takeOpeningProblem();
        QVERIFY2(problem.contains(QStringLiteral("newer version")), qPrintable(problem));
        QVERIFY2(problem.contains(QStringLiteral("left as it is")), qPrintable(problem));
        QVERIFY(store.damagedPath().isEmpty());
        QVERIFY(!store.notSavedReason().isEmpty());
        store.book() = sampleBook();
        store.changed();
        store.savePending();
        QCOMPARE(FileBytes(store.autosavePath()), newer);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("scenarios.damaged*")}), QStringList());
    }

    void aDamagedAutosaveIsKeptAsideAndNamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("scenarios!");
        QTest::newRow("truncated") << WriteScenarioFile(sampleBook()).left(60);
        QTest::newRow("over 1 MiB") << QByteArray(kMaxScenarioFileBytes + 1, ' ');
    }
    void aDamagedAutosaveIsKeptAsideAndNamed()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        ScenarioStore store;
        store.setFolder(dir.path());
        WriteFileBytes(store.autosavePath(), bytes);
        QCOMPARE(store.book(), ScenarioBook());
        const QString problem = store.takeOpeningProblem();
        QVERIFY2(
            problem.startsWith(Shown(store.autosavePath()) + QStringLiteral(" was not opened: ")), qPrintable(problem));
        QVERIFY2(problem.contains(Shown(store.damagedPath())), qPrintable(problem));
        QVERIFY(store.takeOpeningProblem().isEmpty());  // told once
        const QRegularExpression name(QStringLiteral("^scenarios\\.damaged-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.json$"));
        QVERIFY2(name.match(QFileInfo(store.damagedPath()).fileName()).hasMatch(), qPrintable(store.damagedPath()));
        QCOMPARE(FileBytes(store.damagedPath()), bytes);
        QVERIFY(!QFileInfo::exists(store.autosavePath()));
    }

    // Damaged copies pile up only to five: a sixth takes the place of the oldest.
    void theLastFiveDamagedCopiesAreKept()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QStringList older;
        for (int day = 1; day <= ScenarioStore::kKeptDamagedCopies; ++day) {
            older << QStringLiteral("scenarios.damaged-2020-01-0%1-120000.json").arg(day);
            WriteFileBytes(folder.filePath(older.constLast()), "old");
        }
        WriteFileBytes(folder.filePath(QStringLiteral("scenarios.json")), "damaged");
        ScenarioStore store;
        store.setFolder(dir.path());
        QCOMPARE(store.book(), ScenarioBook());
        const QStringList kept
            = folder.entryList({QStringLiteral("scenarios.damaged-*.json")}, QDir::Files, QDir::Name);
        QCOMPARE(kept, older.mid(1) << QFileInfo(store.damagedPath()).fileName());
        QCOMPARE(FileBytes(store.damagedPath()), QByteArray("damaged"));
    }

    // The second program takes the lock once the first has ended, and reads what it saved only
    // when asked to: until then its own book is neither replaced nor written.
    void aSecondProgramTakesTheLockWhenTheFirstEnds()
    {
        QTemporaryDir dir;
        auto first = std::make_unique<ScenarioStore>();
        first->setFolder(dir.path());
        first->book() = sampleBook();
        first->changed();
        first->savePending();
        ScenarioStore second;
        second.setFolder(dir.path());
        QVERIFY(second.isHeldElsewhere());
        QVERIFY(!second.takeLockWhenFree());
        second.book().scenarios.pop_back();
        second.book().current = 0;
        second.changed();
        ScenarioBook last = sampleBook();
        last.scenarios[0].name = QStringLiteral("Saved last");
        first->book() = last;
        first->changed();
        first.reset();  // writes its book and lets go of the lock

        QVERIFY(second.takeLockWhenFree());
        QVERIFY(!second.isReadOnly());
        QCOMPARE(second.book().scenarios.size(), std::size_t(1));
        QCOMPARE(FileBytes(second.autosavePath()), WriteScenarioFile(last));
        second.reload();
        QCOMPARE(second.book(), last);
        QVERIFY(!second.hasPendingSave());
    }

    void recentFilesAreNewestFirstWithoutRepeats()
    {
        ScenarioStore store;
        for (int i = 0; i < kMaxRecentFiles + 2; ++i)
            store.addRecentFile(QStringLiteral("/f%1.json").arg(i));
        // Adding a file again moves it to the front instead of listing it twice, and the last one
        // from the loop, numbered kMaxRecentFiles + 1, becomes second.
        store.addRecentFile(QStringLiteral("/f5.json"));
        const QStringList recent = store.book().recentFiles;
        QCOMPARE(recent.size(), kMaxRecentFiles);
        QCOMPARE(recent.first(), QStringLiteral("/f5.json"));
        QCOMPARE(recent.count(QStringLiteral("/f5.json")), 1);
        QCOMPARE(recent.at(1), QStringLiteral("/f%1.json").arg(kMaxRecentFiles + 1));
        // Recent files are part of the book, so adding one counts as a change to save, even with
        // no folder set.
        QVERIFY(store.hasPendingSave());
    }

    void aFileThatCannotBeReadIsNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing") << "gone.json"
                                 << "File not found";
        QTest::newRow("a folder") << "folder.json"
                                  << "not a regular file";
        QTest::newRow("a FIFO") << "fifo.json"
                                << "not a regular file";
    }
    void aFileThatCannotBeReadIsNamed()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(name);
        if (name == "folder.json")
            QVERIFY(QDir(dir.path()).mkdir(name));
        if (name == "fifo.json")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        try {
            ReadScenarioFileAt(path);
            QFAIL("a file that is not there was read");
        } catch (const ScenarioFileProblem &problem) {
            QCOMPARE(problem.fault, Shown(path) + QStringLiteral(" was not opened: ") + fault + QStringLiteral("."));
        }
    }
};

QTEST_GUILESS_MAIN(TestScenarioStore)
#include "test_scenario_store.moc"
