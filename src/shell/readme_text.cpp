// The Read Me's lines and prose, and its layout arithmetic.
#include "shell/readme_text.h"

#include <QStringList>
#include <algorithm>

namespace quorvel::modVOZORURErazgage {

namespace {

// Builds the Read Me as one string from fixed prose and the caller's identity, and works out where
// the help window's controls go for it. The prose sits in constants that hold no line breaks;
// BuildReadMeText puts them in reading order between the identity's lines and joins the whole with
// kCrLf. Nothing is kept between calls, so text, caption and layout depend on the arguments alone.
// The layout is plain arithmetic and needs no window.
const QString kCrLf = QStringLiteral("\r\n");

// One line each; the help window's text box wraps them.
const QString kOnMortgages = QStringLiteral(
    "A great deal has been written about property investment: how to find a bargain, when to buy, when to sell and "
    "how to build up a portfolio of rental homes. Far less has been written about the humble mortgage, the loan that "
    "makes nearly every one of those purchases possible, and about how it actually works from month to month. That is "
    "a curious gap, because the structure of a mortgage is the one constant in the whole business. Prices rise and "
    "fall and fashions come and go, but the mortgage has not changed over time.");
// The compiler joins neighbouring literals with nothing between them, so each piece but the last
// ends in a blank. Without it "trends of the" and "day" would run together as "theday".
const QString kOnRules = QStringLiteral(
    "The rules that lenders apply to mortgages change with the fortunes of the economy and with the trends of the "
    "day, but the fundamental principles beneath them stay consistent.");
const QString kOnLending = QStringLiteral(
    "Between 1999 and 2008 lending practices grew steadily worse, as loans were offered to more people on easier "
    "terms. Through all those years the structure of the mortgage, and its sensitivity to economic pressure, stayed "
    "the same. In late 2008 that pressure told, and it brought on a global recession.");
const QString kOnBlame = QStringLiteral(
    "Who is to blame? Many say the housing market. I do not think so, although it is true that the fall of the "
    "housing market preceded the recession by at least a year.");
const QString kOnTwoWindows = QStringLiteral(
    "Explaining the financial melt-down is a task for an economist. What can be said is that a mortgage is exposed "
    "to the real world through two windows. The first is its interest, which moves with the wider economy and sets "
    "what the borrower pays each month. The second is income tax, which decides how much of a salary is left to pay "
    "with, and so who is eligible for a loan. When lending is lax, borrowers are stretched through both windows at "
    "once; when the pressure comes they cannot hold on, and home values are driven down.");
const QString kOnCashFlow = QStringLiteral(
    "Property investment is simple once you understand its key: all of the cash that flows in and all of the cash "
    "that flows out, every month.");
const QString kOnDebtAndIncome = QStringLiteral(
    "Property investment has only two parts: debt and income. The debt is the mortgage and everything else you owe, "
    "and the income is the rent and the salary that pay for it. The experts who write the books and run the seminars "
    "talk a great deal about how property can make you rich. They say much less about the downside, about empty "
    "months, rising rates and falling prices, which can make an investor poor just as quickly.");
const QString kOnControl = QStringLiteral(
    "Knowledge is power, and so is control. If you control the money flowing out and the money flowing in, property "
    "investment will work for you. This simple, free, conventional mortgage calculator is offered as one tool for "
    "that control: it shows what a loan will cost and whether your income can carry it.");

// The full stop is added here, so the contact must come without one. BuildReadMeText passes
// identity.comments, which therefore stands twice in the document: near the top and in this
// closing sentence.
QString invitation(const QString &contact)
{
    return QStringLiteral("Professional investors who would like a more advanced version of this software are invited "
                          "to contact Quorvel at ")
        + contact + QLatin1Char('.');
}

}  // namespace

QString BuildReadMeText(const AppIdentity &identity)
{
    // QString::number ignores the user's locale, so a part such as 1200 is written without a
    // grouping sign.
    const QString version = QStringLiteral("Version: ") + QString::number(identity.major) + QLatin1Char(':')
        + QString::number(identity.minor) + QLatin1Char(':') + QString::number(identity.revision);
    // Each element is one line and an empty string is a blank one. Lending and blame have no blank
    // between them, so they read as one passage. An empty identity value still takes its line. The
    // last empty element matters: join puts a break after the invitation, and the break added at
    // the end makes the second.
    const QStringList lines {
        identity.title,
        QString(),
        version,
        QString(),
        identity.executableName,
        QString(),
        identity.comments,
        QString(),
        QStringLiteral("Location on this Computer: ") + identity.location,
        QString(),
        QStringLiteral("COMMENATRY"),
        kOnMortgages,
        QString(),
        kOnRules,
        QString(),
        kOnLending,
        kOnBlame,
        QString(),
        kOnTwoWindows,
        QString(),
        QStringLiteral("ABOUT THIS SOFTWARE"),
        kOnCashFlow,
        QString(),
        kOnDebtAndIncome,
        QString(),
        kOnControl,
        QString(),
        QStringLiteral("Good Luck."),
        QString(),
        QStringLiteral("Quorvel, December 2008"),
        QString(),
        invitation(identity.comments),
        QString(),
    };
    // Every line, the last blank one included, ends with a line break.
    return lines.join(kCrLf) + kCrLf;
}

QString ReadMeCaption(const AppIdentity &identity)
{
    // The suffix brings its own leading blank, so the title needs none at its end.
    return identity.title + QStringLiteral(" Readme Documentation");
}

// With a window 15000 by 10000 and top 0, the text box is 14760 by 8800 and the button goes to
// 13580, 640.
ReadMeLayout ReadMeLayoutFor(int outerWidth, int outerHeight, int top)
{
    // textLeft and textTop keep the struct's defaults, and the subtractions below count on them.
    ReadMeLayout layout;
    // 240 is twice the left margin of 120, so the right margin is 120 too.
    layout.textWidth = std::max(0, outerWidth - 240);
    // The box starts 240 down, so 1200 leaves 960 free beneath it.
    layout.textHeight = std::max(0, outerHeight - 1200);
    // A position, not a size, so it has no lower limit: a width of 1000 gives -420.
    layout.buttonLeft = outerWidth - 1420;
    layout.buttonTop = top + 640;
    return layout;
}

}  // namespace quorvel::modVOZORURErazgage
