// The About box's texts, built apart from its window so they can be checked on their own.
#pragma once

#include <QString>

namespace quorvel {

struct AboutTexts {
    QString caption;  // "About " + title
    QString version;  // "Version 2.0.0"
    QString title;  // the title label
    QString description;  // the description label: the title again
    QString disclaimer;  // three paragraphs joined by a blank line, no line break at the end
};

// The five texts of the About box from the application title, the version numbers (written in
// plain decimal, without leading zeros) and the comments value, which ends the disclaimer as it
// stands (an empty one leaves it ending with "at: "). Never throws.
AboutTexts BuildAboutTexts(const QString &title, int major, int minor, int revision, const QString &comments);

}  // namespace quorvel
