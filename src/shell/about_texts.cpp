// The About box's caption, version line, labels and disclaimer.
#include "shell/about_texts.h"

#include <QStringList>

namespace quorvel {

// Works from its arguments alone, reading no window or shared state; frmQUORVELAbout::formLoad
// passes in the appIdentity() values and copies the five results to the window caption and labels.
AboutTexts BuildAboutTexts(const QString &title, int major, int minor, int revision, const QString &comments)
{
    const QStringList paragraphs {
        QStringLiteral("This program is offered free of charge and without any warranty.  Every figure it "
                       "shows is an estimate for guidance only and may differ from what a lender would offer."),
        QStringLiteral("Nothing in this program is financial, legal or tax advice.   Before you make any "
                       "financial decision, please seek the advice of a qualified professional.   The "
                       "author accepts no responsibility for decisions made with its figures."),
        QStringLiteral("Questions, corrections and suggestions are welcome at: ") + comments,
    };

    AboutTexts texts;
    texts.caption = QStringLiteral("About ") + title;
    // Each arg() fills the lowest-numbered marker left, so the calls must run major, minor,
    // revision: 2, 0 and 13 give "Version 2.0.13".
    texts.version = QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
    texts.title = title;
    texts.description = title;
    // join() puts the separator only between entries, so three paragraphs get two.
    texts.disclaimer = paragraphs.join(QStringLiteral("\r\n\r\n"));
    return texts;
}

}  // namespace quorvel
