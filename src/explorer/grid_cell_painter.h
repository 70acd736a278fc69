// The grid's cells drawn from text laid out once: the style paints each cell's background,
// selection and focus, and the text comes from a cache that a change of the cell's text, its
// column's width or its font renews. The cache is one for every grid, so a window opened again
// finds its cells laid out.
#pragma once

#include <QStyledItemDelegate>

namespace quorvel::explorer {

// Use as a table view's item delegate. The model's texts are plain, one line each; a text wider
// than its cell ends in "…", as the style would draw it.
class GridCellPainter : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

}  // namespace quorvel::explorer
