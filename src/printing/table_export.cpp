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

// This goes by the stored type, not the look: a string "12" is not a number here and passes
// through PlainCellText() unchanged.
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

QString exportedOrShown(const QVariant &exported, const QVariant &shown)
{
    // Only an invalid export value falls back to the shown one. A model can thus leave a cell
    // blank in the export by returning an empty string, which is valid.
    return PlainCellText(exported.isValid() ? exported : shown);
}

// A field a spreadsheet would take for a formula (or, after a tab or CR, for one once trimmed).
bool needsGuard(const ExportField &field)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Real numbers are exempt, or each negative amount would be guarded: "-5" in a Number column
    // stays -5, while in a Text column it becomes '-5 in quotes.
    return !field.isNumber() && !field.text.isEmpty() && formulaStarts.contains(field.text.at(0));
}

QString quoted(QString text)
{
    // Inner quotes are doubled before the outer ones are added; the other way round the outer ones
    // would be doubled too.
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A number field with decimalPoint, any other field as it stands; guard tells a guarded one.
QString fieldText(const ExportField &field, QChar decimalPoint, bool &guard)
{
    guard = needsGuard(field);
    if (guard)
        return QLatin1Char('\'') + field.text;
    // A plain number has no group separators, so its only "." is the decimal sign: 1234.5 becomes
    // 1234,5. Text such as "v1.2" keeps its dot.
    if (field.isNumber() && decimalPoint != QLatin1Char('.')) {
        QString local = field.text;
        return local.replace(QLatin1Char('.'), decimalPoint);
    }
    return field.text;
}

// A CSV field, quoted where RFC 4180 asks for it and where it is guarded.
QString csvField(const ExportField &field, const CsvStyle &style)
{
    bool guard = false;
    const QString text = fieldText(field, style.decimalPoint, guard);
    // The separator in use decides: "1,5" needs quotes in a comma-separated file but none in one
    // separated by semicolons.
    const QString needsQuotes = QString(style.separator) + QStringLiteral("\"\r\n");
    bool quote = guard;
    for (const QChar c : text)
        quote = quote || needsQuotes.contains(c);
    return quote ? quoted(text) : text;
}

// A field kept in its place when pasted: tabs and line breaks become blanks.
QString tabField(const ExportField &field, QChar decimalPoint)
{
    bool guard = false;
    // The guard is decided before the blanks go in, so a field that starts with a tab is still
    // recognised and gets its apostrophe.
    QString text = fieldText(field, decimalPoint, guard);
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return guard ? quoted(text) : text;
}

bool isPlainNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);  // the C locale: "." and no group separators
    return ok && std::isfinite(value) && !text.contains(QLatin1Char(',')) && !text.trimmed().isEmpty()
        && text.trimmed() == text;
}

bool isNumberKind(ColumnKind kind)
{
    return kind == ColumnKind::Number || kind == ColumnKind::Money || kind == ColumnKind::Percent;
}

// The records' fields, each through field, joined by separator and each record ended by lineEnd.
template <typename Field>
QString joinRecords(const QAbstractItemModel &model, Field field, QChar separator, QLatin1String lineEnd)
{
    QString text;
    // The loop binds to a data member of the temporary table, which keeps the whole table alive
    // until the loop ends.
    for (const QList<ExportField> &record : ExportRecords(model).records) {
        for (qsizetype i = 0; i < record.size(); ++i) {
            if (i > 0)
                text += separator;
            text += field(record[i]);
        }
        // The last record gets its line end too, so the text ends with one.
        text += lineEnd;
    }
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
        // Infinity and NaN have no plain form to export and become an empty cell.
        if (!std::isfinite(number))
            return QString();
        if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
            return value.toString();  // whole numbers exactly, even past 15 digits
        try {
            return FormatPlainNumber(number, QLocale::c());
        } catch (const AppError &) {
            // A number that cannot be formatted leaves its cell empty instead of stopping the
            // whole export.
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
    // Row 0 answers for all rows. A later row without an export name still gets its shown one
    // through ExportRowHeadingText().
    return model.rowCount() > 0 && model.headerData(0, Qt::Vertical, ExportRole).isValid();
}

ColumnKind ExportColumnKind(const QAbstractItemModel &model, int column)
{
    // A kind the model gives wins without a look at the cells. Otherwise every cell must agree:
    // one empty cell is neither number nor date and makes the column Text.
    const QVariant given = model.headerData(column, Qt::Horizontal, ColumnKindRole);
    if (given.isValid())
        return ColumnKind(given.toInt());
    const int rows = model.rowCount();
    // Both start false for a table without rows, so an empty column is Text and not Number.
    bool numbers = rows > 0, dates = rows > 0;
    for (int row = 0; row < rows && (numbers || dates); ++row) {
        const QString text = ExportCellText(model, row, column);
        numbers = numbers && isPlainNumber(text);
        // The length test keeps out longer text that begins with a date: "2024-01-31" passes, the
        // same date with a time does not.
        dates = dates && text.size() == 10 && QDate::fromString(text, Qt::ISODate).isValid();
    }
    return numbers ? ColumnKind::Number : dates ? ColumnKind::Date : ColumnKind::Text;
}

bool HasTotals(const QAbstractItemModel &model)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal, ExportTotalRole).isValid())
            return true;
    }
    return false;
}

QString ExportTotalText(const QAbstractItemModel &model, int column)
{
    const QString total = PlainCellText(model.headerData(column, Qt::Horizontal, ExportTotalRole));
    // The label goes into the first column only if that has no total of its own and there is no
    // row heading column, where ExportRecords() puts the label instead.
    return column == 0 && total.isEmpty() && !HasRowHeadings(model) ? kTotalLabel : total;
}

CsvStyle LocaleCsvStyle(const QLocale &locale)
{
    CsvStyle style;
    const QString decimal = locale.decimalPoint();
    // The style holds a single character, so a locale whose decimal sign is longer falls back to
    // the point. A decimal comma takes the semicolon as separator, which leaves 1,5 in one field.
    style.decimalPoint = decimal.size() == 1 ? decimal.at(0) : QLatin1Char('.');
    style.separator = style.decimalPoint == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    return style;
}

ColumnKind ExportCellKind(const QAbstractItemModel &model, int row, int column, ColumnKind columnKind)
{
    const QVariant given = model.data(model.index(row, column), ExportKindRole);
    return given.isValid() ? ColumnKind(given.toInt()) : columnKind;
}

bool ExportField::isNumber() const
{
    // The column's kind is not enough: "n/a" in a Money column is treated as text, so it is
    // checked for the guard and its characters stay as they are.
    return isNumberKind(kind) && isPlainNumber(text);
}

ExportTable ExportRecords(const QAbstractItemModel &model)
{
    ExportTable table;
    table.rowHeadings = HasRowHeadings(model);
    table.totals = HasTotals(model);
    const int columns = model.columnCount();
    QList<ColumnKind> kinds;
    for (int column = 0; column < columns; ++column)
        kinds << ExportColumnKind(model, column);
    // Heading, rows and total all go through this one lambda, so each record has the same number
    // of fields, and the row heading is dropped from all of them when the model has none.
    const auto record = [&](const QString &rowHeading, auto field) {
        QList<ExportField> fields;
        fields.reserve(columns + 1);
        if (table.rowHeadings)
            fields.append({rowHeading, ColumnKind::Text});
        for (int column = 0; column < columns; ++column)
            fields.append(field(column));
        table.records.append(fields);
    };
    record(QString(), [&](int column) { return ExportField {ExportHeadingText(model, column), ColumnKind::Text}; });
    for (int row = 0; row < model.rowCount(); ++row) {
        record(ExportRowHeadingText(model, row), [&](int column) {
            return ExportField {ExportCellText(model, row, column), ExportCellKind(model, row, column, kinds[column])};
        });
    }
    if (table.totals) {
        record(kTotalLabel, [&](int column) {
            const QString total = ExportTotalText(model, column);
            // The label sits in a column that may be of numbers, so its field is marked Text; real
            // totals take their column's kind.
            return ExportField {total, total == kTotalLabel ? ColumnKind::Text : kinds[column]};
        });
    }
    return table;
}

QByteArray TableToCsv(const QAbstractItemModel &model, const CsvStyle &style)
{
    return joinRecords(
        model, [&](const ExportField &field) { return csvField(field, style); }, style.separator, QLatin1String("\r\n"))
        .toUtf8();
}

QString TableToTabText(const QAbstractItemModel &model, const QLocale &locale)
{
    // Only the decimal sign is taken from the locale's style; the separator is always a tab here.
    const QChar decimalPoint = LocaleCsvStyle(locale).decimalPoint;
    return joinRecords(
        model, [&](const ExportField &field) { return tabField(field, decimalPoint); }, QLatin1Char('\t'),
        QLatin1String("\n"));
}

}  // namespace quorvel
