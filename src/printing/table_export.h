// A table model in the plain forms spreadsheets read: CSV files and tab-separated text for the
// clipboard. Both take each cell's quorvel::ExportRole, so "." is the decimal point whatever the
// user's locale.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QAbstractItemModel;

namespace quorvel {

// The plain text of one cell or heading value: a QString as it stands; a number in its shortest
// plain form with "." and no group separators (FormatPlainNumber in the C locale); a date as ISO
// 8601 ("2027-01-31"), a date and time likewise; anything else as QVariant::toString. An invalid
// value gives an empty text. A number that is an infinity or NaN gives an empty text too, never
// "inf" or "nan". Never throws.
QString PlainCellText(const QVariant &value);

// The text of a cell: its ExportRole when the model answers it, else its DisplayRole, through
// PlainCellText. The same for a column heading (horizontal header data) and a row heading
// (vertical header data). Never throw.
QString ExportCellText(const QAbstractItemModel &model, int row, int column);
QString ExportHeadingText(const QAbstractItemModel &model, int column);
QString ExportRowHeadingText(const QAbstractItemModel &model, int row);

// True when the model names its rows for files: it answers ExportRole for its first row's vertical
// heading (a rate, a figure's name). Their names then come first in every row, under an empty
// heading. Row numbers that a model gives by default are left out.
bool HasRowHeadings(const QAbstractItemModel &model);

// The model's top-level rows as CSV (RFC 4180): a header row of the column headings, then one
// record per row (its row heading first, see HasRowHeadings), fields separated by "," and records ending in CR LF (the
// last one too). A field that holds a comma, a double quote, a CR or a LF is enclosed in double quotes, with each
// double quote inside doubled. Encoded as UTF-8 without a byte order mark. Never throws.
QByteArray TableToCsv(const QAbstractItemModel &model);

// The model's top-level rows as tab-separated text for pasting into a spreadsheet: the headings,
// then one line per row (its row heading first), cells separated by tabs, each line ending in "\n". A tab or line break
// inside a cell becomes a blank, so every cell stays in its place. Never throws.
QString TableToTabText(const QAbstractItemModel &model);

}  // namespace quorvel
