// What a user sees of the windows: every part of a window within reach, amounts shown from their
// start, disabled text that can still be read, captions that fit, and the marks of buttons and menus.
#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cmath>

#include "budget/budget_form.h"
#include "mortgage/mortgage_input_form.h"
#include "window_catalogue.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

double Luminance(QColor colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast any drawn pixel of the widget has against the given ground.
double DrawnContrast(QWidget *widget, QColor ground)
{
    const QImage image = widget->grab().toImage();
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, Contrast(image.pixelColor(x, y), ground));
    return best;
}

frmQUORVELBudget &openBudget(WindowProgram &p)
{
    return *static_cast<frmQUORVELBudget *>(Open(p, "budget"));
}

}  // namespace

class TestWhatUsersSee : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // On a 768-pixel laptop screen the input form's last row is reached by scrolling.
    void aWindowPastTheMainWindowIsReachedByScrolling()
    {
        WindowProgram p;
        p.home.resize(1280, 700);
        auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
        QApplication::processEvents();
        QScrollBar *bar = p.home.mdiArea()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        QApplication::processEvents();
        QWidget *viewport = p.home.mdiArea()->viewport();
        const QRect calculate(form->cmdCalculate->mapTo(viewport, QPoint(0, 0)), form->cmdCalculate->size());
        QVERIFY(viewport->rect().contains(calculate));
    }

    // Large amounts show their "$" and leading digits; the boxes keep their design size.
    void budgetBoxesShowTheStartOfTheirAmounts()
    {
        WindowProgram p;
        frmQUORVELBudget &budget = openBudget(p);
        ClickInto(budget.txtBudgetExpenseItem[0]);
        TypeText(budget.txtBudgetExpenseItem[0], "2500");
        ClickInto(budget.cmdLoadb[0]);
        budget.optBudgetGroup->select(9);  // five years
        TextBox *box = budget.txtBudgetExpenseItem[0];
        QCOMPARE(box->text(), QString("$150,000.00"));
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width() - 8);
        QCOMPARE(box->cursorPosition(), 0);
    }

    // While an expense is being entered the disabled periods stay readable (contrast 3:1 at least).
    void disabledPeriodsStayReadable()
    {
        WindowProgram p;
        frmQUORVELBudget &budget = openBudget(p);
        ClickInto(budget.txtBudgetExpenseItem[0]);
        QVERIFY(!budget.fraBudgetDataEntry->isEnabled());
        SaveToGallery(budget.subWindow(), "budget_entry_open");
        const QColor ground = budget.fraBudgetDataEntry->palette().color(QPalette::Window);
        for (QRadioButton *option : budget.optBudget)
            QVERIFY2(DrawnContrast(option, ground) >= 3, qPrintable(option->text()));
    }

    // The substitute fonts come from the packages the set-up installs, and every frame's caption
    // fits its frame.
    void captionsFitWithTheInstalledFonts_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : kWindows)
            QTest::newRow(qPrintable(window)) << window;
    }
    void captionsFitWithTheInstalledFonts()
    {
        QFETCH(QString, window);
        WindowProgram p;
        QCOMPARE(QFontInfo(QFont("MS Sans Serif")).family(), QString("DejaVu Sans Condensed"));
        QWidget *form = Open(p, window);
        QVERIFY(form);
        for (QGroupBox *frame : form->findChildren<QGroupBox *>()) {
            if (frame->title().isEmpty() || !frame->isVisible())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label
                = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            const int needed = frame->fontMetrics().horizontalAdvance(frame->title());
            QVERIFY2(label.left() >= 0 && label.left() + needed <= frame->width(), qPrintable(frame->title()));
        }
    }

    // The button that Enter presses is drawn as the default one.
    void defaultButtonsAreMarked_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("mortgage input") << "mortgage input"
                                        << "cmdCalculate";
        QTest::newRow("output") << "output"
                                << "cmdClose";
        QTest::newRow("help") << "help"
                              << "cmdOK";
        QTest::newRow("about") << "about"
                               << "cmdOK";
    }
    void defaultButtonsAreMarked()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        WindowProgram p;
        QWidget *form = Open(p, window);
        for (auto *other : form->findChildren<QPushButton *>())
            QCOMPARE(other->isDefault(), other->objectName() == button);
    }

    // Only a marked menu item shows a mark; the others draw no empty check square.
    void onlyMarkedMenuItemsShowAMark()
    {
        WindowProgram p;
        for (const char *name : {"mnuMC(0)", "mnuMC(1)", "mnuAB(0)", "mnuAB(1)", "mnuAB(3)"})
            QVERIFY2(!p.action(name)->isCheckable(), name);
        p.menu("mnuMC(0)");
        QVERIFY(p.action("mnuMC(0)")->isCheckable() && p.action("mnuMC(0)")->isChecked());
        p.home.findForm<frmVOZORURErazgageInput>()->cmdClose01->click();
        QVERIFY(!p.action("mnuMC(0)")->isCheckable());
    }

    // The deposit box lies on the window, the other boxes on frames: all have the same border.
    void theDepositBoxHasTheOthersBorder()
    {
        WindowProgram p;
        auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
        const QImage deposit = form->txtDeposit->grab().toImage();
        const QImage price = form->txtTI[0]->grab().toImage();
        QCOMPARE(deposit.pixelColor(0, deposit.height() / 2), price.pixelColor(0, price.height() / 2));
        QCOMPARE(deposit.pixelColor(deposit.width() / 2, 0), price.pixelColor(price.width() / 2, 0));
    }

    // A typed text leaves no entry chosen, even when it reads like the chosen entry.
    void typingTheChosenEntryLeavesNoPosition()
    {
        WindowProgram p;
        auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
        QCOMPARE(form->cmbLL->listIndex(), 0);
        ClickInto(form->cmbLL);
        form->cmbLL->lineEdit()->selectAll();
        TypeText(form->cmbLL, "20 Years");
        QCOMPARE(form->cmbLL->currentText(), QString("20 Years"));
        QCOMPARE(form->cmbLL->listIndex(), -1);
        form->cmbLL->setCurrentIndex(2);  // choosing from the list
        QCOMPARE(form->cmbLL->listIndex(), 2);
        ClickInto(form->chkLoadSampleData);
        QCOMPARE(form->cmbInt->listIndex(), 4);
    }

    // The README's first steps as pictures, in their order. With QUORVEL_DOCS_DIR set, each must be
    // the picture of that name there, pixel for pixel (scripts/screenshots.sh puts new ones there).
    void firstSteps_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("first_steps_1_mortgage_calculator") << "mortgage input";
        QTest::newRow("first_steps_2_verdict") << "output";
        QTest::newRow("first_steps_3_budget") << "budget";
        QTest::newRow("first_steps_4_payment_schedule") << "payment schedule";
        QTest::newRow("first_steps_5_affordability_explorer") << "explorer";
    }
    void firstSteps()
    {
        QFETCH(QString, window);
        const QString name = QTest::currentDataTag();
        // A steady text cursor, so a picture does not depend on when the blink is caught.
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restoreFlash = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
        WindowProgram p;
        auto *form = static_cast<ChildForm *>(Open(p, window));
        QVERIFY(form);
        if (auto *input = qobject_cast<frmVOZORURErazgageInput *>(form))
            ClickInto(input->chkLoadSampleData);
        SaveToGallery(form->subWindow(), name);

        const QString docs = qEnvironmentVariable("QUORVEL_DOCS_DIR");
        if (docs.isEmpty())
            return;
        const QString path = docs + "/" + name + ".png";
        const QImage shown = form->subWindow()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage kept = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(shown == kept, qPrintable(path + " is not what the window shows: run scripts/screenshots.sh"));
    }
};

QTEST_MAIN(TestWhatUsersSee)
#include "test_what_users_see.moc"
