// Building the blocks of a printout.
#include "printing/printout.h"

#include <QAbstractItemModel>

#include "printing/table_export.h"

namespace quorvel {

namespace {

// A model's TextAlignmentRole, given as flags, as one flag or as a number; left when not given.
Qt::Alignment alignmentOf(const QVariant &value)
{
    // The two flag types are tested by type before the plain number is tried. A model that returns
    // the int 130, for instance, means AlignRight (2) with AlignVCenter (128).
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
        return value.value<Qt::Alignment>();
    if (value.metaType() == QMetaType::fromType<Qt::AlignmentFlag>())
        return value.value<Qt::AlignmentFlag>();
    return value.isValid() ? Qt::Alignment(value.toInt()) : Qt::Alignment(Qt::AlignLeft);
}

PrintBlock textBlock(PrintBlock::Kind kind, const QString &text)
{
    PrintBlock block;
    block.kind = kind;
    block.text = text;
    return block;
}

}  // namespace

PrintBlock HeadingBlock(const QString &text)
{
    return textBlock(PrintBlock::Kind::Heading, text);
}

PrintBlock ParagraphBlock(const QString &text)
{
    return textBlock(PrintBlock::Kind::Paragraph, text);
}

PrintBlock MonospacedBlock(const QString &text)
{
    return textBlock(PrintBlock::Kind::Monospaced, text);
}

PrintBlock TableBlock(const PrintTable &table)
{
    PrintBlock block;
    block.kind = PrintBlock::Kind::Table;
    block.table = table;
    return block;
}

PrintBlock PictureBlock(const QString &caption, std::function<void(QPainter &, const QRectF &)> draw, qreal aspect)
{
    PrintBlock block = textBlock(PrintBlock::Kind::Picture, caption);
    block.draw = std::move(draw);
    block.aspect = aspect;
    return block;
}

PrintTable PrintTableFromModel(const QAbstractItemModel &model)
{
    PrintTable table;
    const int columns = model.columnCount();
    // Asked once, so that headings, alignments and each row gain the extra first column together:
    // a model of 3 columns then gives 4 headings and 4 cells a row.
    const bool rowHeadings = HasRowHeadings(model);
    if (rowHeadings) {
        table.headings << QString();
        table.alignments << Qt::AlignLeft;
    }
    for (int column = 0; column < columns; ++column) {
        table.headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // The first row speaks for its whole column. A model without rows has no cell to ask, and
        // the invalid value makes alignmentOf() choose left.
        const QVariant align = model.rowCount() > 0 ? model.index(0, column).data(Qt::TextAlignmentRole) : QVariant();
        table.alignments << alignmentOf(align);
    }
    PrintTable::Group group;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        if (rowHeadings)
            cells << model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        for (int column = 0; column < columns; ++column)
            cells << model.index(row, column).data(Qt::DisplayRole).toString();
        group.rows << cells;
    }
    // The group is added even when it has no rows, so the table has exactly one group. Subtotal
    // and totals stay empty; a caller that wants them fills them in afterwards.
    table.groups << group;
    return table;
}

}  // namespace quorvel
