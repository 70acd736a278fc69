// How the window dumper and the bare program walk a window's widgets: both must count them alike,
// or a path written by one names another widget in the other.
#pragma once

#include <QList>
#include <QSplitter>
#include <QWidget>

// The widgets a window holds, as the dump counts them: a stock widget's own parts are not counted.
inline QList<QWidget *> OwnChildren(QWidget *widget)
{
    QList<QWidget *> children;
    if (auto *splitter = qobject_cast<QSplitter *>(widget)) {  // in the splitter's order
        for (int i = 0; i < splitter->count(); ++i)
            children.append(splitter->widget(i));
        return children;
    }
    for (QObject *child : widget->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow() && !qobject_cast<QSplitterHandle *>(w))
            children.append(w);
    return children;
}
