// The one way the program shows a message box, so tests can answer boxes at once and read them.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace quorvel {

enum class MessageIcon { Critical, Information };

struct MessageBoxText {
    MessageIcon icon = MessageIcon::Critical;
    QString title;
    QString prompt;
    friend bool operator==(const MessageBoxText &, const MessageBoxText &) = default;
};

// Shows a modal box with one OK button and returns when the user has closed it.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const MessageBoxText &box) = 0;
};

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
