// The page layout: blocks are placed item by item on pages first, so the footer knows the page
// count, and painted afterwards.
#include "printing/page_layout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <optional>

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
    enum class Kind { Text, Cells, Rule, Picture };
    Kind kind = Kind::Text;
    QRectF rect;
    QFont font;
    QString text;
    QList<QStringList> cellLines;  // each cell's lines, in a table's row
    QList<qreal> columnWidths;
    QList<Qt::Alignment> alignments;
    qreal padX = 0, line = 0;  // a cell's padding at each side, a line's height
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
        return wrapWithin(text, font, area_.width(), mode);
    }

    QStringList wrapWithin(const QString &text, const QFont &font, qreal width, QTextOption::WrapMode mode) const
    {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (plain.endsWith(QLatin1Char('\n')))
            plain.chop(1);
        QStringList lines;
        for (const QString &paragraph : plain.split(QLatin1Char('\n'))) {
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
                line.setLineWidth(width);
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
        case PrintBlock::Kind::Table: return tableLeadHeight(block->table);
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
    //
    // A table's type is never smaller than kLeastTablePoints. Cells too wide for a comfortable
    // column wrap within it; a table still too wide for the page goes on over column pages, as
    // many columns on each as its width holds, the first column (the rows' names) repeated on
    // every one. Each column page lists every row, over as many pages as it needs, its headings
    // repeated on each.

    static constexpr qreal kTablePoints = 9;
    static constexpr qreal kLeastTablePoints = 8;
    static constexpr qreal kWrapChars = 16;  // the least width, in average characters, to which long cells wrap

    struct TableStyle {
        QFont font, bold;
        QList<qreal> widths;  // every column's, as wide as it is laid out
        QList<qreal> natural;  // every column's, as wide as its widest cell whole
        QList<QList<int>> bands;  // the columns of each column page, in order
        qreal line = 0;  // one line of a cell
        qreal padding = 0;  // above and below a row's lines together
        qreal padX = 0;  // at each side of a cell
    };

    // One row of one column page: each cell's lines as its column's width wraps them.
    struct TableRow {
        QList<QStringList> lines;
        const QFont *font = nullptr;
        int lineCount() const
        {
            int most = 1;
            for (const QStringList &cell : lines)
                most = std::max(most, int(cell.size()));
            return most;
        }
    };

    // The lines of one cell within width: at word boundaries, or anywhere in a word wider than it;
    // whole, unmeasured, in a column as wide as its widest cell.
    QStringList cellLines(const QString &text, const QFont &font, qreal width, bool whole) const
    {
        if (text.isEmpty())
            return {};
        if (whole || QFontMetricsF(font, &device_).horizontalAdvance(text) <= width)
            return {text};
        QStringList lines = wrapWithin(text, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (QString &line : lines) {
            // The blank a line breaks at stays with it and would push a right-aligned line out.
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        }
        return lines;
    }

    // The table's style, worked out once for the layout (measuring every cell takes time).
    const TableStyle &tableStyle(const PrintTable &table) const
    {
        const auto known = styles_.find(&table);
        if (known != styles_.end())
            return known->second;
        return styles_.emplace(&table, newTableStyle(table)).first->second;
    }

    TableStyle newTableStyle(const PrintTable &table) const
    {
        TableStyle style;
        const int columns = int(table.headings.size());
        // Whole cells at either size first, then the widest columns narrowed, their long cells
        // wrapped, at either size; column pages at the larger size after that.
        for (const qreal points : {kTablePoints, kLeastTablePoints, kTablePoints}) {
            style.font = sansFont(points);
            style.bold = sansFont(points, true);
            const QFontMetricsF plain(style.font, &device_), bold(style.bold, &device_);
            style.padX = plain.averageCharWidth() * 0.75;
            // The widest of each column's cells, or (words) of their words.
            const auto measure = [&](bool words) {
                QList<qreal> widest(columns, 0);
                const auto cells = [&](const QStringList &row, const QFontMetricsF &metrics) {
                    for (int c = 0; c < std::min(columns, int(row.size())); ++c) {
                        const QStringList parts
                            = words ? row[c].split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList {row[c]};
                        for (const QString &part : parts)
                            widest[c] = std::max(widest[c], metrics.horizontalAdvance(part) + 2 * style.padX);
                    }
                };
                cells(table.headings, bold);
                for (const PrintTable::Group &group : table.groups) {
                    for (const QStringList &row : group.rows)
                        cells(row, plain);
                    cells(group.subtotal, bold);
                }
                for (const QStringList &row : table.totals)
                    cells(row, bold);
                return widest;
            };
            const QList<qreal> natural = measure(false);
            style.natural = natural;
            style.widths = natural;
            if (sum(style.widths) <= area_.width())
                break;
            const QList<qreal> least = measure(true);
            // Narrow every column wider than a width, down to its longest word, to the widest
            // width that lets the table fit; never narrower than a comfortable column.
            const qreal comfortable = plain.averageCharWidth() * kWrapChars + 2 * style.padX;
            const auto narrowed = [&](qreal width) {
                QList<qreal> widths;
                for (int c = 0; c < columns; ++c)
                    widths << std::min(std::max(std::min(natural[c], width), least[c]), area_.width() / 2);
                return widths;
            };
            style.widths = narrowed(comfortable);
            if (sum(style.widths) > area_.width())
                continue;
            qreal low = comfortable, high = area_.width();
            for (int step = 0; step < 30; ++step) {
                const qreal middle = (low + high) / 2;
                (sum(narrowed(middle)) <= area_.width() ? low : high) = middle;
            }
            style.widths = narrowed(low);
            break;
        }
        const QFontMetricsF plain(style.font, &device_);
        style.line = plain.lineSpacing();
        style.padding = style.line * 0.3;
        style.bands = columnBands(style.widths);
        return style;
    }

    static qreal sum(const QList<qreal> &widths)
    {
        qreal total = 0;
        for (qreal w : widths)
            total += w;
        return total;
    }

    // The columns of each column page: the first column on every one, then as many of the others
    // as the width holds (at least one), as evenly shared out as the widths allow.
    QList<QList<int>> columnBands(const QList<qreal> &widths) const
    {
        const int columns = int(widths.size());
        const auto share = [&](qsizetype most) {
            QList<QList<int>> bands;
            QList<int> band {0};
            qreal used = widths.value(0);
            for (int c = 1; c < columns; ++c) {
                if (band.size() > 1 && (used + widths[c] > area_.width() || band.size() > most)) {
                    bands << band;
                    band = {0};
                    used = widths[0];
                }
                band << c;
                used += widths[c];
            }
            bands << band;
            return bands;
        };
        if (sum(widths) <= area_.width() || columns < 2) {
            QList<int> all;
            for (int c = 0; c < columns; ++c)
                all << c;
            return {all};
        }
        const QList<QList<int>> greedy = share(columns);
        const qsizetype pages = greedy.size();
        const QList<QList<int>> even = share((columns - 1 + pages - 1) / pages);
        return even.size() == pages ? even : greedy;
    }

    // The widths of a column page's columns, spanning the page.
    QList<qreal> bandWidths(const TableStyle &style, const QList<int> &band) const
    {
        QList<qreal> widths;
        for (int c : band)
            widths << style.widths[c];
        const qreal spare = area_.width() - sum(widths);
        if (spare > 0) {
            for (qreal &w : widths)
                w += spare / qreal(widths.size());
        } else {
            // A first column and one more wider than the page together: the other one gives way.
            widths.last() = std::max<qreal>(widths.last() + spare, area_.width() / 4);
        }
        return widths;
    }

    TableRow tableRow(const QStringList &cells, const QFont &font, const QList<int> &band, const QList<qreal> &widths,
        const TableStyle &style) const
    {
        TableRow row;
        row.font = &font;
        for (int i = 0; i < band.size(); ++i)
            row.lines << cellLines(
                cells.value(band[i]), font, widths[i] - 2 * style.padX, widths[i] >= style.natural.value(band[i]));
        return row;
    }

    qreal rowHeight(const TableRow &row, const TableStyle &style) const
    {
        return row.lineCount() * style.line + style.padding;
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

    // A column page of a table as it is being placed: its columns, their widths and its headings.
    struct Band {
        const PrintTable *table;
        const TableStyle *style;
        QList<int> columns;
        QList<qreal> widths;
        QList<Qt::Alignment> alignments;
        TableRow headings;
    };

    void placeLines(const TableRow &row, int first, int count, const Band &band)
    {
        Item item;
        item.kind = Item::Kind::Cells;
        item.font = *row.font;
        for (const QStringList &cell : row.lines)
            item.cellLines << cell.mid(first, count);
        item.columnWidths = band.widths;
        item.alignments = band.alignments;
        item.padX = band.style->padX;
        item.line = band.style->line;
        item.rect = QRectF(0, y_, area_.width(), count * band.style->line + band.style->padding);
        pages_.last().append(item);
        y_ += item.rect.height();
    }

    void placeHeadings(const Band &band)
    {
        placeLines(band.headings, 0, band.headings.lineCount(), band);
        placeRule();
    }

    void newTablePage(const Band &band)
    {
        newPage();
        placeHeadings(band);
    }

    // A row on this page, or on the next below the headings; a row taller than a whole page goes
    // on over pages, a line at a time where it must.
    void placeRow(const TableRow &row, const Band &band)
    {
        const TableStyle &style = *band.style;
        const int lines = row.lineCount();
        if (lines * style.line + style.padding > room() && lines * style.line + style.padding <= pageRowsRoom(band))
            newTablePage(band);
        int done = 0;
        while (done < lines) {
            int fit = int((room() - style.padding) / style.line);
            if (fit < 1) {
                newTablePage(band);
                fit = std::max(1, int((room() - style.padding) / style.line));
            }
            const int count = std::min(fit, lines - done);
            placeLines(row, done, count, band);
            done += count;
            if (done < lines)
                newTablePage(band);
        }
    }

    // The room of a page below a column page's headings.
    qreal pageRowsRoom(const Band &band) const { return emptyPageRoom() - rowHeight(band.headings, *band.style) - 1; }

    Band band(const PrintTable &table, const TableStyle &style, const QList<int> &columns) const
    {
        Band band {&table, &style, columns, bandWidths(style, columns), {}, {}};
        for (int c : columns)
            band.alignments << table.alignments.value(c, Qt::AlignLeft);
        band.headings = tableRow(table.headings, style.bold, columns, band.widths, style);
        return band;
    }

    qreal tableLeadHeight(const PrintTable &table) const
    {
        const TableStyle &style = tableStyle(table);
        const Band first = band(table, style, style.bands.value(0));
        qreal height = lineHeight(bodyFont_) / 2 + rowHeight(first.headings, style);
        for (const PrintTable::Group &group : table.groups) {
            if (!group.rows.isEmpty())
                return height
                    + rowHeight(tableRow(group.rows.first(), style.font, first.columns, first.widths, style), style);
        }
        return height + style.line + style.padding;
    }

    void addTable(const PrintTable &table)
    {
        const TableStyle &style = tableStyle(table);
        gap(bodyFont_);
        for (int b = 0; b < style.bands.size(); ++b) {
            const Band columns = band(table, style, style.bands[b]);
            if (b > 0)
                newPage();  // each column page begins a page of its own
            addBand(columns);
        }
    }

    void addBand(const Band &band)
    {
        const PrintTable &table = *band.table;
        const TableStyle &style = *band.style;
        const auto row = [&](const QStringList &cells, const QFont &font) {
            return tableRow(cells, font, band.columns, band.widths, style);
        };
        const qreal headingsHeight = rowHeight(band.headings, style);
        need(headingsHeight + style.line + style.padding);
        placeHeadings(band);
        const qreal pageRows = pageRowsRoom(band);
        bool rowsOnPage = false;
        for (const PrintTable::Group &group : table.groups) {
            QList<TableRow> rows;
            for (const QStringList &cells : group.rows)
                rows << row(cells, style.font);
            const std::optional<TableRow> subtotal
                = group.subtotal.isEmpty() ? std::nullopt : std::optional(row(group.subtotal, style.bold));
            qreal height = subtotal ? rowHeight(*subtotal, style) : 0;
            for (const TableRow &r : rows)
                height += rowHeight(r, style);
            if (height <= pageRows && ((table.groupPerPage && rowsOnPage) || height > room()))
                newTablePage(band);
            for (const TableRow &r : rows)
                placeRow(r, band);
            if (subtotal) {
                if (rowHeight(*subtotal, style) > room())
                    newTablePage(band);
                placeRule(0.5);
                placeRow(*subtotal, band);
            }
            rowsOnPage = true;
        }
        if (!table.totals.isEmpty()) {
            QList<TableRow> totals;
            qreal height = 0;
            for (const QStringList &cells : table.totals) {
                totals << row(cells, style.bold);
                height += rowHeight(totals.last(), style);
            }
            if (height <= pageRows && height > room())
                newTablePage(band);
            placeRule();
            for (const TableRow &r : totals)
                placeRow(r, band);
        }
    }

    // Picture: a page of its own, or a part of one ------------------------------------------------

    void addPicture(const PrintBlock &block)
    {
        const QStringList caption
            = block.text.isEmpty() ? QStringList() : wrap(block.text, headingFont_, QTextOption::WordWrap);
        const qreal captionHeight
            = caption.isEmpty() ? 0 : caption.size() * lineHeight(headingFont_) + lineHeight(bodyFont_) / 2;
        const bool ownPage = block.aspect <= 0;
        const qreal height = ownPage ? 0 : std::min(area_.width() * block.aspect, emptyPageRoom() - captionHeight);
        if (ownPage || lineHeight(bodyFont_) + captionHeight + height > room()) {
            if (!pageEmpty())
                newPage();
        } else {
            gap(bodyFont_);
        }
        for (const QString &line : caption)
            placeText(line, headingFont_);
        if (!caption.isEmpty())
            y_ += lineHeight(bodyFont_) / 2;
        Item picture;
        picture.kind = Item::Kind::Picture;
        picture.rect = QRectF(0, y_, area_.width(), ownPage ? bodyBottom_ - y_ : height);
        picture.picture = &block;
        picture.font = bodyFont_;  // the picture's words, unless it chooses its own
        pages_.last().append(picture);
        y_ = picture.rect.bottom();
        if (ownPage)
            newPage();
    }

    QPagedPaintDevice &device_;
    QRectF area_;
    QFont headerFont_, headingFont_, bodyFont_, monoFont_;
    QLocale locale_;
    qreal bodyTop_ = 0, bodyBottom_ = 0, y_ = 0;
    QList<Page> pages_;
    mutable std::map<const PrintTable *, TableStyle> styles_;
};

void paintCells(QPainter &painter, const Item &item)
{
    painter.setFont(item.font);
    qsizetype lines = 1;
    for (const QStringList &cell : item.cellLines)
        lines = std::max(lines, cell.size());
    // The lines stand in the middle of the row, one under the other, from the top of each cell.
    const qreal top = item.rect.top() + (item.rect.height() - item.line * qreal(lines)) / 2;
    qreal x = item.rect.left();
    for (int c = 0; c < item.columnWidths.size(); ++c) {
        const qreal width = item.columnWidths[c] - 2 * item.padX;
        const Qt::Alignment align = item.alignments.value(c, Qt::AlignLeft) & Qt::AlignHorizontal_Mask;
        const QStringList lines = item.cellLines.value(c);
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF line(x + item.padX, top + i * item.line, width, item.line);
            painter.drawText(line, int(align | Qt::AlignVCenter), lines[i]);
        }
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
        painter.save();
        painter.setFont(item.font);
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
