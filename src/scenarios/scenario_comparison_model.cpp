// The comparison's table model.
#include "scenarios/scenario_comparison_model.h"

#include "common/export_role.h"
#include "common/numbers.h"

namespace quorvel::scenarios {

namespace {

// What a spreadsheet reads, whatever the user's locale.
QString plainText(const ComparisonCell &cell)
{
    switch (cell.kind) {
    case CellKind::Money:
    case CellKind::Percent:
        return cell.value.isValid() ? FormatPlainNumber(cell.value.toDouble(), QLocale::c()) : cell.text;
    case CellKind::Count: return cell.value.isValid() ? QString::number(cell.value.toLongLong()) : cell.text;
    case CellKind::Date: return cell.value.toDate().isValid() ? cell.value.toDate().toString(Qt::ISODate) : cell.text;
    case CellKind::Text: return cell.text;
    }
    return cell.text;
}

// What a file makes of the cell: a number, a rate, a date or words.
ColumnKind exportKind(CellKind kind)
{
    switch (kind) {
    case CellKind::Money: return ColumnKind::Money;
    case CellKind::Percent: return ColumnKind::Percent;
    case CellKind::Count: return ColumnKind::Number;
    case CellKind::Date: return ColumnKind::Date;
    case CellKind::Text: return ColumnKind::Text;
    }
    return ColumnKind::Text;
}

}  // namespace

ScenarioComparisonModel::ScenarioComparisonModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , locale_(locale)
{
}

void ScenarioComparisonModel::setScenarios(const std::vector<Scenario> &scenarios, const QDate &today)
{
    beginResetModel();
    table_ = CompareScenarios(scenarios, locale_, today);
    endResetModel();
}

void ScenarioComparisonModel::setTable(const ComparisonTable &table)
{
    beginResetModel();
    table_ = table;
    endResetModel();
}

int ScenarioComparisonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || table_.columns.isEmpty() ? 0 : int(table_.rows.size());
}

int ScenarioComparisonModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(table_.columns.size());
}

QVariant ScenarioComparisonModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || std::size_t(index.row()) >= table_.cells.size()
        || std::size_t(index.column()) >= table_.cells[std::size_t(index.row())].size())
        return {};
    const ComparisonCell &cell = table_.cells[std::size_t(index.row())][std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return cell.text;
    case ExportRole: return plainText(cell);
    case ExportKindRole: return int(exportKind(cell.kind));
    case Qt::TextAlignmentRole:
        return cell.kind == CellKind::Text ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    default: return {};
    }
}

QVariant ScenarioComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != ExportRole)
        return {};
    const QStringList &names = orientation == Qt::Vertical ? table_.rows : table_.columns;
    return section >= 0 && section < names.size() ? QVariant(names.at(section)) : QVariant();
}

}  // namespace quorvel::scenarios
