// The loan scenarios window as a person uses it: its menu item, typing into the boxes (taken on
// leaving, on Enter or after a pause, saved within the second), the scenario commands, the files,
// the lock of a second program, and the comparison's exports.
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "common/export_role.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenario_store.h"
#include "scenarios/scenarios_form.h"
#include "scenarios_program.h"
#include "schedule/schedule_form.h"
#include "schedule/schedule_model.h"
#include "test_files.h"
#include "whatif/what_if_form.h"
#include "window_catalogue.h"

using namespace quorvel;
using namespace quorvel::testing;
using scenarios::ScenarioField;

namespace {

// The enum's integer value is the index into the form's array, so the enum's order and the array's
// order have to agree. The pointer belongs to the window given: a test that closes and reopens the
// window has to ask again with the new form.
TextBox *box(frmLoanScenarios *form, ScenarioField field)
{
    // The same index reaches lblField and lblFieldMessage, which is how the tests pair a box with
    // its label and its message.
    return form->txtField[int(field)];
}

// Clicks into the box, replaces its text as a person does (select all, type), and leaves it by Tab.
// Types over what the box shows, then leaves it (or presses Enter in it) as a person would.
void typeAndLeave(TextBox *box, const QString &text, Qt::Key leaveWith = Qt::Key_Tab)
{
    // Typing alone leaves the scenario as it was until the pause in typing ends; the key sent
    // afterwards makes the form take the text at once. That is why callers may compare the book
    // directly after this call, without waiting.
    TypeInto(box, text);
    PressKey(box, leaveWith);
}

// Finds the row by its heading instead of a number, so rows may be added or moved without touching
// the tests. The column is the scenario's index, 0 for the first. An unknown heading returns a
// text naming it, which then shows up in the failed comparison instead of an empty string.
QString comparisonCell(frmLoanScenarios *form, const QString &row, int column, int role = Qt::DisplayRole)
{
    const QAbstractItemModel &model = form->comparison();
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.headerData(r, Qt::Vertical).toString() == row)
            return model.data(model.index(r, column), role).toString();
    return QStringLiteral("<no row %1>").arg(row);
}

}  // namespace

// Each test starts its own ScenariosProgram, so no scenario, file or lock is carried from one test
// to the next. Dialogs do not wait for a person: the test sets saveAnswer, openAnswer and
// messages.answers before the action that asks, and afterwards reads what was asked from
// messages.choices and messages.shown. Results are checked at up to three places: the widgets, the
// book in memory, and the file on disk.
class TestScenariosWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. The expected texts, such as "$300,000.00" and
    // "300,000", have a comma between thousands and a point before decimals, so the machine's own
    // locale must not decide them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Follows one window through its life: opened from the menu, asked for again, closed by its
    // button, opened again and closed by Exit. The menu's mark has to agree with the window at
    // each stage.
    void menuItemFollowsTheExplorerAndCarriesItsMark()
    {
        ScenariosProgram p;
        // The menu is reached through one of its own actions: the first object that action was
        // added to is taken to be the File menu. Adding the action to some other object first
        // would make the cast give null.
        auto *file = qobject_cast<QMenu *>(p.action("mnuMC(0)")->associatedObjects().first());
        QStringList items;
        for (QAction *action : file->actions())
            items << action->text();
        // indexOf gives -1 for an absent text. If "Loan Scenarios" were absent the left side would
        // be -1, while the right side is never below 0, so its absence fails here as well as a
        // wrong place.
        QCOMPARE(items.indexOf("Loan Scenarios"), items.indexOf("Affordability Explorer") + 1);

        frmLoanScenarios *form = p.open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Loan Scenarios"));
        QVERIFY(p.action("mnuScenarios")->isChecked());
        QMdiSubWindow *window = form->subWindow();
        // A subwindow's geometry is in the coordinates of the MDI area's viewport, so the two
        // rectangles compare directly. Containment means the window opens whole, without scrolling
        // the area.
        QVERIFY(p.home.mdiArea()->viewport()->rect().contains(window->geometry()));
        QVERIFY(!form->hasFixedBorder());
        p.menu("mnuScenarios");  // marked: nothing
        // The same pointer is expected: choosing the marked item neither opens a second window nor
        // replaces the first.
        QCOMPARE(p.home.findForm<frmLoanScenarios>(), form);
        ClickInto(form->cmdClose);
        QVERIFY(!p.home.findForm<frmLoanScenarios>());
        QVERIFY(!p.action("mnuScenarios")->isChecked());
        QVERIFY(p.open());
        p.menu("mnuMC(3)");  // Exit closes it, with its close steps
        QVERIFY(!p.home.findForm<frmLoanScenarios>());
        QVERIFY(!p.action("mnuScenarios")->isChecked());
        // One end in all. The window's own Close button, used earlier, must not have ended the
        // program; Exit alone counts.
        QCOMPARE(p.platform.endCount, 1);
    }

    // Runs over kFieldCount, so a field added to the form is checked without a change here. The
    // accessible name is what a screen reader says for the box, and the buddy is where the label's
    // access key leads; both must match the visible label.
    void everyBoxIsNamedAfterItsLabelAndHasHelp()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        for (int i = 0; i < frmLoanScenarios::kFieldCount; ++i) {
            QVERIFY(!form->lblField[i]->text().isEmpty());
            QCOMPARE(form->txtField[i]->accessibleName(), form->lblField[i]->text());
            QCOMPARE(form->lblField[i]->buddy(), form->txtField[i]);
        }
        QCOMPARE(form->cmbGuideline->accessibleName(), form->lblGuideline->text());
        QCOMPARE(form->tblClosingCosts->accessibleName(), form->lblClosingCosts->text());

        // F1 is sent to the box itself, since the help shown depends on the box that has the
        // keyboard. The text must start with this field's name, which tells its own topic from a
        // general page.
        TextBox *rate = box(form, ScenarioField::Rate);
        ClickInto(rate);
        PressKey(rate, Qt::Key_F1);
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help);
        QVERIFY2(
            help->txtHelp->toPlainText().startsWith(QStringLiteral("Rate:")), qPrintable(help->txtHelp->toPlainText()));
    }

    // A taken edit is on disk within the second after it, however it was taken.
    void anEditIsTakenAndSaved_data()
    {
        QTest::addColumn<int>("leaveWith");  // 0: no key, the pause in typing takes it
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("a pause") << 0;
    }
    // Follows one edit along its whole path: the box, the book in memory, the store's pending
    // save, the file on disk and the comparison. The rows differ only in what makes the form take
    // the text.
    void anEditIsTakenAndSaved()
    {
        QFETCH(int, leaveWith);
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        TextBox *price = box(form, ScenarioField::Price);
        ClickInto(price);
        // TypeText is used here, not typeAndLeave, so that the book can be looked at between the
        // typing and the key that takes it.
        price->selectAll();
        TypeText(price, QStringLiteral("300,000"));
        QCOMPARE(p.book().scenarios[0].price, Cents(0));  // nothing is taken while typing
        if (leaveWith != 0) {
            PressKey(price, Qt::Key(leaveWith));
            // Compared without waiting: a key has to take the text at once. Amounts are whole
            // cents, so 300,000 dollars are 30'000'000.
            QCOMPARE(p.book().scenarios[0].price, Cents(30'000'000));
        }
        // For the row without a key this runs the event loop until the pause has ended, 1.5
        // seconds at most. For the other rows it is true on the first look.
        QTRY_COMPARE_WITH_TIMEOUT(p.book().scenarios[0].price, Cents(30'000'000), 1500);
        // The second allowed here starts once the edit is in the book, so the time of the typing
        // pause is not counted against the save.
        QTRY_VERIFY_WITH_TIMEOUT(!p.state.scenarios.store.hasPendingSave(), 1000);
        p.state.scenarios.store.savePending();  // waits for the writer, which was given the save already
        QCOMPARE(p.onDisk().scenarios[0].price, Cents(30'000'000));
        QCOMPARE(comparisonCell(form, QStringLiteral("House price"), 0), QStringLiteral("$300,000.00"));
    }

    // Both boxes first get good values, so that there is something a refused text could damage.
    // Then 31, above the rate's limit of 30, must give a message and leave the scenario alone.
    void aBadTextGetsItsMessageAndChangesNothing()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        typeAndLeave(box(form, ScenarioField::Rate), QStringLiteral("6.875"));
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("300000"));
        const scenarios::Scenario good = p.book().scenarios[0];
        typeAndLeave(box(form, ScenarioField::Rate), QStringLiteral("31"));
        QCOMPARE(form->lblFieldMessage[int(ScenarioField::Rate)]->text(), QStringLiteral("Rate: 31 is above 30 %"));
        // The whole scenario is compared, not just the rate. This catches a rate cut down to 30 as
        // well as a refusal that disturbs some other field.
        QCOMPARE(p.book().scenarios[0], good);
        // The text stays for the user to mend, and the other boxes keep theirs.
        QCOMPARE(box(form, ScenarioField::Rate)->text(), QStringLiteral("31"));
        QCOMPARE(box(form, ScenarioField::Price)->text(), scenarios::FieldText(good, ScenarioField::Price));
        typeAndLeave(box(form, ScenarioField::Rate), QStringLiteral("7"));
        QVERIFY(form->lblFieldMessage[int(ScenarioField::Rate)]->text().isEmpty());
        // Rates are held in thousandths of a percent: 7 % is 7'000, and 6.875 % is 6'875 without
        // rounding.
        QCOMPARE(p.book().scenarios[0].rate, scenarios::MilliPercent(7'000));
    }

    // Price, down payment and income start empty with a hint; empty is 0, saved as 0, and shows
    // empty again. The other boxes show their 0.
    void theBoxesThatStartEmpty()
    {
        // The program is new, so the boxes show the state of a scenario nobody has typed into yet.
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        for (const auto &[field, hint] :
            {std::pair(ScenarioField::Price, "e.g. 300,000"), std::pair(ScenarioField::DownPayment, "e.g. 15,000"),
                std::pair(ScenarioField::GrossIncome, "e.g. 85,000")}) {
            QCOMPARE(box(form, field)->text(), QString());
            // The hint has to be the placeholder and not the text; as text it would be read as a
            // figure.
            QCOMPARE(box(form, field)->placeholderText(), QString::fromUtf8(hint));
            // The whole hint shows, with the box's margins around it.
            QVERIFY(box(form, field)->fontMetrics().horizontalAdvance(QString::fromUtf8(hint)) + 12
                <= box(form, field)->width());
        }
        // A box outside the three shows its 0 and has no hint, so an empty box there cannot be
        // mistaken for one still to be filled in.
        QCOMPARE(box(form, ScenarioField::Hoa)->text(), QStringLiteral("0"));
        QCOMPARE(box(form, ScenarioField::Hoa)->placeholderText(), QString());
        // First a figure, then nothing: the box has to go back from "300,000" to empty, and the
        // book from 30'000'000 cents to 0. Emptying a box that was never filled would prove
        // neither.
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("300000"));
        QCOMPARE(box(form, ScenarioField::Price)->text(), QStringLiteral("300,000"));
        typeAndLeave(box(form, ScenarioField::Price), QString());
        QCOMPARE(p.book().scenarios[0].price, Cents(0));
        QCOMPARE(box(form, ScenarioField::Price)->text(), QString());
        // Empty counts as 0 here and not as a text that is no number, so no message may appear.
        QVERIFY(form->lblFieldMessage[int(ScenarioField::Price)]->text().isEmpty());
        p.state.scenarios.store.savePending();
        QCOMPARE(p.onDisk().scenarios[0].price, Cents(0));
    }

    // A text put into a box by an assistive tool (no key, no textEdited) is taken after the pause,
    // in every box it went into, and the box then shows the figure taken, or keeps a refused text
    // with its message.
    void aTextSetByAnAssistiveToolIsTaken()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        const auto set = [&](ScenarioField field, const QString &text) {
            // The text goes in through Qt's accessibility interface, the way a screen reader or a
            // dictation tool does it. The range from 0 to the text's length covers all of the old
            // text, so it is replaced and not added to.
            QAccessibleEditableTextInterface *editable
                = QAccessible::queryAccessibleInterface(box(form, field))->editableTextInterface();
            editable->replaceText(0, box(form, field)->text().size(), text);
        };
        // With the keyboard in the list, none of the three boxes is ever left. The end of the
        // pause is then the one thing that can take their texts.
        form->lstScenarios->setFocus();
        set(ScenarioField::Price, QStringLiteral("25000"));
        set(ScenarioField::MonthlyDebts, QStringLiteral("400"));
        set(ScenarioField::Rate, QStringLiteral("thirty"));
        QCOMPARE(p.book().scenarios[0].price, Cents(0));  // nothing yet: the pause has not ended
        // Only the price is waited for. The figures checked next are compared at once, because one
        // end of the pause has to take all the boxes that were set, not just the last one.
        QTRY_COMPARE_WITH_TIMEOUT(p.book().scenarios[0].price, Cents(2'500'000), 2000);
        QCOMPARE(p.book().scenarios[0].monthlyDebts, Cents(40'000));
        QCOMPARE(box(form, ScenarioField::Price)->text(), QStringLiteral("25,000"));
        const QString refusal = QStringLiteral("Rate: \"thirty\" is not a number");
        QCOMPARE(box(form, ScenarioField::Rate)->text(), QStringLiteral("thirty"));
        QCOMPARE(form->lblFieldMessage[int(ScenarioField::Rate)]->text(), refusal);
        // The refusal is also the box's accessible description, so a person who cannot see the
        // label beside the box is told the reason too.
        QCOMPARE(box(form, ScenarioField::Rate)->accessibleDescription(), refusal);
        p.state.scenarios.store.savePending();
        QCOMPARE(p.onDisk().scenarios[0].price, Cents(2'500'000));
        // Mended, the message and the description go.
        set(ScenarioField::Rate, QStringLiteral("6.875"));
        QTRY_COMPARE_WITH_TIMEOUT(p.book().scenarios[0].rate, scenarios::MilliPercent(6'875), 2000);
        QVERIFY(form->lblFieldMessage[int(ScenarioField::Rate)]->text().isEmpty());
        QVERIFY(box(form, ScenarioField::Rate)->accessibleDescription().isEmpty());
    }

    // Before the pause ends, choosing another scenario or closing the window takes what was set in
    // both windows' boxes, into the scenario it was set for.
    void whatWasSetIsTakenBeforeAnotherScenarioShows()
    {
        // The second scenario, made by New, is the current one when the texts are set. They must
        // reach it even though the first scenario is chosen before the pause ends.
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        ClickInto(form->cmdNew);
        form->cmdWhatIf_Click();
        auto *whatIf = p.home.findForm<frmWhatIf>();
        QVERIFY(whatIf);
        // setText from the program does not emit textEdited, so the form gets no sign of typing,
        // just as with an assistive tool.
        box(form, ScenarioField::Hoa)->setText(QStringLiteral("75"));
        whatIf->txtField[ScenarioField::RentToday]->setText(QStringLiteral("2100"));
        // The order inside this step is what is tested: both windows' texts have to be taken
        // before the current scenario changes. Taken afterwards, the 75 and the 2100 would land in
        // scenario 0, which the next lines rule out.
        form->lstScenarios->setCurrentRow(0);
        QCOMPARE(p.book().scenarios[1].hoa, Cents(7'500));
        QCOMPARE(p.book().scenarios[1].rentOrBuy.rentToday, Cents(210'000));
        QCOMPARE(p.book().scenarios[0].hoa, Cents(0));
        // The other window now shows the first scenario's rent, 0, and not the 2100 that was just
        // taken for the second.
        QCOMPARE(whatIf->txtField[ScenarioField::RentToday]->text(), QStringLiteral("0"));

        // No key and no pause come between this text and the Close button, so closing itself has
        // to take it.
        box(form, ScenarioField::Price)->setText(QStringLiteral("410000"));
        ClickInto(form->cmdClose);
        QCOMPARE(p.book().scenarios[0].price, Cents(41'000'000));
    }

    // A message beside a box moves nothing on the form, however long it is.
    void aMessageMovesNothing()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        QApplication::processEvents();
        // Collects the rectangles in a fixed order, so that two calls can be compared as lists.
        // The labels and messages are included: a long message could push its neighbours even
        // where the boxes stay.
        const auto places = [&] {
            QList<QRect> all;
            for (int i = 0; i < frmLoanScenarios::kFieldCount; ++i)
                all << form->txtField[i]->geometry() << form->lblField[i]->geometry()
                    << form->lblFieldMessage[i]->geometry();
            // Not the comparison: it gives the answer at a glance above it the height its answer
            // takes, which grows once a price is typed.
            return all << form->cmbGuideline->geometry() << form->tblClosingCosts->geometry();
        };
        // The cost row is added before the places are recorded. It gives the table a cell to put a
        // wrong amount in, and anything the new row itself moves is not blamed on a message.
        ClickInto(form->cmdAddCost);
        QApplication::processEvents();
        const QList<QRect> before = places();
        typeAndLeave(box(form, ScenarioField::Rate), QStringLiteral("31"));
        typeAndLeave(box(form, ScenarioField::PropertyTax), QStringLiteral("1234567890123456789012345 %"));
        // The price goes in before the percentage, because the message beside the down payment is
        // worked out from it: 5 % of 300,000 is the 15,000.00 checked below.
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("300000"));
        typeAndLeave(box(form, ScenarioField::DownPayment), QStringLiteral("5 %"));
        form->tblClosingCosts->item(0, 1)->setText(QStringLiteral("1,50"));
        // These checks make sure that messages really are showing; without them the comparison of
        // places could succeed with nothing to test.
        QVERIFY(!form->lblClosingCostsMessage->text().isEmpty());
        QVERIFY(!form->lblFieldMessage[int(ScenarioField::PropertyTax)]->text().isEmpty());
        QCOMPARE(form->lblFieldMessage[int(ScenarioField::DownPayment)]->text(), QStringLiteral("= $15,000.00"));
        // Qt lays widgets out again when it handles posted events. Without this call the geometry
        // read next could still be the old one, and the test would succeed whatever the messages
        // did.
        QApplication::processEvents();
        QCOMPARE(places(), before);
    }

    // Goes from one scenario up to the limit and back to one, checking the list, the book, the
    // comparison's columns and the buttons on the way, since each of them has to follow every
    // change.
    void scenariosAreAddedDuplicatedRenamedAndRemovedUpToSix()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        QCOMPARE(form->lstScenarios->count(), 1);
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("250000"));
        ClickInto(form->cmdDuplicate);
        QCOMPARE(form->lstScenarios->count(), 2);
        QCOMPARE(p.book().scenarios[1].price, Cents(25'000'000));
        // The copy becomes the current scenario, so what is typed next changes the copy and leaves
        // the one it came from alone.
        QCOMPARE(p.book().current, 1);
        QCOMPARE(form->lstScenarios->currentRow(), 1);

        // Rename only moves the keyboard to the name box. The new name is typed there without
        // selecting anything first, so the exact name expected below also shows that Rename had
        // the old text selected.
        ClickInto(form->cmdRename);
        TextBox *name = box(form, ScenarioField::Name);
        QVERIFY(name->hasFocus());
        TypeText(name, QStringLiteral("Fifteen years"));
        PressKey(name, Qt::Key_Return);
        QCOMPARE(p.book().scenarios[1].name, QStringLiteral("Fifteen years"));
        QCOMPARE(form->lstScenarios->item(1)->text(), QStringLiteral("Fifteen years"));
        QCOMPARE(form->comparison().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fifteen years"));

        // The button's state ends the loop: New has to go grey at the limit. The count is compared
        // afterwards, so stopping too early fails as well.
        while (form->cmdNew->isEnabled())
            ClickInto(form->cmdNew);
        QCOMPARE(int(p.book().scenarios.size()), scenarios::kMaxScenarios);
        QVERIFY(!form->cmdDuplicate->isEnabled());
        QVERIFY(!form->actNew->isEnabled());
        QCOMPARE(form->comparison().columnCount(), scenarios::kMaxScenarios);

        // Choosing another scenario shows its figures; Remove takes the chosen one away.
        form->lstScenarios->setCurrentRow(0);
        QCOMPARE(box(form, ScenarioField::Name)->text(), QStringLiteral("Scenario 1"));
        // Removal starts from the last row and ends when Remove goes grey, with one scenario left.
        // That it is "Scenario 1" shows that the row chosen after each removal was not the first
        // one while others remained.
        form->lstScenarios->setCurrentRow(scenarios::kMaxScenarios - 1);
        while (form->cmdRemove->isEnabled())
            ClickInto(form->cmdRemove);
        QCOMPARE(p.book().scenarios.size(), std::size_t(1));
        QCOMPARE(p.book().scenarios[0].name, QStringLiteral("Scenario 1"));
        QCOMPARE(
            box(form, ScenarioField::Price)->text(), scenarios::FieldText(p.book().scenarios[0], ScenarioField::Price));
        QVERIFY(form->cmdNew->isEnabled());
    }

    // Column 0 of the table is the name, column 1 the amount and column 2 the finance charge's
    // check mark. Setting an item changes the book at once, with no key and no pause.
    void closingCostsAreNamedAmountsMarkedAsFinanceCharges()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        ClickInto(form->cmdAddCost);
        QTableWidget *costs = form->tblClosingCosts;
        QCOMPARE(costs->rowCount(), 1);
        costs->item(0, 0)->setText(QStringLiteral("Origination"));
        costs->item(0, 1)->setText(QStringLiteral("1,500"));
        costs->item(0, 2)->setCheckState(Qt::Checked);
        // 1,500 dollars are 150'000 cents. The whole list is compared, so a row too many would
        // fail as well as a wrong value.
        const scenarios::ClosingCost expected {QStringLiteral("Origination"), 150'000, true};
        QCOMPARE(p.book().scenarios[0].closingCosts, std::vector<scenarios::ClosingCost> {expected});
        costs->item(0, 1)->setText(QStringLiteral("1,50"));
        QCOMPARE(form->lblClosingCostsMessage->text(),
            QStringLiteral("Closing cost \"Origination\": \"1,50\" is not a number"));
        // The comma in "1,50" does not separate thousands, so the text is refused and the last
        // good amount stays. Had the comma simply been dropped, the amount would be 15'000 cents.
        QCOMPARE(p.book().scenarios[0].closingCosts[0].amount, Cents(150'000));
        // Remove works on the table's current cell, so a row has to be chosen first.
        costs->setCurrentCell(0, 0);
        ClickInto(form->cmdRemoveCost);
        QVERIFY(p.book().scenarios[0].closingCosts.empty());
    }

    // The button depends on the main window's last Calculate, and the label beside it gives the
    // reason when there is nothing to offer. The scenarios window stays open throughout, so it has
    // to notice each Calculate by itself.
    void fromTheLastCalculateNeedsOneAndSaysWhy()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        QVERIFY(!form->cmdFromCalculate->isEnabled());
        QVERIFY(!form->lblFromCalculate->text().isEmpty());
        Open(p, "output");  // a Calculate of the sample figures
        QVERIFY2(form->cmdFromCalculate->isEnabled(), qPrintable(form->lblFromCalculate->text()));
        ClickInto(form->cmdFromCalculate);
        // The calculated loan is added as a second scenario; the one that was there is not
        // overwritten. Its price of 100,000 dollars and its 20 years come from the sample figures.
        QCOMPARE(p.book().scenarios.size(), std::size_t(2));
        QCOMPARE(p.book().scenarios[1].price, Cents(10'000'000));
        QCOMPARE(p.book().scenarios[1].termYears, 20);

        // A Calculate with a failed step leaves figures that are not its own: none is offered.
        auto *input = p.home.findForm<frmVOZORURErazgageInput>();
        input->txtHousePrice->setText(QStringLiteral("12abc"));  // not a number: that step fails
        ClickInto(input->cmdCalculate);
        QVERIFY(!p.messages.shown.isEmpty());
        // The figures of the earlier, successful Calculate are not offered any longer either, so
        // the button has to go from enabled back to disabled.
        QVERIFY(!form->cmdFromCalculate->isEnabled());
        QVERIFY(!form->lblFromCalculate->text().isEmpty());
    }

    // Checks both ends of the hand-over: the signal with its terms, and the schedule window that
    // opens because of it. The second request has to reuse that window.
    void showScheduleSendsTheScenariosLoan()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        // The spy has to be connected before the first click, so that a signal sent for an empty
        // loan would be counted.
        QSignalSpy wanted(form, &frmLoanScenarios::scheduleWanted);
        ClickInto(form->cmdShowSchedule);  // nothing to repay: the reason, no schedule
        QCOMPARE(wanted.size(), 0);
        QCOMPARE(p.messages.shown.size(), 1);
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("200,000"));
        typeAndLeave(box(form, ScenarioField::TermYears), QStringLiteral("15"));
        typeAndLeave(box(form, ScenarioField::Rate), QStringLiteral("6.875"));
        ClickInto(form->cmdShowSchedule);
        QCOMPARE(wanted.size(), 1);
        const auto terms = wanted.at(0).at(0).value<scenarios::ScenarioScheduleTerms>();
        QCOMPARE(terms.name, QStringLiteral("Scenario 1"));
        QCOMPARE(terms.loan.principal, Cents(20'000'000));
        // The term is typed in years and sent in months: 15 × 12 = 180. No down payment was typed,
        // so the principal is the whole price.
        QCOMPARE(terms.loan.months, 180);

        // The payment schedule opens on that loan, and shows the next scenario asked for in place.
        auto *schedule = p.home.findForm<frmPaymentSchedule>();
        QVERIFY(schedule);
        QVERIFY(schedule->showsScenario());
        QVERIFY(schedule->lblHeading->text().contains(QStringLiteral("Scenario 1")));
        QVERIFY(p.home.isMarked(MenuItem::PaymentSchedule));
        // One row for each monthly payment, 180 here and 120 once the term is 10 years. The row
        // count therefore shows that the second loan really replaced the first in the open window.
        QCOMPARE(schedule->model->rowCount(), 180);
        typeAndLeave(box(form, ScenarioField::TermYears), QStringLiteral("10"));
        ClickInto(form->cmdShowSchedule);
        QCOMPARE(p.home.findForm<frmPaymentSchedule>(), schedule);
        QCOMPARE(schedule->model->rowCount(), 120);
    }

    // The path is given without an ending, and the save has to add ".json". After that the same
    // file is opened again over a changed price.
    void savedAsAndOpenedAgain()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("410000"));
        const QString path = QDir(p.dir.path()).filePath(QStringLiteral("my loans"));
        p.printDialogs.saveAnswer = FileChoice {path, 0};
        form->actSaveAs->trigger();
        const QString saved = path + QStringLiteral(".json");
        QVERIFY(QFileInfo::exists(saved));
        // The list of recent files belongs to this user's program and not to the scenarios, so it
        // stays out of a file that may be passed on. The book in memory does keep the saved path.
        QVERIFY(scenarios::ReadScenarioFile(FileBytes(saved)).recentFiles.isEmpty());
        QCOMPARE(p.book().recentFiles, QStringList {saved});

        // Changing the price after the save makes the open scenarios differ from their file. That
        // brings up the question answered below, and it lets the reopened 410,000 be told from
        // what was there.
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("1"));
        p.printDialogs.openAnswer = saved;
        p.messages.answers = {1};  // Discard the edit: the file takes its place
        form->actOpen->trigger();
        QCOMPARE(p.book().scenarios[0].price, Cents(41'000'000));
        QCOMPARE(
            box(form, ScenarioField::Price)->text(), scenarios::FieldText(p.book().scenarios[0], ScenarioField::Price));

        // The Recent menu offers it.
        emit form->mnuRecent->aboutToShow();
        // The recent entries are looked up after aboutToShow has been sent, the signal a menu
        // gives just before it opens, so that entries filled in at that moment are there to be
        // found.
        QAction *recent = form->mnuRecent->findChild<QAction *>(QStringLiteral("actRecent(0)"));
        QVERIFY(recent);
        QVERIFY(recent->text().contains(saved));
    }

    // File, Open asks first when the scenarios here are in no file of the user's: Save As... saves
    // them and then opens, Discard opens, Cancel leaves everything as it was.
    void openAsksBeforeScenariosInNoFileAreReplaced_data()
    {
        // The answer is the position of the button in the question: 0 for Save As..., 1 for
        // Discard, 2 for Cancel.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("savedFirst");
        QTest::newRow("Save As...") << 0 << true << true;
        QTest::newRow("Discard") << 1 << true << false;
        QTest::newRow("Cancel") << 2 << false << false;
    }
    // The file to open holds one scenario named "Other", and the one on screen is "Scenario 1", so
    // the name alone tells afterwards whether the file was opened.
    void openAsksBeforeScenariosInNoFileAreReplaced()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(bool, savedFirst);
        ScenariosProgram p;
        const QString other = QDir(p.dir.path()).filePath(QStringLiteral("other.json"));
        scenarios::ScenarioBook otherBook;
        otherBook.scenarios = {scenarios::NewScenario(QStringLiteral("Other"), p.platform.date)};
        WriteFileBytes(other, scenarios::WriteScenarioFile(otherBook));
        frmLoanScenarios *form = p.open();
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("410000"));
        const QString mine = QDir(p.dir.path()).filePath(QStringLiteral("mine.json"));
        // A place to save is ready in every row, even where nothing should be saved. If mine.json
        // is there after Discard or Cancel, a save was made that nobody asked for.
        p.printDialogs.saveAnswer = FileChoice {mine, 0};
        p.printDialogs.openAnswer = other;
        p.messages.answers = {answer};
        form->actOpen->trigger();
        const QStringList question {QStringLiteral("Save As..."), QStringLiteral("Discard"), QStringLiteral("Cancel")};
        QCOMPARE(p.messages.choices, QList<QStringList> {question});
        QCOMPARE(p.messages.shown.constFirst().prompt,
            QStringLiteral("The scenarios here are not in a file of your own. Save them before the file you open "
                           "takes their place?"));
        QCOMPARE(p.book().scenarios[0].name, opened ? QStringLiteral("Other") : QStringLiteral("Scenario 1"));
        QCOMPARE(QFileInfo::exists(mine), savedFirst);
        // The file has to hold the user's 410,000 and not the scenario just opened, which shows
        // that the save came before the replacement.
        if (savedFirst)
            QCOMPARE(scenarios::ReadScenarioFile(FileBytes(mine)).scenarios[0].price, Cents(41'000'000));

        // Just opened, they are in a file of the user's: the next Open does not ask.
        p.messages.choices.clear();
        form->actOpen->trigger();
        // After Cancel the scenarios are still in no file, so the second Open has to ask once
        // more.
        QCOMPARE(p.messages.choices.size(), opened ? 0 : 1);
    }

    // Nothing to lose, nothing asked: the untouched first scenario.
    void openAsksNothingOfTheUntouchedFirstScenario()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        const QString other = QDir(p.dir.path()).filePath(QStringLiteral("other.json"));
        scenarios::ScenarioBook otherBook;
        otherBook.scenarios = {scenarios::NewScenario(QStringLiteral("Other"), p.platform.date)};
        WriteFileBytes(other, scenarios::WriteScenarioFile(otherBook));
        p.printDialogs.openAnswer = other;
        form->actOpen->trigger();
        QVERIFY(p.messages.choices.isEmpty());
        QCOMPARE(p.book().scenarios[0].name, QStringLiteral("Other"));
    }

    void aBadFileIsRefusedAndChangesNothing_data()
    {
        // The first file is JSON that breaks off in the middle; the second is ten bytes over the
        // size limit. Its length is worked out from the constant, so it stays too large if the
        // limit is raised.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("{\"format\": ");
        QTest::newRow("too large") << QByteArray(scenarios::kMaxScenarioFileBytes + 10, 'x');
    }
    void aBadFileIsRefusedAndChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("410000"));
        const scenarios::ScenarioBook before = p.book();
        const QString path = QDir(p.dir.path()).filePath(QStringLiteral("bad.json"));
        WriteFileBytes(path, bytes);
        p.printDialogs.openAnswer = path;
        // The typed price brings up the question about unsaved scenarios first. Answer 1, Discard,
        // lets the program go on to read the bad file; with Cancel it would never be read.
        p.messages.answers = {1};
        form->actOpen->trigger();
        p.messages.shown.removeFirst();  // the question
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY2(p.messages.shown[0].prompt.startsWith(QDir::toNativeSeparators(path) + " was not opened: "),
            qPrintable(p.messages.shown[0].prompt));
        // The user had agreed to discard these scenarios, yet they may only go once the new file
        // has been read successfully. The book is therefore compared whole.
        QCOMPARE(p.book(), before);
    }

    // The second program is played within one process: a store of its own takes the folder's lock,
    // and the program's store is then pointed at the same folder. The folder is declared first, so
    // it is destroyed last, after both stores are done with it.
    void aSecondProgramSaysItDoesNotSave()
    {
        QTemporaryDir shared;
        scenarios::ScenarioStore first;
        first.setFolder(shared.path());
        // Confirms that this store really got the lock. Without that, the program below would not
        // be read-only and the test would say nothing about a second program.
        QVERIFY(!first.isReadOnly());
        ScenariosProgram p;
        p.state.scenarios.store.setFolder(shared.path());
        frmLoanScenarios *form = p.open();
        // isVisibleTo asks whether the label would show whenever the form does, so the answer does
        // not depend on the state of the windows around it.
        QVERIFY(form->lblReadOnly->isVisibleTo(form));
        QCOMPARE(form->lblReadOnly->text(),
            QStringLiteral("Another Quorvel Mortgage Calculator has these scenarios open; changes here are not saved "
                           "automatically."));
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("410000"));
        p.state.scenarios.store.savePending();
        // The first store saved nothing either, so a file here could only come from the read-only
        // program.
        QVERIFY(!QFileInfo::exists(p.state.scenarios.store.autosavePath()));
        // Save As still works.
        const QString path = QDir(p.dir.path()).filePath(QStringLiteral("copy.json"));
        p.printDialogs.saveAnswer = FileChoice {path, 0};
        form->actSaveAs->trigger();
        QCOMPARE(scenarios::ReadScenarioFile(FileBytes(path)).scenarios[0].price, Cents(41'000'000));
    }

    // A read-only second program asks before edits it cannot save are lost, when its window closes
    // and at Exit; Cancel keeps the window and the program.
    void aSecondProgramAsksBeforeItsEditsAreLost_data()
    {
        // "how" names the way out that is taken: the window's Close button, Exit in the menu, or
        // closing the main window. All of them have to ask the same question.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("close, Save As...") << "close" << 0 << true;
        QTest::newRow("close, Discard") << "close" << 1 << true;
        QTest::newRow("close, Cancel") << "close" << 2 << false;
        QTest::newRow("Exit, Save As...") << "Exit" << 0 << true;
        QTest::newRow("Exit, Cancel") << "Exit" << 2 << false;
        QTest::newRow("main window closed, Discard") << "main window" << 1 << true;
        QTest::newRow("main window closed, Cancel") << "main window" << 2 << false;
    }
    // Each row takes one way out with one answer, then checks the window, the end of the program
    // and the files. The lock is held by a store of the test's own, as above.
    void aSecondProgramAsksBeforeItsEditsAreLost()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QTemporaryDir shared;
        scenarios::ScenarioStore first;
        first.setFolder(shared.path());
        QVERIFY(!first.isReadOnly());
        ScenariosProgram p;
        p.state.scenarios.store.setFolder(shared.path());
        frmLoanScenarios *form = p.open();
        // A closed window may be deleted, and a plain pointer could not be looked at after that.
        // QPointer turns null when the object goes, so the check below can accept either a deleted
        // window or one marked as closed.
        QPointer<frmLoanScenarios> alive(form);
        // Without an edit nothing is asked.
        ClickInto(form->cmdClose);
        QVERIFY(p.messages.choices.isEmpty());
        form = p.open();
        alive = form;

        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("410000"));
        const QString mine = QDir(p.dir.path()).filePath(QStringLiteral("mine.json"));
        p.printDialogs.saveAnswer = FileChoice {mine, 0};
        p.messages.answers = {answer};
        // close() returns whether the main window agreed to close, so a Cancel in the question has
        // to come all the way back as false.
        bool mainWindowClosed = false;
        if (how == "Exit")
            p.home.mnuMC_Click(3);
        else if (how == "main window")
            mainWindowClosed = p.home.close();
        else
            ClickInto(form->cmdClose);
        QCOMPARE(p.messages.choices.size(), 1);
        QCOMPARE(p.messages.shown.constLast().prompt,
            QStringLiteral("Another Quorvel Mortgage Calculator has these scenarios open, so your changes here are "
                           "not saved. Save them in a file of your own before they are lost?"));
        QCOMPARE(!alive || alive->isClosed(), closed);
        // Exit with Cancel must not end the program at all, so the count stays 0; with any other
        // answer it ends exactly once.
        if (how == "Exit")
            QCOMPARE(p.platform.endCount, closed ? 1 : 0);
        if (how == "main window")
            QCOMPARE(mainWindowClosed, closed);
        QCOMPARE(QFileInfo::exists(mine), answer == 0);
        // Whatever was answered, the shared autosave must not be written: it belongs to the
        // program that holds the lock.
        QVERIFY(!QFileInfo::exists(p.state.scenarios.store.autosavePath()));
    }

    // When the first program ends, the second takes the lock. With no edits it reads what the first
    // saved; with edits it asks, and neither copy is written over without that answer.
    void aSecondProgramTakesOverWhenTheFirstEnds_data()
    {
        // shownPrice is what the window holds after the take-over, and savedPrice what the
        // autosave holds. The first program saves 300,000 and the edit here is 410,000, so the two
        // prices tell whose scenarios were kept.
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<Cents>("shownPrice");
        QTest::addColumn<Cents>("savedPrice");
        QTest::addColumn<QString>("told");
        QTest::newRow("no edits") << false << QList<int> {} << Cents(30'000'000) << Cents(30'000'000)
                                  << "The other Quorvel Mortgage Calculator has ended: the scenarios it saved are "
                                     "shown, and changes here are saved automatically again.";
        QTest::newRow("keep the saved ones") << true << QList<int> {0} << Cents(30'000'000) << Cents(30'000'000)
                                             << "The saved scenarios are shown and yours were let go; changes here "
                                                "are saved automatically again.";
        QTest::newRow("save mine as") << true << QList<int> {1} << Cents(30'000'000) << Cents(30'000'000)
                                      << "Yours are saved as %1; the saved scenarios are shown, and changes here "
                                         "are saved automatically again.";
        QTest::newRow("replace them with mine")
            << true << QList<int> {2} << Cents(41'000'000) << Cents(41'000'000)
            << "Yours have replaced the saved scenarios, and changes here are saved automatically again.";
    }
    // Calls the watch's step twice by hand, once while the first store holds the lock and once
    // after it has gone, so the test need not wait for the timer.
    void aSecondProgramTakesOverWhenTheFirstEnds()
    {
        QFETCH(bool, edited);
        QFETCH(QList<int>, answers);
        QFETCH(Cents, shownPrice);
        QFETCH(Cents, savedPrice);
        QFETCH(QString, told);
        QTemporaryDir shared;
        // Held by a unique_ptr so that the test decides when the first program ends, which a local
        // variable would put off to the end of the test.
        auto first = std::make_unique<scenarios::ScenarioStore>();
        first->setFolder(shared.path());
        QVERIFY(!first->isReadOnly());
        ScenariosProgram p;
        p.state.scenarios.store.setFolder(shared.path());
        frmLoanScenarios *form = p.open();
        // The watch for a free lock runs while the window is read-only; it has to have stopped
        // once the lock is taken, as checked further down.
        QVERIFY(form->lockTimer->isActive());
        if (edited)
            typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("410000"));
        // Nothing happens while the first still runs.
        form->takeOverWhenFree();  // as the watch does each second
        QVERIFY(p.messages.shown.isEmpty());

        scenarios::Scenario saved = scenarios::NewScenario(QStringLiteral("Saved"), p.platform.date);
        saved.price = 30'000'000;
        first->book().scenarios = {saved};
        // The change is reported to the store, and the store is then destroyed at once. It has to
        // write what is pending and let the lock go on its way out, or the take-over below would
        // find neither the 300,000 nor a free folder.
        first->changed();
        first.reset();
        const QString mine = QDir(p.dir.path()).filePath(QStringLiteral("mine.json"));
        p.printDialogs.saveAnswer = FileChoice {mine, 0};
        p.messages.answers = answers;
        form->takeOverWhenFree();  // as the watch does each second
        QVERIFY(!form->lockTimer->isActive());
        // The question is asked only if there are edits to lose; without them the saved scenarios
        // are simply shown.
        QCOMPARE(p.messages.choices.size(), edited ? 1 : 0);
        if (edited)
            QCOMPARE(p.messages.choices[0],
                (QStringList {QStringLiteral("Keep the saved scenarios"), QStringLiteral("Save mine as..."),
                    QStringLiteral("Replace them with mine")}));
        // Only the "save mine as" message has a place for the path, so the path is filled in just
        // for that row.
        QCOMPARE(p.messages.shown.constLast().prompt,
            told.contains(QStringLiteral("%1")) ? told.arg(QDir::toNativeSeparators(mine)) : told);
        QVERIFY(!form->lblReadOnly->isVisibleTo(form));
        QCOMPARE(p.book().scenarios[0].price, shownPrice);
        QCOMPARE(
            box(form, ScenarioField::Price)->text(), scenarios::FieldText(p.book().scenarios[0], ScenarioField::Price));
        p.state.scenarios.store.savePending();
        QCOMPARE(p.onDisk().scenarios[0].price, savedPrice);
        // Here the autosave keeps the first program's 300,000 while the user's 410,000 goes to the
        // chosen file, so both copies survive.
        if (answers == QList<int> {1})
            QCOMPARE(scenarios::ReadScenarioFile(FileBytes(mine)).scenarios[0].price, Cents(41'000'000));
    }

    // A data folder that takes no lock is not another program: the window says what is wrong, keeps
    // saying it beside a Save As... button, and the next edit tries again.
    void aFolderThatTakesNoLockShowsWhyNothingIsSaved()
    {
        QTemporaryDir root;  // outlives the program, whose lock is in it
        ScenariosProgram p;
        const QString blocker = QDir(root.path()).filePath(QStringLiteral("data"));
        // A plain file sits where a folder would have to be, so the data folder below it cannot be
        // created. The system's own reason, "Not a directory", is expected in the messages.
        WriteFileBytes(blocker, "a file where the folder should be");
        const QString folder = QDir(blocker).filePath(QStringLiteral("VOZORURERAZ"));
        p.state.scenarios.store.setFolder(folder);
        frmLoanScenarios *form = p.open();
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].prompt,
            QStringLiteral("The scenarios cannot be saved automatically in %1: Not a directory. Each change tries "
                           "again; until one succeeds, Save As... keeps them in a file of your own.")
                .arg(QDir::toNativeSeparators(folder)));
        // The two notices exclude each other here: no other program has the scenarios open, so the
        // label about one must not appear.
        QVERIFY(!form->lblReadOnly->isVisibleTo(form));
        QVERIFY(form->lblNotSaved->isVisibleTo(form));
        QCOMPARE(form->lblNotSaved->text(),
            QStringLiteral("Not saved: %1: Not a directory").arg(QDir::toNativeSeparators(folder)));
        QVERIFY(form->cmdNotSavedSaveAs->isVisibleTo(form));

        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("410000"));
        p.state.scenarios.store.savePending();
        // The edit tried to save again and failed again, but the message box is not repeated; the
        // label in the window goes on saying it.
        QCOMPARE(p.messages.shown.size(), 1);  // told once
        const QString path = QDir(p.dir.path()).filePath(QStringLiteral("mine.json"));
        p.printDialogs.saveAnswer = FileChoice {path, 0};
        ClickInto(form->cmdNotSavedSaveAs);
        QCOMPARE(scenarios::ReadScenarioFile(FileBytes(path)).scenarios[0].price, Cents(41'000'000));

        // Closing now would leave the last edit nowhere: asked first, and Cancel keeps the window.
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("415000"));
        // Answer 2 is Cancel. The 410,000 are in the user's file but the 415,000 are not, so
        // closing has to ask even though a Save As was made before.
        p.messages.answers = {2};
        ClickInto(form->cmdClose);
        QCOMPARE(p.messages.choices.size(), 1);
        QCOMPARE(p.messages.shown.constLast().prompt,
            QStringLiteral("The scenarios could not be saved (%1: Not a directory). Save them in a file of your own "
                           "before they are lost?")
                .arg(QDir::toNativeSeparators(folder)));
        QVERIFY(!form->isClosed());

        // With the file out of the way the folder can be made, so the next edit's attempt succeeds
        // without the window being reopened. The notice and its button then have to go.
        QVERIFY(QFile::remove(blocker));
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("420000"));
        p.state.scenarios.store.savePending();
        QVERIFY(!form->lblNotSaved->isVisibleTo(form));
        QVERIFY(!form->cmdNotSavedSaveAs->isVisibleTo(form));
        QCOMPARE(scenarios::ReadScenarioFile(FileBytes(p.state.scenarios.store.autosavePath())).scenarios[0].price,
            Cents(42'000'000));
    }

    // An autosave of a newer version is opened read-only and left alone; edits here are asked about.
    void aNewerAutosaveIsLeftAloneAndEditsAreAskedAbout()
    {
        ScenariosProgram p;
        scenarios::ScenarioBook book;
        book.scenarios = {scenarios::NewScenario(QStringLiteral("Newer"), p.platform.date)};
        QByteArray newer = scenarios::WriteScenarioFile(book);
        // Raises the version number in the written text itself, which relies on the writer putting
        // exactly one space after the colon. If the pattern were not found, the file would stay at
        // the current version and the check for a message below would fail.
        newer.replace(QByteArray("\"version\": ") + QByteArray::number(scenarios::kScenarioFileVersion),
            QByteArray("\"version\": ") + QByteArray::number(scenarios::kScenarioFileVersion + 1));
        WriteFileBytes(p.state.scenarios.store.autosavePath(), newer);
        frmLoanScenarios *form = p.open();
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY2(p.messages.shown[0].prompt.contains(QStringLiteral("newer version")),
            qPrintable(p.messages.shown[0].prompt));
        // Here too the reason is not another program: the notice about not saving shows, and the
        // one about a second program does not.
        QVERIFY(form->lblNotSaved->isVisibleTo(form));
        QVERIFY(!form->lblReadOnly->isVisibleTo(form));
        typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("410000"));
        p.messages.answers = {1};
        const QPointer<frmLoanScenarios> alive(form);
        ClickInto(form->cmdClose);
        QCOMPARE(p.messages.choices.size(), 1);
        QVERIFY(p.messages.shown.constLast().prompt.startsWith(
            QStringLiteral("The saved scenarios are of a newer version of the program, so your changes")));
        QVERIFY(!alive || alive->isClosed());
        p.state.scenarios.store.savePending();
        // Compared byte for byte: neither the edit nor the closing may have touched the newer
        // file.
        QCOMPARE(FileBytes(p.state.scenarios.store.autosavePath()), newer);
    }

    // A damaged autosave is named once, when the window first opens; the scenarios start afresh.
    void aDamagedAutosaveIsNamedOnce()
    {
        ScenariosProgram p;
        WriteFileBytes(p.state.scenarios.store.autosavePath(), "{ not the scenarios");
        frmLoanScenarios *form = p.open();
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY2(p.messages.shown[0].prompt.startsWith(
                     QDir::toNativeSeparators(p.state.scenarios.store.autosavePath()) + " was not opened: "),
            qPrintable(p.messages.shown[0].prompt));
        // One new scenario is there in place of the unreadable ones, so the window can be used at
        // once.
        QCOMPARE(form->lstScenarios->count(), 1);
        ClickInto(form->cmdClose);
        p.open();
        // Still one message after the second opening in the same program: the damage is not
        // reported again.
        QCOMPARE(p.messages.shown.size(), 1);
    }

    // Runs two programs one after the other on the same folder. Nothing asks for a save here, so
    // the end of the first program has to write what is pending.
    void whatWasSavedComesBackInTheNextWindow()
    {
        QTemporaryDir shared;
        {
            // The inner block ends the first program before the second one starts. Otherwise the
            // second would find the folder locked and open read-only.
            ScenariosProgram p;
            p.state.scenarios.store.setFolder(shared.path());
            frmLoanScenarios *form = p.open();
            typeAndLeave(box(form, ScenarioField::Price), QStringLiteral("333000"));
            ClickInto(form->cmdNew);
        }
        ScenariosProgram next;
        next.state.scenarios.store.setFolder(shared.path());
        frmLoanScenarios *form = next.open();
        QCOMPARE(form->lstScenarios->count(), 2);
        // New made the second scenario the current one, so row 1 shows that the choice is saved
        // along with the figures.
        QCOMPARE(form->lstScenarios->currentRow(), 1);
        QCOMPARE(next.book().scenarios[0].price, Cents(33'300'000));
    }

    // Builds two scenarios from a full quote, checks one computed figure, and exports the
    // comparison as CSV. The copy is edited after duplicating, so column 0 has to keep the first
    // quote's numbers.
    void theComparisonIsExportedWithItsRowNames()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        // The user's quote of 300,000, 5 % down, 6.875 % for 15 years, and a second scenario.
        for (const auto &[field, text] : {std::pair {ScenarioField::Price, "300,000"},
                 {ScenarioField::DownPayment, "5 %"}, {ScenarioField::TermYears, "15"}, {ScenarioField::Rate, "6.875"},
                 {ScenarioField::PropertyTax, "1.1 %"}, {ScenarioField::HomeInsurance, "1,200"},
                 {ScenarioField::MortgageInsurance, "0.5"}, {ScenarioField::Hoa, "150"},
                 {ScenarioField::GrossIncome, "90,000"}, {ScenarioField::MonthlyDebts, "400"}})
            typeAndLeave(box(form, field), QString::fromUtf8(text));
        ClickInto(form->cmdDuplicate);
        typeAndLeave(box(form, ScenarioField::TermYears), QStringLiteral("30"));
        typeAndLeave(box(form, ScenarioField::Rate), QStringLiteral("7.25"));
        // The refused 31 is left in the box so that the picture shows a message too; the copy
        // keeps its 7.25.
        typeAndLeave(box(form, ScenarioField::Rate), QStringLiteral("31"));
        SaveToGallery(form->subWindow(), QStringLiteral("loan_scenarios"));
        QCOMPARE(form->lblFieldMessage[int(ScenarioField::DownPayment)]->text(), QStringLiteral("= $15,000.00"));
        // 5 % of 300,000 leaves 285,000 to repay. At 6.875 / 12 % a month over 180 payments that
        // comes to 2,541.78 a month.
        QCOMPARE(
            comparisonCell(form, QStringLiteral("Principal and interest a month"), 0), QStringLiteral("$2,541.78"));
        const QString path = QDir(p.dir.path()).filePath(QStringLiteral("comparison.csv"));
        p.printDialogs.saveAnswer = FileChoice {path, 0};
        QVERIFY(form->commands->exportCsv());
        const QString csv = QString::fromUtf8(FileBytes(path));
        const QAbstractItemModel &model = form->comparison();
        QVERIFY(model.rowCount() > 0);
        QVERIFY2(csv.contains(model.headerData(0, Qt::Vertical).toString()), qPrintable(csv));
        QVERIFY2(csv.contains(QStringLiteral("Scenario 1")), qPrintable(csv));
        // ExportRole gives a cell's value for the file. It has to be empty exactly on the heading
        // rows: a figure without a value would be lost from the export, and a value on a heading
        // would be a figure that belongs to nothing.
        for (int r = 0; r < model.rowCount(); ++r)
            QCOMPARE(model.data(model.index(r, 0), ExportRole).toString().isEmpty(), form->comparison().isHeading(r));
    }
};

// Makes the main function with a QApplication, which the widgets need. The class is declared in
// this source file, so the code moc generates for it has to be included below the class for the
// slots to be found and run.
QTEST_MAIN(TestScenariosWindow)
#include "test_scenarios_window.moc"
