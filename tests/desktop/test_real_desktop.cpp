// The windows on a real X display, where focus, activation, window states and modal message boxes
// behave as on a user's desktop. Run with a window manager and without one (scripts/desktop-check.sh).
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QTest>

#include "budget/budget_form.h"
#include "letters/letters_box_form.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "real_desktop.h"
#include "shell/about_box.h"
#include "common/help_window.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

void ClickOn(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    QApplication::processEvents();
}

// A key as the user presses it: it goes to whatever has the focus.
void PressKey(Qt::Key key)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the focus");
    QTest::keyClick(focused, key);
    QApplication::processEvents();
}

frmVOZORURErazgageInput &openCalculator(DesktopProgram &p)
{
    p.menu("mnuMC(0)");
    auto *form = p.home.findForm<frmVOZORURErazgageInput>();
    Q_ASSERT(form);
    return *form;
}

bool maximised(const ChildForm *form)
{
    return form && form->subWindow() && form->subWindow()->isMaximized();
}

}  // namespace

class TestRealDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() { QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb")); }

    // Only the Read Me is maximised, and only until the help window closes.
    void theReadMeAloneIsMaximised()
    {
        DesktopProgram p;
        QVERIFY(p.activeWindow);
        p.menu("mnuAB(1)");
        auto *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(maximised(help));
        frmVOZORURErazgageInput &form = openCalculator(p);
        QVERIFY(!maximised(&form));
        QVERIFY(maximised(help));
        p.menu("mnuAB(3)");
        QVERIFY(!maximised(p.home.findForm<frmQUORVELAbout>()));
        ClickOn(form.cmdCalculate);
        QVERIFY(!maximised(p.home.findForm<frmQUORVELDisplayInfo>()));
        QVERIFY(maximised(help));

        ClickOn(help->cmdOK);
        QVERIFY(QTest::qWaitFor([&] { return !p.home.findForm<frmQuorvelHelp>(); }, 5000));
        ClickOn(form.txtHousePrice);
        QVERIFY(WaitForFocus(form.txtHousePrice));
        PressKey(Qt::Key_F1);
        help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help && !maximised(help));
        QVERIFY(!maximised(&form));
        QVERIFY(p.user.seen.isEmpty());
    }

    // The output window opens with the focus on its default button.
    void enterRightAfterCalculateClosesTheOutputWindow()
    {
        DesktopProgram p;
        frmVOZORURErazgageInput &form = openCalculator(p);
        ClickOn(form.chkLoadSampleData);
        ClickOn(form.cmdCalculate);
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        QVERIFY(output);
        QVERIFY(QTest::qWaitFor([&] { return output->isAncestorOf(QApplication::focusWidget()); }, 5000));
        PressKey(Qt::Key_Return);
        QVERIFY(!p.home.findForm<frmQUORVELDisplayInfo>());
        QVERIFY(!p.home.findForm<frmQUORVELBudget>());
    }

    // OK has the About box's first focus; the version label is one Tab away.
    void theAboutBoxOpensWithTheFocusOnOk()
    {
        DesktopProgram p;
        p.menu("mnuAB(3)");
        auto *about = p.home.findForm<frmQUORVELAbout>();
        QVERIFY(about);
        QVERIFY(WaitForFocus(about->cmdOK));
        PressKey(Qt::Key_Space);
        QVERIFY(!p.home.findForm<frmQUORVELAbout>());
        QVERIFY(!p.home.findForm<frmCodeBox>());

        p.menu("mnuAB(3)");
        about = p.home.findForm<frmQUORVELAbout>();
        QVERIFY(WaitForFocus(about->cmdOK));
        PressKey(Qt::Key_Tab);
        QVERIFY(WaitForFocus(about->lblVersion));
        PressKey(Qt::Key_Space);
        QVERIFY(p.home.findForm<frmCodeBox>());
    }
};

QTEST_MAIN(TestRealDesktop)
#include "test_real_desktop.moc"
