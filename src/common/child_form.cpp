// The child window base.
#include "common/child_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

#include "common/form_controls.h"
#include "common/twips.h"

namespace quorvel {

ChildForm::ChildForm(QWidget *parent)
    : QWidget(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

ChildForm::~ChildForm() = default;

void ChildForm::setClientSizeTwips(int width, int height)
{
    setFixedSize(TwipsSize(width, height));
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
    if (QMdiSubWindow *window = subWindow())
        window->resize(TwipsSize(width, height));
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
    if (!closed_) {
        closed_ = true;
        emit formClosing();
        closeSteps();
    }
    event->accept();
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

void ChildForm::focusMoved(QWidget *now)
{
    // Only moves inside this form count: leaving for another window and coming back is no move.
    if (closed_ || !now || now == activeControl_ || !isAncestorOf(now))
        return;
    QPointer<QWidget> previous = activeControl_;
    activeControl_ = now;
    if (auto *box = qobject_cast<TextBox *>(previous.data()))
        box->notifyLostFocus();
    if (activeControl_ == now) {
        if (auto *box = qobject_cast<TextBox *>(now))
            box->notifyGotFocus();
    }
}

}  // namespace quorvel
