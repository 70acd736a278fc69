// The grid's cell painter.
#include "explorer/grid_cell_painter.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <vector>

namespace quorvel::explorer {

namespace {

struct Laid {
    QString text;  // the model's text it was laid out from
    // No ordinary room has this width, so a new entry is laid out on its first painting even when
    // the cell's text is empty.
    int width = -1;
    QFont font;
    QStaticText shown;
};

// The cells row by row, for every grid.
std::vector<Laid> &LaidCells()
{
    static std::vector<Laid> cells;
    return cells;
}

}  // namespace

void GridCellPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // Emptied so that the style draws everything but the text, which would otherwise appear twice.
    cell.text.clear();
    const QWidget *view = cell.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);  // background, selection, focus

    // The text where and as the style would draw it: inside its margins, centred in height.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).adjusted(margin, 0, -margin, 0);
    // With five columns, row 2 and column 3 give 2 * 5 + 3 = 13.
    const std::size_t at
        = static_cast<std::size_t>(index.row()) * static_cast<std::size_t>(index.model()->columnCount())
        + static_cast<std::size_t>(index.column());
    std::vector<Laid> &cells = LaidCells();
    // Growing may move the entries, so the reference is taken only afterwards.
    if (cells.size() <= at)
        cells.resize(at + 1);
    Laid &laid = cells[at];
    // Laying out is repeated only when the text, width or font differs from the entry's; otherwise
    // the stored layout is drawn again.
    if (laid.text != text || laid.width != room.width() || laid.font != cell.font) {
        const QFontMetrics metrics(cell.font);
        laid.text = text;
        laid.width = room.width();
        laid.font = cell.font;
        // Without this, text that looks like markup could be read as rich text.
        laid.shown.setTextFormat(Qt::PlainText);
        laid.shown.setText(metrics.horizontalAdvance(text) > room.width()
                ? metrics.elidedText(text, cell.textElideMode, room.width())
                : text);
        laid.shown.prepare(painter->transform(), cell.font);
    }
    // Disabled is tested first, so it wins over an inactive window.
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
        : !(cell.state & QStyle::State_Active)                               ? QPalette::Inactive
                                                                             : QPalette::Normal;
    // The view goes on using this painter for other cells, so font and pen are put back
    // afterwards.
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(
        cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const int height = QFontMetrics(cell.font).height();
    // A room 30 high and a font 16 high leave 7 above the text.
    painter->drawStaticText(QPoint(room.left(), room.top() + (room.height() - height) / 2), laid.shown);
    painter->restore();
}

}  // namespace quorvel::explorer
