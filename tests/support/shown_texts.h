// Checks on what the program shows a person, shared by the fuzz targets and the monkey test: no
// infinity or NaN in any text, and every message box one of the program's own forms.
#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "budget/budget_model.h"
#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/messages.h"
#include "mortgage/input_validation.h"
#include "mortgage/mortgage_calculation.h"
#include "quickcalc/calculators.h"

namespace quorvel::testing {

// True when the text holds "inf", "infinity" or "nan" as a word of its own, in any case
// ("financial" holds "nan" but not as a word).
inline bool ShowsInfinityOrNaN(const QString &text)
{
    static const QRegularExpression word(
        QStringLiteral("\\b(inf|infinity|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// True when description is the platform's wording of some error number.
inline bool IsErrorDescription(const QString &description)
{
    for (int number = 0; number <= 100; ++number)
        if (description == ErrorDescription(number))
            return true;
    return false;
}

// True when prompt is "Error # " + number + CR LF + that number's description.
inline bool IsNumberedPrompt(const QString &prompt)
{
    static const QRegularExpression form(
        QStringLiteral("^Error # (\\d+)\\r\\n(.*)$"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(prompt);
    return match.hasMatch() && match.captured(2) == ErrorDescription(match.captured(1).toInt());
}

// Why the box is not one of the program's forms, or an empty text when it is.
inline QString ProgramMessageFault(const MessageBoxText &box, const QLocale &locale = QLocale::system())
{
    const AppIdentity &id = appIdentity();
    const bool critical = box.icon == MessageIcon::Critical;

    // Standard: executable name + " Error Number: " + number (Calculate adds a blank); the description.
    static const QRegularExpression standardTitle(QStringLiteral("^(.*) Error Number: (\\d+) ?$"));
    const QRegularExpressionMatch standard = standardTitle.match(box.title);
    if (standard.hasMatch() && standard.captured(1) == id.executableName) {
        if (critical && box.prompt == ErrorDescription(standard.captured(2).toInt()))
            return {};
        return QStringLiteral("a standard title with another prompt");
    }

    const QStringList numberedTitles {id.title, id.companyName, QStringLiteral("PrintMe"),
        QStringLiteral("ERR_Standard"), QStringLiteral("PrintPreview_Load"), QStringLiteral("PrintPreview_Resize")};
    if (critical && numberedTitles.contains(box.title) && IsNumberedPrompt(box.prompt))
        return {};

    // The letter writer: the description alone.
    static const QRegularExpression letterTitle(QStringLiteral("^(.*) Letter0(0 Header|[1-8]) $"));
    const QRegularExpressionMatch letter = letterTitle.match(box.title);
    if (critical && letter.hasMatch() && letter.captured(1) == id.executableName && IsErrorDescription(box.prompt))
        return {};

    if (box == modVOZORURErazgage::NonNumberMessage())
        return {};
    // A typed list text that names no entry, quoted as typed.
    static const QRegularExpression typedEntry(
        QStringLiteral("^[^\"]*\"(.*)\" is not one of the list's"), QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch typed = typedEntry.match(box.prompt);
        critical && box.title == id.title && typed.hasMatch())
        for (const auto list : {modVOZORURErazgage::EntryList::LoanLength, modVOZORURErazgage::EntryList::InterestRate,
                 modVOZORURErazgage::EntryList::Points})
            if (box.prompt == modVOZORURErazgage::TypedListRefusal(list, typed.captured(1)))
                return {};
    if (box == modQUORVELCalculators::CurrencySampleMessage(locale))
        return {};
    if (box
        == MessageBoxText {MessageIcon::Critical, QStringLiteral("quorvel"),
            QStringLiteral("Help me...\r\n\r\nGood Luck.  The program will close now.")})
        return {};

    // The budget's load message: a period's opening, the amount in "$###,###.00", "has been loaded.".
    if (box.icon == MessageIcon::Information && box.title == id.title) {
        for (const modQUORVELBudget::BudgetPeriodInfo &period : modQUORVELBudget::BudgetPeriods()) {
            const QString opening = QString(period.loadOpening) + QLatin1Char(' ');
            const QString tail = QStringLiteral(" has been loaded.");
            if (box.prompt.startsWith(opening) && box.prompt.endsWith(tail)) {
                const QString amount = box.prompt.mid(opening.size(), box.prompt.size() - opening.size() - tail.size());
                static const QRegularExpression money(QStringLiteral("^-?\\$[0-9,]*\\.[0-9]{2}$"));
                QString plain = amount;
                plain.replace(locale.groupSeparator(), QStringLiteral(","));
                plain.replace(locale.decimalPoint(), QStringLiteral("."));
                if (money.match(plain).hasMatch())
                    return {};
            }
        }
    }
    // The loan scenarios: why a schedule cannot be shown; a file refused or not saved, named.
    if (box.title == QStringLiteral("Loan Scenarios")) {
        if (!critical && !box.prompt.isEmpty())
            return {};
        static const QRegularExpression fileFault(
            QStringLiteral("^(.+ was not opened: .+|The scenarios could not be saved to .+: .+)$"));
        if (critical && fileFault.match(box.prompt).hasMatch())
            return {};
    }
    return QStringLiteral("not one of the program's message forms");
}

}  // namespace quorvel::testing
