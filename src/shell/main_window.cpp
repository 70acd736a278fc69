// The main window: menus, their check marks, opening and closing the child windows.
#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>

#include "budget/budget_form.h"
#include "common/app_identity.h"
#include "letters/letters_box_form.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "quickcalc/quick_calculator_form.h"
#include "shell/about_box.h"
#include "shell/help_window.h"
#include "shell/program_icon.h"

namespace quorvel {

namespace {

constexpr int kItemCount = 5;

int itemIndex(MenuItem item)
{
    return static_cast<int>(item);
}

}  // namespace

mdiQUORVELHome::mdiQUORVELHome(AppContext context, QWidget *parent)
    : QMainWindow(parent)
    , context_(context)
    , mdiArea_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("mdiQUORVELHome"));
    setWindowTitle(QStringLiteral("QUORVEL"));
    setWindowIcon(ProgramIcon());
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(mdiArea_);

    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QMenu *mnuAbout = menuBar()->addMenu(QStringLiteral("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    struct Item {
        QMenu *menu;
        QAction **slot;
        const char *name;
        const char *caption;
        int marks;  // the MenuItem it marks, or -1
    };
    const Item items[] = {
        {mnuFile, &mnuMC_[0], "mnuMC(0)", "Mortgage Calculator", itemIndex(MenuItem::MortgageCalculator)},
        {mnuFile, &mnuMC_[1], "mnuMC(1)", "Quick Calculator", itemIndex(MenuItem::QuickCalculator)},
        {mnuFile, &mnuMC_[2], "mnuMC(2)", "-", -1},
        {mnuFile, &mnuMC_[3], "mnuMC(3)", "E&xit", -1},
        {mnuAbout, &mnuAB_[0], "mnuAB(0)", "&Help", itemIndex(MenuItem::Help)},
        {mnuAbout, &mnuAB_[1], "mnuAB(1)", "Read Me", itemIndex(MenuItem::ReadMe)},
        {mnuAbout, &mnuAB_[2], "mnuAB(2)", "-", -1},
        {mnuAbout, &mnuAB_[3], "mnuAB(3)", "&About", itemIndex(MenuItem::About)},
    };
    for (int i = 0; i < 8; ++i) {
        const Item &item = items[i];
        QAction *action = QString::fromLatin1(item.caption) == QStringLiteral("-")
            ? item.menu->addSeparator()
            : item.menu->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        *item.slot = action;
        if (action->isSeparator())
            continue;
        if (item.marks >= 0)
            action->setCheckable(true);
        const int index = i % 4;
        const bool fileMenu = item.menu == mnuFile;
        const int marks = item.marks;
        connect(action, &QAction::triggered, this, [this, action, index, fileMenu, marks] {
            if (marks >= 0)
                action->setChecked(marks_[marks]);  // a click never changes a mark by itself
            if (fileMenu)
                mnuMC_Click(index);
            else
                mnuAB_Click(index);
        });
    }
    // Keys the toolkit does not give here by itself: F10 opens the menu bar, Ctrl+F6 and
    // Ctrl+Shift+F6 go to the next and the previous child window (Ctrl+Tab is the area's own).
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, &mdiQUORVELHome::openMenuBar);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this), &QShortcut::activated, mdiArea_,
        &QMdiArea::activateNextSubWindow);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, mdiArea_,
        &QMdiArea::activatePreviousSubWindow);
    MDIForm_Load();
}

void mdiQUORVELHome::openMenuBar()
{
    // A child window with a menu bar of its own (the quick calculator) has its menu opened instead.
    QMenuBar *bar = menuBar();
    if (QMdiSubWindow *active = mdiArea_->activeSubWindow())
        if (auto *own = active->widget() ? active->widget()->findChild<QMenuBar *>() : nullptr)
            bar = own;
    for (QAction *menu : bar->actions()) {
        if (!menu->isVisible() || !menu->menu())
            continue;
        bar->setActiveAction(menu);
        // As with the menu's access key, the first command is chosen, so Enter runs it.
        for (QAction *item : menu->menu()->actions())
            if (item->isVisible() && !item->isSeparator() && item->isEnabled()) {
                menu->menu()->setActiveAction(item);
                break;
            }
        return;
    }
}

mdiQUORVELHome::~mdiQUORVELHome()
{
    // Windows of their own go with the program, before the records they read.
    for (const QPointer<QWidget> &window : topLevels_)
        delete window.data();
}

void mdiQUORVELHome::MDIForm_Load()
{
    setWindowTitle(appIdentity().title);
    if (frmCodeBox *box = findForm<frmCodeBox>())
        box->closeWindow();
}

QAction *mdiQUORVELHome::menuAction(MenuItem item) const
{
    switch (item) {
    case MenuItem::MortgageCalculator: return mnuMC_[0];
    case MenuItem::QuickCalculator: return mnuMC_[1];
    case MenuItem::Help: return mnuAB_[0];
    case MenuItem::ReadMe: return mnuAB_[1];
    case MenuItem::About: return mnuAB_[3];
    }
    return nullptr;
}

void mdiQUORVELHome::setMarked(MenuItem item, bool marked)
{
    marks_[itemIndex(item)] = marked;
    menuAction(item)->setChecked(marked);
}

bool mdiQUORVELHome::isMarked(MenuItem item) const
{
    return marks_[itemIndex(item)];
}

void mdiQUORVELHome::mnuMC_Click(int index)
{
    switch (index) {
    case 0:
        if (isMarked(MenuItem::MortgageCalculator))
            return;
        showForm<frmVOZORURErazgageInput>();
        setMarked(MenuItem::MortgageCalculator, true);
        return;
    case 1:
        if (isMarked(MenuItem::QuickCalculator))
            return;
        showForm<frmQUORVELCalculator>();
        setMarked(MenuItem::QuickCalculator, true);
        return;
    case 3: {
        setMarked(MenuItem::MortgageCalculator, false);
        setMarked(MenuItem::QuickCalculator, false);
        const QList<ChildForm *> inOrder {findForm<frmQUORVELAbout>(), findForm<frmQUORVELBudget>(),
            findForm<frmQuorvelHelp>(), findForm<frmQUORVELDisplayInfo>(), findForm<frmVOZORURErazgageInput>()};
        for (ChildForm *form : inOrder)
            if (form && !form->isClosed())
                form->closeWindow();
        context_.platform.endProgram();
        return;
    }
    default: return;
    }
}

void mdiQUORVELHome::mnuAB_Click(int index)
{
    switch (index) {
    case 0:
        if (isMarked(MenuItem::Help))
            return;
        ShowHelpText(
            *this, QStringLiteral("For Help -- place the curser into any box and press the F1 Key on your keypad."));
        setMarked(MenuItem::Help, true);
        return;
    case 1:
        if (isMarked(MenuItem::ReadMe))
            return;
        modVOZORURErazgage::ShowReadMe(showForm<frmQuorvelHelp>());
        setMarked(MenuItem::ReadMe, true);
        return;
    case 3:
        if (isMarked(MenuItem::About))
            return;
        showForm<frmQUORVELAbout>();
        setMarked(MenuItem::About, true);
        return;
    default: return;
    }
}

void mdiQUORVELHome::addChildForm(ChildForm *form)
{
    QMdiSubWindow *window = mdiArea_->addSubWindow(
        form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(ProgramIcon());
    window->setObjectName(form->objectName() + QStringLiteral("Window"));
    window->adjustSize();
    form->formLoad();
}

void mdiQUORVELHome::showChildForm(ChildForm *form)
{
    QMdiSubWindow *window = form->subWindow();
    if (!window)
        return;
    window->show();
    window->raise();
    mdiArea_->setActiveSubWindow(window);
}

void mdiQUORVELHome::adoptTopLevel(QWidget *window)
{
    topLevels_.removeAll(nullptr);
    if (!topLevels_.contains(window))
        topLevels_.append(window);
}

void mdiQUORVELHome::closeEvent(QCloseEvent *event)
{
    mdiArea_->closeAllSubWindows();
    event->accept();
}

}  // namespace quorvel
