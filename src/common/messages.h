// The one way the program shows a message box, so tests can answer boxes at once and read them.
#pragma once

#include <QString>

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
    // Shows a modal box with a button captioned action beside OK; true when the user pressed action.
    virtual bool showWithAction(const MessageBoxText &box, const QString &action) = 0;
};

}  // namespace quorvel
