// A table model as a spreadsheet workbook (.xlsx): a first sheet that says what the table is of,
// then the table with numbers as numbers, amounts in the currency, rates in per cent and dates as
// dates, its header row frozen and its columns sized. Written by libxlsxwriter.
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>

#include "common/export_role.h"

class QAbstractItemModel;

namespace quorvel {

// One line of the first sheet: a label and its value, written as its kind says (an amount as
// money, a rate in per cent, a date as a date; a QString value in a number kind is written as text).
struct WorkbookFact {
    QString label;
    QVariant value;
    ColumnKind kind = ColumnKind::Text;
};

// What the table is of: its title (the first sheet's heading and the table sheet's name) and facts.
struct WorkbookAbout {
    QString title;
    QList<WorkbookFact> facts;
};

// Writes a new workbook at path (which the library creates or empties) from the model's export
// texts (table_export.h: cells, row headings, totals, column kinds), with amounts formatted in the
// currency of locale. Throws AppError 75 (path/file access error) when the library cannot write
// it, 7 when it runs out of memory.
void WriteTableWorkbook(
    const QString &path, const QAbstractItemModel &model, const WorkbookAbout &about, const QLocale &locale);

// The number format of a money column in locale: its currency symbol where the locale puts it,
// two decimals, a group separator ("\"$\"#,##0.00" in en_US, "#,##0.00\\ \"€\"" in de_DE).
QString MoneyNumberFormat(const QLocale &locale);

}  // namespace quorvel
