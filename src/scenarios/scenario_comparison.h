// Every scenario side by side: one column per scenario, one row per figure, as the window, the
// printout and the exports show it.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// What a cell holds for a spreadsheet: its kind says how a workbook formats the value.
enum class CellKind { Text, Money, Percent, Count, Date };

struct ComparisonCell {
    QString text;  // as shown: "$1,783.71", "6.875 %", "met", "cannot be worked out: nothing is financed"
    CellKind kind = CellKind::Text;
    QVariant value;  // Money: double dollars (cents exact to 2 decimals); Percent: double percent
                     // (6.875); Count: int; Date: QDate; Text: the shown text
};

struct ComparisonTable {
    QStringList columns;  // the scenarios' names
    QStringList rows;  // the figures' names, the row headers
    std::vector<std::vector<ComparisonCell>> cells;  // cells[row][column]
};

// The comparison of the scenarios, in order (the first is the one points are measured against).
// A scenario whose figures cannot be worked out fills its column with the reason, in words. The
// refinance rows compare each scenario with the one marked as the current loan, whose balance today
// (when worked out from its original terms) follows today. Never throws.
ComparisonTable CompareScenarios(const std::vector<Scenario> &scenarios, const QLocale &locale = QLocale::system(),
    const QDate &today = QDate::currentDate());

}  // namespace quorvel::scenarios
