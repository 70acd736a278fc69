// The program's forms of error message, as data, and the guard that turns a failure into one.
#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "common/app_error.h"
#include "common/messages.h"

namespace quorvel {

// How a failure is shown: the title is titlePrefix, then the error number when numberInTitle,
// then titleSuffix; the prompt is "Error # " + number + CR LF + description when numberInPrompt,
// or the description alone. Every box has the critical icon.
struct ErrorForm {
    QString titlePrefix;
    bool numberInTitle = false;
    QString titleSuffix;
    bool numberInPrompt = true;
};

// Standard form: executable name + " Error Number: " + number (+ titleSuffix); the description.
ErrorForm StandardErrorForm(const QString &titleSuffix = QString());
// Numbered forms: the given title; "Error # " + number + CR LF + description.
ErrorForm NumberedErrorForm(const QString &title);
// Letter writer form: the given title; the description alone.
ErrorForm DescriptionErrorForm(const QString &title);

MessageBoxText ErrorMessage(const ErrorForm &form, const AppError &error);

void ShowStandardError(Messages &messages, const AppError &error, const QString &titleSuffix = QString());
void ShowNumberedError(Messages &messages, const QString &title, const AppError &error);

// Runs action; an AppError it throws (or running out of memory, error 7) is shown in the given
// form and ends the action there. Returns true when the action ran to its end.
template <typename Action> bool guarded(Messages &messages, const ErrorForm &form, Action &&action)
{
    const std::optional<AppError> failure = FailureOf(std::forward<Action>(action));
    if (failure)
        messages.show(ErrorMessage(form, *failure));
    return !failure;
}

}  // namespace quorvel
