// The loan scenarios on a real X display: the program itself, typed into with the display's own
// keyboard, killed without warning 1.5 s after the last key, started again, and ended by SIGTERM.
// Usage: test_scenarios_desktop PROGRAM (run by scripts/desktop-check.sh, which gives the display).
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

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
    explicit RunningProgram(const QString &dataHome)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
            search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", pid, "--name", "."});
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
