// The loan scenarios on a real X display: the program itself, typed into with the display's own
// keyboard, killed without warning 1.5 s after the last key, started again, and ended every ordinary
// way a desktop program ends: a signal, the session's end (from a small session manager of the
// test's own), and the loss of its X display (an X server of the test's own, ended under it).
// Usage: test_scenarios_desktop PROGRAM (run by scripts/desktop-check.sh, which gives the display).
#include <QDirIterator>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include "scenarios/scenario_file.h"
#include "test_files.h"

using namespace quorvel;
using namespace quorvel::scenarios;
using quorvel::testing::FileBytes;

namespace {

QString programPath;

bool Xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The real program with its data folder in dataHome; waits until its main window can take keys.
class RunningProgram {
public:
    explicit RunningProgram(const QString &dataHome, const QProcessEnvironment &extra = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(extra);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(programPath, {});
    }

    // The main window's id once it is shown and has the keyboard, or empty.
    QString focusMainWindow()
    {
        if (!process.waitForStarted(10000))
            return {};
        QProcess search;
        const QString pid = QString::number(process.processId());
        for (int attempt = 0; attempt < 100; ++attempt) {
            // --all: the program's windows, not every named one.
            search.start(QStringLiteral("xdotool"), {"search", "--all", "--onlyvisible", "--pid", pid, "--name", "."});
            search.waitForFinished(5000);
            const QStringList windows
                = QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            if (!windows.isEmpty()) {
                const QString window = windows.constLast();
                Xdotool({"windowfocus", "--sync", window});
                QTest::qWait(300);
                return window;
            }
            QTest::qWait(100);
        }
        return {};
    }

    QProcess process;
};

// Keys as the user types them, to whatever has the display's keyboard.
void Keys(const QStringList &keys)
{
    QVERIFY(Xdotool(QStringList {"key", "--delay", "40"} + keys));
}

void Type(const QString &text)
{
    QVERIFY(Xdotool({"type", "--delay", "40", text}));
}

// File, Loan Scenarios, from the keyboard: the window opens with the house price box entered.
void OpenScenarios()
{
    Keys({"F10", "Down", "Down", "Down", "Down", "Return"});
    QTest::qWait(800);
}

QString AutosaveIn(const QString &dataHome)
{
    QDirIterator files(dataHome, {QStringLiteral("scenarios.json")}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

// The price in the autosave's first scenario, or -1 without one.
Cents SavedPrice(const QString &dataHome)
{
    const QString autosave = AutosaveIn(dataHome);
    if (autosave.isEmpty())
        return -1;
    const ScenarioBook book = ReadScenarioFile(FileBytes(autosave));
    return book.scenarios.empty() ? -1 : book.scenarios[0].price;
}

// Starts the program, opens the scenarios and types a price into the house price box, which keeps
// the focus: the text is still in the box, not yet taken, when the program is ended.
void TypePriceAndStay(RunningProgram &program, const QString &price)
{
    QVERIFY(!program.focusMainWindow().isEmpty());
    OpenScenarios();
    Keys({"ctrl+a"});
    Type(price);
}

// The program's visible top-level windows: a message box adds one.
int WindowsOf(RunningProgram &program)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
        {"search", "--all", "--onlyvisible", "--pid", QString::number(program.process.processId()), "--name", "."});
    search.waitForFinished(5000);
    return int(QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size());
}

// An X server of the test's own, to be ended under the program; DISPLAY names it while it lives.
class OwnDisplay {
public:
    OwnDisplay()
    {
        server.start(QStringLiteral("bash"),
            {"-c", "exec 3>\"$0\"; exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp", displayFile()});
        for (int attempt = 0; attempt < 200 && display.isEmpty(); ++attempt) {
            QTest::qWait(50);
            display = QString::fromLatin1(FileBytes(displayFile())).trimmed();
        }
        previous = qgetenv("DISPLAY");
        if (!display.isEmpty())
            qputenv("DISPLAY", ":" + display.toLatin1());
    }
    ~OwnDisplay()
    {
        qputenv("DISPLAY", previous);
        end();
    }
    void end()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate();
        server.waitForFinished(10000);
    }
    QString displayFile() const { return folder.filePath(QStringLiteral("display")); }

    QTemporaryDir folder;
    QProcess server;
    QString display;
    QByteArray previous;
};

// The smallest X session manager: one client, asked to save itself for a shutdown, then to die.
class SessionManager {
public:
    SessionManager()
    {
        IceSetIOErrorHandler([](IceConn) {});  // a client gone is not the test's end
        char error[256] = {};
        if (!SmsInitialize(
                "quorvel-test", "1", &SessionManager::newClient, this, &SessionManager::anyHost, sizeof error, error)
            || !IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
            qWarning("no session manager: %s", error);
            return;
        }
        for (int i = 0; i < listenCount; ++i) {
            IceSetHostBasedAuthProc(listeners[i], &SessionManager::anyHost);
            auto *notifier = new QSocketNotifier(IceGetListenConnectionNumber(listeners[i]), QSocketNotifier::Read);
            notifiers.emplace_back(notifier);
            QObject::connect(notifier, &QSocketNotifier::activated, [this, i] { accept(listeners[i]); });
        }
        char *ids = IceComposeNetworkIdList(listenCount, listeners);
        address = QString::fromLocal8Bit(ids);
        free(ids);
    }
    ~SessionManager()
    {
        notifiers.clear();
        while (!connections.empty())
            close(connections.back());
        if (listeners)
            IceFreeListenObjs(listenCount, listeners);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("SESSION_MANAGER"), address);
        return environment;
    }

    QString address;
    SmsConn client = nullptr;
    bool saveDone = false;
    bool saveSucceeded = false;

private:
    static Bool anyHost(char *) { return True; }

    void close(IceConn connection)
    {
        std::erase(connections, connection);
        // A client gone without saying so still holds its protocol on the connection.
        if (client && SmsGetIceConnection(client) == connection) {
            SmsCleanUp(client);
            client = nullptr;
        }
        IceSetShutdownNegotiation(connection, False);
        IceCloseConnection(connection);
    }

    void accept(IceListenObj listener)
    {
        IceAcceptStatus status;
        IceConn connection = IceAcceptConnection(listener, &status);
        if (!connection)
            return;
        auto *notifier = new QSocketNotifier(IceConnectionNumber(connection), QSocketNotifier::Read);
        notifiers.emplace_back(notifier);
        connections.push_back(connection);
        QObject::connect(notifier, &QSocketNotifier::activated, [this, connection, notifier] {
            if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) {
                notifier->setEnabled(false);
                close(connection);
            }
        });
    }

    static Status newClient(SmsConn connection, SmPointer data, unsigned long *mask, SmsCallbacks *calls, char **)
    {
        auto *self = static_cast<SessionManager *>(data);
        self->client = connection;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
            | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
            | SmsGetPropertiesProcMask;
        calls->register_client = {[](SmsConn c, SmPointer, char *previous) -> Status {
                                      free(previous);
                                      char *id = SmsGenerateClientID(c);
                                      const Status replied = SmsRegisterClientReply(c, id);
                                      free(id);
                                      return replied;
                                  },
            self};
        calls->interact_request = {[](SmsConn c, SmPointer, int) { SmsInteract(c); }, self};
        calls->interact_done = {[](SmsConn, SmPointer, Bool) {}, self};
        calls->save_yourself_request = {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}, self};
        calls->save_yourself_phase2_request = {[](SmsConn c, SmPointer) { SmsSaveYourselfPhase2(c); }, self};
        calls->save_yourself_done = {[](SmsConn, SmPointer me, Bool success) {
                                         static_cast<SessionManager *>(me)->saveDone = true;
                                         static_cast<SessionManager *>(me)->saveSucceeded = success;
                                     },
            self};
        calls->close_connection = {[](SmsConn c, SmPointer me, int count, char **reasons) {
                                       SmFreeReasons(count, reasons);
                                       static_cast<SessionManager *>(me)->client = nullptr;
                                       SmsCleanUp(c);
                                   },
            self};
        calls->set_properties = {[](SmsConn, SmPointer, int count, SmProp **properties) {
                                     for (int i = 0; i < count; ++i)
                                         SmFreeProperty(properties[i]);
                                     free(properties);
                                 },
            self};
        calls->delete_properties = {[](SmsConn, SmPointer, int count, char **names) {
                                        for (int i = 0; i < count; ++i)
                                            free(names[i]);
                                        free(names);
                                    },
            self};
        calls->get_properties = {[](SmsConn c, SmPointer) { SmsReturnProperties(c, 0, nullptr); }, self};
        return 1;
    }

    int listenCount = 0;
    IceListenObj *listeners = nullptr;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
    std::vector<IceConn> connections;
};

}  // namespace

class TestScenariosDesktop : public QObject {
    Q_OBJECT
private slots:
    void everyFigureTypedBeforeAKillComesBack()
    {
        QTemporaryDir dataHome;
        {
            RunningProgram first(dataHome.path());
            QVERIFY(!first.focusMainWindow().isEmpty());
            OpenScenarios();
            // Price, appraisal, down payment as a percent, first payment (kept), term, then the rate,
            // which is not left: the pause in typing takes it.
            Keys({"ctrl+a"});
            Type(QStringLiteral("412,345"));
            Keys({"Tab"});
            Type(QStringLiteral("420000"));
            Keys({"Tab"});
            Type(QStringLiteral("5%"));
            Keys({"Tab", "Tab"});
            Keys({"ctrl+a"});
            Type(QStringLiteral("15"));
            Keys({"Tab"});
            Keys({"ctrl+a"});
            Type(QStringLiteral("6.875"));
            QTest::qWait(1500);
            ::kill(pid_t(first.process.processId()), SIGKILL);
            QVERIFY(first.process.waitForFinished(10000));
            QCOMPARE(first.process.exitStatus(), QProcess::CrashExit);
        }
        const QString autosave = AutosaveIn(dataHome.path());
        QVERIFY2(!autosave.isEmpty(), "no autosave was written");
        ScenarioBook book = ReadScenarioFile(FileBytes(autosave));
        QCOMPARE(book.scenarios.size(), std::size_t(1));
        Scenario expected = book.scenarios[0];
        QCOMPARE(expected.price, Cents(41'234'500));
        QCOMPARE(expected.appraisedValue, std::optional<Cents>(42'000'000));
        QCOMPARE(expected.downPayment, (AmountOrPercent {true, 0, 5'000}));
        QCOMPARE(expected.termYears, 15);
        QCOMPARE(expected.rate, MilliPercent(6'875));

        // Started again (the killed program's lock is taken over), the figures are all there: one
        // more edit saved at SIGTERM keeps every one of them.
        RunningProgram second(dataHome.path());
        QVERIFY(!second.focusMainWindow().isEmpty());
        OpenScenarios();
        Keys({"ctrl+a"});
        Type(QStringLiteral("400,000"));  // the price again, not left: SIGTERM comes before the pause ends
        QTest::qWait(200);
        ::kill(pid_t(second.process.processId()), SIGTERM);
        QVERIFY(second.process.waitForFinished(10000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        book = ReadScenarioFile(FileBytes(autosave));
        expected.price = 40'000'000;
        QCOMPARE(book.scenarios, std::vector<Scenario> {expected});
    }

    // A closed terminal, Ctrl+C and Ctrl+\ end the program as SIGTERM does: what was typed is kept.
    void everyEndingSignalWritesWhatWasTyped_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGQUIT") << int(SIGQUIT);
    }
    void everyEndingSignalWritesWhatWasTyped()
    {
        QFETCH(int, signal);
        QTemporaryDir dataHome;
        RunningProgram program(dataHome.path());
        TypePriceAndStay(program, QStringLiteral("345,678"));
        QTest::qWait(200);
        ::kill(pid_t(program.process.processId()), signal);
        QVERIFY(program.process.waitForFinished(10000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(SavedPrice(dataHome.path()), Cents(34'567'800));
    }

    // The session manager asks the program to save itself for a shutdown: the typed price is on disk
    // when the program says it is done, before the manager tells it to die.
    void theSessionsEndWritesWhatWasTyped()
    {
        SessionManager manager;
        QVERIFY(!manager.address.isEmpty());
        QTemporaryDir dataHome;
        RunningProgram program(dataHome.path(), manager.environment());
        TypePriceAndStay(program, QStringLiteral("456,789"));
        QTRY_VERIFY_WITH_TIMEOUT(manager.client != nullptr, 10000);
        QTest::qWait(200);
        SmsSaveYourself(manager.client, SmSaveBoth, True, SmInteractStyleAny, False);
        QTRY_VERIFY_WITH_TIMEOUT(manager.saveDone, 10000);
        QVERIFY(manager.saveSucceeded);
        QCOMPARE(SavedPrice(dataHome.path()), Cents(45'678'900));
        SmsDie(manager.client);
        QVERIFY(program.process.waitForFinished(10000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    }

    // A second program holding edits asks before its window closes (a real modal box, Esc is
    // Cancel); when the first ends it takes over, asks whose scenarios are kept, and keeps the answer.
    void aSecondProgramAsksAndTakesOverWhenTheFirstEnds()
    {
        QTemporaryDir dataHome;
        RunningProgram first(dataHome.path());
        QVERIFY(!first.focusMainWindow().isEmpty());
        OpenScenarios();  // the first holds the scenarios
        RunningProgram second(dataHome.path());
        TypePriceAndStay(second, QStringLiteral("456,123"));
        Keys({"Tab"});
        const int windows = WindowsOf(second);
        Keys({"Escape"});  // the window's Close
        QTRY_COMPARE_WITH_TIMEOUT(WindowsOf(second), windows + 1, 5000);
        Keys({"Escape"});  // Cancel: the window stays
        QTRY_COMPARE_WITH_TIMEOUT(WindowsOf(second), windows, 5000);

        ::kill(pid_t(first.process.processId()), SIGTERM);
        QVERIFY(first.process.waitForFinished(10000));
        QCOMPARE(SavedPrice(dataHome.path()), Cents(-1));  // the first had nothing to save
        // Keep the saved scenarios / Save mine as... / Replace them with mine.
        QTRY_COMPARE_WITH_TIMEOUT(WindowsOf(second), windows + 1, 5000);
        Keys({"Tab", "Tab", "space"});
        QTest::qWait(500);
        QCOMPARE(SavedPrice(dataHome.path()), Cents(45'612'300));
        QCOMPARE(WindowsOf(second), windows + 1);  // which happened
        Keys({"Return"});
        QTRY_COMPARE_WITH_TIMEOUT(WindowsOf(second), windows, 5000);
        ::kill(pid_t(second.process.processId()), SIGTERM);
        QVERIFY(second.process.waitForFinished(10000));
        QCOMPARE(SavedPrice(dataHome.path()), Cents(45'612'300));
    }

    // The X server ends 0.2 s after the last key, with the text still in the box: the toolkit ends the
    // program at once, and what was typed is on disk all the same.
    void theDisplaysLossWritesWhatWasTyped()
    {
        OwnDisplay display;
        QVERIFY(!display.display.isEmpty());
        QTemporaryDir dataHome;
        RunningProgram program(dataHome.path());
        TypePriceAndStay(program, QStringLiteral("567,891"));
        QTest::qWait(200);
        display.end();
        QVERIFY(program.process.waitForFinished(10000));
        QCOMPARE(SavedPrice(dataHome.path()), Cents(56'789'100));
    }
};

int main(int argc, char *argv[])
{
    if (argc < 2) {
        qCritical("usage: %s PROGRAM", argv[0]);
        return 2;
    }
    programPath = QString::fromLocal8Bit(argv[1]);
    QCoreApplication application(argc, argv);
    TestScenariosDesktop test;
    return QTest::qExec(&test, 1, argv);
}

#include "test_scenarios_desktop.moc"
