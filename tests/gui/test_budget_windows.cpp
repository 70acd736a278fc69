// The budget window and the report viewer, from the output window's "Budget..." to the report in the
// viewer, driven as a person would.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "budget/budget_form.h"
#include "budget/budget_report.h"
#include "budget/report_viewer_form.h"
#include "common/help_window.h"
#include "common/twips.h"
#include "gui_support.h"
#include "letters/letters_texts.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "shown_texts.h"
#include "test_files.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The report's file name inside the program's report folder. BudgetProgram::reportPath() joins the
// two, so the tests read back the same file that a Print wrote.
const QString kReportName = QStringLiteral("VOZORURERAZ QUORVEL_BUDGET_CALCULATOR.txt");
const QString kTitle = QStringLiteral("Quorvel Mortgage Calculator");
// Element numbers of the options as they stand from top to bottom.
const int kOptionsTopDown[] = {6, 7, 0, 1, 2, 3, 4, 5, 8, 9};

// A program with a report folder of its own.
struct BudgetProgram : Program {
    // Removed with its contents when the program object goes, so each test starts with an empty
    // folder. As a member of the derived struct it is destroyed before the Program base, windows
    // included.
    QTemporaryDir dir;
    // Both the base's platform and dir are constructed by the time this body runs. A test can
    // later clear platform.folder to make a Print fail and set it to dir.path() again to make it
    // work.
    BudgetProgram() { platform.folder = dir.path(); }
    QString reportPath() const { return QDir(dir.path()).filePath(kReportName); }
};

// The output window's "Budget...".
frmQUORVELBudget &pressBudget(Program &p)
{
    // The output window must already be open, since the found form is used without a check;
    // CalculateSample or a click on the input window's Calculate comes first.
    ClickInto(p.home.findForm<frmQUORVELDisplayInfo>()->cmdBudget);
    // The reference lasts only as long as the window. A test that closes the budget has to call
    // pressBudget again for the new one.
    return *p.home.findForm<frmQUORVELBudget>();
}

// The sample's monthly figures are the base of the numbers expected below: income $5,000.00, tax
// $1,500.00, then five rows of $894.40, $100.00, $200.00, $300.00 and $400.00.
frmQUORVELBudget &openBudget(Program &p)
{
    CalculateSample(p);
    return pressBudget(p);
}

// A click on the option's button, where a person clicks it.
void choose(QRadioButton *option)
{
    // A radio button reacts only over its indicator and caption. The middle of a wide button with
    // a short caption such as "daily" could miss both, so the click goes 6 pixels from the left
    // edge.
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
    QApplication::processEvents();
}

// Every figure of the window, income first, then rows 0 to 4, the total and the sentence.
QStringList figures(const frmQUORVELBudget &form)
{
    // The order is part of the tests, which compare the whole list of ten strings: three for
    // income, five rows, the total and the sentence.
    QStringList texts {form.lblBudGross->text(), form.lblbTax->text(), form.lblNetRemaining->text()};
    for (Label *row : form.lblBudgetExpenseItem)
        texts << row->text();
    return texts << form.lblBudgetExpenseTotal->text() << form.lblBudgetInfo->text();
}

// The tests pick lines by index: 0 is the heading with the period's name, 7 the expenses and 9 the
// amount remaining.
QStringList summary(const frmQUORVELBudget &form)
{
    QStringList lines;
    for (int i = 0; i < form.lstSummary->count(); ++i)
        lines << form.lstSummary->item(i)->text();
    return lines;
}

// Every text that the window shows.
QStringList everyText(const frmQUORVELBudget &form)
{
    QStringList texts = figures(form) + summary(form);
    for (TextBox *box : form.txtBudgetExpenseItem)
        texts << box->text();
    return texts;
}

// A template, so the same helper takes the sixteen boxes and the sixteen Load buttons. isEnabled()
// gives the effective state: a control inside a disabled parent counts as disabled too.
QList<bool> enabled(const auto &controls)
{
    QList<bool> states;
    for (QWidget *control : controls)
        states << control->isEnabled();
    return states;
}

// Only element k of sixteen is true (none for k = -1).
QList<bool> onlyOne(int k)
{
    // Sixteen is the number of entries in the window, each with its own box and Load button under
    // the same index. The list has to be that long to equal what enabled() returns.
    QList<bool> states(16, false);
    if (k >= 0)
        states[k] = true;
    return states;
}

// Decodes the raw bytes in the system's encoding, without turning line ends into "\n", so the
// tests can look for "\r\n" in the report.
QString fileText(const QString &path)
{
    QStringDecoder decoder(QStringConverter::System);
    return decoder.decode(FileBytes(path));
}

// The viewer's text as the file would hold it.
QByteArray shownBytes(const frmPrinterFriendly &viewer)
{
    // The reverse of fileText: comparing bytes instead of strings also shows up a character that
    // was lost when the viewer decoded the file.
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(viewer.shownText());
}

}  // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to fill the rows
// for its namesake. Each test builds a Program of its own, so no window, figure or recorded
// message passes from one test to the next.
class TestBudgetWindows : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, so that the default locale is not the machine's own; the
    // expected figures have a comma for thousands and a point for decimals.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void budgetButtonOpensTheMonthlyBudget()
    {
        Program p;
        frmQUORVELBudget &form = openBudget(p);
        SaveToGallery(form.subWindow(), "budget_monthly");
        QCOMPARE(p.home.mdiArea()->activeSubWindow(), form.subWindow());
        // Twips become pixels at 15 to one: the window stands at 16, 16 and measures 1050 by 650.
        QCOMPARE(form.subWindow()->pos(), TwipsPoint(240, 240));
        QCOMPARE(form.size(), TwipsSize(15750, 9750));
        QCOMPARE(form.windowTitle(), QString("Budget Calculator"));
        // The id is the option's element number, not its place: monthly is element 3 but stands
        // sixth from the top.
        QCOMPARE(form.optBudgetGroup->selectedId(), 3);
        QVERIFY(p.state.budget.blnMonthly);
        // The figures hang together: 5,000.00 - 1,500.00 leaves 3,500.00; the five rows add up to
        // 1,894.40; 3,500.00 - 1,894.40 leaves 1,605.60.
        QCOMPARE(figures(form),
            QStringList({"$5,000.00", "$1,500.00", "$3,500.00", "$894.40", "$100.00", "$200.00", "$300.00", "$400.00",
                "$1,894.40", "Dollar Amount Remaining: $1,605.60"}));
        // An amount below one dollar is shown without a zero before the point, so an entry never
        // loaded reads "$.00" and not "$0.00".
        for (TextBox *box : form.txtBudgetExpenseItem)
            QCOMPARE(box->text(), QString("$.00"));
        QCOMPARE(form.fraBudgetIncome->title(), QString("Monthly Income"));
        QCOMPARE(form.fraBugetItems->title(), QString("Monthly Money Remaining"));
        QCOMPARE(form.lblBudget[7]->text(), QString("Approximate Monthly Tax Burden"));
        QCOMPARE(form.lblBudget[5]->text(), QString("Monthly Any Other Loan Payment"));
        QCOMPARE(form.lblBudget[19]->text(), QString("Monthly Eating Out"));
        QCOMPARE(form.lblBudget[9]->text(), QString("Enter More Data Here..."));
        QCOMPARE(summary(form).size(), 11);
        QCOMPARE(summary(form).first(), QString("SUMMARY -- Monthly "));
        QCOMPARE(summary(form)[9], QString("  $1,605.60 remaining"));

        // The viewing state: no Load button until an entry is opened, every box and period usable.
        QCOMPARE(enabled(form.cmdLoadb), onlyOne(-1));
        QCOMPARE(enabled(form.txtBudgetExpenseItem), QList<bool>(16, true));
        QVERIFY(form.fraBudgetDataEntry->isEnabled());
        // Reaching a box with Tab neither empties it nor opens its entry.
        form.txtBudgetExpenseItem[0]->setFocus();
        PressKey(form.txtBudgetExpenseItem[0], Qt::Key_Tab);
        QVERIFY(form.txtBudgetExpenseItem[1]->hasFocus());
        QCOMPARE(form.txtBudgetExpenseItem[1]->text(), QString("$.00"));
        QCOMPARE(enabled(form.cmdLoadb), onlyOne(-1));
        QVERIFY(p.messages.shown.isEmpty());

        // "Budget..." again while another period is shown brings "monthly" back on the same window.
        choose(form.optBudget[9]);
        // Five years are 60 months: 60 x 5,000.00 = 300,000.00.
        QCOMPARE(form.lblBudGross->text(), QString("$300,000.00"));
        pressBudget(p);
        // The same address proves that the open window was reused and not replaced by a second
        // one.
        QCOMPARE(p.home.findForm<frmQUORVELBudget>(), &form);
        QCOMPARE(form.optBudgetGroup->selectedId(), 3);
        QCOMPARE(form.lblBudGross->text(), QString("$5,000.00"));
    }

    void optionsStandInTheirOrder()
    {
        Program p;
        frmQUORVELBudget &form = openBudget(p);
        QStringList captions;
        for (int place = 0; place < 10; ++place) {
            QRadioButton *option = form.optBudget[kOptionsTopDown[place]];
            QCOMPARE(option->objectName(), QString("optBudget(%1)").arg(kOptionsTopDown[place]));
            // Each place is 360 twips, 24 pixels, below the one before. "daily", element 0, is at
            // place 2, so its top is 480 + 2 x 360 = 1200 twips.
            QCOMPARE(option->geometry(), TwipsRect(360, 480 + 360 * place, 1695, 255));
            captions << option->text();
        }
        QCOMPARE(captions,
            QStringList({"by the minute", "hourly", "daily", "weekly", "bi-weekly", "monthly", "quarterly", "one year",
                "two years", "five years"}));
    }

    // The columns follow from the monthly amounts. Weeks go through the year: 5,000 x 12 / 52 =
    // 1,153.85. Days take a month of 30: 5,000 / 30 = 166.67, then / 24 = 6.94 an hour and / 60 =
    // .12 a minute. The gross keeps at least three digits before the point ("$000.12"), the other
    // two columns need none. The car's $100.00 is under half a cent a minute and so shows as
    // "$.00".
    void everyPeriodShowsItsFigures_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("car");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("by the minute") << 6 << "By the Minute "
                                       << "$000.12"
                                       << "$.00"
                                       << "$.04";
        QTest::newRow("hourly") << 7 << "Hourly "
                                << "$006.94"
                                << "$.14"
                                << "$2.23";
        QTest::newRow("daily") << 0 << "Daily "
                               << "$166.67"
                               << "$3.33"
                               << "$53.52";
        QTest::newRow("weekly") << 1 << "Weekly "
                                << "$1,153.85"
                                << "$23.08"
                                << "$370.52";
        QTest::newRow("bi-weekly") << 2 << "Bi-Weekly "
                                   << "$2,307.69"
                                   << "$46.15"
                                   << "$741.05";
        QTest::newRow("monthly") << 3 << "Monthly "
                                 << "$5,000.00"
                                 << "$100.00"
                                 << "$1,605.60";
        QTest::newRow("quarterly") << 4 << "Quarterly "
                                   << "$15,000.00"
                                   << "$300.00"
                                   << "$4,816.80";
        QTest::newRow("one year") << 5 << "Annual "
                                  << "$60,000.00"
                                  << "$1,200.00"
                                  << "$19,267.20";
        QTest::newRow("two years") << 8 << "Two Year "
                                   << "$120,000.00"
                                   << "$2,400.00"
                                   << "$38,534.40";
        QTest::newRow("five years") << 9 << "Five Year "
                                    << "$300,000.00"
                                    << "$6,000.00"
                                    << "$96,336.00";
    }

    void everyPeriodShowsItsFigures()
    {
        QFETCH(int, element);
        QFETCH(QString, name);
        QFETCH(QString, gross);
        QFETCH(QString, car);
        QFETCH(QString, remaining);
        Program p;
        frmQUORVELBudget &form = openBudget(p);
        // Through another period first, so that "monthly" too is a change.
        choose(form.optBudget[element == 5 ? 4 : 5]);
        // "one year" is reached from quarterly, element 4, and the others from "one year" itself;
        // otherwise the first click would already select the tested period and this one would
        // change nothing.
        choose(form.optBudget[element]);
        QCOMPARE(form.optBudgetGroup->selectedId(), element);
        // The name carries its trailing blank, which is why the captions below are made by plain
        // joining: "Weekly " + "Expense".
        QCOMPARE(p.state.budget.strPeriodName, name);
        QCOMPARE(form.lblBudGross->text(), gross);
        QCOMPARE(form.lblBudgetExpenseItem[1]->text(), car);
        QCOMPARE(form.lblBudgetInfo->text(), "Dollar Amount Remaining: " + remaining);
        QCOMPARE(form.fraBudgetExpense1->title(), name + "Expense");
        QCOMPARE(form.lblBudget[8]->text(), "Approximate " + name + "Net Income");
        QCOMPARE(form.lblBudget[12]->text(), name + "Groceries");
        QCOMPARE(summary(form).first(), "SUMMARY -- " + name);
        QCOMPARE(summary(form)[9], "  " + remaining + " remaining");
        QCOMPARE(enabled(form.cmdLoadb), onlyOne(-1));
        for (Label *caption : form.lblBudget)  // every caption whole on its one line
            QVERIFY2(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->width(),
                qPrintable(caption->text()));
        if (element == 1 || element == 6)  // a usual period and the one with the longest captions
            SaveToGallery(form.subWindow(), "budget_" + form.optBudget[element]->text().replace(' ', '_'));
    }

    // Follows one entry through its states: opened by a click, emptied, typed into, loaded by its
    // button, and given back with all the boxes usable. Box k belongs to dblBaseExpense[k + 5], as
    // the five calculated rows come first; groceries, box 2, are element 7.
    void groceriesLoadedWhileOneYearIsShown()
    {
        Program p;
        frmQUORVELBudget &form = openBudget(p);
        choose(form.optBudget[5]);
        QCOMPARE(form.lblBudGross->text(), QString("$60,000.00"));

        // Opening the entry shows "monthly", empties the box and closes every other way in.
        ClickInto(form.txtBudgetExpenseItem[2]);
        SaveToGallery(form.subWindow(), "budget_entry_open");
        QCOMPARE(form.optBudgetGroup->selectedId(), 3);
        QCOMPARE(form.lblBudGross->text(), QString("$5,000.00"));
        QCOMPARE(form.txtBudgetExpenseItem[2]->text(), QString());
        QCOMPARE(enabled(form.txtBudgetExpenseItem), onlyOne(2));
        QCOMPARE(enabled(form.cmdLoadb), onlyOne(2));
        // The period cannot be changed while an entry is open, so the typed amount stays a monthly
        // one. Print and the summary list remain usable.
        QVERIFY(!form.fraBudgetDataEntry->isEnabled());
        QVERIFY(!form.optBudget[5]->isEnabled());
        QVERIFY(form.cmdBudget[1]->isEnabled());
        QVERIFY(form.lstSummary->isEnabled());
        TypeText(form.txtBudgetExpenseItem[2], "9");
        // A second click on the open entry starts it over. Without that the "9" would stay in
        // front and the load below would take 9250.
        ClickInto(form.txtBudgetExpenseItem[2]);  // again: emptied again
        QCOMPARE(form.txtBudgetExpenseItem[2]->text(), QString());
        TypeText(form.txtBudgetExpenseItem[2], "250");

        // While the message is open the view is "monthly" anew, every Load button disabled and the
        // entry not yet given back.
        QList<bool> loadsDuringMessage, boxesDuringMessage;
        // The callback runs inside the Load click, at the moment the message is shown. It records
        // the states in the middle of the handler, which have changed again once ClickInto
        // returns; they are compared after the click.
        p.messages.onShow = [&](const MessageBoxText &) {
            loadsDuringMessage = enabled(form.cmdLoadb);
            boxesDuringMessage = enabled(form.txtBudgetExpenseItem);
        };
        ClickInto(form.cmdLoadb[2]);
        QCOMPARE(p.messages.shown.size(), 1);
        // The whole message is compared, icon and title included; the two blanks before the amount
        // are part of the expected text.
        QCOMPARE(p.messages.shown[0],
            (MessageBoxText {MessageIcon::Information, kTitle, "Your Monthly expense of  $250.00 has been loaded."}));
        QCOMPARE(loadsDuringMessage, onlyOne(-1));
        QCOMPARE(boxesDuringMessage, onlyOne(2));

        QCOMPARE(p.state.budget.dblBaseExpense[7], 250.0);
        QCOMPARE(form.optBudgetGroup->selectedId(), 3);
        QCOMPARE(form.txtBudgetExpenseItem[2]->text(), QString("$250.00"));
        // Only the total and the sentence change: 1,894.40 + 250.00 = 2,144.40, and 3,500.00 -
        // 2,144.40 = 1,355.60.
        QCOMPARE(figures(form),
            QStringList({"$5,000.00", "$1,500.00", "$3,500.00", "$894.40", "$100.00", "$200.00", "$300.00", "$400.00",
                "$2,144.40", "Dollar Amount Remaining: $1,355.60"}));
        QCOMPARE(summary(form)[7], QString(" - expenses:             $2,144.40"));
        QCOMPARE(enabled(form.txtBudgetExpenseItem), QList<bool>(16, true));
        QCOMPARE(enabled(form.cmdLoadb), onlyOne(-1));
        QVERIFY(form.fraBudgetDataEntry->isEnabled());

        // The entry is monthly, whatever is shown later.
        choose(form.optBudget[5]);
        // Twelve months of each: 12 x 250.00 = 3,000.00 for the box and 12 x 2,144.40 = 25,732.80
        // for the total.
        QCOMPARE(form.txtBudgetExpenseItem[2]->text(), QString("$3,000.00"));
        QCOMPARE(form.lblBudgetExpenseTotal->text(), QString("$25,732.80"));
    }

    // A loaded row opened again and loaded at once (Enter twice, or a click by mistake, then Load)
    // keeps its figure; a box the user typed into and erased loads 0, as an empty amount does.
    void anEntryLoadedUnchangedKeepsTheRowsFigure_data()
    {
        QTest::addColumn<QString>("keys");  // typed into the opened entry and erased again
        QTest::addColumn<double>("kept");
        QTest::newRow("nothing typed") << "" << 250.0;
        QTest::newRow("typed and erased") << "7" << 0.0;
    }
    // The Return key has two roles here: on a closed box it opens the entry, on an open one it
    // loads it. The first Return reopens the groceries just loaded, the second loads whatever the
    // keys have left in the box.
    void anEntryLoadedUnchangedKeepsTheRowsFigure()
    {
        QFETCH(QString, keys);
        QFETCH(double, kept);
        Program p;
        frmQUORVELBudget &form = openBudget(p);
        TextBox *groceries = form.txtBudgetExpenseItem[2];
        ClickInto(groceries);
        TypeText(groceries, "250");
        ClickInto(form.cmdLoadb[2]);
        PressKey(groceries, Qt::Key_Return);
        // The box is empty in both rows of the test, before the keys and after them. Only the fact
        // that something was typed separates "keep 250" from "load 0", so the box's text alone
        // cannot decide it.
        QCOMPARE(groceries->text(), QString());
        TypeText(groceries, keys);
        for (int i = 0; i < keys.size(); ++i)
            PressKey(groceries, Qt::Key_Backspace);
        PressKey(groceries, Qt::Key_Return);
        // One message for the first load and one for the second; an entry loaded unchanged is
        // confirmed as well, with the figure it kept.
        QCOMPARE(p.messages.shown.size(), 2);
        QCOMPARE(p.messages.shown[1].prompt,
            kept > 0 ? QString("Your Monthly expense of  $250.00 has been loaded.")
                     : QString("Your Monthly expense of  $.00 has been loaded."));
        QCOMPARE(p.state.budget.dblBaseExpense[7], kept);
        QCOMPARE(groceries->text(), kept > 0 ? QString("$250.00") : QString("$.00"));
        QCOMPARE(enabled(form.txtBudgetExpenseItem), QList<bool>(16, true));
    }

    void loadMessageNamesThePeriodShownBeforeTheLoad()
    {
        // A person always loads from "monthly"; the opening is still taken before the view changes.
        Program p;
        frmQUORVELBudget &form = openBudget(p);
        choose(form.optBudget[1]);
        // Sets the text and calls the handler directly, because a click into the box would first
        // switch the view to "monthly". The negative amount is loaded as zero.
        form.txtBudgetExpenseItem[0]->setText("-40");
        form.cmdLoadb_Click(0);
        // "Weekly" comes from the period shown when the handler began, though the view is back on
        // monthly, id 3, when it ends.
        QCOMPARE(p.messages.shown.last().prompt, QString("Your Weekly expense of  $.00 has been loaded."));
        QCOMPARE(form.optBudgetGroup->selectedId(), 3);
        QCOMPARE(form.txtBudgetExpenseItem[0]->text(), QString("$.00"));
    }

    // Element 1 of cmdBudget is left out, since it prints and leaves the window open.
    void everyCloseClosesTheOutputWindowAndKeepsTheFigures_data()
    {
        QTest::addColumn<int>("cause");  // a cmdBudget element, or -1 for the close box
        QTest::newRow("edit") << 0;
        QTest::newRow("Close") << 2;
        QTest::newRow("close box") << -1;
    }

    void everyCloseClosesTheOutputWindowAndKeepsTheFigures()
    {
        QFETCH(int, cause);
        Program p;
        frmVOZORURErazgageInput &input = CalculateSample(p);
        // A pointer here, not a reference as in the other tests: the first window is closed
        // halfway, and the variable is then set to the new one.
        frmQUORVELBudget *form = &pressBudget(p);
        ClickInto(form->txtBudgetExpenseItem[2]);
        TypeText(form->txtBudgetExpenseItem[2], "250");
        ClickInto(form->cmdLoadb[2]);
        choose(form->optBudget[1]);
        // Opening this entry also leaves the weekly view for "monthly". The 77 is never loaded, so
        // it may reach neither dblBaseExpense[9] nor the reopened window.
        ClickInto(form->txtBudgetExpenseItem[4]);
        TypeText(form->txtBudgetExpenseItem[4], "77");  // an open entry is discarded by the close

        if (cause < 0)
            form->subWindow()->close();
        else
            ClickInto(form->cmdBudget[cause]);
        QVERIFY(!p.home.findForm<frmQUORVELBudget>());
        QVERIFY(!p.home.findForm<frmQUORVELDisplayInfo>());
        QCOMPARE(p.home.mdiArea()->activeSubWindow(), input.subWindow());
        // The loaded amount lives in the program's state and not in the window, so it outlasts the
        // close and fills the box of the next budget.
        QCOMPARE(p.state.budget.dblBaseExpense[7], 250.0);
        QCOMPARE(p.state.budget.dblBaseExpense[9], 0.0);
        QVERIFY(p.state.budget.blnMonthly);

        // A new calculation, and the budget anew: the mortgage rows are captured again, the entered
        // rows kept.
        input.txtPI[4]->setText("150");
        // The close took the output window along, and with it the "Budget..." button; Calculate
        // has to open it again before pressBudget can find it.
        ClickInto(input.cmdCalculate);
        form = &pressBudget(p);
        QCOMPARE(form->lblBudgetExpenseItem[1]->text(), QString("$150.00"));
        QCOMPARE(form->txtBudgetExpenseItem[2]->text(), QString("$250.00"));
        QCOMPARE(form->txtBudgetExpenseItem[4]->text(), QString("$.00"));
        // The car went from 100.00 to 150.00 and groceries add 250.00: 1,894.40 + 50.00 + 250.00 =
        // 2,194.40.
        QCOMPARE(form->lblBudgetExpenseTotal->text(), QString("$2,194.40"));
        QCOMPARE(enabled(form->txtBudgetExpenseItem), QList<bool>(16, true));
        QVERIFY(form->fraBudgetDataEntry->isEnabled());
    }

    // Covers the viewer's life over three Prints: created by the first, reused by the second, and
    // created again by the third after it was closed.
    void printShowsTheReportInTheViewer()
    {
        BudgetProgram p;
        frmQUORVELBudget &form = openBudget(p);
        QVERIFY(!p.home.findTopLevel<frmPrinterFriendly>());
        ClickInto(form.cmdBudget[1]);
        QVERIFY(p.messages.shown.isEmpty());
        auto *viewer = p.home.findTopLevel<frmPrinterFriendly>();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->isWindow());
        // Without a parent the viewer is a window of its own outside the main window's area, so
        // the tests look for it with findTopLevel and not with findForm.
        QVERIFY(!viewer->parentWidget());
        QCOMPARE(viewer->windowTitle(), QString("Copy and Paste the data into a word processor of your choice"));
        QCOMPARE(viewer->palette().color(QPalette::Window), QColor(192, 0, 0));
        QCOMPARE(viewer->txttheFile->toolTip(), modQUORVELBudget::kReportViewerTooltip);
        QVERIFY(!viewer->txttheFile->isReadOnly());
        // The text is the file, empty lines, trailing blanks and the last line end included.
        const QString monthly = fileText(p.reportPath());
        QVERIFY(monthly.contains("BUDGET TIME PERIOD -- MONTHLY \r\n"));
        QVERIFY(monthly.endsWith("---END---\r\n"));
        QCOMPARE(shownBytes(*viewer), FileBytes(p.reportPath()));
        SaveToGallery(viewer, "report_viewer");

        // Print again with the viewer open: the same viewer reads the new report.
        choose(form.optBudget[1]);
        ClickInto(form.cmdBudget[1]);
        QCOMPARE(p.home.findTopLevel<frmPrinterFriendly>(), viewer);
        const QString weekly = fileText(p.reportPath());
        // The report follows the period shown: 894.40 x 12 / 52 = 206.40.
        QVERIFY(weekly.contains("Weekly  Mortgage: $206.40\r\n"));
        QCOMPARE(viewer->shownText(), weekly);
        QVERIFY(p.messages.shown.isEmpty());

        // Closed, it is gone; the next Print creates it anew.
        QPointer<frmPrinterFriendly> closed(viewer);
        viewer->close();
        // deleteLater() only posts an event, and the test does not return to the event loop here.
        // Sending the pending deletions at once lets the QPointer turn null before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        ClickInto(form.cmdBudget[1]);
        viewer = p.home.findTopLevel<frmPrinterFriendly>();
        QVERIFY(viewer && viewer->isVisible());
        // The period is still weekly and no figure has changed, so the third Print writes the same
        // text again.
        QCOMPARE(viewer->shownText(), weekly);
    }

    // A failed Print gives two messages, "PrintMe" from writing the report and "PrintPreview_Load"
    // from the viewer reading it. The counts run 2, 2 and 4: the good Print in between adds none.
    void aFailedPrintStillShowsTheViewerWithoutTooltip()
    {
        BudgetProgram p;
        frmQUORVELBudget &form = openBudget(p);
        // Cleared only after the budget is open, so that nothing but the Print meets the missing
        // folder.
        p.platform.folder.clear();  // the system names no folder for the report
        ClickInto(form.cmdBudget[1]);
        QCOMPARE(p.messages.shown.size(), 2);
        QCOMPARE(p.messages.shown[0].title, QString("PrintMe"));
        QCOMPARE(p.messages.shown[1],
            (MessageBoxText {MessageIcon::Critical, "PrintPreview_Load", "Error # 53\r\nFile not found"}));
        auto *viewer = p.home.findTopLevel<frmPrinterFriendly>();
        QVERIFY(viewer && viewer->isVisible());
        // A viewer that has never read a report is shown all the same, with an empty box.
        QCOMPARE(viewer->txttheFile->toPlainText(), QString());
        QCOMPARE(viewer->txttheFile->toolTip(), QString());

        // A good print into the open viewer: text and tooltip.
        p.platform.folder = p.dir.path();
        ClickInto(form.cmdBudget[1]);
        QCOMPARE(p.messages.shown.size(), 2);
        QCOMPARE(viewer->shownText(), fileText(p.reportPath()));
        QCOMPARE(viewer->txttheFile->toolTip(), modQUORVELBudget::kReportViewerTooltip);

        // A failed one again: the viewer keeps its earlier text.
        const QString earlier = viewer->shownText();
        p.platform.folder.clear();
        ClickInto(form.cmdBudget[1]);
        QCOMPARE(p.messages.shown.size(), 4);
        // Messages 2 and 3 belong to the second failure, the viewer's again being the later of its
        // pair.
        QCOMPARE(p.messages.shown[3].title, QString("PrintPreview_Load"));
        QCOMPARE(viewer->shownText(), earlier);
    }

    // The limits come from the box's size, the outer width less 24 pixels and the outer height
    // less 48. At 24 or 48 the result is 0, which is still accepted; at 23 or 47 it would be -1.
    void viewerTextBoxFollowsTheWindowSize_data()
    {
        QTest::addColumn<QSize>("outer");  // pixels
        QTest::addColumn<bool>("fits");
        QTest::newRow("larger") << QSize(900, 600) << true;
        QTest::newRow("just wide enough") << QSize(24, 300) << true;
        QTest::newRow("just high enough") << QSize(300, 48) << true;
        QTest::newRow("too narrow") << QSize(23, 300) << false;
        QTest::newRow("too low") << QSize(300, 47) << false;
    }

    void viewerTextBoxFollowsTheWindowSize()
    {
        QFETCH(QSize, outer);
        QFETCH(bool, fits);
        BudgetProgram p;
        ClickInto(openBudget(p).cmdBudget[1]);
        auto *viewer = p.home.findTopLevel<frmPrinterFriendly>();
        // resize() sets the size without the frame, while the box is measured from the outer size.
        // The difference is taken once here and subtracted below, so that the window gets exactly
        // the outer size of the row.
        const QSize frame = viewer->frameGeometry().size() - viewer->size();
        // As created: the design's client area, the box filling it.
        QCOMPARE(viewer->size(), TwipsSize(9885, 4995));
        const QSize created = viewer->frameGeometry().size();
        // The box starts 8 pixels from the left and the top. An outer size of 900 by 600 gives a
        // box of 876 by 552.
        QCOMPARE(viewer->txttheFile->geometry(),
            QRect(TwipsPoint(120, 120), QSize(created.width() - Twips(360), created.height() - Twips(720))));

        const QRect before = viewer->txttheFile->geometry();
        viewer->resize(outer - frame);
        QApplication::processEvents();
        if (fits) {
            QCOMPARE(viewer->txttheFile->geometry(),
                QRect(TwipsPoint(120, 120), QSize(outer.width() - Twips(360), outer.height() - Twips(720))));
            QVERIFY(p.messages.shown.isEmpty());
        } else {
            // When one dimension does not fit, the other is not applied either: the box keeps its
            // whole earlier geometry.
            QCOMPARE(viewer->txttheFile->geometry(), before);
            QCOMPARE(p.messages.shown.size(), 1);
            QCOMPARE(p.messages.shown[0].title, QString("PrintPreview_Resize"));
            // The line end belongs to the prefix; without it "Error # 53" would match too.
            QVERIFY(p.messages.shown[0].prompt.startsWith("Error # 5\r\n"));
        }
    }

    void viewerOutlivesTheMainWindowAndGoesWithExit()
    {
        // Held by pointer so that the test can end the program itself with reset() and look at the
        // viewer afterwards.
        auto p = std::make_unique<BudgetProgram>();
        ClickInto(openBudget(*p).cmdBudget[1]);
        QPointer<frmPrinterFriendly> viewer = p->home.findTopLevel<frmPrinterFriendly>();
        // With this setting Qt ends the application once its last window is closed, so a visible
        // viewer keeps it running after the main window has gone.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        p->home.close();
        QVERIFY(!p->home.isVisible());
        QVERIFY(!p->home.findForm<frmQUORVELBudget>());
        QVERIFY(viewer && viewer->isVisible());  // the program goes on while it is open

        p->menu("mnuMC(3)");
        // The test's platform counts the request to end and the process runs on, so the viewer's
        // fate can still be checked when the program object is destroyed.
        QCOMPARE(p->platform.endCount, 1);
        p.reset();  // the program's end takes the viewer with it
        QVERIFY(!viewer);
    }

    void summaryDoubleClickWritesTheFirstLetter()
    {
        Program p;
        frmQUORVELBudget &form = openBudget(p);
        QVERIFY(!p.home.findForm<frmQuorvelHelp>());
        // A list receives its mouse events through the viewport, not through the list widget
        // itself, so the double click is sent there.
        QTest::mouseDClick(form.lstSummary->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help);
        QCOMPARE(p.home.mdiArea()->activeSubWindow(), help->subWindow());
        const QString letter = modLettersFromTheBox::StoryText(1);
        // toPlainText() separates lines with "\n" while the letter has "\r\n"; the box's text is
        // converted before the two are compared.
        QCOMPARE(help->txtHelp->toPlainText().replace("\n", "\r\n"), letter);
        QVERIFY(p.messages.shown.isEmpty());
        // Into the open help window, replacing what it showed.
        ShowHelpText(p.home, "other text");
        // The other text put in just before makes this second double click count: the letter can
        // only be there again if it was written anew.
        QTest::mouseDClick(form.lstSummary->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(p.home.findForm<frmQuorvelHelp>(), help);
        QCOMPARE(help->txtHelp->toPlainText().replace("\n", "\r\n"), letter);
    }

    // 1e999 and ten thousand nines both lie beyond the largest double, about 1.8e308, so a plain
    // conversion could give infinity; further arithmetic on that, such as infinity less infinity,
    // gives NaN.
    void hugeEntriesShowAsNumbersInEveryPeriod_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("1e999") << "1e999";
        QTest::newRow("10,000 nines") << QString(10000, '9');
        QTest::newRow("-1e999") << "-1e999";
    }

    void hugeEntriesShowAsNumbersInEveryPeriod()
    {
        QFETCH(QString, typed);
        BudgetProgram p;
        frmQUORVELBudget &form = openBudget(p);
        for (int k : {0, 15}) {  // a multiply-first row and a factor-first one
            ClickInto(form.txtBudgetExpenseItem[k]);
            // Set after the click, because opening the entry empties the box.
            form.txtBudgetExpenseItem[k]->setText(typed);
            ClickInto(form.cmdLoadb[k]);
        }
        for (int element : kOptionsTopDown) {
            choose(form.optBudget[element]);
            QCOMPARE(form.optBudgetGroup->selectedId(), element);
            // Covers the figures, the summary and the sixteen boxes, so a bad value that only
            // reaches a total or the remaining amount is found as well. The failure text is cut to
            // 60 characters, as a figure may be very long.
            for (const QString &text : everyText(form))
                QVERIFY2(!ShowsInfinityOrNaN(text), qPrintable(text.left(60)));
            // Still just the two load messages: showing the huge amounts in another period raises
            // no error message.
            QVERIFY(p.messages.shown.size() == 2);
        }
        ClickInto(form.cmdBudget[1]);
        const QString report = fileText(p.reportPath());
        // The closing line proves that the report was written to its end, so the check after it
        // covers the whole of it.
        QVERIFY(report.endsWith("---END---\r\n"));
        QVERIFY(!ShowsInfinityOrNaN(report));
    }
};

// Supplies main() with an application object and runs the slots. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestBudgetWindows)
#include "test_budget_windows.moc"
