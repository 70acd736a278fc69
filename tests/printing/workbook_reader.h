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
    QVariant cached;  // a formula's value as the file caches it
};

// How a sheet prints: the rows repeated on every page ("$1:$1"), whether it fits to pages and to
// how many across and down (0: as many as it takes), its orientation.
struct ReadPrinting {
    QString repeatedRows;
    bool fits = false;
    int pagesWide = 1, pagesTall = 1;
    QString orientation;
};

// A chart of a sheet: its kind ("LineChart", "BarChart"), grouping ("stacked"), title and series.
struct ReadChart {
    struct Series {
        QString name, values, categories;  // the values and categories as ranges ("'By year'!$B$2:$B$21")
    };
    QString kind, grouping, title;
    QList<Series> series;
};

struct ReadSheet {
    QString name;
    QString frozen;  // the first cell below and right of the frozen panes ("A2")
    QMap<QString, double> widths;  // by column letter
    QList<QList<ReadCell>> rows;
    ReadPrinting printing;
    QList<ReadChart> charts;

    ReadCell cell(int row, int column) const  // from 0
    {
        return row < rows.size() && column < rows[row].size() ? rows[row][column] : ReadCell();
    }
};

// The facts of a workbook's first sheet, "label=value" each, as the reader gives their values.
inline QStringList AboutFacts(const ReadSheet &about)
{
    QStringList facts;
    for (int row = 2; row < about.rows.size(); ++row)
        facts << about.cell(row, 0).value.toString() + "=" + about.cell(row, 1).value.toString();
    return facts;
}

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
                    cell.value("b").toBool(), cell.value("w").toBool(), cell.value("shown").toString(),
                    cell.value("c").toVariant()});
            }
            sheet.rows.append(row);
        }
        const QJsonObject printing = o.value("print").toObject();
        sheet.printing = {printing.value("repeat").toString(), printing.value("fit").toBool(),
            printing.value("wide").toInt(), printing.value("tall").toInt(), printing.value("orientation").toString()};
        for (const QJsonValue &c : o.value("charts").toArray()) {
            const QJsonObject chart = c.toObject();
            ReadChart read {chart.value("kind").toString(), chart.value("grouping").toString(),
                chart.value("title").toString(), {}};
            for (const QJsonValue &series : chart.value("series").toArray()) {
                const QJsonObject one = series.toObject();
                read.series.append(
                    {one.value("name").toString(), one.value("values").toString(), one.value("categories").toString()});
            }
            sheet.charts.append(read);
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
