// A table model in the plain forms spreadsheets read: CSV files and tab-separated text for the
// clipboard. Both take each cell's quorvel::ExportRole, so "." is the decimal point whatever the
// user's locale.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QVariant>

#include "common/export_role.h"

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

// What a column holds: the model's ColumnKindRole when it answers it; else Number when every cell
// of the column is a plain number, Date when every one is an ISO 8601 date, and Text otherwise (and
// for a column without cells). Never throws.
ColumnKind ExportColumnKind(const QAbstractItemModel &model, int column);

// True when the model gives totals (ExportTotalRole) for any column. The label of the last record
// that holds them ("Total"): in the row headings' place where the model has them, else in the first
// column when the model gives that none of its own. A column's text in that record: its total, the
// label, or empty. Never throw.
bool HasTotals(const QAbstractItemModel &model);
inline const QString kTotalLabel = QStringLiteral("Total");
QString ExportTotalText(const QAbstractItemModel &model, int column);

// How a CSV file separates its fields and writes its numbers.
struct CsvStyle {
    QChar separator = QLatin1Char(',');
    QChar decimalPoint = QLatin1Char('.');
};

// The CSV that spreadsheets of the locale read without asking: its decimal sign in numbers, and
// ";" between fields where that sign is "," (else ","). Never throws.
CsvStyle LocaleCsvStyle(const QLocale &locale);

// The model's top-level rows as CSV (RFC 4180): a header row of the column headings, then one
// record per row (its row heading first, see HasRowHeadings), and, for a model with totals, a last
// record with "Total" in its first field and the totals in theirs; fields separated by "," and
// records ending in CR LF (the last one too). A field that holds the separator, a double quote, a
// CR or a LF is enclosed in double quotes, with each double quote inside doubled. Another style
// writes the numbers of Number, Money and Percent columns with its decimal point and separates the
// fields with its separator. Encoded as UTF-8 without a byte order mark. Never throws.
QByteArray TableToCsv(const QAbstractItemModel &model, const CsvStyle &style = CsvStyle());

// The model's top-level rows as tab-separated text for pasting into a spreadsheet: the headings,
// then one line per row (its row heading first) and the totals as in TableToCsv, cells separated by tabs, each line
// ending in "\n". A tab or line break inside a cell becomes a blank, so every cell stays in its place. Never throws.
QString TableToTabText(const QAbstractItemModel &model);

}  // namespace quorvel
