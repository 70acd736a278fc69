// mdiQUORVELHome: the main window, a frame for every other window of the program.
//
// How data flows: main owns the records (AppState) and the seams for messages, the platform and
// printing; the main window holds them as its AppContext and hands itself, as the WindowHost
// (common/window_host.h), to every window it opens. A window reads its controls, calls the core
// with the records, and writes the texts it gets back into its controls.
//
// The layers are libraries, each linking only those below it; every include is checked against
// them when it is built (src/CMakeLists.txt):
//   app       main.cpp
//   shell     this window, the About box, the Read Me, and WireWindow (shell/window_wiring.cpp):
//             every route from one feature's window to another's, as signals
//   features  mortgage, budget, quickcalc, letters, schedule, explorer and any later folder: one
//             window library each, using other features' core but never their windows
//   printing  page layout, print and export commands
//   common    controls, the child window base, the help window, pictures, seams, WindowHost
//   core      quorvel_core, every file of every folder that needs no window: it links Qt6::Core only
#pragma once

#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <map>

#include "common/window_host.h"

class QAction;
class QMenuBar;

namespace quorvel {

class mdiQUORVELHome : public QMainWindow, public WindowHost {
    Q_OBJECT
public:
    explicit mdiQUORVELHome(AppContext context, QWidget *parent = nullptr);
    ~mdiQUORVELHome() override;

    AppContext &context() override { return context_; }
    QMdiArea *mdiArea() const { return mdiArea_; }

    // File menu: 0 "Mortgage Calculator", 1 "Quick Calculator" (each opens its window and marks
    // its item, unless marked already), 3 "E&xit" (closes the windows in order, then ends at once).
    void mnuMC_Click(int index);
    // File menu, "Payment Schedule": opens the schedule window and marks the item, unless marked.
    void mnuPaymentSchedule_Click();
    // About menu: 0 "&Help" (the help window with its hint), 1 "Read Me", 3 "&About"; a marked item
    // does nothing.
    void mnuAB_Click(int index);
    // File menu, "Affordability Explorer": opens it and marks its item, unless marked already.
    void mnuExplorer_Click();

    void setMarked(MenuItem item, bool marked) override;
    bool isMarked(MenuItem item) const override;
    // The menu item that carries the mark.
    QAction *menuAction(MenuItem item) const;

    void adoptTopLevel(QWidget *window) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QList<ChildForm *> childForms() const override;
    // Wires the window's commands to other features (WireWindow), then runs its load steps.
    void addChildForm(ChildForm *form) override;
    void showChildForm(ChildForm *form) override;
    QList<QWidget *> topLevels() const override;

private:
    void MDIForm_Load();
    // The File and About menus from one table of items, each with its command.
    void buildMenus();
    // F10: opens the active window's own menu bar, or the main one.
    void openMenuBar();
    // The menu bar of the active child window when it has one, else the main window's.
    QMenuBar *activeMenuBar() const;
    // Moves a newly shown child window that fits the area wholly into view.
    void keepInView(QMdiSubWindow *window) const;
    // The title and the maximised window's buttons in the menu bar follow the active window.
    void followActiveWindow(QMdiSubWindow *active);
    // Scrolls the area so that the control that got the keyboard focus shows whole, when a child
    // window reaches past the area (a small screen).
    void followFocus(QWidget *now);
    // A window restored from maximised keeps the size and place it had when they fit the screen
    // with its frame; else it takes 90 % of the screen's free area, centred, its title bar showing.
    void keepRestoredOnScreen();

    AppContext context_;
    QMdiArea *mdiArea_;
    struct Mark {
        QAction *action;
        bool marked;
    };
    std::map<MenuItem, Mark> marks_;
    QList<QPointer<QWidget>> topLevels_;
    QRect maximisedFrame_;  // while a restore from maximised waits for its place
};

}  // namespace quorvel
