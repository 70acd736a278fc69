// The comparison of the scenarios as a table for the window, the printout and the exports.
#pragma once

#include <QAbstractTableModel>
#include <QLocale>

#include "scenarios/scenario_comparison.h"

namespace quorvel::scenarios {

// Columns: the scenarios by name; rows: the figures of CompareScenarios, each row headed by the
// figure's name. Qt::DisplayRole and Qt::AccessibleTextRole give the shown text; ExportRole gives
// money and percents as plain numbers ("1783.71", "6.875"), counts as whole numbers, dates in
// ISO 8601 and words as shown, and ExportKindRole what each cell holds; the headers answer the
// first three roles.
class ScenarioComparisonModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ScenarioComparisonModel(const QLocale &locale = QLocale::system(), QObject *parent = nullptr);

    // Works the comparison out anew for these scenarios and shows it; today dates the current loan.
    void setScenarios(const std::vector<Scenario> &scenarios, const QDate &today = QDate::currentDate());
    // Shows a table worked out elsewhere (the What If window's), in the same roles.
    void setTable(const ComparisonTable &table);
    const ComparisonTable &table() const { return table_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QLocale locale_;
    ComparisonTable table_;
};

}  // namespace quorvel::scenarios
