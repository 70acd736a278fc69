// The message seam as tests use it.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "common/messages.h"

namespace quorvel {

// Keeps every box it is shown and returns at once. onShow, when set, runs while the box is "open",
// so a test can look at the program's state at that moment.
class RecordingMessages : public Messages {
public:
    void show(const MessageBoxText &box) override
    {
        shown.append(box);
        if (onShow)
            onShow(box);
    }
    // A box with an action button is kept too; the test's pressAction answers it.
    bool showWithAction(const MessageBoxText &box, const QString &action) override
    {
        actions.append(action);
        show(box);
        return pressAction;
    }
    // A question is kept with its buttons; answers, in order, answer it (then escape, or the first).
    int choose(const MessageBoxText &box, const QStringList &buttons, int escape) override
    {
        choices.append(buttons);
        show(box);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return escape >= 0 ? escape : 0;
    }
    QList<MessageBoxText> shown;
    QStringList actions;  // the action buttons of the boxes that had one, in order
    QList<QStringList> choices;  // the buttons of each question, in order
    QList<int> answers;
    bool pressAction = false;
    std::function<void(const MessageBoxText &)> onShow;
};

}  // namespace quorvel
