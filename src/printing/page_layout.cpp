// The page layout: blocks are placed item by item on pages first, so the footer knows the page
// count, and painted afterwards.
#include "printing/page_layout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "common/app_identity.h"
#include "common/format_value.h"

namespace quorvel {

namespace {

// Turns a Printout into pages and paints them on a printer or PDF device. Layout walks the blocks
// once, measuring with the device's own font metrics, and records positioned Items page by page;
// its cursor y_ and the last entry of pages_ are the state that the placing methods share.
// PaintPrintout then drops empty pages at the end, picks the requested ones and paints their items
// with header and footer. The device's page size and margins must be set before this starts,
// because Layout reads the paintable area when it is constructed.
constexpr qreal kMarginMm = 15;

QFont makeFont(const QString &family, QFont::StyleHint hint, qreal points, bool bold = false)
{
    QFont font(family);
    // The hint steers the choice of a substitute when the family is not installed.
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Any letter spacing turns the toolkit's ligatures off, so words copied out of a PDF ("ff",
    // "fi") come out as typed; this much moves no letter visibly.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

QFont sansFont(qreal points, bool bold = false)
{
    return makeFont(QStringLiteral("DejaVu Sans"), QFont::SansSerif, points, bold);
}

// One thing placed on a page, in device units of the page's paintable area.
struct Item {
    // The kind decides which fields count: Text uses font and text, Cells uses font, cells,
    // columnWidths and alignments, Picture uses picture, and Rule needs nothing beyond rect.
    enum class Kind { Text, Cells, Rule, Picture };
    Kind kind = Kind::Text;
    QRectF rect;
    QFont font;
    QString text;
    QStringList cells;
    QList<qreal> columnWidths;
    QList<Qt::Alignment> alignments;
    // Borrowed from the Printout's block list, so the Printout must stay alive and unchanged until
    // the pages are painted.
    const PrintBlock *picture = nullptr;
};

using Page = QList<Item>;

class Layout {
public:
    Layout(QPagedPaintDevice &device, const QLocale &locale)
        : device_(device)
        , area_(0, 0, device.width(), device.height())
        , headerFont_(sansFont(8))
        , headingFont_(sansFont(12, true))
        , bodyFont_(sansFont(10))
        , monoFont_(makeFont(QStringLiteral("DejaVu Sans Mono"), QFont::Monospace, 9))
        , locale_(locale)
    {
        monoFont_.setFixedPitch(true);
        // Metrics are taken for the device, so heights come out in its units and match what is
        // painted later.
        const QFontMetricsF header(headerFont_, &device_);
        // Two header lines are kept free at the top and two at the bottom. paintHeaderAndFooter
        // draws inside these strips with the same font, so a change there has to fit this space.
        bodyTop_ = header.lineSpacing() * 2;
        bodyBottom_ = area_.height() - header.lineSpacing() * 2;
        // Opens the first page, because the placing methods use pages_.last() and need one to
        // exist.
        newPage();
    }

    // Adds block; next, when there is one, is the block after it, which a heading keeps with it.
    void addBlock(const PrintBlock &block, const PrintBlock *next)
    {
        switch (block.kind) {
        case PrintBlock::Kind::Heading: addHeading(block.text, next); break;
        case PrintBlock::Kind::Paragraph: addText(block.text, bodyFont_, QTextOption::WordWrap); break;
        case PrintBlock::Kind::Monospaced:
            addText(block.text, monoFont_, QTextOption::WrapAtWordBoundaryOrAnywhere);
            break;
        case PrintBlock::Kind::Table: addTable(block.table); break;
        case PrintBlock::Kind::Picture: addPicture(block); break;
        }
    }

    QList<Page> pages() const { return pages_; }
    const QFont &headerFont() const { return headerFont_; }

private:
    qreal lineHeight(const QFont &font) const { return QFontMetricsF(font, &device_).lineSpacing(); }
    qreal room() const { return bodyBottom_ - y_; }
    bool pageEmpty() const { return pages_.last().isEmpty(); }
    qreal emptyPageRoom() const { return bodyBottom_ - bodyTop_; }

    void newPage()
    {
        pages_.append(Page());
        y_ = bodyTop_;
    }

    // Room for height on this page, or a new page; a block never starts on a page with no room.
    void need(qreal height)
    {
        // The test for an empty page stops a needless page change: something taller than a whole
        // page is placed on the empty page instead of leaving that page blank and fitting no
        // better on the next.
        if (height > room() && !pageEmpty())
            newPage();
    }

    void gap(const QFont &font)
    {
        // At the top of a page the gap is left out, so text starts right at the body's upper edge.
        if (!pageEmpty())
            y_ += lineHeight(font) / 2;
    }

    // Places one line that is already wrapped and moves the cursor down. It does not check for
    // room; callers do that beforehand with need, or start on a new page.
    void placeText(const QString &text, const QFont &font)
    {
        Item item;
        item.kind = Item::Kind::Text;
        item.font = font;
        item.text = text;
        item.rect = QRectF(0, y_, area_.width(), lineHeight(font));
        pages_.last().append(item);
        y_ += item.rect.height();
    }

    // The lines of a text as the page's width wraps them; CR LF and LF both end a line.
    QStringList wrap(const QString &text, const QFont &font, QTextOption::WrapMode mode) const
    {
        QString plain = text;
        // CR LF has to be replaced first. Replacing single CRs first would turn each pair into two
        // line ends and add blank lines.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Just one final line end is dropped: "a\n" gives one line, while "a\n\n" gives "a" and a
        // blank line.
        if (plain.endsWith(QLatin1Char('\n')))
            plain.chop(1);
        QStringList lines;
        for (const QString &paragraph : plain.split(QLatin1Char('\n'))) {
            // A blank line is kept as an empty string, so it still takes up its height on the
            // page.
            if (paragraph.isEmpty()) {
                lines << QString();
                continue;
            }
            QTextLayout layout(paragraph, font, &device_);
            QTextOption option;
            option.setWrapMode(mode);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width has to be set before the line is read, since it decides how much text
                // the line takes.
                line.setLineWidth(area_.width());
                lines << paragraph.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
        }
        return lines;
    }

    // The height that the start of block takes below a heading: a table's gap, its headings and
    // first row; two lines of a text; nothing for a picture, which begins a page of its own.
    qreal leadHeight(const PrintBlock *block) const
    {
        if (!block)
            return 0;
        switch (block->kind) {
        // Measures the table here, and addTable measures it again; both get the same style,
        // because tableStyle depends on the table, the device and the page width alone.
        case PrintBlock::Kind::Table: return lineHeight(bodyFont_) / 2 + 2 * tableStyle(block->table).rowHeight;
        case PrintBlock::Kind::Monospaced: return lineHeight(monoFont_) / 2 + 2 * lineHeight(monoFont_);
        case PrintBlock::Kind::Picture: return 0;
        default: return lineHeight(bodyFont_) / 2 + 2 * lineHeight(bodyFont_);
        }
    }

    void addHeading(const QString &text, const PrintBlock *next)
    {
        // The gap comes before need, so it counts towards the room that is left. If need then
        // opens a new page, the cursor is reset and the gap is gone.
        gap(bodyFont_);
        const QStringList lines = wrap(text, headingFont_, QTextOption::WordWrap);
        // A heading stays with the start of what follows it.
        need(lines.size() * lineHeight(headingFont_) + std::max(2 * lineHeight(bodyFont_), leadHeight(next)));
        for (const QString &line : lines)
            placeText(line, headingFont_);
    }

    // Room is checked line by line, so a long text may break across pages between two of its
    // lines.
    void addText(const QString &text, const QFont &font, QTextOption::WrapMode mode)
    {
        gap(font);
        for (const QString &line : wrap(text, font, mode)) {
            need(lineHeight(font));
            placeText(line, font);
        }
    }

    // Table ------------------------------------------------------------------------------------

    struct TableStyle {
        QFont font, bold;
        QList<qreal> widths;
        qreal rowHeight = 0;
    };

    // Finds one font size and the column widths for the whole table by measuring the headings,
    // rows, subtotals and totals, so that the columns line up on every page the table covers.
    TableStyle tableStyle(const PrintTable &table) const
    {
        TableStyle style;
        qreal points = 9;
        const int columns = int(table.headings.size());
        // The first pass measures at 9 points. If the columns are too wide, the size is scaled
        // down and a second pass measures afresh: a table 1250 wide on a page of 1000 gets 9 ×
        // 1000 / 1250 × 0.98, about 7.06 points.
        for (int attempt = 0; attempt < 2; ++attempt) {
            style.font = sansFont(points);
            style.bold = sansFont(points, true);
            const QFontMetricsF plain(style.font, &device_), bold(style.bold, &device_);
            const qreal padding = plain.averageCharWidth() * 1.5;
            style.widths = QList<qreal>(columns, 0);
            const auto measure = [&](const QStringList &cells, const QFontMetricsF &metrics) {
                // The headings set the number of columns. Cells beyond it are not measured, and a
                // shorter row simply leaves the later columns as they are.
                for (int c = 0; c < std::min(columns, int(cells.size())); ++c)
                    style.widths[c] = std::max(style.widths[c], metrics.horizontalAdvance(cells[c]) + padding);
            };
            measure(table.headings, bold);
            for (const PrintTable::Group &group : table.groups) {
                for (const QStringList &row : group.rows)
                    measure(row, plain);
                measure(group.subtotal, bold);
            }
            for (const QStringList &row : table.totals)
                measure(row, bold);
            qreal total = 0;
            for (qreal w : style.widths)
                total += w;
            // The test for zero also covers a table without columns, which would otherwise divide
            // by zero further down. With 300 units left over and three columns, each one gains
            // 100.
            if (total <= area_.width() || total <= 0) {
                // The table spans the page: what is left over goes to every column alike.
                for (qreal &w : style.widths)
                    w += columns > 0 ? (area_.width() - total) / columns : 0;
                break;
            }
            // Too wide: a smaller font keeps every figure whole.
            points = points * area_.width() / total * 0.98;
        }
        // Rows in bold use this height too, so the page arithmetic can simply multiply a row count
        // by it.
        style.rowHeight = QFontMetricsF(style.font, &device_).lineSpacing() * 1.3;
        return style;
    }

    // The cursor is not moved, so the line lies on the border between the row above and the row
    // placed next.
    void placeRule(qreal weight = 1)
    {
        Item rule;
        rule.kind = Item::Kind::Rule;
        rule.rect = QRectF(0, y_, area_.width(), weight);
        pages_.last().append(rule);
    }

    void placeRow(const QStringList &cells, const QFont &font, const TableStyle &style, const PrintTable &table)
    {
        Item row;
        row.kind = Item::Kind::Cells;
        row.font = font;
        row.cells = cells;
        row.columnWidths = style.widths;
        row.alignments = table.alignments;
        row.rect = QRectF(0, y_, area_.width(), style.rowHeight);
        pages_.last().append(row);
        y_ += style.rowHeight;
    }

    // The rule follows the row, so it falls directly beneath the headings.
    void placeHeadings(const PrintTable &table, const TableStyle &style)
    {
        placeRow(table.headings, style.bold, style, table);
        placeRule();
    }

    void newTablePage(const PrintTable &table, const TableStyle &style)
    {
        newPage();
        placeHeadings(table, style);
    }

    // Room for height below the headings, or a new page that repeats them.
    void needRows(qreal height, const PrintTable &table, const TableStyle &style)
    {
        // Unlike need, this has no test for an empty page, because the table's headings already
        // stand on the page.
        if (height > room())
            newTablePage(table, style);
    }

    void addTable(const PrintTable &table)
    {
        const TableStyle style = tableStyle(table);
        gap(bodyFont_);
        // Asks for two rows, so the headings do not stand at the foot of a page without a first
        // row below them.
        need(2 * style.rowHeight);
        placeHeadings(table, style);
        const qreal pageRows = emptyPageRoom() - style.rowHeight;  // below the headings
        bool rowsOnPage = false;
        for (const PrintTable::Group &group : table.groups) {
            // The subtotal counts as a row of its group, so that it stays with the rows it closes
            // when the group fits on one page.
            const qreal height = (group.rows.size() + (group.subtotal.isEmpty() ? 0 : 1)) * style.rowHeight;
            // A group that fits on a page is moved there whole. With 30 rows to a page and room
            // for 4, a group of 6 starts a new page, while a group of 40 starts where it is and
            // breaks row by row below. With groupPerPage, rowsOnPage keeps the first group under
            // the headings just placed, instead of leaving them alone on a page.
            if (height <= pageRows && ((table.groupPerPage && rowsOnPage) || height > room()))
                newTablePage(table, style);
            for (const QStringList &row : group.rows) {
                needRows(style.rowHeight, table, style);
                placeRow(row, style.font, style, table);
            }
            if (!group.subtotal.isEmpty()) {
                // Room is secured before the rule is placed, so the rule and the subtotal land on
                // the same page.
                needRows(style.rowHeight, table, style);
                placeRule(0.5);
                placeRow(group.subtotal, style.bold, style, table);
            }
            rowsOnPage = true;
        }
        if (!table.totals.isEmpty()) {
            const qreal height = table.totals.size() * style.rowHeight;
            // Totals that fit on one page are kept together. Longer ones begin here and are broken
            // by the check in the loop.
            if (height <= pageRows)
                needRows(height, table, style);
            placeRule();
            for (const QStringList &row : table.totals) {
                needRows(style.rowHeight, table, style);
                placeRow(row, style.bold, style, table);
            }
        }
    }

    // Picture: a page of its own ----------------------------------------------------------------

    void addPicture(const PrintBlock &block)
    {
        // A page that is still empty is used as it is, so two pictures in a row have no blank page
        // between them.
        if (!pageEmpty())
            newPage();
        if (!block.text.isEmpty()) {
            for (const QString &line : wrap(block.text, headingFont_, QTextOption::WordWrap))
                placeText(line, headingFont_);
            y_ += lineHeight(bodyFont_) / 2;
        }
        Item picture;
        picture.kind = Item::Kind::Picture;
        // The picture gets all the height that the caption leaves, down to the end of the body.
        picture.rect = QRectF(0, y_, area_.width(), bodyBottom_ - y_);
        picture.picture = &block;
        pages_.last().append(picture);
        y_ = bodyBottom_;
        // Opens the next page at once, so nothing can follow on the picture's page. If the picture
        // is the last block, PaintPrintout removes this empty page.
        newPage();
    }

    QPagedPaintDevice &device_;
    QRectF area_;
    QFont headerFont_, headingFont_, bodyFont_, monoFont_;
    QLocale locale_;
    // y_ is where the next item goes, measured from the top of the paintable area; bodyTop_ and
    // bodyBottom_ are fixed after construction.
    qreal bodyTop_ = 0, bodyBottom_ = 0, y_ = 0;
    QList<Page> pages_;
};

void paintCells(QPainter &painter, const Item &item)
{
    painter.setFont(item.font);
    // Half of the 1.5 characters that tableStyle adds to a column, applied on both sides. The two
    // figures must change together, or text may no longer fit its cell.
    const qreal padding = QFontMetricsF(item.font, painter.device()).averageCharWidth() * 0.75;
    qreal x = item.rect.left();
    for (int c = 0; c < item.columnWidths.size(); ++c) {
        const QRectF cell(x + padding, item.rect.top(), item.columnWidths[c] - 2 * padding, item.rect.height());
        // A column without an alignment of its own is set to the left.
        const Qt::Alignment align = c < item.alignments.size() ? item.alignments[c] : Qt::Alignment(Qt::AlignLeft);
        if (c < item.cells.size())
            painter.drawText(cell, int((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), item.cells[c]);
        // Moves on even when the row has no cell for this column, so a short row leaves blanks and
        // the rest stays in line.
        x += item.columnWidths[c];
    }
}

void paintItem(QPainter &painter, const Item &item)
{
    switch (item.kind) {
    case Item::Kind::Text:
        painter.setFont(item.font);
        // Drawn at the baseline so leading and inner blanks keep their width exactly.
        painter.drawText(
            QPointF(item.rect.left(), item.rect.top() + QFontMetricsF(item.font, painter.device()).ascent()),
            item.text);
        break;
    case Item::Kind::Cells: paintCells(painter, item); break;
    case Item::Kind::Rule:
        painter.drawLine(QLineF(item.rect.left(), item.rect.top(), item.rect.right(), item.rect.top()));
        break;
    case Item::Kind::Picture:
        // Whatever the drawing changes on the painter, and the clip that holds it inside its
        // rectangle, is undone before the next item is painted.
        painter.save();
        painter.setClipRect(item.rect);
        item.picture->draw(painter, item.rect);
        painter.restore();
        break;
    }
}

void paintHeaderAndFooter(QPainter &painter, const QFont &font, const Printout &printout, int page, int pageCount)
{
    const QRectF area(0, 0, painter.device()->width(), painter.device()->height());
    const qreal line = QFontMetricsF(font, painter.device()).lineSpacing();
    painter.setFont(font);
    const QRectF header(area.left(), area.top(), area.width(), line);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, appIdentity().title);
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
        FormatValue(printout.date, QStringLiteral("Long Date"), printout.locale));
    // At 1.25 lines the rule lies between the header text and the body, which begins at 2 lines.
    painter.drawLine(QLineF(area.left(), line * 1.25, area.right(), line * 1.25));
    // The footer takes the lowest line. The body ends two lines above the edge, so one line stays
    // free between them.
    const QRectF footer(area.left(), area.bottom() - line, area.width(), line);
    painter.drawText(
        footer, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("page %1 of %2").arg(page).arg(pageCount));
}

}  // namespace

QPageSize PaperForLocale(const QLocale &locale)
{
    // Territories that use Letter paper although their locale may report metric units, so the
    // measurement system alone would give them A4.
    static const QLocale::Territory letterTerritories[] = {QLocale::UnitedStates, QLocale::Canada, QLocale::Mexico,
        QLocale::PuertoRico, QLocale::Chile, QLocale::Colombia, QLocale::CostaRica, QLocale::DominicanRepublic,
        QLocale::ElSalvador, QLocale::Guatemala, QLocale::Nicaragua, QLocale::Panama, QLocale::Venezuela,
        QLocale::Philippines, QLocale::UnitedStatesVirginIslands};
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem
        || std::find(std::begin(letterTerritories), std::end(letterTerritories), locale.territory())
            != std::end(letterTerritories);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout PageLayoutFor(const QLocale &locale)
{
    return QPageLayout(PaperForLocale(locale), QPageLayout::Portrait,
        QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

// Has to be called before PaintPrintout, which takes the page size from the device and does not
// set it.
void SetUpPage(QPagedPaintDevice &device, const QLocale &locale)
{
    device.setPageLayout(PageLayoutFor(locale));
}

// Returns the number of pages painted. The result is 0 when the chosen range holds no page and
// also when the device fails, so a caller cannot tell the two apart by it.
int PaintPrintout(const Printout &printout, QPagedPaintDevice &device)
{
    Layout layout(device, printout.locale);
    // Passes pointers into the block list, which stays unchanged during the call, so the items may
    // keep them until they are painted.
    for (qsizetype i = 0; i < printout.blocks.size(); ++i)
        layout.addBlock(printout.blocks[i], i + 1 < printout.blocks.size() ? &printout.blocks[i + 1] : nullptr);
    QList<Page> pages = layout.pages();
    // A picture or a page break at the very end leaves an empty page that nobody wants.
    while (pages.size() > 1 && pages.last().isEmpty())
        pages.removeLast();

    const QPageRanges ranges = device.pageRanges();
    QList<int> chosen;
    for (int i = 0; i < pages.size(); ++i) {
        // Ranges count from 1 and the list from 0. No range means the whole printout.
        if (ranges.isEmpty() || ranges.contains(i + 1))
            chosen << i;
    }
    // Leaves before the painter starts, so the device is not opened for nothing.
    if (chosen.isEmpty())
        return 0;
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    for (const int i : chosen) {
        // The painter's start already provides the first page, so a new one is requested just
        // before the later ones.
        if (i != chosen.first() && !device.newPage())
            return 0;
        // Uses the number within the whole printout, not within the selection: printing pages 3 to
        // 4 of 7 gives "page 3 of 7" and "page 4 of 7".
        paintHeaderAndFooter(painter, layout.headerFont(), printout, i + 1, int(pages.size()));
        for (const Item &item : pages[i])
            paintItem(painter, item);
    }
    // Finishing can fail as well, so the pages count as painted after end has succeeded.
    return painter.end() ? int(chosen.size()) : 0;
}

}  // namespace quorvel
