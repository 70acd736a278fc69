// A window's text box as a place the story texts can be written into, and the help window's use of it.
#pragma once

#include <QPlainTextEdit>

#include "letters/letters_texts.h"

namespace quorvel {

class WindowHost;

// A multi-line text box of a window, written through LetterTarget.
class TextBoxLetterTarget : public modLettersFromTheBox::LetterTarget {
public:
    explicit TextBoxLetterTarget(QPlainTextEdit &box)
        : box_(box)
    {
    }
    void enable() override;
    void setText(const QString &text) override;
    void setFontName(const QString &fontName) override;

private:
    QPlainTextEdit &box_;
};

// Writes story text n (0 the introduction, 1 to 8 the letters) into the help window's text box,
// opening the help window first when it is closed and bringing it forward. A failed write is
// shown through the program's messages with the letter writer's own title.
void WriteLetterIntoHelpWindow(WindowHost &home, int n);

}  // namespace quorvel
