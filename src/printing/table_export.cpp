// CSV and tab-separated text from any table model.
#include "printing/table_export.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "common/app_error.h"
#include "common/export_role.h"
#include "common/numbers.h"

namespace quorvel {

namespace {

// Decides which values PlainCellText formats as numbers. A type not listed, such as bool, falls
// through to the variant's own text there.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

// The export value wins whenever it is valid, even if its text is empty, so a model can blank a
// cell in the export that shows something on screen.
QString exportedOrShown(const QVariant &exported, const QVariant &shown)
{
    return PlainCellText(exported.isValid() ? exported : shown);
}

// A CSV field, quoted where RFC 4180 asks for it.
QString csvField(const QString &text, QChar separator)
{
    // The separator is part of the test, so the same text can be treated differently: 1,5 is
    // quoted in a comma-separated file and left bare in one separated by semicolons.
    const QString needsQuotes = QString(separator) + QStringLiteral("\"\r\n");
    bool quote = false;
    for (const QChar c : text)
        quote = quote || needsQuotes.contains(c);
    if (!quote)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added; the other way round the outer pair
    // would be doubled too. The text 5" pipe becomes "5"" pipe".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A cell kept in its place when pasted: tabs and line breaks become blanks.
QString tabField(QString text)
{
    // Each character is replaced by one blank, so CR LF gives two and the length stays the same.
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

bool isPlainNumber(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);  // the C locale: "." and no group separators
    return ok && !text.contains(QLatin1Char(',')) && !text.trimmed().isEmpty() && text.trimmed() == text;
}

bool isNumberKind(ColumnKind kind)
{
    return kind == ColumnKind::Number || kind == ColumnKind::Money || kind == ColumnKind::Percent;
}

// Every row of the model (headings first, totals last), each cell through field (given its text and
// its column, -1 for the row heading), joined by separator and ended by lineEnd.
template <typename Field>
QString joinTable(const QAbstractItemModel &model, Field field, QChar separator, QLatin1String lineEnd)
{
    const int columns = model.columnCount();
    const bool rowHeadings = HasRowHeadings(model);
    QString text;
    // Writes one line. The row heading goes through field with column -1, so a field function must
    // not use the column as an index without checking it.
    const auto addLine = [&](const QString &rowHeading, auto cellText) {
        if (rowHeadings)
            text += field(rowHeading, -1) + separator;
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += separator;
            text += field(cellText(column), column);
        }
        text += lineEnd;
    };
    // The heading line has an empty row heading. With row headings and the columns Due and Amount,
    // a comma-separated table starts with ",Due,Amount", which keeps the headings above their
    // cells.
    addLine(QString(), [&](int column) { return ExportHeadingText(model, column); });
    for (int row = 0; row < model.rowCount(); ++row)
        addLine(ExportRowHeadingText(model, row), [&](int column) { return ExportCellText(model, row, column); });
    // The total label is used here only when the model has row headings; otherwise addLine drops
    // it and ExportTotalText can put it in the first column.
    if (HasTotals(model))
        addLine(kTotalLabel, [&](int column) { return ExportTotalText(model, column); });
    return text;
}

}  // namespace

QString PlainCellText(const QVariant &value)
{
    if (!value.isValid())
        return QString();
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(Qt::ISODate);
    if (isNumber(value)) {
        const double number = value.toDouble();
        // Infinity and not-a-number have no plain text form, so the cell is left empty.
        if (!std::isfinite(number))
            return QString();
        if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
            return value.toString();  // whole numbers exactly, even past 15 digits
        // A number that cannot be formatted gives an empty cell instead of stopping the whole
        // export.
        try {
            return FormatPlainNumber(number, QLocale::c());
        } catch (const AppError &) {
            return QString();
        }
    }
    return value.toString();
}

QString ExportCellText(const QAbstractItemModel &model, int row, int column)
{
    const QModelIndex index = model.index(row, column);
    return exportedOrShown(model.data(index, ExportRole), model.data(index, Qt::DisplayRole));
}

QString ExportHeadingText(const QAbstractItemModel &model, int column)
{
    return exportedOrShown(model.headerData(column, Qt::Horizontal, ExportRole),
        model.headerData(column, Qt::Horizontal, Qt::DisplayRole));
}

QString ExportRowHeadingText(const QAbstractItemModel &model, int row)
{
    return exportedOrShown(
        model.headerData(row, Qt::Vertical, ExportRole), model.headerData(row, Qt::Vertical, Qt::DisplayRole));
}

bool HasRowHeadings(const QAbstractItemModel &model)
{
    // Only the first row is asked, and only for ExportRole: Qt's base model answers DisplayRole
    // with row numbers, which would give every table a heading column. A model without rows has no
    // row headings.
    return model.rowCount() > 0 && model.headerData(0, Qt::Vertical, ExportRole).isValid();
}

ColumnKind ExportColumnKind(const QAbstractItemModel &model, int column)
{
    const QVariant given = model.headerData(column, Qt::Horizontal, ColumnKindRole);
    // A kind the model states is taken as it is, and the cells are not looked at.
    if (given.isValid())
        return ColumnKind(given.toInt());
    const int rows = model.rowCount();
    // Both guesses start true and each cell can only rule them out; the loop stops once both are
    // gone. One empty or odd cell therefore makes the column Text, and so does a table without
    // rows.
    bool numbers = rows > 0, dates = rows > 0;
    for (int row = 0; row < rows && (numbers || dates); ++row) {
        const QString text = ExportCellText(model, row, column);
        numbers = numbers && isPlainNumber(text);
        // The length test admits just the full form, such as 2031-04-09.
        dates = dates && text.size() == 10 && QDate::fromString(text, Qt::ISODate).isValid();
    }
    return numbers ? ColumnKind::Number : dates ? ColumnKind::Date : ColumnKind::Text;
}

bool HasTotals(const QAbstractItemModel &model)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        // One column with a total is enough for a totals line; the others are then empty in it.
        if (model.headerData(column, Qt::Horizontal, ExportTotalRole).isValid())
            return true;
    }
    return false;
}

QString ExportTotalText(const QAbstractItemModel &model, int column)
{
    const QString total = PlainCellText(model.headerData(column, Qt::Horizontal, ExportTotalRole));
    // The label goes into the first column only if that has no total of its own and there is no
    // row heading column, where joinTable puts it instead.
    return column == 0 && total.isEmpty() && !HasRowHeadings(model) ? kTotalLabel : total;
}

CsvStyle LocaleCsvStyle(const QLocale &locale)
{
    CsvStyle style;
    const QString decimal = locale.decimalPoint();
    // The style holds a single character, so a locale whose decimal point is longer falls back to
    // ".".
    style.decimalPoint = decimal.size() == 1 ? decimal.at(0) : QLatin1Char('.');
    // Depends on the decimal point set just above, since the two must differ: a German locale
    // gives "," and ";", a US one "." and ",".
    style.separator = style.decimalPoint == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    return style;
}

QByteArray TableToCsv(const QAbstractItemModel &model, const CsvStyle &style)
{
    QList<bool> numeric;
    // Worked out once per column, as ExportColumnKind may read every row. With "." as decimal
    // point nothing needs replacing, and the test stops before that scan.
    for (int column = 0; column < model.columnCount(); ++column)
        numeric << (style.decimalPoint != QLatin1Char('.') && isNumberKind(ExportColumnKind(model, column)));
    const auto field = [&](const QString &text, int column) {
        // The check for -1 comes first because row headings have no entry in numeric. The text is
        // tested as well, so a heading or a remark in a number column keeps its dots, while 1234.5
        // becomes 1234,5.
        if (column >= 0 && numeric[column] && isPlainNumber(text)) {
            QString local = text;
            return csvField(local.replace(QLatin1Char('.'), style.decimalPoint), style.separator);
        }
        return csvField(text, style.separator);
    };
    return joinTable(model, field, style.separator, QLatin1String("\r\n")).toUtf8();
}

QString TableToTabText(const QAbstractItemModel &model)
{
    // Numbers keep "." as decimal point here whatever the locale, since no CsvStyle is applied.
    return joinTable(
        model, [](const QString &text, int) { return tabField(text); }, QLatin1Char('\t'), QLatin1String("\n"));
}

}  // namespace quorvel
