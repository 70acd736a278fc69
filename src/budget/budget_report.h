// The budget report file: its place, its 78 lines, writing it safely, and reading it for the viewer.
#pragma once

#include <QDate>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "budget/budget_model.h"
#include "common/app_identity.h"
#include "common/messages.h"
#include "common/platform.h"
#include "mortgage/mortgage_figures.h"

namespace quorvel::modQUORVELBudget {

// Titles of the messages the writer and the viewer show for their failures.
inline const QString kPrintMeTitle = QStringLiteral("PrintMe");
inline const QString kPrintPreviewLoadTitle = QStringLiteral("PrintPreview_Load");
inline const QString kPrintPreviewResizeTitle = QStringLiteral("PrintPreview_Resize");

// The viewer's tooltip once a report was written without error.
inline const QString kReportViewerTooltip
    = QStringLiteral("Marta, if there is trouble -- go next door and hide.  Don't come out -- no matter what!");

// Sets strReportFileName to the product name, a blank and "QUORVEL_BUDGET_CALCULATOR.txt", and
// strReportPath to platform.reportFolder(), a separator and that name (empty when the platform
// names no folder). Never throws.
void BuildBudgetReportPath(BudgetFigures &budget, Platform &platform);

// The 78 lines of the report for the current period, without line ends. Never throws.
QStringList BuildBudgetReportLines(const BudgetFigures &budget, const MortgageFigures &mortgage,
    const AppIdentity &identity, const QDate &today, const QLocale &locale = QLocale::system());

// The largest report file the viewer reads, far above the 78 lines of any report.
inline constexpr qint64 kReportFileLimit = 1 << 20;

// BuildBudgetReportPath, then writes the 78 lines, each ending in CR LF, in the system's 8-bit
// encoding, through ReplaceFile: the file is replaced whole once it is on the disk, a link at its
// place is replaced rather than followed, and a failed print leaves the previous report as it was.
// A missing report folder is created for the user alone. On success keeps the text written in
// strReportText and returns true; any failure empties strReportText, shows the "PrintMe" message
// with the platform's error number and returns false. Changes no figure.
bool WriteBudgetReport(BudgetFigures &budget, const MortgageFigures &mortgage, Platform &platform, Messages &messages,
    const QLocale &locale = QLocale::system());

// The whole regular file at path, at most kReportFileLimit bytes, decoded from the system's 8-bit
// encoding, CR LF kept. Throws AppError as ReadRegularFile does: 53 when there is no file, 75 for
// anything but a regular file of that size (a FIFO, a device, a folder), the platform's error
// number for any other failure. Never waits for a writer.
QString ReadReportFile(const QString &path);

// The viewer's reading: the report at budget.strReportPath, or nothing after the
// "PrintPreview_Load" message. When the file holds something else than what the last Print wrote
// (strReportText; another copy of the program may have printed over it since), that text instead.
std::optional<QString> LoadReportText(const BudgetFigures &budget, Messages &messages);

// The viewer's text box for a window of the given outer size, in twips: left and top 120, width
// 360 and height 720 less than the window's. Throws AppError 5 when the width or height would be
// below zero.
QRect ReportTextBoxGeometry(const QSize &outerSize);

// ReportTextBoxGeometry, or nothing after the "PrintPreview_Resize" message; the text box then
// keeps its size and place.
std::optional<QRect> FitReportTextBox(const QSize &outerSize, Messages &messages);

}  // namespace quorvel::modQUORVELBudget
