// The child window base.
#include "common/child_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <utility>

#include "common/accessibility.h"
#include "common/form_controls.h"
#include "common/twips.h"

namespace quorvel {

ChildForm::ChildForm(QWidget *parent)
    : QWidget(parent)
{
    UseProgramAccessibleInterfaces();  // before any table of the window is asked about
    focusFollower_
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

ChildForm::~ChildForm()
{
    // The controls go after this destructor, and the focus leaves with them: the form is no form
    // by then, so it follows the focus no longer.
    disconnect(focusFollower_);
}

void ChildForm::setClientSizeTwips(int width, int height)
{
    setFixedSize(TwipsSize(width, height));
}

void ChildForm::setDefaultButton(QAbstractButton *button)
{
    if (auto *old = qobject_cast<QPushButton *>(defaultButton_.data()))
        old->setDefault(false);
    defaultButton_ = button;
    if (auto *marked = qobject_cast<QPushButton *>(button))
        marked->setDefault(true);
}

QMdiSubWindow *ChildForm::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void ChildForm::moveToTwips(int left, int top)
{
    QWidget *window = subWindow() ? static_cast<QWidget *>(subWindow()) : this;
    window->move(TwipsPoint(left, top));
}

void ChildForm::setOuterSizeTwips(int width, int height)
{
    QMdiSubWindow *window = subWindow();
    if (!window)
        return;
    window->resize(TwipsSize(width, height));
    if (hasFixedBorder())
        window->setFixedSize(TwipsSize(width, height));
}

int ChildForm::outerWidthTwips() const
{
    return ToTwips(subWindow() ? subWindow()->width() : width());
}

int ChildForm::outerHeightTwips() const
{
    return ToTwips(subWindow() ? subWindow()->height() : height());
}

int ChildForm::outerTopTwips() const
{
    return ToTwips(subWindow() ? subWindow()->y() : y());
}

void ChildForm::placeInArea(QPoint corner, QSize wanted, QSize smallest)
{
    QMdiSubWindow *window = subWindow();
    if (!window)
        return;
    QSize size = wanted;
    if (const QWidget *area = window->parentWidget())
        size = size.boundedTo(area->size() - QSize(2 * corner.x(), 2 * corner.y())).expandedTo(smallest);
    window->setMinimumSize(smallest);
    window->setGeometry(QRect(corner, size));
}

void ChildForm::closeWindow()
{
    if (closed_)
        return;
    if (QMdiSubWindow *window = subWindow())
        window->close();
    else
        close();
}

void ChildForm::closeEvent(QCloseEvent *event)
{
    if (!closed_ && !mayClose()) {
        event->ignore();
        return;
    }
    if (!closed_) {
        closed_ = true;
        emit formClosing();
        closeSteps();
        handActivationOver();
    }
    event->accept();
}

void ChildForm::handActivationOver()
{
    QMdiSubWindow *own = subWindow();
    QMdiArea *area = own ? own->mdiArea() : nullptr;
    // A window closed behind another changes nothing; left to itself, the area would activate the
    // first window opened, whatever the user came from.
    if (!area || area->activeSubWindow() != own)
        return;
    const auto open = [own](const ChildForm *form) {
        return form && !form->isClosed() && form->subWindow() && form->subWindow() != own
            && form->subWindow()->isVisible();
    };
    ChildForm *next = open(returnWindow_) ? returnWindow_.data() : nullptr;
    const QList<QMdiSubWindow *> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto window = history.crbegin(); !next && window != history.crend(); ++window)
        if (auto *form = qobject_cast<ChildForm *>((*window)->widget()); open(form))
            next = form;
    if (!next)
        return;
    area->setActiveSubWindow(next->subWindow());
    // The control it had last, not whatever the area hands the focus to on its activation.
    if (QWidget *control = next->activeControl(); control && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

void ChildForm::keyPressEvent(QKeyEvent *event)
{
    QAbstractButton *button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter itself, as on the desktop the program was made for.
        auto *focused = qobject_cast<QAbstractButton *>(focusWidget());
        button = focused && qobject_cast<CommandButton *>(focused) ? focused : defaultButton_.data();
    } else if (event->key() == Qt::Key_Escape) {
        button = cancelButton_;
    }
    if (button && button->isEnabled() && button->isVisible()) {
        button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChildForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Opening a window enters its first control, whether or not the program has the desktop's
    // focus at that moment; the focus the desktop brings later is no entering.
    if (std::exchange(opened_, true) || closed_)
        return;
    if (QWidget *first = activeControl_ ? activeControl_.data() : firstControl())
        enterControl(first);
}

QWidget *ChildForm::firstControl() const
{
    // The control the form chose in its design, or else the first one Tab reaches.
    if (QWidget *chosen = focusWidget(); chosen && chosen != this)
        return chosen;
    for (QWidget *next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain())
        if (isAncestorOf(next) && next->isVisibleTo(this) && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            return next;
    return nullptr;
}

void ChildForm::enterControl(QWidget *control)
{
    activeControl_ = control;
    control->setFocus(Qt::OtherFocusReason);
    if (auto *box = qobject_cast<TextBox *>(control))
        box->notifyGotFocus();
}

void ChildForm::takeBackUnchangedBoxes()
{
    for (TextBox *box : findChildren<TextBox *>())
        box->takeBackUnchangedText();
}

namespace {

// A click or a key is the user entering a control; focus handed back with a window, or moved by
// the program or an assistive tool, is not.
bool EnteredByUser(const TextBox *box)
{
    switch (box->lastFocusReason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return true;
    default: return false;
    }
}

}  // namespace

void ChildForm::focusMoved(QWidget *now)
{
    // The form's current control follows the real focus, whatever moved it; leaving for another
    // window and coming back is no move.
    if (closed_ || !now || now == activeControl_ || !isAncestorOf(now))
        return;
    QPointer<QWidget> previous = activeControl_;
    QPointer<QWidget> arriving = now;
    activeControl_ = now;
    // A click moves the focus before the press reaches the control.
    const bool pressing = QApplication::mouseButtons() != Qt::NoButton;
    if (auto *box = qobject_cast<TextBox *>(previous.data()))
        box->notifyLostFocus();
    else if (auto *list = qobject_cast<EditableList *>(previous.data()))
        list->notifyLostFocus();
    if (activeControl_ != now) {
        // The check of the box left sent the focus elsewhere: a button pressed to leave it is let
        // go without its click (the mouse button came up over the message box).
        if (auto *button = qobject_cast<CommandButton *>(arriving.data()); button && pressing)
            button->cancelPressUnderWay();
        return;
    }
    if (auto *box = qobject_cast<TextBox *>(now); box && EnteredByUser(box))
        box->notifyGotFocus();
}

}  // namespace quorvel
