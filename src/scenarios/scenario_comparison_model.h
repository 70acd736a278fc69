// The comparison of the scenarios as a table for the window, the printout and the exports.
#pragma once

#include <QAbstractTableModel>
#include <QLocale>

#include "scenarios/scenario_comparison.h"

namespace quorvel::scenarios {

// Columns: the scenarios by name; rows: the lines ShownLines gives for CompareScenarios, each
// headed by its figure's or section's name (a section's heading has empty cells).
// Qt::DisplayRole, Qt::ToolTipRole and Qt::AccessibleTextRole give a cell's whole text (a heading's
// cells are empty to the eye and read as the section's name); ExportRole gives money and percents
// as plain numbers ("1783.71", "6.875"), counts as whole numbers, dates in ISO 8601 and words as
// shown, and ExportKindRole what each cell holds; the headers answer those roles too. A new table with the same lines
// as the one shown is taken in place, each changed cell and name reported by dataChanged and headerDataChanged, so a
// view keeps its place and measures only what changed; any other change resets the model.
class ScenarioComparisonModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ScenarioComparisonModel(const QLocale &locale = QLocale::system(), QObject *parent = nullptr);

    // Works the comparison out anew for these scenarios and shows it; today dates the current loan.
    void setScenarios(const std::vector<Scenario> &scenarios, const QDate &today = QDate::currentDate());
    // Shows a table worked out elsewhere (the What If window's), in the same roles.
    void setTable(const ComparisonTable &table);
    const ComparisonTable &table() const { return table_; }
    // Shows every section and row, also those that apply to no scenario; by default they are left out.
    void setEveryRowShown(bool everyRow);
    bool everyRowShown() const { return everyRow_; }
    // Whether the row is a section's heading.
    bool isHeading(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The table shown is up to date: after every setScenarios, setTable and setEveryRowShown,
    // whether or not anything changed.
    void shown();

private:
    void show(ComparisonTable table);
    const ComparisonLine *lineAt(int row) const;

    QLocale locale_;
    ComparisonTable table_;
    std::vector<ComparisonLine> lines_;
    bool everyRow_ = false;
};

}  // namespace quorvel::scenarios
