// A printout: what goes on paper, as a list of blocks, before it is laid out on pages. Print,
// print preview and PDF export all lay out the same Printout (see page_layout.h).
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemModel;
class QPainter;

namespace quorvel {

// A table on paper: column headings repeated on every page it runs over, rows in groups (a group
// is kept on one page where it fits), an optional subtotal row closing each group, and total rows
// at the end. Every row has one text per heading; missing texts print empty. Its type is 9 pt, or
// 8 pt where that keeps its cells whole; long cells wrap in their column, and a table still too
// wide goes on over column pages, its first column (the rows' names) repeated on each.
struct PrintTable {
    struct Group {
        QList<QStringList> rows;
        QStringList subtotal;  // empty: no subtotal row
    };
    QStringList headings;
    QList<Qt::Alignment> alignments;  // per column, left where missing
    QList<Group> groups;
    QList<QStringList> totals;
    // Each group after the first begins a new page, wherever it fits on a page of its own.
    bool groupPerPage = false;
};

// One block of a printout. A picture has a page of its own, or, with an aspect, the page's width
// and aspect times that in height, below what comes before it where the page has room for it and
// its caption; draw paints it into the rectangle it is given (device units, below its caption),
// keeping its own proportions.
struct PrintBlock {
    enum class Kind { Heading, Paragraph, Monospaced, Table, Picture };
    Kind kind = Kind::Paragraph;
    QString text;  // heading, paragraph or monospaced text (CR LF or LF line breaks); a picture's caption
    PrintTable table;
    std::function<void(QPainter &, const QRectF &)> draw;
    qreal aspect = 0;  // a picture's height for its width; 0 for the rest of a page of its own
};

struct Printout {
    QString title;  // the document's name: print queue, PDF title, suggested file name
    QDate date;  // printed in the page header in the locale's long date
    QLocale locale;
    QList<PrintBlock> blocks;
};

// A bold heading, kept on the page of the text after it.
PrintBlock HeadingBlock(const QString &text);
// Prose, wrapped at word boundaries, in the proportional body font.
PrintBlock ParagraphBlock(const QString &text);
// Fixed-width text whose columns line up; a line too long for the page wraps at a blank (or, with
// none, at the margin) and goes on on the next line.
PrintBlock MonospacedBlock(const QString &text);
PrintBlock TableBlock(const PrintTable &table);
PrintBlock PictureBlock(const QString &caption, std::function<void(QPainter &, const QRectF &)> draw, qreal aspect = 0);

// A model's top-level rows as one group of a table: headings and cells as the model shows them
// (DisplayRole), alignments from its TextAlignmentRole of the first row; a model that names its
// rows for export (HasRowHeadings, table_export.h) has their shown names in a first column under
// an empty heading. Never throws.
PrintTable PrintTableFromModel(const QAbstractItemModel &model);

}  // namespace quorvel
