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
    return PlainCellText(exported.isValid() ? exported : shown);
}

// A CSV field, quoted where RFC 4180 asks for it.
QString csvField(const QString &text)
{
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (const QChar c : text)
        quote = quote || needsQuotes.contains(c);
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A cell kept in its place when pasted: tabs and line breaks become blanks.
QString tabField(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

// Every row of the model (headings first), each cell through field, joined by separator and ended
// by lineEnd.
template <typename Field>
QString joinTable(const QAbstractItemModel &model, Field field, QLatin1Char separator, QLatin1String lineEnd)
{
    const int columns = model.columnCount();
    const bool rowHeadings = HasRowHeadings(model);
    QString text;
    const auto addLine = [&](const QString &rowHeading, auto cellText) {
        if (rowHeadings)
            text += field(rowHeading) + separator;
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += separator;
            text += field(cellText(column));
        }
        text += lineEnd;
    };
    addLine(QString(), [&](int column) { return ExportHeadingText(model, column); });
    for (int row = 0; row < model.rowCount(); ++row)
        addLine(ExportRowHeadingText(model, row), [&](int column) { return ExportCellText(model, row, column); });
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
        if (!std::isfinite(number))
            return QString();
        if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
            return value.toString();  // whole numbers exactly, even past 15 digits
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
    return model.rowCount() > 0 && model.headerData(0, Qt::Vertical, ExportRole).isValid();
}

QByteArray TableToCsv(const QAbstractItemModel &model)
{
    return joinTable(model, csvField, QLatin1Char(','), QLatin1String("\r\n")).toUtf8();
}

QString TableToTabText(const QAbstractItemModel &model)
{
    return joinTable(model, tabField, QLatin1Char('\t'), QLatin1String("\n"));
}

}  // namespace quorvel
