// The budget report: its path, what it says, writing it whole and reading it back.
#include "budget/budget_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include "common/app_error.h"
#include "common/error_messages.h"
#include "common/format_value.h"
#include "common/report_folder.h"
#include "common/whole_file.h"

namespace quorvel::modQUORVELBudget {

namespace {

// WriteBudgetReport adds this to each line; the lines from BuildBudgetReportLines carry no line
// end of their own.
const QString kCrLf = QStringLiteral("\r\n");
const QString kRowAmount = QStringLiteral("$###,##.00");
const QString kEquals = QString(49, QLatin1Char('='));
const QString kShortRule = QString(49, QLatin1Char('-'));
const QString kLongRule = QString(67, QLatin1Char('-'));

// Text before and after N on the line of each mortgage row.
struct RowLabel {
    QLatin1String before;
    QLatin1String after;
};
// Indexed by row. These lines take their wording from here and not from ExpenseRowName, so
// renaming one of the first five rows in kRowNames changes the window's name but not the report.
const RowLabel kMortgageRowLabels[kFirstEnteredRow] = {
    {QLatin1String(""), QLatin1String(" Mortgage: ")},
    {QLatin1String(""), QLatin1String(" Car Payment: ")},
    {QLatin1String(""), QLatin1String(" Student Loan: ")},
    {QLatin1String("Total "), QLatin1String(" Credit Card Payments: ")},
    {QLatin1String(""), QLatin1String(" Other Loans: ")},
};

}  // namespace

void BuildBudgetReportPath(BudgetFigures &budget, Platform &platform)
{
    // The name is set even when the platform gives no folder; an empty strReportPath is what tells
    // WriteBudgetReport that there is nowhere to write.
    budget.strReportFileName = appIdentity().productName + QStringLiteral(" QUORVEL_BUDGET_CALCULATOR.txt");
    const QString folder = platform.reportFolder();
    // No folder must not mean the current folder, wherever that is.
    budget.strReportPath
        = folder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir(folder).filePath(budget.strReportFileName));
}

// Converts and sums nothing: the amounts and totals are printed as they stand in the two records,
// so ApplyBudgetPeriod and then ComputeBudgetTotals must have run for the wanted period.
QStringList BuildBudgetReportLines(const BudgetFigures &budget, const MortgageFigures &mortgage,
    const AppIdentity &identity, const QDate &today, const QLocale &locale)
{
    // Once a period was applied the name ends with a blank, as in "Weekly ", so text joined to it
    // needs no blank of its own to stay apart.
    const QString &n = budget.strPeriodName;
    const auto amount = [&](double value) { return FormatValue(value, kRowAmount, locale); };
    const QString version = QStringLiteral("%1.%2.%3").arg(identity.major).arg(identity.minor).arg(identity.revision);

    // These 29 lines, two for each of the 21 rows (42) and the seven closing lines make the 78 of
    // the report; adding or removing one changes that count.
    QStringList lines {
        FormatValue(identity.companyName, QStringLiteral(">")),
        QString(),
        kEquals,
        identity.productName + QLatin1Char(' '),
        QStringLiteral("QUORVEL_BUDGET_CALCULATOR"),
        kEquals,
        QString(),
        QStringLiteral("NOTES:"),
        identity.fileDescription + QStringLiteral(" 2010 Version: ") + version,
        identity.legalNotice,
        QString(),
        QStringLiteral("Caution: There is no substitute to proper counseling from a reputable legal aid firm."),
        QString(),
        QStringLiteral("This document was saved on ") + FormatValue(today, QStringLiteral("Long Date"), locale),
        QString(),
        QStringLiteral("Good Luck from quorvel, June 24, 2009"),
        QString(),
        QString(),
        kEquals,
        QString(),
        kShortRule,
        QStringLiteral("BUDGET TIME PERIOD -- ") + FormatValue(n, QStringLiteral(">")),
        kShortRule,
        QStringLiteral("Total ") + n + QStringLiteral(" Gross Income: ") + amount(mortgage.dblGrossMonthly),
        QString(),
        QStringLiteral("Approximate ") + n + QStringLiteral(" Tax Burden: ") + amount(mortgage.dblMonthlyIncomeTax),
        QString(),
        QStringLiteral("Total ") + n + QStringLiteral("Approximate Net Income: ") + amount(mortgage.dblNetMonthly),
        kShortRule,
    };
    for (int row = 0; row < kExpenseRowCount; ++row) {
        // Rows 0 to 4 come from the mortgage record and the others from the budget record;
        // RowPeriodAmount hides the difference, and only the label is chosen by row below.
        const double value = RowPeriodAmount(budget, mortgage, row);
        if (row < kFirstEnteredRow)
            lines << kMortgageRowLabels[row].before + n + kMortgageRowLabels[row].after + amount(value);
        else
            lines << n + QLatin1Char(' ') + ExpenseRowName(row) + QStringLiteral(": ") + amount(value);
        lines << QString();
    }
    lines << kLongRule
          << QStringLiteral("Total ") + n + QStringLiteral(" Expenses: ")
            + FormatValue(budget.dblTotalExpenses, QStringLiteral("-$###,###.00"), locale)
          << kLongRule
          << QStringLiteral("Money ") + n + QStringLiteral(" Remaining: ")
            + FormatValue(budget.dblMoneyRemaining, QStringLiteral("$###,###.00"), locale)
          << kLongRule << kLongRule << QStringLiteral("---END---");
    return lines;
}

bool WriteBudgetReport(BudgetFigures &budget, const MortgageFigures &mortgage, Platform &platform, Messages &messages,
    const QLocale &locale)
{
    return guarded(messages, NumberedErrorForm(kPrintMeTitle), [&] {
        // Emptied before anything can fail, so an error in any later step leaves no text of an
        // earlier print behind to be taken for this one.
        budget.strReportText.clear();
        BuildBudgetReportPath(budget, platform);
        const QStringList lines = BuildBudgetReportLines(budget, mortgage, appIdentity(), platform.today(), locale);
        QString text;
        for (const QString &line : lines)
            text += line + kCrLf;
        QStringEncoder encoder(QStringConverter::System);
        // Raised inside the guarded block, so a missing folder is reported through the same
        // message as a failed write, and neither the folder nor the file step sees an empty path.
        if (budget.strReportPath.isEmpty())
            RaiseError(ErrorNumber::PathNotFound);
        // The folder has to exist before ReplaceFile can put the report there.
        EnsurePrivateFolder(QFileInfo(budget.strReportPath).absolutePath());
        const QByteArray bytes = encoder.encode(text);
        ReplaceFile(budget.strReportPath, bytes);
        // As the viewer reads it back: a character the 8-bit encoding lacks reads as it was written.
        QStringDecoder decoder(QStringConverter::System);
        // Reached only when ReplaceFile has returned without throwing, so a filled strReportText
        // means that the report was written.
        budget.strReportText = decoder.decode(bytes);
    });
}

QString ReadReportFile(const QString &path)
{
    // The same decoding as in WriteBudgetReport, which lets LoadReportText compare the two texts
    // directly: an untouched file gives an equal text.
    QStringDecoder decoder(QStringConverter::System);
    return decoder.decode(ReadRegularFile(path, kReportFileLimit));
}

std::optional<QString> LoadReportText(const BudgetFigures &budget, Messages &messages)
{
    std::optional<QString> text;
    // When the reading throws, text stays unset and the caller gets nothing, even if strReportText
    // holds a report. After a failed print strReportText is empty, so the comparison below is
    // skipped and whatever the file holds is shown.
    guarded(messages, NumberedErrorForm(kPrintPreviewLoadTitle), [&] { text = ReadReportFile(budget.strReportPath); });
    // Another program may have printed over it since: the viewer shows what this Print wrote.
    if (text && !budget.strReportText.isEmpty() && *text != budget.strReportText)
        text = budget.strReportText;
    return text;
}

QRect ReportTextBoxGeometry(const QSize &outerSize)
{
    // The box starts at 120, so of the 360 taken off the width 240 remain on the right, and of the
    // 720 taken off the height 600 remain below. A window of 10000 by 7000 gives a box of 9640 by
    // 6280.
    const int width = outerSize.width() - 360;
    const int height = outerSize.height() - 720;
    // A window exactly 360 wide or 720 high passes with a box of size 0; one twip less raises the
    // error.
    if (width < 0 || height < 0)
        RaiseError(ErrorNumber::InvalidArgument);
    return QRect(120, 120, width, height);
}

std::optional<QRect> FitReportTextBox(const QSize &outerSize, Messages &messages)
{
    // Stays unset when ReportTextBoxGeometry throws, which tells the caller to leave the box
    // alone.
    std::optional<QRect> geometry;
    guarded(
        messages, NumberedErrorForm(kPrintPreviewResizeTitle), [&] { geometry = ReportTextBoxGeometry(outerSize); });
    return geometry;
}

}  // namespace quorvel::modQUORVELBudget
