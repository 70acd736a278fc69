// Workbooks through libxlsxwriter.
#include "printing/table_workbook.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <clocale>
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

// Owns one library workbook from construction until close, along with the formats its cells share.
// The calls go in order: construct, add sheets, write cells, close. Formats and sheets belong to
// the workbook and are freed with it, so no pointer to them may be used after close.
class Book {
public:
    // xlsx_ must stay declared before workbook_, because the library has to be loaded before its
    // first call. A library that cannot be loaded therefore raises its own error before the path
    // is touched.
    explicit Book(const QString &path, const QLocale &locale)
        : xlsx_(LoadWorkbookLibrary())
        , workbook_(xlsx_.workbook_new(QFile::encodeName(path).constData()))
    {
        if (!workbook_)
            RaiseError(ErrorNumber::PathFileAccessError);
        bold_ = xlsx_.workbook_add_format(workbook_);
        xlsx_.format_set_bold(bold_);
        title_ = xlsx_.workbook_add_format(workbook_);
        xlsx_.format_set_bold(title_);
        xlsx_.format_set_font_size(title_, 14);
        const QByteArray money = MoneyNumberFormat(locale).toUtf8();
        // A cell takes a single format, so bold cannot be added to the money format at the cell.
        // Totals need a second format with the same number pattern, and the per cent pair below
        // follows the same rule.
        for (lxw_format **format : {&money_, &moneyBold_}) {
            *format = xlsx_.workbook_add_format(workbook_);
            xlsx_.format_set_num_format(*format, money.constData());
        }
        xlsx_.format_set_bold(moneyBold_);
        for (lxw_format **format : {&percent_, &percentBold_}) {
            *format = xlsx_.workbook_add_format(workbook_);
            xlsx_.format_set_num_format(*format, "0.00%");
        }
        xlsx_.format_set_bold(percentBold_);
        date_ = xlsx_.workbook_add_format(workbook_);
        xlsx_.format_set_num_format_index(date_, kShortDateFormat);
        numberBold_ = xlsx_.workbook_add_format(workbook_);
        xlsx_.format_set_bold(numberBold_);
    }
    ~Book()
    {
        // Null after close, which has then already freed the workbook. Otherwise an exception cut
        // the writing short, and the workbook is freed without being written out.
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

    // Writes text as kind says; returns the width it takes, in characters.
    double write(lxw_worksheet *sheet, int row, int column, const QString &text, ColumnKind kind, bool isBold)
    {
        const auto r = lxw_row_t(row);
        const auto c = lxw_col_t(column);
        bool ok = false;
        const double number = text.toDouble(&ok);
        const bool plainNumber = ok && !text.contains(QLatin1Char(','));
        const QDate date = kind == ColumnKind::Date ? QDate::fromString(text, Qt::ISODate) : QDate();
        // Leaves the cell unwritten; a width of 0 cannot widen the column.
        if (text.isEmpty())
            return 0;
        // A Date text that does not parse has no number branch to take and ends up as a string
        // below. The month and day pass unchanged, as both sides count from 1.
        if (date.isValid()) {
            lxw_datetime when {date.year(), date.month(), date.day(), 0, 0, 0};
            check(xlsx_.worksheet_write_datetime(sheet, r, c, &when, date_));
            return 12;
        }
        if (plainNumber && kind == ColumnKind::Money) {
            check(xlsx_.worksheet_write_number(sheet, r, c, number, isBold ? moneyBold_ : money_));
            // "1234.50" gives 7 * 1.4 + 3 = 12.8 characters.
            return text.size() * 1.4 + 3;  // group separators and the currency sign
        }
        if (plainNumber && kind == ColumnKind::Percent) {
            // The "0.00%" format multiplies by 100 for display, so "5.25" is stored as 0.0525 and
            // shown as 5.25%.
            check(xlsx_.worksheet_write_number(sheet, r, c, number / 100, isBold ? percentBold_ : percent_));
            return text.size() + 3;
        }
        if (plainNumber && kind == ColumnKind::Number) {
            check(xlsx_.worksheet_write_number(sheet, r, c, number, isBold ? numberBold_ : nullptr));
            return text.size() + 1;
        }
        // Takes Text columns and whatever did not parse as its kind, so a cell such as "n/a" in a
        // Money column keeps its text.
        check(xlsx_.worksheet_write_string(sheet, r, c, text.toUtf8().constData(), isBold ? bold_ : nullptr));
        return text.size() * 1.1 + 1;
    }

    void writeFact(lxw_worksheet *sheet, int row, const WorkbookFact &fact)
    {
        check(xlsx_.worksheet_write_string(sheet, lxw_row_t(row), 0, fact.label.toUtf8().constData(), bold_));
        const QVariant &value = fact.value;
        // A QDate is written as a date even when the fact's kind was left at its default, Text.
        if (value.typeId() == QMetaType::QDate)
            write(sheet, row, 1, value.toDate().toString(Qt::ISODate), ColumnKind::Date, false);
        else
            write(sheet, row, 1, PlainCellText(value), fact.kind, false);
    }

    const WorkbookLibrary &library() const { return xlsx_; }
    lxw_format *title() const { return title_; }
    lxw_format *bold() const { return bold_; }

    void close()
    {
        // The pointer is cleared before the call because the library frees the workbook even on
        // failure. When check then throws, the destructor finds null and does not free it again.
        lxw_workbook *workbook = std::exchange(workbook_, nullptr);
        check(xlsx_.workbook_close(workbook));  // frees the workbook, written or not
    }

private:
    const WorkbookLibrary &xlsx_;
    lxw_workbook *workbook_;
    lxw_format *bold_, *title_, *money_, *moneyBold_, *percent_, *percentBold_, *date_, *numberBold_;
};

}  // namespace

// Finds where the symbol stands by formatting 1 and searching the sample. A locale without a
// symbol, or whose sample lacks it, gets the bare amount format.
QString MoneyNumberFormat(const QLocale &locale)
{
    QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    const QString sample = locale.toCurrencyString(1.0);  // "$1.00", "1,00 €"
    const qsizetype at = symbol.isEmpty() ? -1 : sample.indexOf(symbol);
    const QString amount = QStringLiteral("#,##0.00");
    QString positive = amount;
    if (at >= 0) {
        // Quotes make the symbol literal text in the format. remove changes symbol itself, so the
        // length below is asked from the locale again to match the sample.
        const QString quoted = QLatin1Char('"') + symbol.remove(QLatin1Char('"')) + QLatin1Char('"');
        const bool before = at == 0;
        // Looks at the character between symbol and amount. In "$1.00" that is index 1, a digit,
        // so no blank; in "1,00 €" the symbol is at 5 and index 4 is a space, so an escaped blank
        // is added.
        const qsizetype next = before ? at + locale.currencySymbol(QLocale::CurrencySymbol).size() : at - 1;
        const QString space
            = next >= 0 && next < sample.size() && sample.at(next).isSpace() ? QStringLiteral("\\ ") : QString();
        positive = before ? quoted + space + amount : amount + space + quoted;
    }
    // The part after ";" applies to negative numbers, and spreadsheets add no sign of their own
    // there, hence the "-".
    return positive + QStringLiteral(";-") + positive;
}

void WriteTableWorkbook(
    const QString &path, const QAbstractItemModel &model, const WorkbookAbout &about, const QLocale &locale)
{
    // Declared before book so that it is destroyed after it: the C numbers hold through every
    // write and through close.
    const CNumbers numbers;
    Book book(path, locale);
    const WorkbookLibrary &xlsx = book.library();
    lxw_worksheet *aboutSheet = book.addSheet("About");
    check(xlsx.worksheet_write_string(aboutSheet, 0, 0, about.title.toUtf8().constData(), book.title()));
    double labelWidth = 10, valueWidth = 10;
    for (int i = 0; i < about.facts.size(); ++i) {
        // Row 0 holds the title and row 1 stays blank, so fact 0 goes to row 2.
        book.writeFact(aboutSheet, i + 2, about.facts[i]);
        labelWidth = std::max(labelWidth, about.facts[i].label.size() * 1.1 + 2);
        valueWidth = std::max(valueWidth, PlainCellText(about.facts[i].value).size() * 1.4 + 4);
    }
    check(xlsx.worksheet_set_column(aboutSheet, 0, 0, std::min(labelWidth, kMaxColumnWidth), nullptr));
    check(xlsx.worksheet_set_column(aboutSheet, 1, 1, std::min(valueWidth, kMaxColumnWidth), nullptr));

    lxw_worksheet *sheet = book.addSheet(sheetName(about.title, "Table"));
    const bool rowHeadings = HasRowHeadings(model);
    const int first = rowHeadings ? 1 : 0;
    const int columns = model.columnCount();
    QList<ColumnKind> kinds;
    QList<double> widths(columns + first, 4);
    for (int column = 0; column < columns; ++column)
        kinds << ExportColumnKind(model, column);
    // Column -1 stands for the row headings. With them first is 1, so -1 lands in sheet column 0
    // and model column 0 in sheet column 1; without them the two match. kinds has no entry for -1,
    // hence the test.
    const auto place = [&](int row, int column, const QString &text, bool isBold) {
        const ColumnKind kind = column < 0 ? ColumnKind::Text : kinds[column];
        const double width = book.write(sheet, row, column + first, text, kind, isBold);
        widths[column + first] = std::max(widths[column + first], width);
    };
    for (int column = 0; column < columns; ++column)
        place(0, column, ExportHeadingText(model, column), true);
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row) {
        if (rowHeadings)
            place(row + 1, -1, ExportRowHeadingText(model, row), true);
        for (int column = 0; column < columns; ++column)
            place(row + 1, column, ExportCellText(model, row, column), false);
    }
    // The record after the last row, at rows + 1 because the headings take row 0. Without row
    // headings the label comes from ExportTotalText.
    if (HasTotals(model)) {
        if (rowHeadings)
            place(rows + 1, -1, kTotalLabel, true);
        for (int column = 0; column < columns; ++column)
            place(rows + 1, column, ExportTotalText(model, column), true);
    }
    // Set once all cells are placed, since any row can be the widest.
    for (int column = 0; column < widths.size(); ++column)
        check(xlsx.worksheet_set_column(
            sheet, lxw_col_t(column), lxw_col_t(column), std::min(widths[column] + 1, kMaxColumnWidth), nullptr));
    xlsx.worksheet_freeze_panes(sheet, 1, lxw_col_t(first));
    // Needed for the file to be written at all; the destructor only frees. It also lets a failed
    // write throw.
    book.close();
}

}  // namespace quorvel
