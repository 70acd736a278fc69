// A table model as a spreadsheet workbook (.xlsx): a first sheet that says what the table is of,
// then the table with numbers as numbers, amounts in the currency, rates in per cent and dates as
// dates, its header row frozen and its columns sized. Written by libxlsxwriter.
#pragma once

#include <QDate>
#include <QList>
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

// Figures by category (such as by year) for the workbook's own charts: a sheet named title holds
// them, the categories in its first column under categoryHeading, a column per series, amounts in
// the program's currency; beside them the library draws one chart of the line series and one of the
// stacked column series (each where there are any), titled after the sheet.
struct WorkbookChart {
    enum class Look { Line, StackedColumns };
    struct Series {
        QString name;
        Look look = Look::Line;
        QList<double> amounts;  // one per category, in dollars
    };
    QString title;
    QString categoryHeading;
    QList<int> categories;
    QList<Series> series;
};

// What the table is of: its title (the first sheet's heading and the table sheet's name), facts,
// and the charts that go with it (a sheet each, after the table's).
struct WorkbookAbout {
    QString title;
    QList<WorkbookFact> facts;
    QList<WorkbookChart> charts = {};
};

// Writes a new workbook at path (which the library creates or empties) from the model's records
// (ExportRecords in table_export.h), each field as its kind says: amounts as numbers in the
// program's currency (kMoneyNumberFormat), rates as per cent with as many decimals as they have
// (two at least, three at most: "6.50%", "7.125%"), counts as numbers, dates as dates, words as
// text wrapped in their column, section headings bold; the headings and totals bold. A total that
// is the sum of its column's numbers is a SUM formula over them with that value cached, so it
// follows a changed row; any other total is a number. Every sheet prints on pages as wide as the
// paper, the heading row repeated on each, a wide table in landscape. Every reader shows the numbers
// with its own separators. Throws AppError 75 (path/file access error) when the library cannot
// write it, 7 when it runs out of memory.
void WriteTableWorkbook(const QString &path, const QAbstractItemModel &model, const WorkbookAbout &about);

// The number format of an amount: the program's currency, the dollar, whatever the reader's
// locale (the locale's own currency format would show dollars as euros under de_DE), two
// decimals and a group separator.
inline const QString kMoneyNumberFormat = QStringLiteral("[$$-409]#,##0.00;-[$$-409]#,##0.00");

// The number format of a rate in per cent written plainly ("7.125"): "0.00%", or "0.000%" for one
// with three decimals or more.
QString PercentNumberFormat(const QString &plainRate);

}  // namespace quorvel
