// A table model in the plain forms spreadsheets read: CSV files and tab-separated text for the
// clipboard. Both take each cell's quorvel::ExportRole and its kind (ExportKindRole, else its
// column's), so a number is a number to the reader, and words that a spreadsheet would take for a
// formula stay words.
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

// The kind of one cell: its ExportKindRole when the model answers it, else columnKind (its
// column's ExportColumnKind). Never throws.
ColumnKind ExportCellKind(const QAbstractItemModel &model, int row, int column, ColumnKind columnKind);

// True when the model gives totals (ExportTotalRole) for any column. The label of the last record
// that holds them ("Total"): in the row headings' place where the model has them, else in the first
// column when the model gives that none of its own. A column's text in that record: its total, the
// label, or empty. Never throw.
bool HasTotals(const QAbstractItemModel &model);
inline const QString kTotalLabel = QStringLiteral("Total");
QString ExportTotalText(const QAbstractItemModel &model, int column);

// One field of a file: its plain text and what it holds. A number field is one of a number kind
// (Number, Money, Percent) whose text is a plain number; it is written as a number, every other
// field as text.
struct ExportField {
    QString text;
    ColumnKind kind = ColumnKind::Text;
    bool isNumber() const;
};

// Every record a file of the model holds, in order: the column headings (under an empty field
// where the model has row headings), one record per top-level row (its row heading first), and,
// for a model with totals, the totals. Headings, row headings and the "Total" label are Text; a
// cell has ExportCellKind, a total its column's kind. Never throws.
struct ExportTable {
    QList<QList<ExportField>> records;
    bool rowHeadings = false;  // the first field of every record heads its row
    bool totals = false;  // the last record holds the totals
};
ExportTable ExportRecords(const QAbstractItemModel &model);

// How a CSV file separates its fields and writes its numbers.
struct CsvStyle {
    QChar separator = QLatin1Char(',');
    QChar decimalPoint = QLatin1Char('.');
};

// The CSV that spreadsheets of the locale read without asking: its decimal sign in numbers, and
// ";" between fields where that sign is "," (else ","). Never throws.
CsvStyle LocaleCsvStyle(const QLocale &locale);

// The model's records (ExportRecords) as CSV (RFC 4180): fields separated by "," and records
// ending in CR LF (the last one too). A field that holds the separator, a double quote, a CR or a
// LF is enclosed in double quotes, with each double quote inside doubled. A field that is no number
// and begins with "=", "+", "-", "@", a tab or a CR, which a spreadsheet would take for a formula,
// gets a leading apostrophe and double quotes ("'=1+1" in quotes). Another style writes the number fields with its
// decimal point and separates the fields with its separator. Encoded as UTF-8 without a byte order
// mark. Never throws.
QByteArray TableToCsv(const QAbstractItemModel &model, const CsvStyle &style = CsvStyle());

// The model's records as tab-separated text for pasting into a spreadsheet of locale: number
// fields with the locale's decimal sign (no group separators, no currency sign), dates in ISO 8601,
// fields separated by tabs, each line ending in "\n". A tab or line break inside a field becomes a
// blank, so every field stays in its place; a guarded field is enclosed in double quotes as in
// TableToCsv. Never throws.
QString TableToTabText(const QAbstractItemModel &model, const QLocale &locale = QLocale::c());

}  // namespace quorvel
