// Workbooks through libxlsxwriter.
#include "printing/table_workbook.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <locale.h>
#include <xlsxwriter.h>

#include "common/app_error.h"
#include "printing/table_export.h"
#include "printing/workbook_library.h"

namespace quorvel {

namespace {

// The spreadsheets' own short date: each program shows it in its user's format.
constexpr uint8_t kShortDateFormat = 14;
constexpr double kMaxColumnWidth = 60;
// A table wider than this, in characters, prints in landscape.
constexpr double kPortraitWidth = 100;

// A column's letters as formulas name it: A ... Z, AA ...
QString columnLetters(int column)
{
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

// A total that is the sum of its column's numbers above it: its SUM formula over them. Nothing for
// another total (an average, a last balance), a rate or a column without numbers.
QString sumFormula(const ExportTable &table, int column)
{
    const qsizetype last = table.records.size() - 1;
    const ExportField &total = table.records[last].value(column);
    if (!total.isNumber() || (total.kind != ColumnKind::Money && total.kind != ColumnKind::Number))
        return {};
    long double sum = 0;
    int numbers = 0;
    for (qsizetype row = 1; row < last; ++row) {
        const ExportField field = table.records[row].value(column);
        if (field.isNumber()) {
            sum += field.text.toDouble();
            ++numbers;
        }
    }
    // Amounts to the cent, counts to the unit: what the table shows.
    if (numbers == 0 || std::llround(sum * 100) != std::llround(total.text.toDouble() * 100))
        return {};
    const QString letters = columnLetters(column);
    return QStringLiteral("=SUM(%1%2:%1%3)").arg(letters).arg(2).arg(last);
}

// A sheet name as the format allows it: at most 31 characters, none of []:*?/\.
QByteArray sheetName(const QString &title, const char *fallback)
{
    // Forbidden characters go before the cut, so they use up none of the 31 places: "Rates 1/2"
    // becomes "Rates 12". Trimming comes last because the cut can leave a blank at the end. A
    // title with nothing left takes the fallback.
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString name = title;
    name.remove(forbidden);
    name = name.left(31).trimmed();
    return name.isEmpty() ? QByteArray(fallback) : name.toUtf8();
}

// Turns the library's result codes into exceptions. Apart from lack of memory, each failure raises
// the same number, a refused cell as well as a path that cannot be written.
void check(lxw_error error)
{
    if (error == LXW_ERROR_MEMORY_MALLOC_FAILED)
        RaiseError(ErrorNumber::OutOfMemory);
    if (error != LXW_NO_ERROR)
        RaiseError(ErrorNumber::PathFileAccessError);
}

// The library writes its numbers with the C library's printf, which follows the program's locale:
// "644,79" under a German one, which spreadsheets then read as 644. While it writes, this thread
// writes numbers as the file format wants them.
class CNumbers {
public:
    // The copy of the global locale serves as the base, and only its numeric category is replaced,
    // so the other categories stay as they were. uselocale acts on the calling thread alone and
    // returns what was in force, which the destructor needs. c_ must stay declared before
    // previous_, whose initializer reads it.
    CNumbers()
        : c_(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE)))
        , previous_(c_ ? uselocale(c_) : nullptr)
    {
        if (!c_)
            RaiseError(ErrorNumber::OutOfMemory);
    }
    ~CNumbers()
    {
        // The old locale comes back first, since a locale must not be freed while the thread still
        // uses it.
        uselocale(previous_);
        freelocale(c_);
    }
    // A copy would restore and free the same locale a second time.
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

class Book {
public:
    explicit Book(const QString &path)
        : xlsx_(LoadWorkbookLibrary())
        , workbook_(xlsx_.workbook_new(QFile::encodeName(path).constData()))
    {
        if (!workbook_)
            RaiseError(ErrorNumber::PathFileAccessError);
        title_ = xlsx_.workbook_add_format(workbook_);
        xlsx_.format_set_bold(title_);
        xlsx_.format_set_font_size(title_, 14);
    }
    ~Book()
    {
        if (workbook_)
            xlsx_.lxw_workbook_free(workbook_);
    }
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    lxw_worksheet *addSheet(const QByteArray &name)
    {
        lxw_worksheet *sheet = xlsx_.workbook_add_worksheet(workbook_, name.constData());
        if (!sheet)
            RaiseError(ErrorNumber::PathFileAccessError);
        return sheet;
    }

    // Writes field as its kind says, in bold for a heading or total; returns the width it takes,
    // in characters.
    double write(lxw_worksheet *sheet, int row, int column, const ExportField &field, bool isBold)
    {
        const auto r = lxw_row_t(row);
        const auto c = lxw_col_t(column);
        const QString &text = field.text;
        if (text.isEmpty())
            return 0;
        const QDate date = field.kind == ColumnKind::Date ? QDate::fromString(text, Qt::ISODate) : QDate();
        if (date.isValid()) {
            lxw_datetime when {date.year(), date.month(), date.day(), 0, 0, 0};
            check(xlsx_.worksheet_write_datetime(sheet, r, c, &when, format(Look::Date, QString(), isBold)));
            return 12;
        }
        if (field.isNumber()) {
            const double number = text.toDouble();
            switch (field.kind) {
            case ColumnKind::Money:
                check(xlsx_.worksheet_write_number(
                    sheet, r, c, number, format(Look::Number, kMoneyNumberFormat, isBold)));
                return text.size() * 1.4 + 3;  // group separators and the currency sign
            case ColumnKind::Percent:
                check(xlsx_.worksheet_write_number(
                    sheet, r, c, number / 100, format(Look::Number, PercentNumberFormat(text), isBold)));
                return text.size() + 3;
            default:
                check(xlsx_.worksheet_write_number(sheet, r, c, number, format(Look::Number, QString(), isBold)));
                return text.size() + 1;
            }
        }
        const bool heading = isBold || field.kind == ColumnKind::Heading;
        check(xlsx_.worksheet_write_string(
            sheet, r, c, text.toUtf8().constData(), format(heading ? Look::Number : Look::Words, QString(), heading)));
        return text.size() * 1.1 + 1;
    }

    // A total as the formula that sums it, with its value cached for readers that do not
    // calculate; returns the width it takes, in characters.
    double writeSum(lxw_worksheet *sheet, int row, int column, const ExportField &total, const QString &formula)
    {
        const QString numberFormat = total.kind == ColumnKind::Money ? kMoneyNumberFormat : QString();
        check(xlsx_.worksheet_write_formula_num(sheet, lxw_row_t(row), lxw_col_t(column), formula.toUtf8().constData(),
            format(Look::Number, numberFormat, true), total.text.toDouble()));
        return total.text.size() * 1.4 + 3;
    }

    // How every sheet prints: as wide as the paper, headingRows repeated on every page (none for
    // 0), in landscape when wide is set.
    void setUpPages(lxw_worksheet *sheet, int headingRows, bool wide)
    {
        xlsx_.worksheet_fit_to_pages(sheet, 1, 0);
        if (headingRows > 0)
            check(xlsx_.worksheet_repeat_rows(sheet, 0, lxw_row_t(headingRows - 1)));
        if (wide)
            xlsx_.worksheet_set_landscape(sheet);
    }

    // A sheet of the chart's figures and, beside them, the library's charts of them.
    void writeChart(const WorkbookChart &chart)
    {
        const QByteArray name = sheetName(chart.title, "Chart");
        lxw_worksheet *sheet = addSheet(name);
        write(sheet, 0, 0, {chart.categoryHeading, ColumnKind::Text}, true);
        for (int s = 0; s < chart.series.size(); ++s)
            write(sheet, 0, s + 1, {chart.series[s].name, ColumnKind::Text}, true);
        for (int row = 0; row < chart.categories.size(); ++row) {
            write(sheet, row + 1, 0, {QString::number(chart.categories[row]), ColumnKind::Number}, false);
            for (int s = 0; s < chart.series.size(); ++s)
                write(sheet, row + 1, s + 1, {PlainCellText(chart.series[s].amounts.value(row)), ColumnKind::Money},
                    false);
        }
        check(xlsx_.worksheet_set_column(sheet, 0, 0, std::max<double>(10, chart.categoryHeading.size() + 2), nullptr));
        for (int s = 0; s < chart.series.size(); ++s)
            check(xlsx_.worksheet_set_column(sheet, lxw_col_t(s + 1), lxw_col_t(s + 1),
                std::max<double>(16, chart.series[s].name.size() + 2), nullptr));
        xlsx_.worksheet_freeze_panes(sheet, 1, 0);
        setUpPages(sheet, 1, true);
        const auto last = lxw_row_t(chart.categories.size());
        int placed = 0;
        for (const WorkbookChart::Look look : {WorkbookChart::Look::Line, WorkbookChart::Look::StackedColumns}) {
            lxw_chart *drawn = nullptr;
            for (int s = 0; s < chart.series.size(); ++s) {
                if (chart.series[s].look != look || last == 0)
                    continue;
                if (!drawn) {
                    drawn = xlsx_.workbook_add_chart(
                        workbook_, look == WorkbookChart::Look::Line ? LXW_CHART_LINE : LXW_CHART_COLUMN_STACKED);
                    if (!drawn)
                        RaiseError(ErrorNumber::OutOfMemory);
                }
                lxw_chart_series *series = xlsx_.chart_add_series(drawn, nullptr, nullptr);
                if (!series)
                    RaiseError(ErrorNumber::OutOfMemory);
                xlsx_.chart_series_set_categories(series, name.constData(), 1, 0, last, 0);
                xlsx_.chart_series_set_values(series, name.constData(), 1, lxw_col_t(s + 1), last, lxw_col_t(s + 1));
                xlsx_.chart_series_set_name(series, chart.series[s].name.toUtf8().constData());
            }
            if (!drawn)
                continue;
            QStringList names;
            for (const WorkbookChart::Series &series : chart.series)
                if (series.look == look)
                    names << series.name;
            xlsx_.chart_title_set_name(drawn, names.join(QStringLiteral(", ")).toUtf8().constData());
            xlsx_.chart_axis_set_name(drawn->x_axis, chart.categoryHeading.toUtf8().constData());
            xlsx_.chart_axis_set_num_format(drawn->y_axis, "[$$-409]#,##0");
            // Beside the figures, one chart under the other (each about fifteen rows high).
            check(xlsx_.worksheet_insert_chart(
                sheet, lxw_row_t(1 + 16 * placed), lxw_col_t(chart.series.size() + 2), drawn));
            ++placed;
        }
    }

    void writeFact(lxw_worksheet *sheet, int row, const WorkbookFact &fact)
    {
        write(sheet, row, 0, {fact.label, ColumnKind::Text}, true);
        const QVariant &value = fact.value;
        if (value.typeId() == QMetaType::QDate)
            write(sheet, row, 1, {value.toDate().toString(Qt::ISODate), ColumnKind::Date}, false);
        else
            write(sheet, row, 1, {PlainCellText(value), fact.kind}, false);
    }

    const WorkbookLibrary &library() const { return xlsx_; }
    lxw_format *title() const { return title_; }

    void close()
    {
        // The pointer is cleared before the call because the library frees the workbook even on
        // failure. When check then throws, the destructor finds null and does not free it again.
        lxw_workbook *workbook = std::exchange(workbook_, nullptr);
        check(xlsx_.workbook_close(workbook));  // frees the workbook, written or not
    }

private:
    enum class Look { Number, Date, Words };

    // The workbook's format for a look, a number format and boldness, made once; none for plain text.
    lxw_format *format(Look look, const QString &numberFormat, bool isBold)
    {
        const QString key = QString::number(int(look)) + QLatin1Char(isBold ? 'b' : '-') + numberFormat;
        if (lxw_format *made = formats_.value(key))
            return made;
        if (look == Look::Number && numberFormat.isEmpty() && !isBold)
            return nullptr;
        lxw_format *made = xlsx_.workbook_add_format(workbook_);
        if (isBold)
            xlsx_.format_set_bold(made);
        if (look == Look::Date)
            xlsx_.format_set_num_format_index(made, kShortDateFormat);
        if (!numberFormat.isEmpty())
            xlsx_.format_set_num_format(made, numberFormat.toUtf8().constData());
        if (look == Look::Words) {
            // Long words wrap inside the column's width, read from the top as the row's other cells.
            xlsx_.format_set_text_wrap(made);
            xlsx_.format_set_align(made, LXW_ALIGN_VERTICAL_TOP);
        }
        formats_.insert(key, made);
        return made;
    }

    const WorkbookLibrary &xlsx_;
    lxw_workbook *workbook_;
    lxw_format *title_;
    QHash<QString, lxw_format *> formats_;
};

}  // namespace

QString PercentNumberFormat(const QString &plainRate)
{
    const qsizetype point = plainRate.indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : plainRate.size() - point - 1;
    return decimals > 2 ? QStringLiteral("0.000%") : QStringLiteral("0.00%");
}

void WriteTableWorkbook(const QString &path, const QAbstractItemModel &model, const WorkbookAbout &about)
{
    const CNumbers numbers;
    Book book(path);
    const WorkbookLibrary &xlsx = book.library();
    lxw_worksheet *aboutSheet = book.addSheet("About");
    check(xlsx.worksheet_write_string(aboutSheet, 0, 0, about.title.toUtf8().constData(), book.title()));
    double labelWidth = 10, valueWidth = 10;
    for (int i = 0; i < about.facts.size(); ++i) {
        book.writeFact(aboutSheet, i + 2, about.facts[i]);
        labelWidth = std::max(labelWidth, about.facts[i].label.size() * 1.1 + 2);
        valueWidth = std::max(valueWidth, PlainCellText(about.facts[i].value).size() * 1.4 + 4);
    }
    check(xlsx.worksheet_set_column(aboutSheet, 0, 0, std::min(labelWidth, kMaxColumnWidth), nullptr));
    check(xlsx.worksheet_set_column(aboutSheet, 1, 1, std::min(valueWidth, kMaxColumnWidth), nullptr));
    book.setUpPages(aboutSheet, 0, false);

    lxw_worksheet *sheet = book.addSheet(sheetName(about.title, "Table"));
    const ExportTable table = ExportRecords(model);
    QList<double> widths;
    for (int row = 0; row < table.records.size(); ++row) {
        const QList<ExportField> &record = table.records[row];
        const bool boldRecord = row == 0 || (table.totals && row == table.records.size() - 1);
        widths.resize(std::max(widths.size(), record.size()), 4);
        const bool totals = table.totals && row == table.records.size() - 1 && row > 1;
        for (int column = 0; column < record.size(); ++column) {
            const bool isBold = boldRecord || (table.rowHeadings && column == 0);
            const QString sum = totals ? sumFormula(table, column) : QString();
            const double width = sum.isEmpty() ? book.write(sheet, row, column, record[column], isBold)
                                               : book.writeSum(sheet, row, column, record[column], sum);
            widths[column] = std::max(widths[column], width);
        }
    }
    double tableWidth = 0;
    for (int column = 0; column < widths.size(); ++column) {
        const double width = std::min(widths[column] + 1, kMaxColumnWidth);
        check(xlsx.worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr));
        tableWidth += width;
    }
    xlsx.worksheet_freeze_panes(sheet, 1, lxw_col_t(table.rowHeadings ? 1 : 0));
    book.setUpPages(sheet, 1, tableWidth > kPortraitWidth);
    for (const WorkbookChart &chart : about.charts)
        book.writeChart(chart);
    book.close();
}

}  // namespace quorvel
