// mdiQUORVELHome: the main window, a frame for every other window of the program.
//
// How data flows: the main window owns the AppContext (the process-wide records MortgageFigures,
// BudgetFigures and the calculators' figures, and the message and platform seams) and hands it to
// every window it opens. A window reads its controls, calls the core (src/*/ files without
// "form" or "window" in their names) with the records, and writes the texts it gets back into its
// controls. Windows reach each other only through this class: findForm<T>() for an open window,
// loadForm<T>() and showForm<T>() to open one (reading a control of a closed window opens it first).
#pragma once

#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "common/child_form.h"
#include "shell/app_state.h"

class QAction;

namespace quorvel {

enum class MenuItem { MortgageCalculator, QuickCalculator, Help, ReadMe, About };

class mdiQUORVELHome : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiQUORVELHome(AppContext context, QWidget *parent = nullptr);
    ~mdiQUORVELHome() override;

    AppContext &context() { return context_; }
    QMdiArea *mdiArea() const { return mdiArea_; }

    // File menu: 0 "Mortgage Calculator", 1 "Quick Calculator", 3 "E&xit".
    void mnuMC_Click(int index);
    // About menu: 0 "&Help", 1 "Read Me", 3 "&About".
    void mnuAB_Click(int index);

    // Check marks are set and cleared by code only; a marked item's command does nothing.
    void setMarked(MenuItem item, bool marked);
    bool isMarked(MenuItem item) const;
    QAction *menuAction(MenuItem item) const;

    // The open instance of a child window, or nullptr.
    template <typename Form> Form *findForm() const
    {
        for (QMdiSubWindow *window : mdiArea_->subWindowList()) {
            auto *form = qobject_cast<Form *>(window->widget());
            if (form && !form->isClosed())
                return form;
        }
        return nullptr;
    }

    // The child window, created when it is closed (its load steps run), not yet shown.
    template <typename Form> Form &loadForm()
    {
        if (Form *open = findForm<Form>())
            return *open;
        auto *form = new Form(*this);
        addChildForm(form);
        return *form;
    }

    // The child window, loaded when needed, shown and made the active child window.
    template <typename Form> Form &showForm()
    {
        Form &form = loadForm<Form>();
        showChildForm(&form);
        return form;
    }

    // A window of its own (not a child window) that goes when the program goes.
    void adoptTopLevel(QWidget *window);
    template <typename Window> Window *findTopLevel() const
    {
        for (const QPointer<QWidget> &window : topLevels_)
            if (auto *found = qobject_cast<Window *>(window.data()))
                return found;
        return nullptr;
    }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MDIForm_Load();
    void openMenuBar();
    void addChildForm(ChildForm *form);
    void showChildForm(ChildForm *form);

    AppContext context_;
    QMdiArea *mdiArea_;
    QAction *mnuMC_[4] = {};
    QAction *mnuAB_[4] = {};
    bool marks_[5] = {};
    QList<QPointer<QWidget>> topLevels_;
};

}  // namespace quorvel
