// The quick calculator window driven as a person would: its menu, the currency tool, the three
// property tools with the price and rent they carry between them, and the explanation links.
#include <QMenu>
#include <QTest>

#include "common/app_config.h"
#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/format_value.h"
#include "common/twips.h"
#include "gui_support.h"
#include "quickcalc/quick_calculator_form.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Drives the quick calculator window through real clicks, keys and menu commands, then compares
// the visible texts, the messages raised and the values left in the program's state. A test builds
// a Program, opens the window from the main window's menu, chooses a tool by its menu index and
// types or clicks in it. Price and rent live in p.state.calculators, so they outlast a tool switch
// and the window itself, while expenses and results belong to the open window. Entering a box
// empties it, and in the property tools empties the result too, so the tests watch closely where
// the focus goes.
const QString kBigMacArticle = QStringLiteral(QUORVEL_ENCYCLOPEDIA_ADDRESS "/wiki/Big_Mac_Index");
const QString kBubbleArticle = QStringLiteral(QUORVEL_ENCYCLOPEDIA_ADDRESS "/wiki/Housing_bubble");

// The text expected for a rate of 1.82 and prices of 2.43 and 4.95: 4.95 / 1.82 = 2.72, 1 / 2.43 =
// 41.2%, 1 / 2.7198 = 36.8%, and 2.7198 / 2.43 = 1.119, hence 11.9%. It is compared character by
// character, so spelling and line ends must stay exactly as the window writes them.
const QString kSampleResult = QStringLiteral(
    "The cost of a Big Mac in Country X's dollars for a the same Big Mac in Country Y is: $2.72 whereas, in "
    "Country X dollars the Big Mac cost: $2.43\r\n\r\n"
    "On this date, $1.00CX purcahsed 41.2% of a Big Mac in Country X\r\n\r\n"
    "On this date, $1.00CX purcahsed 36.8% of a Big Mac in Country Y\r\n\r\n"
    "The currency in Country Y is overvalued by 11.9% and should depreciate against the currency of Country X by "
    "this amount.");

// Ordered by menu index, 0 to 4, because eachToolFromTheMenu_data pairs a position here with the
// command that shows that frame. The names must be object names of the form's children:
// shownFrames uses the lookup's result without a null check.
const char *const kFrames[]
    = {"fraMyIncome", "fraCurrency", "fraPriceToEarnings", "fraPriceToRent", "fraGrossRentalYield"};

// Goes through the main window's command, not a constructor, so the command's check mark is
// covered as well. The reference is good until the window closes; tests that close and reopen it
// keep a pointer and assign it again.
frmQUORVELCalculator &openCalculator(Program &p)
{
    p.menu("mnuMC(1)");
    return *p.home.findForm<frmQUORVELCalculator>();
}

// A command of the window's own menu.
void choose(frmQUORVELCalculator &form, int index)
{
    // Indexes 0 to 4 choose the tools and 6 closes the window. Index 0 is not offered in the
    // visible menu, yet triggering its action directly still works, which lets the tests reach
    // that tool.
    form.mnuCALINDEX[index]->trigger();
    QApplication::processEvents();
}

// The frames shown now, by name.
QStringList shownFrames(const frmQUORVELCalculator &form)
{
    // isVisible() is also false when a parent is hidden, so this is meaningful only while the
    // window itself is shown. Names come out in kFrames order, which lets callers compare whole
    // lists.
    QStringList shown;
    for (const char *name : kFrames)
        if (form.findChild<QWidget *>(QString::fromLatin1(name))->isVisible())
            shown << QString::fromLatin1(name);
    return shown;
}

// The whole message box expected for a runtime error in the standard form, with the number in the
// title and its description as the prompt. Building it from appIdentity() and ErrorDescription()
// keeps the test from holding a second copy of those texts.
MessageBoxText standardError(int number)
{
    return {MessageIcon::Critical, appIdentity().executableName + " Error Number: " + QString::number(number),
        ErrorDescription(number)};
}

}  // namespace

// Each test makes its own Program, so remembered figures, recorded messages and opened addresses
// start fresh and no test relies on another having run. Functions ending in _data supply the rows
// for the test of the same name.
class TestQuickCalculator : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the other tests. The expected texts use a decimal point and a
    // thousands comma, as in "$250,000", so the machine's own locale must not decide how numbers
    // are read or written.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void opensFromTheFileMenuWithNoToolShown()
    {
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        SaveToGallery(form.subWindow(), "quick_calculator_opened");
        QVERIFY(p.action("mnuMC(1)")->isChecked());
        QCOMPARE(form.windowTitle(), QString("Quorvel Quick Calculator"));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(64, 64, 64));
        QCOMPARE(form.client->size(), TwipsSize(6765, 7380));
        // The client area starts right below the menu bar, so the bar covers none of the tool
        // frames.
        QCOMPARE(form.client->y(), form.menuBar->height());
        QVERIFY(shownFrames(form).isEmpty());

        QCOMPARE(form.mnuCAL->title(), QString("Calculator Types"));
        QStringList offered;
        // Hidden items are skipped, so the list is what a person sees; a separator has no useful
        // text and is written as "-".
        for (QAction *item : form.mnuCAL->actions())
            if (item->isVisible())
                offered << (item->isSeparator() ? "-" : item->text());
        QCOMPARE(offered,
            QStringList({"Currency", "House Price to Earnings Ratio", "House Price to Rent Ratio", "Gross Rental Yield",
                "-", "&Close"}));
        // The income item exists with its text although the list above, made of visible items,
        // does not contain it.
        QCOMPARE(form.mnuCALINDEX[0]->text(), QString("How Much House will my Income buy?"));

        // popup() returns at once, whereas exec() would wait for a choice and the picture could
        // not be taken.
        form.mnuCAL->popup(form.mapToGlobal(QPoint(0, form.menuBar->height())));
        SaveToGallery(form.mnuCAL, "quick_calculator_menu");
        form.mnuCAL->hide();

        // Enter with no tool shown presses nothing.
        PressKey(&form, Qt::Key_Return);
        QVERIFY(p.messages.shown.isEmpty());
        // Label 8 holds the currency tool's result, so it would fill if Enter had reached that
        // tool's hidden Calculate button.
        QVERIFY(form.lblCalculator[8]->text().isEmpty());

        // A second command while it is open does nothing: same window, same tool.
        choose(form, 1);
        p.menu("mnuMC(1)");
        // Checks three things together: no second window, the same form object, and the currency
        // tool still in place instead of the empty opening state.
        QCOMPARE(p.home.mdiArea()->subWindowList().size(), 1);
        QCOMPARE(p.home.findForm<frmQUORVELCalculator>(), &form);
        QCOMPARE(shownFrames(form), QStringList {"fraCurrency"});
    }

    void closingClearsTheMark_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("&Close") << true;
        QTest::newRow("close box") << false;
    }
    void closingClearsTheMark()
    {
        QFETCH(bool, byMenu);
        Program p;
        // A pointer, since the form is gone after closing and the variable then takes the new
        // window.
        frmQUORVELCalculator *form = &openCalculator(p);
        if (byMenu)
            choose(*form, 6);
        else
            form->subWindow()->close();
        // The test processes no events of its own after close(), so on that path the form must no
        // longer be found as soon as the call returns.
        QVERIFY(!p.home.findForm<frmQUORVELCalculator>());
        QVERIFY(!p.action("mnuMC(1)")->isChecked());
        QVERIFY(p.messages.shown.isEmpty());
        // The command opens a new window, again with no tool shown.
        form = &openCalculator(p);
        QVERIFY(p.action("mnuMC(1)")->isChecked());
        QVERIFY(shownFrames(*form).isEmpty());
    }

    void eachToolFromTheMenu_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("caption");
        // The loop index is menu index, frame and caption position at once, so the captions must
        // keep the order of kFrames. Captions differ from the menu texts: "Currency" in the menu
        // opens "Currency Comparator".
        for (int i = 0; i < 5; ++i) {
            static const char *const captions[] = {"How much House will my Income buy?", "Currency Comparator",
                "Price to Earnings Ratio", "Price to Rent Ratio", "Gross Rental Yield"};
            QTest::newRow(kFrames[i]) << i << QString::fromLatin1(kFrames[i]) << QString::fromLatin1(captions[i]);
        }
    }
    void eachToolFromTheMenu()
    {
        QFETCH(int, index);
        QFETCH(QString, frame);
        QFETCH(QString, caption);
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        // Coming from another tool: that one is hidden.
        choose(form, index == 1 ? 2 : 1);
        choose(form, index);
        // Comparing with a list of one name proves both halves of the switch: the wanted frame is
        // visible and the earlier one is not. Currency is reached from tool 2 and the others from
        // tool 1, so the starting tool is a different one in every row.
        QCOMPARE(shownFrames(form), QStringList {frame});
        auto *shown = form.findChild<Frame *>(frame);
        QCOMPARE(shown->title(), caption);
        // The five frames share one place, so choosing a tool swaps them without moving anything.
        // In twips the frame ends at 240 + 6300 = 6540 across and 320 + 7000 = 7320 down, inside
        // the 6765 by 7380 client area.
        QCOMPARE(shown->geometry(), TwipsRect(240, 320, 6300, 7000));
        QVERIFY(shown->font().bold());
        QVERIFY(p.messages.shown.isEmpty());
        SaveToGallery(form.subWindow(), "quick_calculator_" + frame);
    }

    // With nothing remembered yet, price and rent are both 0 and are shown as "0", not as empty
    // boxes.
    void propertyToolsFirstOfferZero_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("price to earnings") << 2 << "txtPTER";
        QTest::newRow("price to rent") << 3 << "txtPTRR";
        QTest::newRow("gross rental yield") << 4 << "txtGRY";
    }
    void propertyToolsFirstOfferZero()
    {
        QFETCH(int, index);
        QFETCH(QString, prefix);
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, index);
        QCOMPARE(p.control<TextBox>(&form, prefix + "(0)")->text(), QString("0"));
        QCOMPARE(p.control<TextBox>(&form, prefix + "(1)")->text(), QString("0"));
        // Choosing a tool must not focus its price box, because entering it would empty the figure
        // just offered.
        QVERIFY(!form.findChild<QWidget *>(prefix + "(0)")->hasFocus());
    }

    // The box that holds the focus goes with its tool, without handing the focus to the chosen tool,
    // whose entering rule would empty its result.
    void switchingToolsFromAFocusedBox()
    {
        Program p;
        // Set before the window opens, as if an earlier calculation had left them.
        p.state.calculators.dblLastHousePrice = 300000;
        p.state.calculators.dblLastMonthlyRent = 1500;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 1);
        TypeInto(form.txtBigMacIndex[0], "1.82");
        // A planted result: had the switch moved the focus into a price to earnings box, the
        // entering rule would have emptied this label.
        form.lblPTER[3]->setText("25.0");
        choose(form, 2);
        QCOMPARE(form.lblPTER[3]->text(), QString("25.0"));
        QVERIFY(!form.txtPTER[0]->hasFocus());
        QCOMPARE(form.txtPTER[0]->text(), QString("300000"));
        QCOMPARE(form.txtPTER[1]->text(), QString("1500"));
        // Typed but not calculated, so the remembered rent stays 1500 and the next tool shows
        // 1500, not 1400.
        TypeInto(form.txtPTER[1], "1400");
        form.lblPTRR[2]->setText("$1.00");
        choose(form, 3);
        QCOMPARE(form.lblPTRR[2]->text(), QString("$1.00"));
        QVERIFY(!form.txtPTRR[0]->hasFocus());
        QCOMPARE(form.txtPTRR[1]->text(), QString("1500"));
        // Typing goes nowhere unseen, and Enter presses the shown tool's Calculate.
        QTest::keyClicks(QApplication::focusWidget(), "9");
        PressKey(QApplication::focusWidget(), Qt::Key_Return);
        // 300000 / (1500 x 12) = 16.67. A "9" that had landed in the price or rent box would have
        // given another figure.
        QCOMPARE(form.lblPTRR[2]->text(), QString("$16.67"));
        choose(form, 1);
        // The currency boxes are not refilled from remembered figures, so the rate typed before
        // the switches is still there, without the stray "9".
        QCOMPARE(form.txtBigMacIndex[0]->text(), QString("1.82"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void currencySampleThenCalculate()
    {
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 1);
        // Planted texts show which labels the sample button clears: the result goes, the rate
        // label stays until the next calculation.
        form.lblCalculator[8]->setText("earlier result");
        form.lblCalculator[15]->setText("earlier rate");
        QStringList boxesWhileShown;
        // Runs while the message is up, which is the one moment to see that the boxes are already
        // reset to "0" but the sample figures are not yet filled in.
        p.messages.onShow = [&](const MessageBoxText &) {
            for (TextBox *box : form.txtBigMacIndex)
                boxesWhileShown << box->text();
            boxesWhileShown << form.lblCalculator[8]->text() << form.lblCalculator[15]->text();
        };
        // Button 1 fills in the sample figures and button 0 calculates from them.
        ClickInto(form.cmdBMCalculate[1]);
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(p.messages.shown[0].title, QString("Sample Data"));
        QVERIFY(p.messages.shown[0].prompt.startsWith("In April, 1999 the cost of a Big Mac hamburger"));
        QCOMPARE(boxesWhileShown, QStringList({"0", "0", "0", "", "earlier rate"}));
        QCOMPARE(form.txtBigMacIndex[0]->text(), QString("1.82"));
        QCOMPARE(form.txtBigMacIndex[1]->text(), QString("2.43"));
        QCOMPARE(form.txtBigMacIndex[2]->text(), QString("4.95"));
        // Filling in the sample does not calculate; the percentage appears after button 0 is
        // clicked.
        QVERIFY(form.lblCalculator[9]->text().isEmpty());

        ClickInto(form.cmdBMCalculate[0]);
        // Still the one message from the sample, so the calculation raised none.
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(form.lblCalculator[9]->text(), QString("41.2%"));
        // The implied rate is the price in Y over the price in X: 4.95 / 2.43 = 2.037.
        QCOMPARE(form.lblCalculator[15]->text(), QString("$2.037CY"));
        QCOMPARE(form.lblCalculator[10]->text(), QString("36.8%"));
        QCOMPARE(form.lblCalculator[8]->text(), kSampleResult);
        SaveToGallery(form.subWindow(), "quick_calculator_currency_sample");
    }

    // Typed by hand, each box left for the next one, and Enter in the last box.
    void currencyTypedByHandAndEnter()
    {
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 1);
        TypeInto(form.txtBigMacIndex[1], "2.43");
        TypeInto(form.txtBigMacIndex[2], "4.95");
        TypeInto(form.txtBigMacIndex[0], "1.82");
        // Leaving a price box adds its currency, CX or CY. The calculation must therefore accept
        // "2.43CX" as 2.43, which the same result text as for the sample confirms.
        QCOMPARE(form.txtBigMacIndex[1]->text(), QString("2.43CX"));
        QCOMPARE(form.txtBigMacIndex[2]->text(), QString("4.95CY"));
        PressKey(form.txtBigMacIndex[0], Qt::Key_Return);
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(form.lblCalculator[8]->text(), kSampleResult);
        QCOMPARE(form.lblCalculator[15]->text(), QString("$2.037CY"));
        QCOMPARE(form.txtBigMacIndex[0]->text(), QString("1.82"));  // Enter is no leaving
    }

    // Separates a box left untouched, which gets its old text back, from one the user emptied,
    // which stays empty apart from its currency. The rate box adds no currency, so its emptied row
    // ends as an empty text.
    void currencyBoxesOnEnteringAndLeaving_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("erased");  // the typed text erased again with Backspace
        QTest::addColumn<QString>("left");
        QTest::newRow("Country X") << 1 << "2.43" << false << QString("2.43CX");
        QTest::newRow("Country X emptied by the user") << 1 << "2" << true << QString("CX");
        QTest::newRow("Country X unchanged") << 1 << "" << false << QString("2.43CX");
        QTest::newRow("Country Y") << 2 << "4.95" << false << QString("4.95CY");
        QTest::newRow("exchange rate") << 0 << "1.82" << false << QString("1.82");
        QTest::newRow("exchange rate emptied by the user") << 0 << "1" << true << QString();
        // The test plants "2.43CX" in whichever box is under test, so an untouched rate box gives
        // back that very text, suffix included.
        QTest::newRow("exchange rate unchanged") << 0 << "" << false << QString("2.43CX");
    }
    void currencyBoxesOnEnteringAndLeaving()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, erased);
        QFETCH(QString, left);
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 1);
        TextBox *entered = form.txtBigMacIndex[box];
        // The text to be restored must be there before the click, since entering the box empties
        // it.
        entered->setText("2.43CX");
        ClickInto(entered);
        QCOMPARE(entered->text(), QString());
        TypeText(entered, typed);
        // One Backspace for each typed character, and none unless the row asks for it. The box
        // ends up empty but changed, which is not the same as untouched.
        for (int i = 0; erased && i < typed.size(); ++i)
            PressKey(entered, Qt::Key_Backspace);
        // The focus goes to a different currency box, since clicking the box under test again
        // would not leave it.
        ClickInto(form.txtBigMacIndex[box == 0 ? 1 : 0]);
        QCOMPARE(entered->text(), left);
    }

    // Leaving a failing comparison: the computation's message, and the figure labels from zeroed figures.
    void currencyWithAnEmptyCountryX()
    {
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 1);
        form.lblCalculator[8]->setText("earlier result");
        TypeInto(form.txtBigMacIndex[2], "4.95");
        ClickInto(form.cmdBMCalculate[0]);
        // The price in X is never entered and the comparison divides by it, which gives error 11.
        // Comparing the full list also proves that no second message follows.
        QCOMPARE(p.messages.shown,
            QList<MessageBoxText>({{MessageIcon::Critical, "Tellamor Razididevuve",
                "Error # 11\r\n" + ErrorDescription(ErrorNumber::DivisionByZero)}}));
        // The result text is left alone when the computation fails, while the three figure labels
        // are still rewritten, from zeros.
        QCOMPARE(form.lblCalculator[8]->text(), QString("earlier result"));
        QCOMPARE(form.lblCalculator[9]->text(), FormatValue(0.0, "#.#%"));
        QCOMPARE(form.lblCalculator[15]->text(), FormatValue(0.0, "$#.000") + "CY");
        QCOMPARE(form.lblCalculator[10]->text(), FormatValue(0.0, "#.#%"));
    }

    // The result label's number follows the tool's inputs: three boxes put it at 3 for PTER, two
    // boxes put it at 2 for PTRR and GRY.
    void propertyBoxesAndResultEmptiedOnEntering_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("result");
        QTest::newRow("price to earnings, price") << 2 << "txtPTER(0)" << QString("lblPTER(3)");
        QTest::newRow("price to earnings, rent") << 2 << "txtPTER(1)" << QString("lblPTER(3)");
        QTest::newRow("price to earnings, expenses") << 2 << "txtPTER(2)" << QString("lblPTER(3)");
        QTest::newRow("price to rent, price") << 3 << "txtPTRR(0)" << QString("lblPTRR(2)");
        QTest::newRow("price to rent, rent") << 3 << "txtPTRR(1)" << QString("lblPTRR(2)");
        QTest::newRow("gross rental yield, price") << 4 << "txtGRY(0)" << QString("lblGRY(2)");
        QTest::newRow("gross rental yield, rent") << 4 << "txtGRY(1)" << QString("lblGRY(2)");
    }
    void propertyBoxesAndResultEmptiedOnEntering()
    {
        QFETCH(int, index);
        QFETCH(QString, box);
        QFETCH(QString, result);
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, index);
        auto *entered = p.control<TextBox>(&form, box);
        auto *label = p.control<Label>(&form, result);
        // Planted after the tool is chosen, because choosing it writes the remembered price and
        // rent into the boxes.
        entered->setText("123");
        label->setText("26.0");
        ClickInto(entered);
        QCOMPARE(entered->text(), QString());
        QCOMPARE(label->text(), QString());
        // Left unchanged, the box shows its figure again; the result waits for the next Calculate.
        PressKey(entered, Qt::Key_Tab);
        // Leaving brings back the box's figure but not the result, so no old result stands beside
        // figures that may have changed.
        QCOMPARE(entered->text(), QString("123"));
        QCOMPARE(label->text(), QString());
        QVERIFY(p.messages.shown.isEmpty());
    }

    // The remembered figures, a Tab round through the tool's boxes and Enter in the box entered
    // last: the tool calculates from the figures it showed.
    void aTabRoundThenEnterCalculatesFromTheFigures()
    {
        Program p;
        p.state.calculators.dblLastHousePrice = 300000;
        p.state.calculators.dblLastMonthlyRent = 1500;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 3);
        ClickInto(form.txtPTRR[0]);
        PressKey(form.txtPTRR[0], Qt::Key_Tab);
        QVERIFY(form.txtPTRR[1]->hasFocus());
        QCOMPARE(form.txtPTRR[0]->text(), QString("300000"));
        PressKey(form.txtPTRR[1], Qt::Key_Return);
        QVERIFY(p.messages.shown.isEmpty());
        // This box was emptied on entering and Enter does not leave it, so its figure has to be
        // put back before the tool calculates. Otherwise the rent would be read as empty.
        QCOMPARE(form.txtPTRR[1]->text(), QString("1500"));
        QCOMPARE(form.lblPTRR[2]->text(), QString("$16.67"));  // 300000 / (1500 x 12)
    }

    void propertyWorkedExamplesTypedByHand_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tool");  // the name of its boxes, labels and button without the prefix
        QTest::addColumn<QStringList>("typed");  // house price, monthly rent and, for PTER, monthly expenses
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("result");
        // Price to earnings: 250000 / ((1000 - 200) x 12) = 26.04, shown as 26.0. Price to rent:
        // 250000 / 12000 = 20.83. Gross rental yield: 12000 / 250000 = 4.8%. The last two take no
        // expenses, hence mid(0, 2).
        const QStringList example {"250000", "1000", "200"};
        QTest::newRow("price to earnings") << 2 << "PTER" << example << false << "26.0";
        QTest::newRow("price to earnings, by Enter") << 2 << "PTER" << example << true << "26.0";
        // A negative ratio is shown, not refused: 250000 / ((800 - 1000) x 12) = -104.2.
        QTest::newRow("expenses above the rent")
            << 2 << "PTER" << QStringList {"250000", "800", "1000"} << false << "-104.2";
        QTest::newRow("price to rent") << 3 << "PTRR" << example.mid(0, 2) << false << "$20.83";
        QTest::newRow("price to rent, by Enter") << 3 << "PTRR" << example.mid(0, 2) << true << "$20.83";
        QTest::newRow("gross rental yield") << 4 << "GRY" << example.mid(0, 2) << false << "4.8%";
        QTest::newRow("gross rental yield, by Enter") << 4 << "GRY" << example.mid(0, 2) << true << "4.8%";
        // A dollar sign and thousands commas are read as part of the number, giving the same
        // result and the same remembered 250000 and 1000.
        QTest::newRow("money texts") << 4 << "GRY" << QStringList {"$250,000", "1,000"} << false << "4.8%";
    }
    void propertyWorkedExamplesTypedByHand()
    {
        QFETCH(int, index);
        QFETCH(QString, tool);
        QFETCH(QStringList, typed);
        QFETCH(bool, byEnter);
        QFETCH(QString, result);
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, index);
        // After the loop this is the last box typed into, which still has the focus and so
        // receives Enter.
        TextBox *box = nullptr;
        for (int i = 0; i < typed.size(); ++i)
            TypeInto(box = p.control<TextBox>(&form, QString("txt%1(%2)").arg(tool).arg(i)), typed[i]);
        if (byEnter)
            PressKey(box, Qt::Key_Return);
        else
            ClickInto(p.control<CommandButton>(&form, "cmd" + tool));
        QVERIFY(p.messages.shown.isEmpty());
        // The result label comes right after the inputs, so its number is the count of typed
        // texts: 3 for PTER, otherwise 2.
        QCOMPARE(p.control<Label>(&form, QString("lbl%1(%2)").arg(tool).arg(typed.size()))->text(), result);
        QCOMPARE(p.state.calculators.dblLastHousePrice, 250000.0);
        // A successful calculation remembers price and rent as numbers, whichever tool made it.
        // One row types a rent of 800; the others amount to 1000.
        QCOMPARE(p.state.calculators.dblLastMonthlyRent, typed[1] == "800" ? 800.0 : 1000.0);
        // Limits the pictures to the plain example calculated by button, one for each tool, so
        // other rows do not write over them.
        if (!byEnter && typed[0] == "250000" && typed[1] == "1000")
            SaveToGallery(form.subWindow(), "quick_calculator_" + tool);
    }

    void rememberedPriceAndRentAcrossToolsAndReopening()
    {
        Program p;
        frmQUORVELCalculator *form = &openCalculator(p);
        choose(*form, 3);
        TypeInto(form->txtPTRR[0], "300000");
        TypeInto(form->txtPTRR[1], "1500");
        ClickInto(form->cmdPTRR);
        QCOMPARE(form->lblPTRR[2]->text(), QString("$16.67"));

        // The yield tool offers the figures just calculated in the price to rent tool.
        choose(*form, 4);
        QCOMPARE(form->txtGRY[0]->text(), QString("300000"));
        QCOMPARE(form->txtGRY[1]->text(), QString("1500"));
        // Typed but not calculated: choosing the tool again brings the remembered values back.
        TypeInto(form->txtGRY[0], "1");
        TypeInto(form->txtGRY[1], "2");
        choose(*form, 4);
        QCOMPARE(form->txtGRY[0]->text(), QString("300000"));
        QCOMPARE(form->txtGRY[1]->text(), QString("1500"));

        // The expenses and the result stay when the tool is chosen again.
        choose(*form, 2);
        TypeInto(form->txtPTER[2], "500");
        ClickInto(form->cmdPTER);
        // 300000 / ((1500 - 500) x 12) = 25.0, with price and rent carried over and the expenses
        // typed here.
        QCOMPARE(form->lblPTER[3]->text(), QString("25.0"));
        choose(*form, 1);
        choose(*form, 2);
        QCOMPARE(form->txtPTER[2]->text(), QString("500"));
        QCOMPARE(form->lblPTER[3]->text(), QString("25.0"));

        // Closes the window. Price and rent come back from the program's state in the new one,
        // while expenses and result went with the old window.
        choose(*form, 6);
        form = &openCalculator(p);
        choose(*form, 2);
        QCOMPARE(form->txtPTER[0]->text(), QString("300000"));
        QCOMPARE(form->txtPTER[1]->text(), QString("1500"));
        QCOMPARE(form->txtPTER[2]->text(), QString());
        QCOMPARE(form->lblPTER[3]->text(), QString());
    }

    void grossRentalYieldWithAnEmptyPrice()
    {
        Program p;
        p.state.calculators.dblLastHousePrice = 300000;
        p.state.calculators.dblLastMonthlyRent = 1500;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 4);
        // Set before the box is entered, so the empty label checked below shows that entering
        // cleared it.
        form.lblGRY[2]->setText("6.0%");
        ClickInto(form.txtGRY[0]);
        // Typing and erasing marks the box as changed. Merely entering and leaving it would
        // restore 300000 and the calculation would succeed.
        TypeText(form.txtGRY[0], "9");
        PressKey(form.txtGRY[0], Qt::Key_Backspace);
        TypeInto(form.txtGRY[1], "1000");
        ClickInto(form.cmdGRY);
        // An empty price is a type mismatch, not zero, and is reported in a message.
        QCOMPARE(p.messages.shown, QList<MessageBoxText> {standardError(ErrorNumber::TypeMismatch)});
        QCOMPARE(form.lblGRY[2]->text(), QString());  // emptied on entering, no result since
        QCOMPARE(p.state.calculators.dblLastHousePrice, 300000.0);
        // The rent of 1000 was valid but is not remembered either: a failed calculation leaves
        // both figures as they were.
        QCOMPARE(p.state.calculators.dblLastMonthlyRent, 1500.0);
        QCOMPARE(form.txtGRY[0]->text(), QString());
    }

    // Price to earnings empties its label before it computes: the division's message finds it empty.
    void priceToEarningsIsEmptyWhileItsMessageIsUp()
    {
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 2);
        TypeInto(form.txtPTER[0], "250000");
        TypeInto(form.txtPTER[1], "800");
        // Expenses equal to the rent make the yearly earnings (800 - 800) x 12 = 0, so the
        // division fails.
        TypeInto(form.txtPTER[2], "800");
        // Planted after the typing, since entering any of the tool's boxes would have emptied it.
        form.lblPTER[3]->setText("26.0");
        QStringList labelWhileShown;
        p.messages.onShow = [&](const MessageBoxText &) { labelWhileShown << form.lblPTER[3]->text(); };
        ClickInto(form.cmdPTER);
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].title, appIdentity().companyName);
        // One entry, itself an empty text: the message came up once and the label was already
        // clear.
        QCOMPARE(labelWhileShown, QStringList {QString()});
        QCOMPARE(form.lblPTER[3]->text(), QString());
    }

    void priceToRentWithLettersResetsBothBoxes()
    {
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 3);
        TypeInto(form.txtPTRR[0], "lots");
        TypeInto(form.txtPTRR[1], "1500");
        ClickInto(form.cmdPTRR);
        QVERIFY(p.messages.shown.isEmpty());
        // Letters raise no message here. Both boxes go back to 1, including the rent, whose 1500
        // was valid, and the result stays empty although 1 and 1 could be calculated.
        QCOMPARE(form.txtPTRR[0]->text(), QString("1"));
        QCOMPARE(form.txtPTRR[1]->text(), QString("1"));
        QCOMPARE(form.lblPTRR[2]->text(), QString());
        // The reset values are remembered too, so the other property tools would offer 1 and 1
        // next, not the figures from before.
        QCOMPARE(p.state.calculators.dblLastHousePrice, 1.0);
        QCOMPARE(p.state.calculators.dblLastMonthlyRent, 1.0);
    }

    // The first four rows are links, with an article and a tool tip. The others are plain labels,
    // where a click must open nothing. The tool column brings up the frame that holds the label,
    // so that it can be clicked.
    void linksOpenTheirArticles_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("address");  // empty: no article
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("Big Mac Index") << 1 << 4 << kBigMacArticle << "What is the \"Big Mac Index\"";
        QTest::newRow("price to earnings") << 2 << 14 << kBubbleArticle << "What is the \"Price to Earnings Ratio\"";
        QTest::newRow("price to rent") << 3 << 12 << kBubbleArticle << "What is the \"Price to Rent Ratio\"";
        QTest::newRow("gross rental yield") << 4 << 11 << kBubbleArticle << "What is the \"Gross Rental Yeild\"";
        QTest::newRow("instruction") << 1 << 6 << QString() << QString();
        QTest::newRow("column caption") << 1 << 13 << QString() << QString();
        QTest::newRow("result text") << 1 << 8 << QString() << QString();
        QTest::newRow("income caption") << 0 << 0 << QString() << QString();
    }
    void linksOpenTheirArticles()
    {
        QFETCH(int, tool);
        QFETCH(int, label);
        QFETCH(QString, address);
        QFETCH(QString, toolTip);
        Program p;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, tool);
        Label *clicked = form.lblCalculator[label];
        // Ties the array position to the control's name, so a label wired to the wrong index fails
        // here and not as a puzzling address.
        QCOMPARE(clicked->objectName(), QString("lblCalculator(%1)").arg(label));
        QCOMPARE(clicked->toolTip(), toolTip);
        if (!address.isEmpty()) {
            QCOMPARE(clicked->cursor().shape(), Qt::WhatsThisCursor);
            QVERIFY(clicked->font().underline());
            QCOMPARE(clicked->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        }
        ClickInto(clicked);
        // Exactly one address for a link, so one click does not open its article twice, and none
        // for a plain label.
        QCOMPARE(p.platform.openedAddresses, address.isEmpty() ? QStringList() : QStringList {address});
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void aBrowserThatCannotStart()
    {
        Program p;
        p.platform.browserStarts = false;
        frmQUORVELCalculator &form = openCalculator(p);
        choose(form, 1);
        // -1 stands for no override cursor, both as the starting value and inside the lambda, so
        // it cannot be mistaken for a cursor shape.
        int pointerWhileShown = -1;
        p.messages.onShow = [&](const MessageBoxText &) {
            pointerWhileShown = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1;
        };
        ClickInto(form.lblCalculator[4]);
        // The address is recorded even though the start fails, which shows that the attempt was
        // made before the error was reported.
        QCOMPARE(p.platform.openedAddresses, QStringList {kBigMacArticle});
        QCOMPARE(p.messages.shown,
            QList<MessageBoxText>({{MessageIcon::Critical, "ERR_Standard",
                "Error # 53\r\n" + ErrorDescription(ErrorNumber::FileNotFound)}}));
        // The wait cursor is still set while the message is up and is removed afterwards. An
        // override left behind would keep the whole application showing a busy pointer.
        QCOMPARE(pointerWhileShown, int(Qt::WaitCursor));
        QVERIFY(!QApplication::overrideCursor());
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestQuickCalculator)
#include "test_quick_calculator.moc"
