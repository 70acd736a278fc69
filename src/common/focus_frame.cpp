// The focus frame of the charts and grids.
#include "common/focus_frame.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace quorvel {

namespace {

constexpr int kFrameWidth = 2;

// Watches the widget for its focus and the surface it draws on (a scrolled view's viewport, or
// the widget itself) for its paint, to draw the frame after it.
class FocusFrame : public QObject {
public:
    explicit FocusFrame(QWidget *widget)
        : QObject(widget)
        , widget_(widget)
        , surface_(widget)
    {
        if (auto *view = qobject_cast<QAbstractScrollArea *>(widget))
            surface_ = view->viewport();
        widget->installEventFilter(this);
        if (surface_ != widget)
            surface_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            // A view repaints only its current cell as the focus comes and goes.
            surface_->update();
            return false;
        }
        if (watched != surface_ || event->type() != QEvent::Paint || painting_ || !widget_->hasFocus())
            return false;
        painting_ = true;
        QCoreApplication::sendEvent(surface_, event);  // the widget's own drawing first
        painting_ = false;
        QPainter painter(surface_);
        const QColor colour = widget_->palette().color(QPalette::Highlight);
        const QRect whole = surface_->rect();
        const int side = std::min({kFrameWidth, whole.width(), whole.height()});
        painter.fillRect(QRect(whole.left(), whole.top(), whole.width(), side), colour);
        painter.fillRect(QRect(whole.left(), whole.bottom() - side + 1, whole.width(), side), colour);
        painter.fillRect(QRect(whole.left(), whole.top(), side, whole.height()), colour);
        painter.fillRect(QRect(whole.right() - side + 1, whole.top(), side, whole.height()), colour);
        return true;
    }

private:
    QWidget *widget_;
    QWidget *surface_;
    bool painting_ = false;
};

}  // namespace

void ShowFocusFrame(QWidget *widget)
{
    new FocusFrame(widget);
}

}  // namespace quorvel
