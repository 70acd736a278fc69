// The kept calculations side by side: one column each, one row per figure.
#pragma once

#include <QAbstractTableModel>
#include <QLocale>

#include "explorer/explorer_figures.h"

namespace quorvel::explorer {

// Rows: house price, deposit, interest rate, loan length, monthly payment with taxes and
// insurance, total cost, total interest, verdict, money left each month. Columns: the kept
// calculations, headed "Kept 1" to "Kept 3". Qt::DisplayRole and Qt::AccessibleTextRole give the
// shown text (amounts as "$1,234.50", the verdict as "✓ affordable", "✗ not affordable" or, where the
// deposit covers the price, "– nothing to repay");
// ExportRole gives amounts, the rate and the years as plain numbers, the verdict in words.
class ComparisonModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ComparisonModel(
        const KeptCalculations &kept, const QLocale &locale = QLocale::system(), QObject *parent = nullptr);

    // Call after the kept calculations changed.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const KeptCalculations &kept_;
    QLocale locale_;
};

}  // namespace quorvel::explorer
