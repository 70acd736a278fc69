// The grid for files and the clipboard: one record per rate and loan length, each figure in a
// column of its own, so a spreadsheet gets numbers rather than the cells' sentences.
#pragma once

#include <QAbstractTableModel>

#include "explorer/affordability_model.h"

namespace quorvel::explorer {

// Rows: the grid's cells, rates down and lengths across in reading order (none before a grid is
// worked out). Columns: "Rate (%)", "Years", "Payment a month" (taxes and insurance included),
// "Affordable" ("yes" or "no"), "Highest price", "Money left a month", "Income needed a month",
// "Income needed a year", and "Note" saying why a figure is missing. ExportRole gives each figure
// plainly ("6", "894.40"), empty where it cannot be worked out; the headings answer ColumnKindRole.
// It follows the grid model, which must outlive it.
class AffordabilityExportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Rate,
        Years,
        Payment,
        Affordable,
        HighestPrice,
        MoneyLeft,
        IncomeMonthly,
        IncomeYearly,
        Note,
        ColumnCount
    };

    explicit AffordabilityExportModel(const AffordabilityModel &grid, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString plain(const ExplorerCell &cell, int column) const;

    const AffordabilityModel &grid_;
};

}  // namespace quorvel::explorer
