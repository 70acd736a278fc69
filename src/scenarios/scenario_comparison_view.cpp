// The comparison's table view: its columns and rows fitted to their texts, its keys.
#include "scenarios/scenario_comparison_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include "scenarios/scenario_comparison_model.h"

namespace quorvel::scenarios {

namespace {

// The rows' names, a section's heading in bold.
class RowNames : public QHeaderView {
public:
    RowNames(const ScenarioComparisonModel &model, QWidget *parent)
        : QHeaderView(Qt::Vertical, parent)
        , model_(model)
    {
        setSectionsClickable(true);  // as a table view's own row header
        setHighlightSections(true);
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // The model gives no font for its headers, so the bold is set on the painter before the
        // base class draws the section.
        if (model_.isHeading(logicalIndex)) {
            QFont bold = painter->font();
            bold.setBold(true);
            painter->setFont(bold);
        }
        QHeaderView::paintSection(painter, rect, logicalIndex);
    }

private:
    // Held by reference, so the model must outlive this header.
    const ScenarioComparisonModel &model_;
};

}  // namespace

ScenarioComparisonView::ScenarioComparisonView(ScenarioComparisonModel *model, QWidget *parent)
    : QTableView(parent)
    , model_(model)
{
    setVerticalHeader(new RowNames(*model, this));
    setModel(model);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    // Row heights belong to fitToContents(), which sets them one by one; Fixed keeps the user from
    // dragging them. The default size is one line of text with 6 pixels of room, and the fit uses
    // it as the lowest height.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(model, &ScenarioComparisonModel::shown, this, &ScenarioComparisonView::fitToContents);
}

int ScenarioComparisonView::widestColumn() const
{
    // A cell's room around its text, and the grid line.
    const QString digit = QStringLiteral("0");
    // The room around a text is what a cell for "0" measures beyond the digit itself. With
    // characters 7 pixels wide and 9 pixels around, the first limit is 32 * 7 + 9 = 233; a view
    // 1200 wide gives 300 and that wins, while one 800 wide gives 200 and 233 stands.
    const int around = cellSize(digit, 0).width() - fontMetrics().horizontalAdvance(digit) + (showGrid() ? 1 : 0);
    return std::max(kWidestColumnChars * fontMetrics().averageCharWidth() + around, width() / 4);
}

QSize ScenarioComparisonView::cellSize(const QString &text, int width) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    // Wrapping needs a rectangle of the given width, and its height is left practically unbounded
    // so that it does not limit the lines. For one line the wrap flag must be cleared, because the
    // view's word wrap may have set it.
    if (width > 0) {
        option.features |= QStyleOptionViewItem::WrapText;
        option.rect = QRect(0, 0, width, QWIDGETSIZE_MAX);
    } else {
        option.features &= ~QStyleOptionViewItem::WrapText;
        option.rect = QRect();
    }
    option.text = text;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
}

void ScenarioComparisonView::fitToContents()
{
    const int grid = showGrid() ? 1 : 0;
    const int widest = widestColumn();
    fittedWidest_ = widest;
    // These start empty and take over from the last fit only the texts met again. They replace the
    // members at the end, so texts no longer shown drop out and the caches do not grow with each
    // edit.
    QHash<QString, int> oneLine, names;
    QHash<std::pair<QString, int>, int> wrapped;
    const auto widthOf = [&](const QString &text) {
        auto kept = oneLine.constFind(text);
        if (kept == oneLine.constEnd()) {
            const auto measured = oneLineWidths_.constFind(text);
            kept = oneLine.insert(
                text, measured != oneLineWidths_.constEnd() ? *measured : cellSize(text, 0).width() + grid);
        }
        return *kept;
    };
    const auto heightOf = [&](const QString &text, int width) {
        const std::pair<QString, int> key {text, width};
        auto kept = wrapped.constFind(key);
        if (kept == wrapped.constEnd()) {
            const auto measured = wrappedHeights_.constFind(key);
            kept = wrapped.insert(
                key, measured != wrappedHeights_.constEnd() ? *measured : cellSize(text, width).height() + grid);
        }
        return *kept;
    };
    const int rows = model_->rowCount();
    const int columns = model_->columnCount();
    std::vector<int> widths(std::size_t(columns), 0);
    for (int column = 0; column < columns; ++column) {
        const QString name = model_->headerData(column, Qt::Horizontal).toString();
        const auto measured = nameWidths_.constFind(name);
        const int nameWidth
            = measured != nameWidths_.constEnd() ? *measured : horizontalHeader()->sectionSizeHint(column);
        names.insert(name, nameWidth);
        int &w = widths[std::size_t(column)];
        // The name's width comes first, then each cell may widen the column, both held to the
        // widest; a negative size hint counts as 0.
        w = std::min(widest, std::max(nameWidth, 0));
        for (int row = 0; row < rows; ++row)
            w = std::max(w, std::min(widest, widthOf(model_->index(row, column).data().toString())));
        // Sizes are set only where they differ, which spares the view a new layout for columns
        // that stay as they were.
        if (columnWidth(column) != w)
            setColumnWidth(column, w);
    }
    // The height of the most lines a row shows, measured on as many lines of a text.
    QString mostLines = QStringLiteral("0");
    // With three lines this is "0", "0", "0" parted by line separators, so the style itself says
    // how high three lines are.
    for (int line = 1; line < kMostLines; ++line)
        mostLines += QChar::LineSeparator + QStringLiteral("0");
    const int tallest = heightOf(mostLines, widest);
    const int lowest = verticalHeader()->defaultSectionSize();
    for (int row = 0; row < rows; ++row) {
        int height = lowest;
        for (int column = 0; column < columns; ++column) {
            const QString text = model_->index(row, column).data().toString();
            const int width = widths[std::size_t(column)];
            // A column is narrower than a text's one-line width only when it stopped at the
            // widest, so short texts are not measured for height. The grid line is part of the
            // column's width but not of the cell's, hence the subtraction.
            if (widthOf(text) > width)
                height = std::max(height, std::min(tallest, heightOf(text, width - grid)));
        }
        if (rowHeight(row) != height)
            verticalHeader()->resizeSection(row, height);
    }
    oneLineWidths_ = std::move(oneLine);
    nameWidths_ = std::move(names);
    wrappedHeights_ = std::move(wrapped);
}

void ScenarioComparisonView::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys can carry the keypad modifier, as on macOS, so it is masked out. Any further
    // modifier, such as Shift, leaves the key to the table view.
    const bool ctrl = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (ctrl && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        const int step = event->key() == Qt::Key_Down ? 1 : -1;
        const QModelIndex current = currentIndex();
        // With no current cell the search starts just outside the table, so that Ctrl+Down can
        // reach row 0 and Ctrl+Up the last row. From row 5, with headings at 0, 4 and 9, Down goes
        // to 9 and Up to 4.
        const int from = current.isValid() ? current.row() : (step > 0 ? -1 : model_->rowCount());
        for (int row = from + step; row >= 0 && row < model_->rowCount(); row += step)
            if (model_->isHeading(row)) {
                const QModelIndex heading = model_->index(row, std::max(current.column(), 0));
                setCurrentIndex(heading);
                scrollTo(heading, QAbstractItemView::PositionAtTop);
                break;
            }
        // Accepted even when no heading lies that way, so the key does not fall through to the
        // table view's own move.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ScenarioComparisonView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The limit follows the view's width only while a quarter of it is the larger term; below
    // that, resizing needs no new fit. Before the first fit fittedWidest_ is -1 and there is
    // nothing to redo.
    if (fittedWidest_ >= 0 && widestColumn() != fittedWidest_)
        fitToContents();
}

void ScenarioComparisonView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The kept sizes are pixels in the old font or style, so they go before the new fit. The
        // default row height must also be set first, as fitToContents() takes it for its lowest
        // height.
        oneLineWidths_.clear();
        nameWidths_.clear();
        wrappedHeights_.clear();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        if (fittedWidest_ >= 0)
            fitToContents();
    }
}

}  // namespace quorvel::scenarios
