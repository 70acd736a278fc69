// The grid as a table model: rates down, loan lengths across, one verdict per cell.
#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <array>
#include <tuple>

#include "explorer/affordability_grid.h"

namespace quorvel::explorer {

// Rows are the 25 rates and columns the 5 loan lengths of the payment factor table, whether or not
// a grid has been worked out yet (cells are then empty). Every cell answers:
// - Qt::DisplayRole: CellShortText; Qt::ToolTipRole: the verdict sentence and the details;
// - Qt::AccessibleTextRole: CellVerdictText; Qt::AccessibleDescriptionRole: CellDetailsText,
//   opened by "Your current choice. " on the cell of the last Calculate's rate and length;
// - ExportRole: CellVerdictText; VerdictRole: a CellVerdict; CurrentChoiceRole: a bool.
// Headers show the lists' texts ("6.00 %", "20 Years"); their ExportRole is the plain number.
class AffordabilityModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { VerdictRole = Qt::UserRole + 1, CurrentChoiceRole };
    enum CellVerdict { Affordable, NotAffordable, NotWorkedOut, NothingToRepay };

    explicit AffordabilityModel(const QLocale &locale = QLocale::system(), QObject *parent = nullptr);

    // Works the grid out anew from the source and tells the views every cell changed.
    void setSource(const ExplorerSource &source);
    bool hasGrid() const { return hasGrid_; }
    const ExplorerGrid &grid() const { return grid_; }
    const ExplorerCell &cell(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool isCurrentChoice(const ExplorerCell &cell) const;

    // Each cell's texts, written once per grid: views ask for them on every paint.
    struct CellTexts {
        QString shortText, verdict, details;
    };

    QLocale locale_;
    ExplorerGrid grid_;
    std::array<CellTexts, std::tuple_size_v<decltype(ExplorerGrid::cells)>> texts_;
    bool hasGrid_ = false;
};

}  // namespace quorvel::explorer
