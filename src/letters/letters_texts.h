// The nine texts of the story in the box (an introduction and eight letters) and the one way they
// are written into a text box.
#pragma once

#include <QLatin1String>
#include <QString>

#include "common/messages.h"

namespace quorvel::modLettersFromTheBox {

// Number of story texts: 0 is the introduction, 1 to 8 are the letters.
inline constexpr int StoryTextCount = 9;

// The plain font a text box falls back to when a story text cannot be written into it.
inline constexpr QLatin1String PlainFontName {"MS Sans Serif"};

// A text box a story text can be written into: the letters box's letters text or the help
// window's text box. Any step may throw AppError.
class LetterTarget {
public:
    virtual ~LetterTarget() = default;
    // Lets the text box take mouse events; a read-only box stays read-only.
    virtual void enable() = 0;
    virtual void setText(const QString &text) = 0;
    virtual void setFontName(const QString &fontName) = 0;
};

// Text n (0 the introduction, 1 to 8 the letters), whole, with CR LF line breaks; it neither
// starts nor ends with a line break. Throws AppError 9 (subscript out of range) for any other n.
QString StoryText(int n);

// The header line of letter k (1 to 8), e.g. "Letter 1 (13 or M)": always 18 characters, built
// from letter k of the second code word and its place in the alphabet. Throws AppError 9 for any
// other k.
QString HeaderLine(int k);

// The title of the message that reports a failed write of text n: the executable name followed by
// " Letter00 Header " for the introduction or " Letter01 " to " Letter08 " for the letters.
QString LetterFailureTitle(int n);

// Enables target, empties it and writes text n into it, whole; the target keeps its font. A failure
// in any of the three steps is shown through messages with LetterFailureTitle(n) and the error's
// description alone, then the target's font becomes "MS Sans Serif" and nothing more is written.
// Never throws for a failure of the three steps.
void WriteLetterText(LetterTarget &target, int n, Messages &messages);

}  // namespace quorvel::modLettersFromTheBox
