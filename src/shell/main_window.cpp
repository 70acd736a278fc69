// The main window: menus, their check marks, opening and closing the child windows.
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShortcutEvent>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "budget/budget_form.h"
#include "common/app_identity.h"
#include "common/help_window.h"
#include "common/pictures.h"
#include "common/platform.h"
#include "explorer/explorer_form.h"
#include "letters/letters_box_form.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "quickcalc/quick_calculator_form.h"
#include "scenarios/scenarios_form.h"
#include "schedule/schedule_form.h"
#include "shell/about_box.h"
#include "shell/deferred_icon_style.h"
#include "shell/readme_view.h"
#include "shell/window_wiring.h"
#include "whatif/what_if_form.h"

namespace quorvel {

mdiQUORVELHome::mdiQUORVELHome(AppContext context, QWidget *parent)
    : QMainWindow(parent)
    , context_(context)
    , mdiArea_(new QMdiArea(this))
{
    DeferStandardIcons();  // before the menu bar is built
    setObjectName(QStringLiteral("mdiQUORVELHome"));
    setWindowTitle(QStringLiteral("QUORVEL"));
    setWindowIcon(ProgramIcon());
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    // Only the Read Me maximises a window; another window that becomes active keeps its state.
    mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A child window that reaches past the area (a small screen) is reached by scrolling.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });

    buildMenus();
    menuBar()->installEventFilter(this);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &mdiQUORVELHome::followActiveWindow);
    // Keys the toolkit does not give here by itself: F10 opens the menu bar, Ctrl+F6 and
    // Ctrl+Shift+F6 go to the next and the previous child window (Ctrl+Tab is the area's own).
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, &mdiQUORVELHome::openMenuBar);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this), &QShortcut::activated, mdiArea_,
        &QMdiArea::activateNextSubWindow);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, mdiArea_,
        &QMdiArea::activatePreviousSubWindow);
    MDIForm_Load();
}

void mdiQUORVELHome::buildMenus()
{
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QMenu *mnuAbout = menuBar()->addMenu(QStringLiteral("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    // One row per item, in menu order: a caption of "-" is a separator.
    struct Item {
        QMenu *menu;
        const char *name;
        const char *caption;
        std::optional<MenuItem> mark;  // the check mark it carries, if any
        std::function<void()> command;
    };
    const Item items[] = {
        {mnuFile, "mnuMC(0)", "Mortgage Calculator", MenuItem::MortgageCalculator, [this] { mnuMC_Click(0); }},
        {mnuFile, "mnuMC(1)", "Quick Calculator", MenuItem::QuickCalculator, [this] { mnuMC_Click(1); }},
        {mnuFile, "mnuPaymentSchedule", "Payment Schedule", MenuItem::PaymentSchedule,
            [this] { mnuPaymentSchedule_Click(); }},
        {mnuFile, "mnuExplorer", "Affordability Explorer", MenuItem::AffordabilityExplorer,
            [this] { mnuExplorer_Click(); }},
        {mnuFile, "mnuScenarios", "Loan Scenarios", MenuItem::LoanScenarios,
            [this] { showMarked<frmLoanScenarios>(MenuItem::LoanScenarios); }},
        {mnuFile, "mnuMC(2)", "-", {}, {}},
        {mnuFile, "mnuMC(3)", "E&xit", {}, [this] { mnuMC_Click(3); }},
        {mnuAbout, "mnuAB(0)", "&Help", MenuItem::Help, [this] { mnuAB_Click(0); }},
        {mnuAbout, "mnuAB(1)", "Read Me", MenuItem::ReadMe, [this] { mnuAB_Click(1); }},
        {mnuAbout, "mnuAB(2)", "-", {}, {}},
        {mnuAbout, "mnuAB(3)", "&About", MenuItem::About, [this] { mnuAB_Click(3); }},
    };
    for (const Item &item : items) {
        const QString caption = QString::fromLatin1(item.caption);
        QAction *action = caption == QStringLiteral("-") ? item.menu->addSeparator() : item.menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(item.name));
        if (action->isSeparator())
            continue;
        if (item.mark)
            marks_[*item.mark] = {action, false};
        connect(action, &QAction::triggered, this, [this, action, mark = item.mark, command = item.command] {
            if (mark)
                action->setChecked(isMarked(*mark));  // a click never changes a mark by itself
            command();
        });
    }
}

QMenuBar *mdiQUORVELHome::activeMenuBar() const
{
    // A child window with a menu bar of its own (the quick calculator, the loan scenarios).
    if (QMdiSubWindow *active = mdiArea_->activeSubWindow())
        if (auto *own = active->widget() ? active->widget()->findChild<QMenuBar *>() : nullptr)
            return own;
    return menuBar();
}

namespace {

// Opens a menu of a menu bar with its first command chosen, as its access key does, so Enter runs it.
void OpenMenu(QMenuBar *bar, QAction *menu)
{
    bar->setActiveAction(menu);
    for (QAction *item : menu->menu()->actions())
        if (item->isVisible() && !item->isSeparator() && item->isEnabled()) {
            menu->menu()->setActiveAction(item);
            return;
        }
}

}  // namespace

void mdiQUORVELHome::openMenuBar()
{
    QMenuBar *bar = activeMenuBar();
    for (QAction *menu : bar->actions())
        if (menu->isVisible() && menu->menu()) {
            OpenMenu(bar, menu);
            return;
        }
}

bool mdiQUORVELHome::eventFilter(QObject *watched, QEvent *event)
{
    // The active window's own menus own their access keys: Alt+F there opens its File menu, not
    // the main window's (the toolkit would take turns between the two).
    if (watched == menuBar() && event->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
        if (QMenuBar *own = activeMenuBar(); own != menuBar())
            for (QAction *menu : own->actions())
                if (menu->isVisible() && menu->isEnabled() && menu->menu()
                    && QKeySequence::mnemonic(menu->text()) == key) {
                    OpenMenu(own, menu);
                    return true;
                }
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiQUORVELHome::followActiveWindow(QMdiSubWindow *active)
{
    // A maximised window puts its name into the title and its buttons into the menu bar; the
    // toolkit leaves both there when a window that is not maximised comes forward over it, and
    // they would act on the window behind. A maximised window that comes forward shows its own.
    if (!active || active->isMaximized())
        return;
    bool removed = false;
    for (QMdiSubWindow *window : mdiArea_->subWindowList()) {
        const std::pair<Qt::Corner, QWidget *> corners[] {{Qt::TopRightCorner, window->maximizedButtonsWidget()},
            {Qt::TopLeftCorner, window->maximizedSystemMenuIconWidget()}};
        for (const auto &[corner, buttons] : corners)
            if (window != active && buttons && menuBar()->cornerWidget(corner) == buttons) {
                buttons->hide();
                menuBar()->setCornerWidget(nullptr, corner);
                removed = true;
            }
    }
    // Without its buttons there the window behind no longer keeps its name in the title.
    if (removed)
        setWindowTitle(appIdentity().title);
}

void mdiQUORVELHome::followFocus(QWidget *now)
{
    QWidget *view = mdiArea_->viewport();
    if (!now || !view->isAncestorOf(now) || qobject_cast<QMdiSubWindow *>(now))
        return;
    // A little room round the control, so its neighbours' edges show too.
    const int room = 8;
    const QRect shown = view->rect();
    const QRect place = QRect(now->mapTo(view, QPoint(0, 0)), now->size()).adjusted(-room, -room, room, room);
    const auto distance = [](int low, int high, int shownLow, int shownHigh) {
        if (high > shownHigh)
            return std::min(high - shownHigh, low - shownLow);
        return low < shownLow ? low - shownLow : 0;
    };
    const int dx = distance(place.left(), place.right(), shown.left(), shown.right());
    const int dy = distance(place.top(), place.bottom(), shown.top(), shown.bottom());
    if (dx != 0)
        mdiArea_->horizontalScrollBar()->setValue(mdiArea_->horizontalScrollBar()->value() + dx);
    if (dy != 0)
        mdiArea_->verticalScrollBar()->setValue(mdiArea_->verticalScrollBar()->value() + dy);
}

mdiQUORVELHome::~mdiQUORVELHome()
{
    // The child windows go after this destructor, and the focus and the activation leave with them.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(mdiArea_, nullptr, this, nullptr);
    menuBar()->removeEventFilter(this);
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
    const auto found = marks_.find(item);
    return found == marks_.end() ? nullptr : found->second.action;
}

void mdiQUORVELHome::setMarked(MenuItem item, bool marked)
{
    const auto found = marks_.find(item);
    if (found == marks_.end())
        return;
    found->second.marked = marked;
    // Only a marked item is checkable, so an unmarked one draws no empty check square.
    found->second.action->setCheckable(marked);
    found->second.action->setChecked(marked);
}

bool mdiQUORVELHome::isMarked(MenuItem item) const
{
    const auto found = marks_.find(item);
    return found != marks_.end() && found->second.marked;
}

void mdiQUORVELHome::mnuMC_Click(int index)
{
    switch (index) {
    case 0: frmVOZORURErazgageInput::Open(*this); return;
    case 1: showMarked<frmQUORVELCalculator>(MenuItem::QuickCalculator); return;
    case 3: {
        // The loan scenarios may ask about edits they cannot save: a Cancel there keeps the program.
        if (ChildForm *scenarios = findForm<frmLoanScenarios>(); scenarios && !scenarios->isClosed()) {
            scenarios->closeWindow();
            if (!scenarios->isClosed())
                return;
        }
        setMarked(MenuItem::MortgageCalculator, false);
        setMarked(MenuItem::QuickCalculator, false);
        // The payment schedule and the explorer follow the mortgage windows, so they go first.
        const QList<ChildForm *> inOrder {findForm<frmPaymentSchedule>(), findForm<frmAffordabilityExplorer>(),
            findForm<frmQUORVELAbout>(), findForm<frmQUORVELBudget>(), findForm<frmQuorvelHelp>(),
            findForm<frmQUORVELDisplayInfo>(), findForm<frmVOZORURErazgageInput>()};
        for (ChildForm *form : inOrder)
            if (form && !form->isClosed())
                form->closeWindow();
        context_.platform.endProgram();
        return;
    }
    default: return;
    }
}

void mdiQUORVELHome::mnuPaymentSchedule_Click()
{
    showMarked<frmPaymentSchedule>(MenuItem::PaymentSchedule);
}

void mdiQUORVELHome::mnuExplorer_Click()
{
    showMarked<frmAffordabilityExplorer>(MenuItem::AffordabilityExplorer);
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
    case 3: showMarked<frmQUORVELAbout>(MenuItem::About); return;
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
    // The window frame is no Tab stop: Tab wraps from the last control straight to the first. A
    // frame that took the focus by Tab would hand it on by Tab again each time the window is
    // activated, entering (and emptying) the next box instead of going back to the last control.
    window->setFocusPolicy(Qt::ClickFocus);
    if (form->hasFixedBorder()) {
        // Its window menu offers no Size and no Stay on Top (Move and Close stay), and the size it
        // has is the only one an edge or a corner gives.
        for (const char *entry : {"&Size", "Stay on &Top"})
            for (QAction *action : window->systemMenu()->actions())
                if (action->text() == QCoreApplication::translate("QMdiSubWindow", entry))
                    window->systemMenu()->removeAction(action);
        window->setFixedSize(window->size());
    }
    WireWindow(*this, *form);
    form->formLoad();
}

void mdiQUORVELHome::showChildForm(ChildForm *form)
{
    QMdiSubWindow *window = form->subWindow();
    // Already shown and active: nothing would change, and activating it anew costs the toolkit
    // more than a whole computation.
    if (!window || (window->isVisible() && mdiArea_->activeSubWindow() == window))
        return;
    // The help, the About box and the What If window serve the window they are brought forward
    // from: it comes forward again when they close.
    if (QMdiSubWindow *from = mdiArea_->activeSubWindow(); from && from != window
        && (qobject_cast<frmQuorvelHelp *>(form) || qobject_cast<frmQUORVELAbout *>(form)
            || qobject_cast<frmWhatIf *>(form)))
        form->setReturnWindow(qobject_cast<ChildForm *>(from->widget()));
    const bool opening = !window->isVisible();
    window->show();
    if (opening)
        keepInView(window);
    // Activating brings it forward. Raised first by hand, the window that was active came forward
    // again as it lost its activation, and was drawn whole once more for nothing.
    mdiArea_->setActiveSubWindow(window);
    // Opened while another program's window has the keyboard (through the accessibility bus, or
    // in a session without a window manager, where nothing else hands it over), the program takes
    // it, so that what is typed next goes into the window's first box (a message box keeps it).
    if (!isActiveWindow() && !QApplication::activeModalWidget())
        activateWindow();
}

void mdiQUORVELHome::keepInView(QMdiSubWindow *window) const
{
    // The area places a new window beside those open, where part of it, the close box first, can
    // lie under the scroll bars or past the edge; one that fits is moved back into view.
    // The area's scroll bars come up once windows reach past it: the room is what they leave.
    QSize room = mdiArea_->viewport()->size();
    QRect reached;
    for (QMdiSubWindow *open : mdiArea_->subWindowList())
        if (open->isVisible() && open != window)
            reached |= open->geometry();
    const int bar = mdiArea_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mdiArea_);
    const QRect whole = mdiArea_->contentsRect();
    if (reached.bottom() >= room.height() && room.width() == whole.width())
        room.rwidth() -= bar;
    if (reached.right() >= room.width() && room.height() == whole.height())
        room.rheight() -= bar;
    QRect place = window->geometry();
    if (place.width() <= room.width() && place.right() >= room.width())
        place.moveRight(room.width() - 1);
    if (place.height() <= room.height() && place.bottom() >= room.height())
        place.moveBottom(room.height() - 1);
    window->move(place.topLeft());
}

QList<ChildForm *> mdiQUORVELHome::childForms() const
{
    QList<ChildForm *> forms;
    for (QMdiSubWindow *window : mdiArea_->subWindowList())
        if (auto *form = qobject_cast<ChildForm *>(window->widget()))
            forms.append(form);
    return forms;
}

QList<QWidget *> mdiQUORVELHome::topLevels() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : topLevels_)
        if (window)
            windows.append(window.data());
    return windows;
}

void mdiQUORVELHome::adoptTopLevel(QWidget *window)
{
    topLevels_.removeAll(nullptr);
    if (!topLevels_.contains(window))
        topLevels_.append(window);
}

void mdiQUORVELHome::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates was = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if ((was & (Qt::WindowMaximized | Qt::WindowFullScreen)) && windowState() == Qt::WindowNoState) {
        maximisedFrame_ = frameGeometry();
        keepRestoredOnScreen();
    }
}

void mdiQUORVELHome::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    keepRestoredOnScreen();
}

void mdiQUORVELHome::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    keepRestoredOnScreen();
}

void mdiQUORVELHome::keepRestoredOnScreen()
{
    // The window manager may place the restored window before or after it tells the new state:
    // the first place that is no longer the maximised one is the restored place.
    const QScreen *shownOn = screen();
    const QRect frame = frameGeometry();
    if (maximisedFrame_.isNull() || frame == maximisedFrame_ || !shownOn || windowState() != Qt::WindowNoState)
        return;
    maximisedFrame_ = QRect();
    const QRect available = shownOn->availableGeometry();
    if (available.contains(frame))
        return;
    // The frame's own edges (title bar and borders) stay as the window manager draws them.
    const QMargins edges(geometry().left() - frame.left(), geometry().top() - frame.top(),
        frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
    QRect place(QPoint(), available.size() * 0.9);
    place.moveCenter(available.center());
    setGeometry(place.marginsRemoved(edges));
}

void mdiQUORVELHome::closeEvent(QCloseEvent *event)
{
    mdiArea_->closeAllSubWindows();
    // A window whose user chose Cancel when asked about its edits stays open, and so does the program.
    const QList<QMdiSubWindow *> windows = mdiArea_->subWindowList();
    if (std::any_of(windows.begin(), windows.end(), [](QMdiSubWindow *window) { return window->isVisible(); })) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace quorvel
