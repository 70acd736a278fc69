// The message seam as tests use it.
#pragma once

#include <QList>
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
    QList<MessageBoxText> shown;
    std::function<void(const MessageBoxText &)> onShow;
};

}  // namespace quorvel
