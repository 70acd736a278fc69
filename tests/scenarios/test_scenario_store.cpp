// The scenarios' autosave: what is saved comes back, one program at a time writes it, a damaged or
// half-written file never takes the place of a good one.
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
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

// The system's calls, with writes that find the disk full.
struct FullDisk : FileCalls {
    // Fails as the system's write does, with -1 and the reason in errno, which the save turns into
    // its message. No byte reaches the disk.
    long write(int, const void *, std::size_t) override
    {
        errno = ENOSPC;
        return -1;
    }
};

}  // namespace

// The tests mostly open stores on temporary folders and judge a save by the bytes on disk or by
// what the next store reads. One store at a time holds a folder's lock, so a test that needs a
// later store to write first lets the earlier one go, by a block's end, a reset or the death of a
// child process.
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

    void aFailedSaveIsReportedAndKeepsThePreviousCopy()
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
        store.book().scenarios.pop_back();
        store.changed();
        store.savePending();
        QCOMPARE(failed.size(), 1);
        const QString message = failed.at(0).at(0).toString();
        QVERIFY2(message.contains(QDir::toNativeSeparators(store.autosavePath())), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Disk full")), qPrintable(message));
        // Still both scenarios: a save must not open the good file for writing, which could empty
        // it before the first write fails.
        QCOMPARE(FileBytes(store.autosavePath()), WriteScenarioFile(sampleBook()));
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
        // This works after setFolder because the store reads the file only when it is first
        // needed, by the call to book() on the next line.
        WriteFileBytes(store.autosavePath(), bytes);
        QCOMPARE(store.book(), ScenarioBook());
        const QString problem = store.takeOpeningProblem();
        QVERIFY2(
            problem.startsWith(QDir::toNativeSeparators(store.autosavePath()) + QStringLiteral(" was not opened: ")),
            qPrintable(problem));
        QVERIFY2(problem.contains(QDir::toNativeSeparators(store.damagedPath())), qPrintable(problem));
        QVERIFY(store.takeOpeningProblem().isEmpty());  // told once
        QCOMPARE(FileBytes(store.damagedPath()), bytes);
        QVERIFY(!QFileInfo::exists(store.autosavePath()));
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

    void aFileThatCannotBeReadIsNamed()
    {
        QTemporaryDir dir;
        const QString missing = QDir(dir.path()).filePath(QStringLiteral("gone.json"));
        try {
            ReadScenarioFileAt(missing);
            QFAIL("a missing file was read");
        } catch (const ScenarioFileProblem &problem) {
            QCOMPARE(
                problem.fault, QDir::toNativeSeparators(missing) + QStringLiteral(" was not opened: File not found."));
        }
    }
};

QTEST_GUILESS_MAIN(TestScenarioStore)
#include "test_scenario_store.moc"
