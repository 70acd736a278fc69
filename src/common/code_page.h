// Text in the 8-bit code page of the user's locale, for files that older programs read.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvel {

// The code set of the locale the program runs in (LC_CTYPE), as the system names it: "UTF-8",
// "ISO-8859-1", "ANSI_X3.4-1968" for the C locale.
QByteArray LocaleCodeSet();

// text in codeSet: characters it lacks become their closest likeness where the system knows one
// ("€" as "EUR"), else "?". A code set the system cannot convert to gives UTF-8. Never throws.
QByteArray EncodeInCodeSet(const QString &text, const QByteArray &codeSet);

// text in the locale's code set.
QByteArray EncodeInLocaleCodePage(const QString &text);

}  // namespace quorvel
