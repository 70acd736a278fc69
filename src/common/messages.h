// The one way the program shows a message box, so tests can answer boxes at once and read them.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

enum class MessageIcon { Critical, Information };

struct MessageBoxText {
    MessageIcon icon = MessageIcon::Critical;
    QString title;
    QString prompt;
    friend bool operator==(const MessageBoxText &, const MessageBoxText &) = default;
};

// Shows a modal box with one OK button and returns when the user has closed it; or asks a question.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const MessageBoxText &box) = 0;
    // Shows a modal box with a button captioned action beside OK; true when the user pressed action.
    virtual bool showWithAction(const MessageBoxText &box, const QString &action) = 0;
    // Shows a modal box with a button for each caption, the first one the default, and returns the
    // index of the one pressed. Esc and the close box answer escape; with escape -1 they do nothing
    // and the user must press a button. (A seam that cannot ask shows the box and answers escape, or
    // the first button without one.)
    virtual int choose(const MessageBoxText &box, const QStringList & /*buttons*/, int escape)
    {
        show(box);
        return escape >= 0 ? escape : 0;
    }
};

}  // namespace quorvel
