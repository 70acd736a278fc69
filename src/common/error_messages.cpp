// Error message forms.
#include "common/error_messages.h"

#include "common/app_identity.h"

namespace quorvel {

// Error boxes are built in two steps: a form function fixes the layout as data, then ErrorMessage
// fills in the error's number and description for the caller to show.
ErrorForm StandardErrorForm(const QString &titleSuffix)
{
    return ErrorForm {appIdentity().executableName + QStringLiteral(" Error Number: "), true, titleSuffix, false};
}

ErrorForm NumberedErrorForm(const QString &title)
{
    return ErrorForm {title, false, QString(), true};
}

ErrorForm DescriptionErrorForm(const QString &title)
{
    // The last false is needed: numberInPrompt defaults to true, which would put the number before
    // the description.
    return ErrorForm {title, false, QString(), false};
}

MessageBoxText ErrorMessage(const ErrorForm &form, const AppError &error)
{
    const QString number = QString::number(error.number);
    MessageBoxText box;
    box.icon = MessageIcon::Critical;
    // Error 11 in the standard form with suffix "!" gives a title ending in "Error Number: 11!".
    box.title = form.titlePrefix + (form.numberInTitle ? number : QString()) + form.titleSuffix;
    box.prompt = form.numberInPrompt ? QStringLiteral("Error # ") + number + QStringLiteral("\r\n") + error.description
                                     : error.description;
    return box;
}

void ShowStandardError(Messages &messages, const AppError &error, const QString &titleSuffix)
{
    messages.show(ErrorMessage(StandardErrorForm(titleSuffix), error));
}

void ShowNumberedError(Messages &messages, const QString &title, const AppError &error)
{
    messages.show(ErrorMessage(NumberedErrorForm(title), error));
}

}  // namespace quorvel
