// A workbook as a spreadsheet program reads it, through python3-openpyxl (read_workbook.py).
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace quorvel::testing {

// One cell: its value (number, text or ISO date), its type ("n", "s", "d") and number format.
struct ReadCell {
    QVariant value;
    QString type;
    QString format;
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
    QList<ReadSheet> sheets;
    for (const QJsonValue &s : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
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
                row.append({cell.value("v").toVariant(), cell.value("t").toString(), cell.value("f").toString()});
            }
            sheet.rows.append(row);
        }
        sheets.append(sheet);
    }
    return sheets;
}

}  // namespace quorvel::testing
