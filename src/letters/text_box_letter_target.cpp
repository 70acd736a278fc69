// Story texts in a window's text box.
#include "letters/text_box_letter_target.h"

#include "common/help_window.h"
#include "common/window_host.h"

namespace quorvel {

// Carries the write steps of a story text through to a QPlainTextEdit and, for the help window,
// shows that window before its text box is wrapped in a target.
void TextBoxLetterTarget::enable()
{
    box_.setEnabled(true);
}

void TextBoxLetterTarget::setText(const QString &text)
{
    box_.setPlainText(text);
}

void TextBoxLetterTarget::setFontName(const QString &fontName)
{
    // Changing only the family on a copy keeps the box's size and style.
    QFont font = box_.font();
    font.setFamily(fontName);
    box_.setFont(font);
}

void WriteLetterIntoHelpWindow(WindowHost &home, int n)
{
    frmQuorvelHelp &help = home.showForm<frmQuorvelHelp>();
    TextBoxLetterTarget target(*help.txtHelp);
    modLettersFromTheBox::WriteLetterText(target, n, home.context().messages);
}

}  // namespace quorvel
