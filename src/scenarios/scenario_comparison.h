// Every scenario side by side: one column per scenario, one row per figure, the rows in named
// sections, as the window, the printout and the exports show it.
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
    // False where the figure does not apply to the scenario: a fixed rate's adjustable-rate rows,
    // the refinance rows with no current loan, the rent-or-buy rows with no rent typed.
    bool applies = true;

    bool operator==(const ComparisonCell &) const = default;
};

// A run of rows under a heading: "The loan", "Each month".
struct ComparisonSection {
    QString name;
    int firstRow = 0;
    int rowCount = 0;

    bool operator==(const ComparisonSection &) const = default;
};

struct ComparisonTable {
    QStringList columns;  // the scenarios' names
    QStringList rows;  // the figures' names, the row headers
    std::vector<std::vector<ComparisonCell>> cells;  // cells[row][column]
    std::vector<ComparisonSection> sections;  // in order, together every row; none in a plain table
};

// One line of a table as shown: a section's heading, or a row of figures.
struct ComparisonLine {
    int section = -1;  // the section it heads or lies in; -1 in a table without sections
    int row = -1;  // the index into rows and cells; -1 for a heading

    bool isHeading() const { return row < 0; }
    bool operator==(const ComparisonLine &) const = default;
};

// The lines of the table to show. A row is shown when it applies to at least one scenario, a
// section when one of its rows is, as its heading followed by those rows; with everyRow, every
// section and row. A table without sections shows its rows, every one. Never throws.
std::vector<ComparisonLine> ShownLines(const ComparisonTable &table, bool everyRow);

// The comparison of the scenarios, in order (the first is the one points are measured against), in
// nine sections: the loan, each month, mortgage insurance, the lender's ratios, costs and totals,
// APR and points, adjustable rate, refinance, rent or buy. A scenario whose figures cannot be
// worked out fills its column with the reason, in words; that reason applies only in the sections
// that apply to every scenario (the mortgage insurance, adjustable rate, refinance and rent-or-buy
// rows apply to a scenario charged insurance, with a rate that changes, that is not the current
// loan while one is marked, with a rent typed; points break-even to one whose points differ from
// the first's). The refinance rows compare each scenario with the one marked as the current loan,
// whose balance today (when worked out from its original terms) follows today. Never throws.
ComparisonTable CompareScenarios(const std::vector<Scenario> &scenarios, const QLocale &locale = QLocale::system(),
    const QDate &today = QDate::currentDate());

}  // namespace quorvel::scenarios
