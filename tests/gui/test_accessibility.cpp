// Every window as a screen reader and a keyboard user meet it: accessible names, the tab chain,
// and whole runs made with keys alone.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "budget/budget_form.h"
#include "budget/report_viewer_form.h"
#include "common/help_window.h"
#include "explorer/explorer_form.h"
#include "gui_support.h"
#include "letters/code_words.h"
#include "letters/letters_box_form.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "quickcalc/quick_calculator_form.h"
#include "shell/about_box.h"
#include "window_catalogue.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// A key as a person presses it: into the open menu, else into the focused control.
void Press(Program &p, QKeyCombination key)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = &p.home;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QApplication::processEvents();
}

void PressAll(Program &p, const QList<QKeyCombination> &keys)
{
    for (const QKeyCombination key : keys)
        Press(p, key);
}

void Type(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

QString FocusName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// Tab until the named control has the focus (at most once round a window of 60 controls).
bool TabTo(Program &p, const QString &name)
{
    for (int i = 0; i < 60 && FocusName() != name; ++i)
        Press(p, Qt::Key_Tab);
    return FocusName() == name;
}

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader announces a control by: its name, or on Linux, for a list with an edit
// field (whose name is its text), the label that labels it.
QString SpokenName(QAccessibleInterface *accessible)
{
    if (accessible->role() == QAccessible::ComboBox) {
        const auto labels = accessible->relations(QAccessible::Label);
        if (!labels.isEmpty())
            return labels.first().first->text(QAccessible::Name);
    }
    return accessible->text(QAccessible::Name);
}

// Finds a result block, by its name, anywhere under an accessible object.
QAccessibleInterface *FindBlock(QAccessibleInterface *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->text(QAccessible::Name) == name && !root->text(QAccessible::Description).isEmpty())
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *found = FindBlock(root->child(i), name))
            return found;
    return nullptr;
}

// The identity the toolkit hands the next accessible interface: it counts up from the last one
// given while that one is in use, so every interface made after this call has this one or a later.
QAccessible::Id NextAccessibleId()
{
    QWidget probe;
    return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&probe));
}

// How many accessible interfaces made from first on are still kept though their object is gone
// (nothing else of them can be asked: they would read the object).
int InterfacesLeftBehind(QAccessible::Id first)
{
    int left = 0;
    for (QAccessible::Id id = first, last = NextAccessibleId(); id < last; ++id)
        if (QAccessibleInterface *kept = QAccessible::accessibleInterface(id); kept && !kept->object())
            ++left;
    return left;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void everyFocusableControlAndPictureIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : kWindows)
            QTest::newRow(qPrintable(window)) << window;
    }
    void everyFocusableControlAndPictureIsNamed()
    {
        QFETCH(QString, window);
        WindowProgram p;
        QWidget *form = Open(p, window);
        QVERIFY(form);
        QVERIFY(p.messages.shown.isEmpty());
        int looked = 0;
        for (QWidget *control : form->findChildren<QWidget *>()) {
            if (!control->isVisible())
                continue;
            auto *picture = qobject_cast<QLabel *>(control);
            const bool focusable = control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
            const bool isPicture = picture && !picture->pixmap().isNull();
            // A list's edit field is part of the list, which carries the name.
            if ((!focusable && !isPicture) || qobject_cast<QComboBox *>(control->parentWidget()))
                continue;
            ++looked;
            QAccessibleInterface *accessible = Accessible(control);
            QVERIFY2(accessible, qPrintable(control->objectName()));
            QVERIFY2(!SpokenName(accessible).trimmed().isEmpty(), qPrintable(control->objectName() + " of " + window));
        }
        QVERIFY(window == "main window" || looked > 0);
    }

    void controlsAreNamedAfterTheirCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const struct {
            const char *window, *control, *name;
        } rows[] = {
            {"mortgage input", "txtHousePrice", "House Price: $"},
            {"mortgage input", "txtDeposit", "Deposit $"},
            {"mortgage input", "cmbLL", "Loan Length:"},
            {"mortgage input", "cmbInt", "Interest Rate:"},
            {"mortgage input", "cmbPoints", "Points Purchased:"},
            {"mortgage input", "txtTI(2)", "Percentage of your Gross Income that may be used towards a Home Mortgage:"},
            {"mortgage input", "cmbITax", "Approx. Tax Burden: %"},
            {"mortgage input", "txtPI(4)", "Monthly Car Payment: $"},
            {"mortgage input", "txtPI(1)", "Any other loans: $"},
            {"mortgage input", "txtPI(0)", "Your total Annual GROSS Income: $"},
            {"mortgage input", "chkLoadSampleData", "Load Sample Data"},
            {"mortgage input", "cmdClose01", "Close"},
            {"output", "lblOutPut(0)", "Mortgage Information"},
            {"output", "lblOutPut(1)", "Salary Information"},
            {"output", "lblOutPut(5)", "Summary Information"},
            {"help", "txtHelp", "Help text"},
            {"about", "picIcon", "A galaxy seen edge-on"},
            {"about", "lblVersion", "Version 2.0.0"},
            {"letters box", "txtCODE(0)", "Letter 1 of the code word"},
            {"letters box reading", "txtLetters", "Letters"},
            {"budget", "lstSummary", "Summary"},
            {"report viewer", "txttheFile", "Report text"},
            {"quick currency", "txtBigMacIndex(1)", "Country X"},
            {"quick currency", "txtBigMacIndex(0)", "Exchange Rate"},
            {"quick currency", "lblCalculator(15)", "Exchange Rate"},
            {"quick currency", "lblCalculator(4)", "\"Big Mac Index\" ?"},
            {"quick earnings", "txtPTER(2)", "Monthly Expenses:"},
            {"quick earnings", "lblPTER(3)", "Price to Earnings Ratio"},
            {"quick rent", "txtPTRR(1)", "Monthly Rent:"},
            {"quick yield", "lblCalculator(11)", "Gross Rental Yeild Explanation..."},
            {"payment schedule", "txtMonthlyExtra", "Extra every month: $"},
            {"payment schedule", "spnOneOffMonth", "with payment no.:"},
            {"payment schedule", "cmbYearlyMonth", "in:"},
            {"payment schedule", "tblSchedule", "Payment schedule"},
            {"payment schedule", "chtSchedule", "Chart of the balance and of each year's interest and principal"},
            {"explorer", "grdAffordability", "Affordability by rate and loan length"},
            {"explorer", "grdComparison", "Kept calculations side by side"},
            {"explorer", "cmdKeep", "Keep"},
            {"explorer before calculate", "cmdMortgageCalculator", "Mortgage Calculator"},
        };
        for (const auto &row : rows)
            QTest::addRow("%s %s", row.window, row.control) << row.window << row.control << row.name;
    }
    void controlsAreNamedAfterTheirCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowProgram p;
        QWidget *form = Open(p, window);
        QWidget *widget = p.control(form, control);
        QVERIFY(widget);
        QCOMPARE(SpokenName(Accessible(widget)), name);
    }

    // A screen reader reads each cell's verdict in words, and its money left and income needed.
    void explorerCellsAreReadAsVerdicts()
    {
        WindowProgram p;
        auto *explorer = static_cast<frmAffordabilityExplorer *>(Open(p, "explorer"));
        QAccessibleInterface *grid = Accessible(explorer->grdAffordability);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface *table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 25);
        QCOMPARE(table->columnCount(), 5);
        QAccessibleInterface *cell = table->cellAt(4, 0);
        QCOMPARE(cell->text(QAccessible::Name),
            QString("$894.40 a month with taxes and insurance, affordable, up to $131,508"));
        QVERIFY(
            cell->text(QAccessible::Description).startsWith("Your current choice. Money left each month: $1,605.60."));
        // The headers a screen reader reads with the cell (the toolkit's header cell objects are
        // not asked for: it does not free them).
        QCOMPARE(table->rowDescription(4), QString("6.00 %"));
        QCOMPARE(table->columnDescription(0), QString("20 Years"));
        QVERIFY(table->cellAt(24, 0)->text(QAccessible::Name).contains(", not affordable, "));
    }

    void resultBlocksAreReadByTheirHeadings()
    {
        WindowProgram p;
        auto *output = static_cast<frmQUORVELDisplayInfo *>(Open(p, "output"));
        QAccessibleInterface *verdict = Accessible(output->lblOutPut[5]);
        QCOMPARE(verdict->role(), QAccessible::StaticText);
        QVERIFY(verdict->text(QAccessible::Description).startsWith("You can Afford this house."));
        // The description follows the label's text, also after a later Calculate.
        output->lblOutPut[5]->setText("changed");
        QCOMPARE(verdict->text(QAccessible::Description), QString("changed"));
        // A heading that is a plain caption keeps its text as its name.
        QCOMPARE(Accessible(output->lblOutPut[4])->text(QAccessible::Name), QString("Summary Information"));
    }

    void budgetNamesFollowThePeriod()
    {
        WindowProgram p;
        auto *budget = static_cast<frmQUORVELBudget *>(Open(p, "budget"));
        const QString monthly = Accessible(budget->txtBudgetExpenseItem[0])->text(QAccessible::Name);
        QCOMPARE(monthly, budget->lblBudget[10]->text());
        QCOMPARE(Accessible(budget->lblBudGross)->text(QAccessible::Description), budget->lblBudGross->text());
        budget->optBudgetGroup->select(5);  // one year
        QVERIFY(budget->lblBudget[10]->text() != monthly);
        QCOMPARE(Accessible(budget->txtBudgetExpenseItem[0])->text(QAccessible::Name), budget->lblBudget[10]->text());
        QCOMPARE(Accessible(budget->lblBudGross)->text(QAccessible::Name), budget->lblBudget[4]->text());
        QCOMPARE(budget->cmdLoadb[15]->accessibleDescription(), budget->lblBudget[25]->text());
    }

    void tabChainFollowsReadingOrderAndComesBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("mortgage input") << "mortgage input"
                                        << QStringList {"txtHousePrice", "txtDeposit", "cmbLL", "cmbInt", "cmbPoints",
                                               "txtTI(0)", "txtTI(1)", "txtTI(2)", "cmbITax", "txtPI(4)", "txtPI(3)",
                                               "txtPI(2)", "txtPI(1)", "txtPI(0)", "chkLoadSampleData", "cmdCalculate",
                                               "cmdClose01"};
        QTest::newRow("output") << "output" << QStringList {"cmdBudget", "cmdToBuyThisHouse", "cmdClose"};
        QTest::newRow("help") << "help" << QStringList {"txtHelp", "cmdOK"};
        // The kept calculations' table shows once one is kept.
        QTest::newRow("explorer") << "explorer" << QStringList {"grdAffordability", "cmdKeep", "cmdClose"};
        QTest::newRow("explorer before calculate")
            << "explorer before calculate" << QStringList {"cmdMortgageCalculator", "cmdClose"};
        QTest::newRow("read me") << "read me" << QStringList {"txtHelp", "cmdOK"};
        QTest::newRow("about") << "about" << QStringList {"lblVersion", "cmdOK"};
        QTest::newRow("letters box") << "letters box" << QStringList {"txtCODE(0)", "cmdCODE(0)", "OKButton"};
        QTest::newRow("letters box reading")
            << "letters box reading" << QStringList {"txtLetters", "cmdCODE(0)", "OKButton"};
        QStringList budget;
        for (int k = 0; k < 16; ++k)
            budget << QString("txtBudgetExpenseItem(%1)").arg(k);  // the Load buttons wait for an entry
        // Tab enters the periods at the first and leaves them for the summary; arrows move inside.
        budget << "optBudget(6)"
               << "lstSummary"
               << "cmdBudget(1)"
               << "cmdBudget(2)"
               << "cmdBudget(0)";
        QTest::newRow("budget") << "budget" << budget;
        QTest::newRow("quick currency") << "quick currency"
                                        << QStringList {"txtBigMacIndex(1)", "txtBigMacIndex(0)", "txtBigMacIndex(2)",
                                               "cmdBMCalculate(1)", "cmdBMCalculate(0)", "lblCalculator(4)"};
        QTest::newRow("quick earnings") << "quick earnings"
                                        << QStringList {"txtPTER(0)", "txtPTER(1)", "txtPTER(2)", "cmdPTER",
                                               "lblCalculator(14)"};
        QTest::newRow("quick rent") << "quick rent"
                                    << QStringList {"txtPTRR(0)", "txtPTRR(1)", "cmdPTRR", "lblCalculator(12)"};
        QTest::newRow("quick yield") << "quick yield"
                                     << QStringList {"txtGRY(0)", "txtGRY(1)", "cmdGRY", "lblCalculator(11)"};
        // The button to the mortgage calculator shows only before a Calculate.
        QTest::newRow("payment schedule")
            << "payment schedule"
            << QStringList {"dtpStart", "chkEveryTwoWeeks", "txtMonthlyExtra", "spnMonthlyFrom", "txtYearlyExtra",
                   "cmbYearlyMonth", "txtOneOffExtra", "spnOneOffMonth", "cmdAddOneOff", "lstOneOffs",
                   "cmdRemoveOneOff", "optView(0)", "tblSchedule", "chtSchedule"};
    }
    void tabChainFollowsReadingOrderAndComesBack()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, chain);
        WindowProgram p;
        QWidget *form = Open(p, window);
        p.control(form, chain.first())->setFocus(Qt::TabFocusReason);
        QStringList visited {FocusName()};
        for (int i = 0; i < chain.size(); ++i) {
            Press(p, Qt::Key_Tab);
            visited << FocusName();
        }
        QCOMPARE(visited, chain + QStringList {chain.first()});  // round the window and back
        Press(p, Qt::Key_Backtab);
        QCOMPARE(FocusName(), chain.last());
        QVERIFY(p.messages.shown.isEmpty());
    }

    void mortgageCalculatorByKeyboardAlone()
    {
        WindowProgram p;
        PressAll(p, {Qt::ALT | Qt::Key_F, Qt::Key_Return});  // File, "Mortgage Calculator"
        QVERIFY(p.home.findForm<frmVOZORURErazgageInput>());
        QCOMPARE(FocusName(), QString("txtHousePrice"));
        const struct {
            const char *control;
            QList<QKeyCombination> keys;
            const char *text;
        } steps[] = {
            {"txtHousePrice", {}, "100000"},
            {"txtDeposit", {}, "10000"},
            {"cmbLL", {}, nullptr},
            {"cmbInt", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, nullptr},  // 6.00 %
            {"cmbPoints", {}, nullptr},
            {"txtTI(0)", {}, "200"},
            {"txtTI(1)", {}, "50"},
            {"txtTI(2)", {}, "28"},
            {"cmbITax", {}, nullptr},
            {"txtPI(4)", {}, "100"},
            {"txtPI(3)", {}, "200"},
            {"txtPI(2)", {}, "300"},
            {"txtPI(1)", {}, "400"},
            {"txtPI(0)", {}, "60000"},
        };
        for (const auto &step : steps) {
            QCOMPARE(FocusName(), QString(step.control));
            PressAll(p, step.keys);
            if (step.text)
                Type(step.text);
            if (QString(step.control) != "txtPI(0)")
                Press(p, Qt::Key_Tab);
        }
        Press(p, Qt::Key_Return);  // the default button, Calculate
        QVERIFY(p.messages.shown.isEmpty());
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        QVERIFY(output);
        // Read back as a screen reader does: from the main window down, by the block's name.
        QAccessibleInterface *verdict = FindBlock(Accessible(&p.home), "Summary Information");
        QVERIFY(verdict);
        QVERIFY(verdict->text(QAccessible::Description).startsWith("You can Afford this house.\r\n\r\n"));
        QVERIFY(verdict->text(QAccessible::Description).endsWith("is: $1605.6"));

        // On to the budget, its keyboard entry and the report, and back, with keys only.
        QCOMPARE(p.home.mdiArea()->activeSubWindow(), output->subWindow());
        QVERIFY(TabTo(p, "cmdBudget"));
        Press(p, Qt::Key_Space);
        auto *budget = p.home.findForm<frmQUORVELBudget>();
        QVERIFY(budget);
        QVERIFY(TabTo(p, "txtBudgetExpenseItem(0)"));
        Press(p, Qt::Key_Return);  // opens the entry, as a click does
        QVERIFY(budget->cmdLoadb[0]->isEnabled());
        QCOMPARE(budget->txtBudgetExpenseItem[0]->text(), QString());
        Type("250");
        Press(p, Qt::Key_Return);  // Load
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].prompt.endsWith("has been loaded."));
        QVERIFY(!budget->cmdLoadb[0]->isEnabled());
        QVERIFY(TabTo(p, "cmdBudget(1)"));
        Press(p, Qt::Key_Space);  // Print
        QVERIFY(p.home.findTopLevel<frmPrinterFriendly>());
        // The viewer is a window of its own; coming back to the main window finds the budget as it was.
        QApplication::setActiveWindow(&p.home);
        QCOMPARE(p.home.mdiArea()->activeSubWindow(), budget->subWindow());
        QVERIFY(TabTo(p, "cmdBudget(0)"));
        Press(p, Qt::Key_Space);  // edit closes the budget and the output window
        QVERIFY(!p.home.findForm<frmQUORVELBudget>());
        QVERIFY(!p.home.findForm<frmQUORVELDisplayInfo>());
    }

    void menusOpenEveryWindowByKeys_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("window");
        using Keys = QList<QKeyCombination>;
        QTest::newRow("F10 opens File") << Keys {Qt::Key_F10, Qt::Key_Return} << "frmVOZORURErazgageInput";
        QTest::newRow("quick calculator")
            << Keys {Qt::ALT | Qt::Key_F, Qt::Key_Down, Qt::Key_Return} << "frmQUORVELCalculator";
        QTest::newRow("help") << Keys {Qt::Key_F10, Qt::Key_Right, Qt::Key_Return} << "frmQuorvelHelp";
        QTest::newRow("read me") << Keys {Qt::Key_F10, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return} << "frmQuorvelHelp";
        QTest::newRow("about") << Keys {Qt::Key_F10, Qt::Key_Right, Qt::Key_Up, Qt::Key_Return} << "frmQUORVELAbout";
        QTest::newRow("letters box from the About box") << Keys {Qt::Key_F10, Qt::Key_Right, Qt::Key_Up, Qt::Key_Return,
            Qt::Key_Tab, Qt::Key_Space} << "frmCodeBox";
    }
    void menusOpenEveryWindowByKeys()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, window);
        WindowProgram p;
        PressAll(p, keys);
        QVERIFY(!QApplication::activePopupWidget());
        QMdiSubWindow *active = p.home.mdiArea()->activeSubWindow();
        QVERIFY(active);
        QCOMPARE(active->widget()->objectName(), window);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void keysInsideTheWindows()
    {
        WindowProgram p;
        // F10 in the quick calculator opens its own menu; Space on a link opens its article.
        PressAll(p, {Qt::ALT | Qt::Key_F, Qt::Key_Down, Qt::Key_Return, Qt::Key_F10, Qt::Key_Return});
        auto *quick = p.home.findForm<frmQUORVELCalculator>();
        QVERIFY(quick->fraCurrency->isVisible());
        QVERIFY(TabTo(p, "lblCalculator(4)"));
        SaveToGallery(quick->subWindow(), "keyboard_focus_on_a_link");
        Press(p, Qt::Key_Space);
        QCOMPARE(p.platform.openedAddresses.size(), 1);
        QVERIFY(p.platform.openedAddresses[0].endsWith("/wiki/Big_Mac_Index"));
        // Screen readers press the same link through its action.
        QAccessibleInterface *link = Accessible(quick->lblCalculator[14]);
        QCOMPARE(link->role(), QAccessible::Link);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(p.platform.openedAddresses.size(), 2);
        // Enter on a focused link is still the window's: the currency tool's Calculate.
        Press(p, Qt::Key_Return);
        QCOMPARE(p.platform.openedAddresses.size(), 2);

        // Ctrl+F6, Ctrl+Shift+F6 and Ctrl+Tab go from child window to child window.
        p.menu("mnuMC(0)");
        QMdiArea *area = p.home.mdiArea();
        QCOMPARE(area->activeSubWindow()->widget()->objectName(), QString("frmVOZORURErazgageInput"));
        Press(p, Qt::CTRL | Qt::Key_F6);
        QCOMPARE(area->activeSubWindow()->widget()->objectName(), QString("frmQUORVELCalculator"));
        Press(p, Qt::CTRL | Qt::SHIFT | Qt::Key_F6);
        QCOMPARE(area->activeSubWindow()->widget()->objectName(), QString("frmVOZORURErazgageInput"));
        Press(p, Qt::CTRL | Qt::Key_Tab);
        QCOMPARE(area->activeSubWindow()->widget()->objectName(), QString("frmQUORVELCalculator"));

        // In the About box, Enter on the version label presses OK, not the label.
        p.menu("mnuAB(3)");
        QVERIFY(TabTo(p, "lblVersion"));
        Press(p, Qt::Key_Return);
        QVERIFY(!p.home.findForm<frmQUORVELAbout>());
        QVERIFY(!p.home.findForm<frmCodeBox>());
        QVERIFY(!p.home.isMarked(MenuItem::About));
    }

    void enterStandsForTheDoubleClicks()
    {
        WindowProgram p;
        auto *budget = static_cast<frmQUORVELBudget *>(Open(p, "budget"));
        QVERIFY(TabTo(p, "lstSummary"));
        Press(p, Qt::Key_Return);  // the summary's double-click: the first letter in the help window
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help);
        QVERIFY(!help->txtHelp->toPlainText().isEmpty());
        budget->subWindow()->close();

        auto *box = static_cast<frmCodeBox *>(Open(p, "letters box reading"));
        QVERIFY(TabTo(p, "txtLetters"));
        Press(p, Qt::Key_Return);  // the letters text's double-click: the plain font
        QCOMPARE(box->txtLetters->font().family(), QStringLiteral("MS Sans Serif"));
    }

    void messageBoxesAreReadable()
    {
        // The program's own message box, read while it is open.
        QString name, text, shownText, iconName;
        QAccessible::Role role = QAccessible::NoRole;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QAccessibleInterface *accessible = Accessible(box);
            role = accessible->role();
            name = accessible->text(QAccessible::Name);
            text = accessible->text(QAccessible::Value);
            for (int i = 0; i < accessible->childCount(); ++i) {
                QAccessibleInterface *child = accessible->child(i);
                if (child->role() == QAccessible::StaticText)
                    shownText = child->text(QAccessible::Name);
                if (child->role() == QAccessible::Graphic)
                    iconName = child->text(QAccessible::Name);
            }
            box->accept();
        });
        DesktopMessages messages;
        messages.show({MessageIcon::Critical, "Quorvel Mortgage Calculator", "Error # 13\r\nType mismatch"});
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(name, QString("Quorvel Mortgage Calculator"));
        QCOMPARE(text, QString("Error # 13\r\nType mismatch"));
        QCOMPARE(shownText, text);
        QCOMPARE(iconName, QString("Error"));
    }

    // The accessible toggle ticks the box as a click does, and loads the sample data once.
    void sampleDataByTheToggleAction()
    {
        WindowProgram p;
        auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
        form->txtHousePrice->setText("5");
        QAccessibleActionInterface *actions = Accessible(form->chkLoadSampleData)->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form->chkLoadSampleData->isChecked());
        QCOMPARE(form->txtHousePrice->text(), QString("100000"));
        form->txtHousePrice->setText("5");
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!form->chkLoadSampleData->isChecked());
        QCOMPARE(form->txtHousePrice->text(), QString("100000"));
    }

    // Every box and list of the input form is labelled by the caption beside it, also the deposit,
    // whose box stands on the window and not in the frame.
    void inputBoxesAreLabelledByTheirCaptions()
    {
        WindowProgram p;
        QWidget *form = Open(p, "mortgage input");
        for (const char *name : {"txtHousePrice", "txtDeposit", "cmbLL", "cmbInt", "cmbPoints", "txtTI(0)", "txtTI(1)",
                 "txtTI(2)", "cmbITax", "txtPI(4)", "txtPI(3)", "txtPI(2)", "txtPI(1)", "txtPI(0)"}) {
            QWidget *control = p.control(form, name);
            QStringList labels;
            for (const auto &[label, relation] : Accessible(control)->relations(QAccessible::Label))
                if (label->role() == QAccessible::StaticText)
                    labels << label->text(QAccessible::Name);
            QVERIFY2(labels == QStringList {control->accessibleName()}, name);
        }
    }

    // Every list is named by its caption and valued by its entry, whatever is chosen: a list with
    // an edit field has it as its unnamed text child, a list without one shows the entry as its text.
    void listsAreNamedByTheirCaptionsAndValuedByTheirEntries_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("editable");
        const struct {
            const char *row, *window, *list, *caption;
            bool editable;
        } rows[] = {
            {"loan length", "mortgage input", "cmbLL", "Loan Length:", true},
            {"interest rate", "mortgage input", "cmbInt", "Interest Rate:", true},
            {"points", "mortgage input", "cmbPoints", "Points Purchased:", true},
            {"tax burden", "mortgage input", "cmbITax", "Approx. Tax Burden: %", true},
            {"ratio guideline", "loan scenarios", "cmbGuideline", "Ratio guideline", false},
            {"schedule's month", "payment schedule", "cmbYearlyMonth", "in:", false},
        };
        for (const auto &row : rows)
            QTest::newRow(row.row) << QString(row.window) << QString(row.list) << QString(row.caption) << row.editable;
    }
    void listsAreNamedByTheirCaptionsAndValuedByTheirEntries()
    {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QString, caption);
        QFETCH(bool, editable);
        WindowProgram p;
        auto *combo = p.control<QComboBox>(Open(p, window), list);
        QAccessibleInterface *accessible = Accessible(combo);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        for (const int entry : {0, 1, combo->count() - 1}) {
            combo->setCurrentIndex(entry);
            const QString shown = combo->itemText(entry);
            QCOMPARE(accessible->text(QAccessible::Name), caption);
            QCOMPARE(accessible->text(QAccessible::Value), shown);
            QCOMPARE(SpokenName(accessible), caption);
            if (editable) {
                QCOMPARE(accessible->childCount(), 2);
                QAccessibleInterface *field = accessible->child(1);
                QCOMPARE(field->object(), combo->lineEdit());
                QCOMPARE(field->text(QAccessible::Name), QString());
                QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()), shown);
                QVERIFY(!accessible->textInterface());
            } else {
                QCOMPARE(accessible->childCount(), 1);
                QVERIFY(accessible->textInterface());
                QCOMPARE(accessible->textInterface()->text(0, -1), shown);
                QCOMPARE(accessible->textInterface()->characterCount(), int(shown.size()));
            }
            QCOMPARE(accessible->child(0)->object(), combo->view());
            QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
            QCOMPARE(accessible->child(0)->childCount(), combo->count());
        }
        // Its press opens the entries, as the toolkit's own list does.
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(combo->view()->isVisible());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!combo->view()->isVisible());
    }

    // A screen reader chooses an entry of a list as a click does: the entry is chosen (the list
    // reports its position), also over a typed text, and the Calculate reads it.
    void aListEntryIsChosenThroughItsAccessibleAction()
    {
        WindowProgram p;
        auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
        ClickInto(form->chkLoadSampleData);
        const auto entry = [&](QWidget *list, const QString &text) -> QAccessibleInterface * {
            QAccessibleInterface *combo = Accessible(list);
            for (int i = 0; i < combo->childCount(); ++i) {
                QAccessibleInterface *child = combo->child(i);
                for (int j = 0; child && j < child->childCount(); ++j)
                    if (child->child(j)->text(QAccessible::Name) == text)
                        return child->child(j);
            }
            return nullptr;
        };
        QAccessibleInterface *rate = entry(form->cmbInt, "7.00 %");
        QVERIFY(rate && rate->actionInterface());
        rate->actionInterface()->doAction(rate->actionInterface()->actionNames().first());
        QCOMPARE(form->cmbInt->currentText(), QString("7.00 %"));
        QCOMPARE(form->cmbInt->listIndex(), 6);

        ClickInto(form->cmbLL->lineEdit());
        TypeText(form->cmbLL->lineEdit(), "x");
        QCOMPARE(form->cmbLL->listIndex(), -1);
        QAccessibleInterface *length = entry(form->cmbLL, "30 Years");
        QVERIFY(length);
        length->actionInterface()->doAction(length->actionInterface()->actionNames().first());
        QCOMPARE(form->cmbLL->currentText(), QString("30 Years"));
        QCOMPARE(form->cmbLL->listIndex(), 2);

        ClickInto(form->cmdCalculate);
        QCOMPARE(p.state.mortgage.intLoanYears, 30);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // A letter put in through the accessible text (an on-screen keyboard, dictation) counts as typed.
    void aLetterThroughTheTextInterfaceCounts()
    {
        WindowProgram p;
        auto *box = static_cast<frmCodeBox *>(Open(p, "letters box"));
        QAccessibleEditableTextInterface *text = Accessible(box->txtCODE[0])->editableTextInterface();
        QVERIFY(text);
        text->insertText(0, QString(QLatin1Char(modLettersFromTheBox::FirstCodeWord[0])));
        ClickInto(box->cmdCODE[0]);
        QCOMPARE(box->txtCODE[0]->text(), QString(QLatin1Char(modLettersFromTheBox::FirstCodeWord[0])));
        QVERIFY(box->imgCODE_YES[0]->isVisible());
        QVERIFY(box->txtCODE[1]->isVisible());
    }

    // The periods are one group of option buttons; each inner frame is known by its own caption.
    void budgetPeriodsAndFramesAsAnnounced()
    {
        WindowProgram p;
        auto *budget = static_cast<frmQUORVELBudget *>(Open(p, "budget"));
        for (QRadioButton *option : budget->optBudget)
            QCOMPARE(Accessible(option)->role(), QAccessible::RadioButton);
        budget->optBudgetGroup->select(5);  // one year: the captions change
        for (Frame *frame : budget->findChildren<Frame *>()) {
            QVERIFY2(!frame->title().isEmpty(), qPrintable(frame->objectName()));
            QCOMPARE(Accessible(frame)->text(QAccessible::Name), frame->title());
        }
    }

    void theReportViewerIsAWindow()
    {
        WindowProgram p;
        QWidget *viewer = Open(p, "report viewer");
        QVERIFY(viewer && viewer->isWindow());
        QCOMPARE(Accessible(viewer)->role(), QAccessible::Window);
    }

    // A window closed leaves none of its controls' accessible interfaces behind, also when a
    // screen reader asked for each of them.
    void closedWindowsLeaveNoAccessibleInterface_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : kWindows)
            if (window != "main window")
                QTest::newRow(qPrintable(window)) << window;
    }
    void closedWindowsLeaveNoAccessibleInterface()
    {
        QFETCH(QString, window);
        WindowProgram p;
        const QAccessible::Id first = NextAccessibleId();
        QWidget *form = Open(p, window);
        QVERIFY(form);
        for (QWidget *control : form->findChildren<QWidget *>())
            Accessible(control);
        if (auto *viewer = p.home.findTopLevel<frmPrinterFriendly>())
            viewer->close();
        p.home.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(InterfacesLeftBehind(first), 0);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
