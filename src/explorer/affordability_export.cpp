// The grid's export model.
#include "explorer/affordability_export.h"

#include <cmath>

#include "common/export_role.h"
#include "common/numbers.h"
#include "explorer/explorer_texts.h"
#include "mortgage/payment_factors.h"

namespace quorvel::explorer {

using namespace modVOZORURErazgage;

namespace {

// Empty for an infinite or not-a-number value, so such a figure leaves a blank field.
// QString::number writes a point and no grouping whatever the locale: 894.4 at 2 decimals gives
// "894.40".
QString amount(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(RoundHalfEven(value, decimals), 'f', decimals) : QString();
}

}  // namespace

AffordabilityExportModel::AffordabilityExportModel(const AffordabilityModel &grid, QObject *parent)
    : QAbstractTableModel(parent)
    , grid_(grid)
{
    // Every new grid changes every record.
    connect(&grid, &QAbstractItemModel::dataChanged, this, [this] {
        // A reset rather than a passed-on dataChanged, because the row count changes as well: the
        // first grid takes it from 0 to 125.
        beginResetModel();
        endResetModel();
    });
}

int AffordabilityExportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !grid_.hasGrid() ? 0 : kRateCount * kLoanLengthCount;
}

int AffordabilityExportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString AffordabilityExportModel::plain(const ExplorerCell &cell, int column) const
{
    // Where failure is set, the cell's figures are the source's own and belong to another rate and
    // length, so the columns read from them stay empty. The highest price and the income needed
    // have optionals of their own and are tested separately.
    const bool figures = !cell.failure;
    switch (column) {
    case Rate: return FormatPlainNumber(InterestRate(cell.rateIndex), QLocale::c());
    case Years: return QString::number(LoanYears(cell.loanLengthIndex));
    case Payment: return figures ? amount(cell.figures.dblTotalMonthlyPayment, 2) : QString();
    case Affordable: return figures ? (cell.affordable ? QStringLiteral("yes") : QStringLiteral("no")) : QString();
    case HighestPrice: return cell.highestPrice ? amount(*cell.highestPrice, 0) : QString();
    case MoneyLeft: return figures ? amount(cell.figures.dblMoneyLeft, 2) : QString();
    case IncomeMonthly: return cell.incomeNeeded ? amount(cell.incomeNeeded->monthly, 2) : QString();
    case IncomeYearly: return cell.incomeNeeded ? amount(cell.incomeNeeded->annual, 2) : QString();
    case Note: return CellNote(cell, QLocale::c());
    default: return QString();
    }
}

QVariant AffordabilityExportModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != ExportRole))
        return {};
    // The row indexes the cells directly, as both run through the lengths within each rate: row 7
    // is rate index 1, length index 2. checkIndex has bounded it by rowCount, which is 0 before
    // there is a grid.
    const ExplorerCell &cell = grid_.grid().cells[static_cast<std::size_t>(index.row())];
    return plain(cell, index.column());
}

QVariant AffordabilityExportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    // Headings and kinds are looked up by section, so both arrays must keep the order of Column
    // and have one entry for each column.
    static const char *const headings[] = {"Rate (%)", "Years", "Payment a month", "Affordable", "Highest price",
        "Money left a month", "Income needed a month", "Income needed a year", "Note"};
    static const ColumnKind kinds[] = {ColumnKind::Percent, ColumnKind::Number, ColumnKind::Money, ColumnKind::Text,
        ColumnKind::Money, ColumnKind::Money, ColumnKind::Money, ColumnKind::Money, ColumnKind::Text};
    switch (role) {
    case Qt::DisplayRole:
    case ExportRole: return QString::fromLatin1(headings[section]);
    case ColumnKindRole: return int(kinds[section]);
    default: return {};
    }
}

}  // namespace quorvel::explorer
