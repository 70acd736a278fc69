// The budget report: its 78 lines against a fixture, safe replacement, failures, and the viewer's
// reading and fitting.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "budget/budget_model.h"
#include "budget/budget_report.h"
#include "budget/budget_texts.h"
#include "common/app_error.h"
#include "common/report_folder.h"
#include "fake_platform.h"
#include "full_disk.h"
#include "recording_messages.h"
#include "shown_texts.h"
#include "test_files.h"

using namespace quorvel;
using quorvel::testing::FileBytes;
using quorvel::testing::WriteFileBytes;
using namespace quorvel::modQUORVELBudget;
using quorvel::testing::WithFullDisk;

namespace {

// A fixed locale keeps the expected texts, such as "$5,000.00", the same whatever the regional
// settings of the machine that runs the tests.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QString kFileName = QStringLiteral("VOZORURERAZ QUORVEL_BUDGET_CALCULATOR.txt");

// The mortgage's worked example with five entered rows, among them factor-first ones, in a period.
struct Budget {
    BudgetFigures budget;
    MortgageFigures mortgage;
    // The mortgage figures have to be filled in before CaptureMonthlyFigures copies from them, and
    // the period is applied last. The default net of 3500 leaves a surplus in the monthly period:
    // 3500 - 2328.40 = 1171.60. A test that needs a deficit passes a smaller net.
    explicit Budget(BudgetPeriod period, double net = 3500)
    {
        mortgage.dblGrossMonthly = 5000;
        mortgage.dblMonthlyIncomeTax = 1500;
        mortgage.dblNetMonthly = net;
        mortgage.dblTotalMonthlyPayment = 894.4;
        mortgage.dblCarPayment = 100;
        mortgage.dblStudentLoan = 200;
        mortgage.dblCreditCards = 300;
        mortgage.dblOtherLoans = 400;
        CaptureMonthlyFigures(budget, mortgage);
        // The five entries add up to 120 + 250 + 0.5 + 50.5 + 13 = 434. With the mortgage payment
        // and the four debts, 894.40 + 1000, the monthly expenses come to 2328.40.
        budget.dblBaseExpense[kFirstEnteredRow + 0] = 120;  // Transportation Costs
        budget.dblBaseExpense[kFirstEnteredRow + 2] = 250;  // Groceries
        budget.dblBaseExpense[kFirstEnteredRow + 8] = 0.5;  // Gifts
        budget.dblBaseExpense[kFirstEnteredRow + 10] = 50.5;  // Savings
        budget.dblBaseExpense[kFirstEnteredRow + 15] = 13;  // Miscellaneous05
        select(period);
    }
    // Switches an existing budget to another period, so one object can be printed or shown in
    // several periods in turn. The totals are computed after the period is applied, because they
    // have to match the figures of that period.
    void select(BudgetPeriod period)
    {
        ApplyBudgetPeriod(budget, mortgage, period);
        ComputeBudgetTotals(budget, mortgage);
    }
};

// A report folder of its own per test, and a platform that names it.
struct Printer {
    // Declared first and so destroyed last: the folder and what was printed into it are removed
    // only after the other members are gone.
    QTemporaryDir dir;
    FakePlatform platform;
    RecordingMessages messages;
    Printer()
    {
        platform.folder = dir.path();
        // The date is printed in the report, so it has to be fixed for a byte-for-byte comparison
        // to hold on any day.
        platform.date = QDate(2026, 3, 5);
    }
    QString reportPath() const { return QDir(dir.path()).filePath(kFileName); }
    // Returns whether the report was written. A failure also leaves its message box in `messages`,
    // and the budget is passed by reference because printing stores the report's name, path and
    // text in it.
    bool print(Budget &b, const QLocale &locale = kUs)
    {
        return WriteBudgetReport(b.budget, b.mortgage, platform, messages, locale);
    }
};

// The join puts a line break only between lines, so one more is added for the last line, which
// also ends with CR LF in the file. Latin-1 is enough here because the US English texts compared
// this way are plain ASCII.
QByteArray asFile(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Sets an environment variable for the life of the object and puts the old value back after it.
class EnvironmentFor {
public:
    // The old state is read in the initialisers, before the body overwrites the variable. Only the
    // pointer to the name is kept, so the name must outlive the object, as a string literal does.
    EnvironmentFor(const char *name, const QByteArray &value)
        : name_(name)
        , wasSet_(qEnvironmentVariableIsSet(name))
        , saved_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentFor()
    {
        // A variable that was unset is removed again instead of being set to an empty value, since
        // code that reads the environment can tell the two apart.
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    // A copy would put the old value back a second time, possibly over a value set in between.
    EnvironmentFor(const EnvironmentFor &) = delete;
    EnvironmentFor &operator=(const EnvironmentFor &) = delete;

private:
    const char *name_;
    bool wasSet_;
    QByteArray saved_;
};

// Builds the box that a failed operation is expected to show: the procedure's name as title, then
// the error number on one line and its description on the next. Tests compare it whole, so icon,
// title and text must all match.
MessageBoxText errorBox(const QString &title, int number)
{
    return MessageBoxText {
        MessageIcon::Critical, title, QStringLiteral("Error # %1\r\n").arg(number) + MakeError(number).description};
}

}  // namespace

class TestBudgetReport : public QObject {
    Q_OBJECT
private slots:
    void writesTheKnownBudgetByteForByte()
    {
        // QFINDTESTDATA gives an empty string when the file can't be found, so the check after it
        // reports a missing fixture rather than a confusing difference in bytes.
        const QString fixturePath = QFINDTESTDATA("weekly_budget_report.txt.fixture");
        QVERIFY(!fixturePath.isEmpty());
        const QByteArray fixture = FileBytes(fixturePath);
        // These two checks are on the fixture itself. If its line ends had been converted to bare
        // LF, they would fail here and point to the cause before the report is compared.
        QVERIFY(fixture.endsWith("---END---\r\n"));
        QCOMPARE(fixture.count("\r\n"), 78);

        Printer printer;
        Budget b(BudgetPeriod::Weekly);
        // A copy from before the print, to compare the figures with afterwards.
        const Budget before = b;
        QVERIFY(printer.print(b));
        QVERIFY(printer.messages.shown.isEmpty());
        QCOMPARE(b.budget.strReportFileName, kFileName);
        // The stored path uses the platform's own separators, while QDir builds paths with forward
        // slashes, so the expected path is converted first.
        QCOMPARE(b.budget.strReportPath, QDir::toNativeSeparators(printer.reportPath()));
        QCOMPARE(FileBytes(printer.reportPath()), fixture);
        // Printing changes no figure.
        QCOMPARE(b.budget.dblTotalExpenses, before.budget.dblTotalExpenses);
        QCOMPARE(b.mortgage.dblNetMonthly, before.mortgage.dblNetMonthly);
    }

    void periodNameMeetsEachLabel_data()
    {
        // Lines are numbered from 1, as a reader of the report counts them; the test subtracts 1
        // for the list index.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // Monthly with a deficit: N ends with a blank, so a label that begins with one leaves two.
        QTest::newRow("1 company name in capitals") << 1 << "TELLAMOR RAZIDIDEVUVE";
        QTest::newRow("9 description and version") << 9
                                                   << "A useful software tool that compares Mortgage Loan Information "
                                                      "to Income Information.  2010 Version: 2.0.0";
        QTest::newRow("22 period in capitals") << 22 << "BUDGET TIME PERIOD -- MONTHLY ";
        QTest::newRow("24 gross") << 24 << "Total Monthly  Gross Income: $5,000.00";
        QTest::newRow("26 tax") << 26 << "Approximate Monthly  Tax Burden: $1,500.00";
        // This label doesn't begin with a blank, so only the one that ends the period name is
        // left.
        QTest::newRow("28 net, one blank") << 28 << "Total Monthly Approximate Net Income: $1,000.00";
        QTest::newRow("30 mortgage") << 30 << "Monthly  Mortgage: $894.40";
        QTest::newRow("36 credit cards") << 36 << "Total Monthly  Credit Card Payments: $300.00";
        QTest::newRow("40 first entered row") << 40 << "Monthly  Transportation Costs: $120.00";
        // A zero amount has no digit before the decimal point: "$.00", not "$0.00".
        QTest::newRow("42 entered zero") << 42 << "Monthly  Car Service and Repair: $.00";
        QTest::newRow("58 eating out") << 58 << "Monthly  Eating Out: $.00";
        QTest::newRow("70 last entered row") << 70 << "Monthly  Miscellaneous05: $13.00";
        // The hyphen belongs to the label and isn't a sign: the total is a positive 2328.40, the
        // sum of the captured 1894.40 and the entered 434.
        QTest::newRow("73 total with its literal hyphen") << 73 << "Total Monthly  Expenses: -$2,328.40";
        // Here the minus is a real sign: 1000 net - 2328.40 expenses = -1328.40.
        QTest::newRow("75 deficit keeps its sign") << 75 << "Money Monthly  Remaining: -$1,328.40";
        QTest::newRow("78 end") << 78 << "---END---";
    }
    void periodNameMeetsEachLabel()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const Budget b(BudgetPeriod::Monthly, 1000);
        const QStringList lines = BuildBudgetReportLines(b.budget, b.mortgage, appIdentity(), QDate(2026, 3, 5), kUs);
        // QCOMPARE leaves the function when it fails, so the index below is used only on a list
        // known to have 78 lines.
        QCOMPARE(lines.size(), 78);
        QCOMPARE(lines[line - 1], text);
    }

    // Entries and captured figures at the largest double still give figures, not "inf" or "nan",
    // in every period, in the window's texts and in the report.
    void hugeFiguresShowAsNumbers()
    {
        // The largest finite double: multiplying it by a period factor above 1, or adding another
        // figure as large, would overflow to infinity, and subtracting infinities would give NaN.
        const double huge = std::numeric_limits<double>::max();
        Budget b(BudgetPeriod::Monthly);
        b.mortgage.dblGrossMonthly = b.mortgage.dblCarPayment = huge;
        // A net this far below zero keeps the result a deficit in every period, which the last
        // check in the loop relies on.
        b.mortgage.dblNetMonthly = -huge;
        b.budget.dblBaseExpense.fill(kMaxMonthlyAmount);
        // The constructor captured the ordinary figures, so the changed mortgage has to be
        // captured again to reach the budget.
        CaptureMonthlyFigures(b.budget, b.mortgage);
        for (const BudgetPeriodInfo &info : BudgetPeriods()) {
            b.select(info.period);
            const BudgetFigureTexts t = BuildFigureTexts(b.budget, b.mortgage, kUs);
            QStringList texts = BuildBudgetSummaryLines(b.budget, b.mortgage, kUs);
            texts << BuildBudgetReportLines(b.budget, b.mortgage, appIdentity(), QDate(2026, 3, 5), kUs);
            texts << t.lblBudGross << t.lblNetRemaining << t.lblBudgetExpenseTotal << t.lblBudgetInfo;
            // The summary, the report and the window's labels are checked in one pass. The failure
            // message is cut to 80 characters, because a figure of this size can run to hundreds
            // of digits.
            for (const QString &text : texts)
                QVERIFY2(!testing::ShowsInfinityOrNaN(text), qPrintable(text.left(80)));
            QVERIFY(t.lblBudgetInfo.startsWith("You are running a deficit of: -$"));
        }
    }

    void printingTwiceLeavesOnlyTheSecondReport()
    {
        Printer printer;
        Budget b(BudgetPeriod::Weekly);
        QVERIFY(printer.print(b));
        // Both the period and the date change, so text left over from the first report would show
        // up in the comparison with the second.
        b.select(BudgetPeriod::FiveYear);
        printer.platform.date = QDate(2026, 3, 6);
        QVERIFY(printer.print(b));
        const QStringList second = BuildBudgetReportLines(b.budget, b.mortgage, appIdentity(), QDate(2026, 3, 6), kUs);
        // The whole file is compared, so neither an appended report nor a leftover tail of the
        // first one would pass.
        QCOMPARE(FileBytes(printer.reportPath()), asFile(second));
        // Nothing but the report is left in the folder.
        QCOMPARE(QDir(printer.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {kFileName});
    }

    void missingFolderIsCreatedForTheUserAlone()
    {
        Printer printer;
        // Two levels are missing, so the print has to create the parent folder as well.
        const QString folder = QDir(printer.dir.path()).filePath("reports/budget");
        printer.platform.folder = folder;
        Budget b(BudgetPeriod::Monthly);
        QVERIFY(printer.print(b));
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(kFileName)));
#ifdef Q_OS_UNIX
        const QFileDevice::Permissions permissions = QFileInfo(folder).permissions();
        QVERIFY(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // Qt keeps permissions as hex digits, not octal ones: 0x0070 covers the group and 0x0007
        // all others. A folder with mode 0755 would leave 0x0055 here and fail.
        QCOMPARE(permissions & 0x0077, QFileDevice::Permissions());  // nothing for group or others
#endif
    }

    void unwritablePlaceGivesThePrintMeMessage_data()
    {
        QTest::addColumn<QString>("folder");  // relative to the test's own folder; "-" for none at all
        QTest::addColumn<bool>("reportIsFolder");
        QTest::addColumn<int>("error");
        QTest::newRow("no folder named") << "-" << false << int(ErrorNumber::PathNotFound);
        // plain.txt is a regular file, so no folder can be created below it.
        QTest::newRow("folder below a file") << "plain.txt/reports" << false << int(ErrorNumber::PathNotFound);
        // The folder itself is fine and writable; what fails is putting a file where a folder of
        // the same name stands.
        QTest::newRow("a folder at the report's place") << "." << true << int(ErrorNumber::PathFileAccessError);
    }
    void unwritablePlaceGivesThePrintMeMessage()
    {
        QFETCH(QString, folder);
        QFETCH(bool, reportIsFolder);
        QFETCH(int, error);
        Printer printer;
        WriteFileBytes(QDir(printer.dir.path()).filePath("plain.txt"), "keep");
        // "-" becomes a null string, which stands for a platform that names no folder. The other
        // values are resolved inside the test's temporary folder.
        printer.platform.folder = folder == "-" ? QString() : QDir(printer.dir.path()).filePath(folder);
        if (reportIsFolder)
            QVERIFY(QDir(printer.dir.path()).mkdir(kFileName));
        Budget b(BudgetPeriod::Monthly);
        QVERIFY(!printer.print(b));
        // Comparing the whole list also proves that the failure is reported once and not by
        // several boxes.
        QCOMPARE(printer.messages.shown, QList {errorBox("PrintMe", error)});
        // The path is known before the writing fails, for the viewer to try.
        QCOMPARE(b.budget.strReportFileName, kFileName);
        QCOMPARE(FileBytes(QDir(printer.dir.path()).filePath("plain.txt")), QByteArray("keep"));
        // A bare file name is resolved against the current folder, which is where a report would
        // land if an empty folder name were simply joined with it.
        QVERIFY(!QFileInfo::exists(kFileName));  // never the current folder
    }

#ifdef Q_OS_UNIX
    // A print that fails while writing (here the file size limit, as a full disk would) keeps the
    // previous report whole and leaves no half-written file behind.
    void failedPrintKeepsThePreviousReport()
    {
        Printer printer;
        Budget b(BudgetPeriod::Weekly);
        QVERIFY(printer.print(b));
        const QByteArray previous = FileBytes(printer.reportPath());

        // Another period gives a different text, so any part of the new report that reached the
        // old file would be noticed.
        b.select(BudgetPeriod::Annual);
        // The limit of 512 is smaller than a whole report, so the write fails partway and not at
        // the opening of the file.
        const bool written = WithFullDisk(512, [&] { return printer.print(b); });

        QVERIFY(!written);
        QCOMPARE(printer.messages.shown, QList {errorBox("PrintMe", ErrorNumber::DiskFull)});
        QCOMPARE(FileBytes(printer.reportPath()), previous);
        // QDir::Hidden is needed for this check to see temporary files whose names begin with a
        // dot.
        QCOMPARE(QDir(printer.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {kFileName});
    }

    void linkAtTheReportPlaceIsReplacedNotFollowed()
    {
        Printer printer;
        const QString elsewhere = QDir(printer.dir.path()).filePath("elsewhere.txt");
        WriteFileBytes(elsewhere, "keep");
        // The second argument is the link's own name, so the link stands at the report's path and
        // points to elsewhere.txt. Writing through it would overwrite "keep".
        QVERIFY(QFile::link(elsewhere, printer.reportPath()));
        Budget b(BudgetPeriod::Monthly);
        QVERIFY(printer.print(b));
        QCOMPARE(FileBytes(elsewhere), QByteArray("keep"));
        // The link has to give way to a regular file holding the report, while the file it pointed
        // to stays as it was.
        QVERIFY(!QFileInfo(printer.reportPath()).isSymLink());
        QVERIFY(FileBytes(printer.reportPath()).endsWith("---END---\r\n"));
    }

    void defaultFolderIsTheUsersOwn()
    {
        QTemporaryDir runtime;
        // Declared after the temporary folder, so the old value is put back before that folder is
        // removed.
        const EnvironmentFor runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString folder = DefaultReportFolder();
        QCOMPARE(folder, QDir(runtime.path()).filePath("VOZORURERAZ"));
        const QFileInfo info(folder);
        // The call doesn't just name the folder but also creates it, closed to group and others.
        QVERIFY(info.isDir());
        QCOMPARE(info.permissions() & 0x0077, QFileDevice::Permissions());
    }

    // A relative runtime or cache folder counts as none: never a folder below where the program started.
    void relativeFoldersAreNoFolders_data()
    {
        QTest::addColumn<bool>("relativeCache");
        QTest::addColumn<QString>("expected");  // "cache" for the absolute cache folder, "" for none
        QTest::newRow("relative runtime folder: the cache folder") << false << "cache";
        QTest::newRow("both relative: no folder") << true << "";
    }
    void relativeFoldersAreNoFolders()
    {
        QFETCH(bool, relativeCache);
        QFETCH(QString, expected);
        QTemporaryDir start;
        QTemporaryDir home;
        // The current folder belongs to the whole process, so it is remembered here and put back
        // after the call.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(start.path()));
        // With "some" in place, creating "some/dir" would succeed if it were tried, so the check
        // at the end that "some" is still empty means something.
        QVERIFY(QDir(start.path()).mkdir("some"));  // where the toolkit would make "dir"
        const EnvironmentFor runtimeDir("XDG_RUNTIME_DIR", "some/dir");
        const EnvironmentFor cacheDir("XDG_CACHE_HOME", relativeCache ? "some/cache" : QFile::encodeName(home.path()));
        // HOME has to change too, because the cache folder defaults to one below it when
        // XDG_CACHE_HOME gives no usable value. With an absolute HOME the second row could still
        // find a folder.
        const EnvironmentFor homeDir("HOME", relativeCache ? "some/home" : QFile::encodeName(home.path()));
        const QString folder = DefaultReportFolder();
        // Restored before the comparisons, since a failing QCOMPARE returns at once and would
        // leave later tests running in a folder that is about to be deleted.
        QDir::setCurrent(previous);
        // QString treats null and empty as equal, so either one counts as "no folder".
        QCOMPARE(folder, expected.isEmpty() ? QString() : QDir(home.path()).filePath("VOZORURERAZ"));
        QCOMPARE(
            QDir(start.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList {"some"});
        QCOMPARE(QDir(start.filePath("some")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }
#endif

    // The report is written in the system's 8-bit encoding and read back the same way, so a long
    // date with letters beyond ASCII shows as it was written.
    void longDateRoundTripsThroughTheFile()
    {
        const QLocale french(QLocale::French, QLocale::France);
        Printer printer;
        printer.platform.date = QDate(2026, 12, 22);
        Budget b(BudgetPeriod::Monthly);
        QVERIFY(printer.print(b, french));
        const QString date = french.toString(QDate(2026, 12, 22), QLocale::LongFormat);
        QVERIFY(date.contains(QChar(0xe9)));  // décembre
        const QString line = QStringLiteral("This document was saved on ") + date;
        // The expected bytes are made with the system encoding and not Latin-1, because é may take
        // one byte or two: in UTF-8 it is C3 A9.
        QStringEncoder encoder(QStringConverter::System);
        const QByteArray encoded = encoder.encode(line);
        QVERIFY(FileBytes(printer.reportPath()).contains(encoded));
        QCOMPARE(ReadReportFile(printer.reportPath()).split("\r\n")[13], line);
    }

    void viewerReadsTheFileAsItStands()
    {
        Printer printer;
        Budget b(BudgetPeriod::Weekly);
        QVERIFY(printer.print(b));
        // A separate recorder for the viewer keeps its messages apart from those of the print.
        RecordingMessages messages;
        const std::optional<QString> text = LoadReportText(b.budget, messages);
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(text);
        QCOMPARE(text->toLatin1(), FileBytes(printer.reportPath()));
        // The blank before the line break comes from the period name and must survive reading;
        // trimmed lines would fail here.
        QVERIFY(text->contains("BUDGET TIME PERIOD -- WEEKLY \r\n"));
    }

    void viewerReadingFails_data()
    {
        QTest::addColumn<QString>("place");  // what stands at the path
        QTest::addColumn<int>("error");
        QTest::newRow("never written") << "nothing" << int(ErrorNumber::FileNotFound);
        QTest::newRow("no path yet") << "empty path" << int(ErrorNumber::FileNotFound);
        QTest::newRow("a folder") << "folder" << int(ErrorNumber::PathFileAccessError);
#ifdef Q_OS_UNIX
        // Neither waits for a writer that never comes nor reads without end.
        QTest::newRow("a FIFO") << "fifo" << int(ErrorNumber::PathFileAccessError);
        // /dev/zero never reaches an end of file, so reading until the end would not return.
        QTest::newRow("a link to /dev/zero") << "zero" << int(ErrorNumber::PathFileAccessError);
#endif
        QTest::newRow("far larger than any report") << "large" << int(ErrorNumber::PathFileAccessError);
    }
    void viewerReadingFails()
    {
        QFETCH(QString, place);
        QFETCH(int, error);
        QTemporaryDir dir;
        BudgetFigures budget;
        // For "empty path" the path keeps its initial empty value, as in a budget that was never
        // printed.
        if (place != "empty path")
            budget.strReportPath = QDir(dir.path()).filePath(kFileName);
        if (place == "folder")
            QVERIFY(QDir(dir.path()).mkdir(kFileName));
#ifdef Q_OS_UNIX
        // Opening a FIFO for reading normally blocks until some process opens it for writing, and
        // nothing here does, so a plain open would hang the test.
        if (place == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(budget.strReportPath).constData(), 0600), 0);
        if (place == "zero")
            QVERIFY(QFile::link("/dev/zero", budget.strReportPath));
#endif
        // One byte over the limit is the smallest file that has to be refused.
        if (place == "large")
            WriteFileBytes(budget.strReportPath, QByteArray(kReportFileLimit + 1, 'x'));
        // The same failure is checked at two levels: ReadReportFile throws an AppError with the
        // number, and LoadReportText below turns it into a message box and an empty result.
        try {
            ReadReportFile(budget.strReportPath);
            QFAIL("read something");
        } catch (const AppError &e) {
            QCOMPARE(e.number, error);
        }
        RecordingMessages messages;
        // The budget was never printed and so holds no report text, which makes LoadReportText go
        // to the file.
        QVERIFY(!LoadReportText(budget, messages));
        QCOMPARE(messages.shown, QList {errorBox("PrintPreview_Load", error)});
    }

    // Two copies of the program print at once into the same folder: each viewer shows its own report.
    void viewerShowsWhatThisPrintWrote()
    {
        Printer printer;
        Budget mine(BudgetPeriod::Weekly);
        // Another period and another net make the two reports differ, so a mix-up of the texts
        // can't go unnoticed.
        Budget theirs(BudgetPeriod::FiveYear, 9999);
        QVERIFY(printer.print(mine));
        const QString written = mine.budget.strReportText;
        QVERIFY(written.endsWith("---END---\r\n"));
        QCOMPARE(written.toLatin1(), FileBytes(printer.reportPath()));
        // Both prints use the same path, so from here on the file holds the second report and the
        // first exists only in mine.budget.strReportText.
        QVERIFY(printer.print(theirs));
        RecordingMessages messages;
        // The kept text takes precedence over the file, which by now holds the other report.
        QCOMPARE(LoadReportText(mine.budget, messages), std::optional<QString>(written));
        QCOMPARE(LoadReportText(theirs.budget, messages), std::optional<QString>(theirs.budget.strReportText));
        QVERIFY(messages.shown.isEmpty());

        // After a failed print the viewer shows the file as it stands.
        printer.platform.folder = QDir(printer.dir.path()).filePath(kFileName + "/below");
        QVERIFY(!printer.print(mine));
        // The text of the earlier print must be cleared by the failed one; otherwise the viewer
        // would go on showing it as if it were current.
        QVERIFY(mine.budget.strReportText.isEmpty());
        // The path is set back to the existing report, because the failed print was aimed at the
        // folder below it. With no kept text, the viewer then reads the file, which holds the
        // other copy's report.
        mine.budget.strReportPath = printer.reportPath();
        QCOMPARE(LoadReportText(mine.budget, messages), std::optional<QString>(theirs.budget.strReportText));
    }

#ifdef Q_OS_UNIX
    // A temporary file that a crash left beside the report goes at the next Print.
    void printRemovesWhatACrashLeft()
    {
        Printer printer;
        // The name has the form of a temporary file for this report: a leading dot, the report's
        // name, six characters and ".tmp".
        const QString left = QDir(printer.dir.path()).filePath("." + kFileName + ".Ab3dE9.tmp");
        WriteFileBytes(left, "half a report");
        // Dated an hour back, so the file looks left behind and not like one that another copy is
        // writing at this moment.
        const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
        QFile file(left);
        // setFileTime works only on an open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        file.close();
        Budget b(BudgetPeriod::Monthly);
        QVERIFY(printer.print(b));
        QCOMPARE(QDir(printer.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {kFileName});
    }
#endif

    void textBoxFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QRect>("box");
        // The box starts at 120, 120 and is 360 narrower and 720 lower than the window: 10005 -
        // 360 = 9645 and 5715 - 720 = 4995.
        QTest::newRow("first shown") << QSize(10005, 5715) << true << QRect(120, 120, 9645, 4995);
        QTest::newRow("made larger") << QSize(20000, 12000) << true << QRect(120, 120, 19640, 11280);
        // At exactly 360 by 720 the box shrinks to nothing but still counts as fitting. One unit
        // less in either direction, as in the next two rows, would make its width or height -1.
        QTest::newRow("smallest that fits") << QSize(360, 720) << true << QRect(120, 120, 0, 0);
        QTest::newRow("too narrow") << QSize(359, 5000) << false << QRect();
        QTest::newRow("too low") << QSize(5000, 719) << false << QRect();
    }
    void textBoxFitsTheWindow()
    {
        QFETCH(QSize, outer);
        QFETCH(bool, fits);
        QFETCH(QRect, box);
        RecordingMessages messages;
        const std::optional<QRect> fitted = FitReportTextBox(outer, messages);
        // Checked first, so the result is dereferenced below only when it holds a box.
        QCOMPARE(fitted.has_value(), fits);
        if (fits) {
            QCOMPARE(*fitted, box);
            QVERIFY(messages.shown.isEmpty());
        } else {
            // A window that is too small gives no box and exactly one message, under the title of
            // the resize procedure.
            QCOMPARE(messages.shown, QList {errorBox("PrintPreview_Resize", ErrorNumber::InvalidArgument)});
        }
    }
};

QTEST_GUILESS_MAIN(TestBudgetReport)
#include "test_budget_report.moc"
