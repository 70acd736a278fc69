// The comparison of the scenarios as the window shows it: no text cut, heading to heading by keys.
#pragma once

#include <QHash>
#include <QTableView>

#include <utility>
#include <vector>

namespace quorvel::scenarios {

class ScenarioComparisonModel;

// A table view over a ScenarioComparisonModel, which it fits whenever the model has shown a
// table (ScenarioComparisonModel::shown) and whenever its own width or font changes. A column is
// as wide as its widest text, its name's included, up to widestColumn(); a longer text wraps at
// word boundaries onto up to kMostLines lines (the last one ends in "…" when even they do not
// hold it; its tool tip and its accessible text always hold the whole text), and each row is as
// high as its tallest cell. Each text is measured once: a fit measures only the texts that were
// not shown at the last fit, and wraps again only the long texts of a column whose width changed.
// Ctrl+Down and Ctrl+Up make the next or the previous section's heading the current row, at the
// top of the view.
class ScenarioComparisonView : public QTableView {
    Q_OBJECT
public:
    static constexpr int kWidestColumnChars = 32;
    static constexpr int kMostLines = 3;

    explicit ScenarioComparisonView(ScenarioComparisonModel *model, QWidget *parent = nullptr);

    // The widest a column is made: kWidestColumnChars average character widths of text, or a
    // quarter of the view's width, whichever is larger.
    int widestColumn() const;
    // Sizes the columns and rows to the texts shown.
    void fitToContents();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The size of a cell that shows text within width pixels (wrapped), or on one line (width 0).
    QSize cellSize(const QString &text, int width) const;

    ScenarioComparisonModel *model_;
    // What the last fit measured: each text's width on one line (and each scenario's name in its
    // heading), each long text's height wrapped within a width.
    QHash<QString, int> oneLineWidths_, nameWidths_;
    QHash<std::pair<QString, int>, int> wrappedHeights_;
    int fittedWidest_ = -1;
};

}  // namespace quorvel::scenarios
