// The plain form of a table's cells, for files and the clipboard: what a spreadsheet reads whatever
// the user's locale, and what kind of value each cell holds.
#pragma once

#include <Qt>

namespace quorvel {

// Returns a QString: numbers with "." as decimal point and no group separators or currency sign
// ("1264.14", "-0.5", "30"), dates in ISO 8601 ("2027-01-31"), anything else as its shown text.
// A model that can be exported answers this role for every cell.
inline constexpr int ExportRole = Qt::UserRole + 100;

// What a column holds, so a workbook gets numbers and dates and a spreadsheet of the user's locale
// its decimal sign: a model answers it as an int of ColumnKind in its horizontal header data. A
// column that does not answer is read from its cells (see ExportColumnKind in table_export.h).
inline constexpr int ColumnKindRole = Qt::UserRole + 101;

// A column's total for the last record of a file, plain as ExportRole, in the horizontal header
// data; a model that answers it for any column gets a last record "Total" (table_export.h).
inline constexpr int ExportTotalRole = Qt::UserRole + 102;

// What one cell holds, for a table whose kinds change within a column (a comparison, one figure a
// row): an int of ColumnKind in data(). A cell that does not answer takes its column's kind.
inline constexpr int ExportKindRole = Qt::UserRole + 103;

enum class ColumnKind {
    Text,  // words; a workbook wraps them in their column
    Number,  // a count or a plain figure
    Money,  // an amount in the program's currency, the dollar
    Percent,  // a rate in per cent: "6.5" is 6.5 %
    Date,
    Heading,  // the heading of a section of rows: bold text
};

}  // namespace quorvel
