// The plain form of a table's cell, for files and the clipboard: what a spreadsheet reads whatever
// the user's locale. A model that can be exported answers this role for every cell.
#pragma once

#include <Qt>

namespace quorvel {

// Returns a QString: numbers with "." as decimal point and no group separators or currency sign
// ("1264.14", "-0.5", "30"), dates in ISO 8601 ("2027-01-31"), anything else as its shown text.
inline constexpr int ExportRole = Qt::UserRole + 100;

}  // namespace quorvel
