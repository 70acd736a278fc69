// A workbook as a spreadsheet program reads it, through python3-openpyxl (read_workbook.py), and
// any export as LibreOffice Calc opens it for a user of a locale (read_with_calc.py).
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <optional>

namespace quorvel::testing {

// One cell: its value (number, text or ISO date), its type ("n", "s", "d"; "f" a formula) and
// number format, whether it is bold and wraps; from Calc, the text it shows.
struct ReadCell {
    QVariant value;
    QString type;
    QString format;
    bool bold = false;
    bool wrap = false;
    QString shown;
};

struct ReadSheet {
    QString name;
    QString frozen;  // the first cell below and right of the frozen panes ("A2")
    QMap<QString, double> widths;  // by column letter
    QList<QList<ReadCell>> rows;

    ReadCell cell(int row, int column) const  // from 0
    {
        return row < rows.size() && column < rows[row].size() ? rows[row][column] : ReadCell();
    }
};

// The sheets a reader printed as JSON.
inline QList<ReadSheet> SheetsFromJson(const QByteArray &json)
{
    QList<ReadSheet> sheets;
    for (const QJsonValue &s : QJsonDocument::fromJson(json).array()) {
        const QJsonObject o = s.toObject();
        ReadSheet sheet;
        sheet.name = o.value("name").toString();
        sheet.frozen = o.value("freeze").toString();
        const QJsonObject widths = o.value("widths").toObject();
        for (auto w = widths.begin(); w != widths.end(); ++w)
            sheet.widths.insert(w.key(), w.value().toDouble());
        for (const QJsonValue &r : o.value("rows").toArray()) {
            QList<ReadCell> row;
            for (const QJsonValue &c : r.toArray()) {
                const QJsonObject cell = c.toObject();
                row.append({cell.value("v").toVariant(), cell.value("t").toString(), cell.value("f").toString(),
                    cell.value("b").toBool(), cell.value("w").toBool(), cell.value("shown").toString()});
            }
            sheet.rows.append(row);
        }
        sheets.append(sheet);
    }
    return sheets;
}

// The sheets of the workbook at path; none when it cannot be read (the test then fails on them).
inline QList<ReadSheet> ReadWorkbook(const QString &path)
{
    QProcess reader;
    // Debian's own Python, which has python3-openpyxl, whatever else the PATH offers first.
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QUORVEL_READ_WORKBOOK), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning("%s", reader.readAllStandardError().constData());
        return {};
    }
    return SheetsFromJson(reader.readAllStandardOutput());
}

#ifdef QUORVEL_READ_WITH_CALC
// What LibreOffice Calc makes of the file at path for a user of locale ("en_US", "de_DE"): a
// workbook, or a text file split at separator (",", ";" or "tab"). Nothing when Calc is not
// installed (the caller skips, saying so); no sheets when Calc failed (the test then fails on them).
inline std::optional<QList<ReadSheet>> ReadWithCalc(
    const QString &path, const QString &locale, const QString &separator = QString())
{
    QProcess reader;
    QStringList arguments {QStringLiteral(QUORVEL_READ_WITH_CALC), path, locale};
    if (!separator.isEmpty())
        arguments << separator;
    reader.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!reader.waitForFinished(300000))
        return QList<ReadSheet>();
    if (reader.exitCode() == 77) {
        qInfo("%s", reader.readAllStandardOutput().trimmed().constData());
        return std::nullopt;
    }
    if (reader.exitCode() != 0) {
        qWarning("%s", reader.readAllStandardError().constData());
        return QList<ReadSheet>();
    }
    return SheetsFromJson(reader.readAllStandardOutput());
}

// What a test that needs Calc says when it skips.
inline constexpr const char *kNoCalc
    = "LibreOffice Calc (libreoffice-calc-nogui) is not installed: the Calc stage is skipped";
#endif

}  // namespace quorvel::testing
