// The comparison's table model.
#include "scenarios/scenario_comparison_model.h"

#include "common/export_role.h"
#include "common/numbers.h"

namespace quorvel::scenarios {

namespace {

// What a spreadsheet reads, whatever the user's locale.
QString plainText(const ComparisonCell &cell)
{
    // A cell without a usable value falls back to its shown text, so a money cell that holds words
    // in place of a figure still exports those words. The C locale keeps the decimal point,
    // whatever mark the user's own locale writes.
    switch (cell.kind) {
    case CellKind::Money:
    case CellKind::Percent:
        return cell.value.isValid() ? FormatPlainNumber(cell.value.toDouble(), QLocale::c()) : cell.text;
    case CellKind::Count: return cell.value.isValid() ? QString::number(cell.value.toLongLong()) : cell.text;
    // A missing value converts to an invalid date, so this one test covers both an empty cell and
    // an impossible date.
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
    show(CompareScenarios(scenarios, locale_, today));
}

void ScenarioComparisonModel::setTable(const ComparisonTable &table)
{
    show(table);
}

void ScenarioComparisonModel::setEveryRowShown(bool everyRow)
{
    // show() reads everyRow_ when it picks the lines, so the flag has to change first. It gets a
    // copy of the table because it compares its argument with table_ and then moves it in. With
    // the flag unchanged, listeners still get their signal.
    if (everyRow != everyRow_) {
        everyRow_ = everyRow;
        show(ComparisonTable(table_));
    } else {
        emit shown();
    }
}

// Takes the new table by one of two ways. If the lines, row names, sections or number of columns
// differ, row and column positions no longer mean the same and the model resets. Otherwise the old
// and new tables are compared cell by cell and the differences are signalled. Scenario names are
// left out of the first test, so a renamed scenario does not cost a reset.
void ScenarioComparisonModel::show(ComparisonTable table)
{
    std::vector<ComparisonLine> lines = ShownLines(table, everyRow_);
    if (lines != lines_ || table.rows != table_.rows || table.sections != table_.sections
        || table.columns.size() != table_.columns.size()) {
        beginResetModel();
        table_ = std::move(table);
        lines_ = std::move(lines);
        endResetModel();
        emit shown();
        return;
    }
    // After the swap table_ is the new table and the parameter holds the old one, which the
    // comparisons below need. The signals go out with the new table already in place, so a view
    // that asks for data at once reads new values.
    std::swap(table_, table);
    const ComparisonTable &before = table;
    int firstName = -1, lastName = -1;
    // The changed names are reported as one span: with columns 1 and 3 renamed, the signal covers
    // 1 to 3, column 2 included.
    for (int column = 0; column < int(table_.columns.size()); ++column)
        if (table_.columns.at(column) != before.columns.at(column)) {
            firstName = firstName < 0 ? column : firstName;
            lastName = column;
        }
    if (firstName >= 0)
        emit headerDataChanged(Qt::Horizontal, firstName, lastName);
    for (int row = 0; row < int(lines_.size()); ++row) {
        const ComparisonLine &line = lines_[std::size_t(row)];
        // A heading's row is -1, which must not index the cells.
        if (line.isHeading())
            continue;
        const std::vector<ComparisonCell> &now = table_.cells[std::size_t(line.row)];
        const std::vector<ComparisonCell> &was = before.cells[std::size_t(line.row)];
        int first = -1, last = -1;
        // Stops at the shorter of the two rows, as the number of cells in a row is not checked
        // against the number of columns.
        for (int column = 0; column < int(now.size()) && column < int(was.size()); ++column)
            if (now[std::size_t(column)] != was[std::size_t(column)]) {
                first = first < 0 ? column : first;
                last = column;
            }
        if (first >= 0)
            emit dataChanged(index(row, first), index(row, last));
    }
    emit shown();
}

// Turns a row of the view into its line, or null when out of range. The pointer lasts until show()
// replaces lines_.
const ComparisonLine *ScenarioComparisonModel::lineAt(int row) const
{
    return row >= 0 && std::size_t(row) < lines_.size() ? &lines_[std::size_t(row)] : nullptr;
}

bool ScenarioComparisonModel::isHeading(int row) const
{
    const ComparisonLine *line = lineAt(row);
    return line && line->isHeading();
}

int ScenarioComparisonModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows. With no scenario there are no rows either, even if the table
    // carries row names.
    return parent.isValid() || table_.columns.isEmpty() ? 0 : int(lines_.size());
}

int ScenarioComparisonModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(table_.columns.size());
}

QVariant ScenarioComparisonModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ComparisonLine *line = lineAt(index.row());
    if (!line)
        return {};
    // Must come before the cells are read, since a heading has none. The name is given to a screen
    // reader here and to the eye by headerData.
    if (line->isHeading()) {
        switch (role) {
        case Qt::DisplayRole:
        case ExportRole: return QString();
        case Qt::AccessibleTextRole: return table_.sections[std::size_t(line->section)].name;
        default: return {};
        }
    }
    const std::vector<ComparisonCell> &cells = table_.cells[std::size_t(line->row)];
    if (std::size_t(index.column()) >= cells.size())
        return {};
    const ComparisonCell &cell = cells[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: return cell.text;
    case ExportRole: return plainText(cell);
    case ExportKindRole: return int(exportKind(cell.kind));
    case Qt::TextAlignmentRole:
        // Figures line up on the right; words get no answer and so keep the view's own alignment.
        return cell.kind == CellKind::Text ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    default: return {};
    }
}

QVariant ScenarioComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    QString name;
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= table_.columns.size())
            return {};
        name = table_.columns.at(section);
    } else {
        const ComparisonLine *line = lineAt(section);
        if (!line)
            return {};
        name = line->isHeading() ? table_.sections[std::size_t(line->section)].name : table_.rows.at(line->row);
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
    case ExportRole: return name;
    default: return {};
    }
}

}  // namespace quorvel::scenarios
