// The grid's table model.
#include "explorer/affordability_model.h"

#include "common/export_role.h"
#include "common/numbers.h"
#include "explorer/explorer_texts.h"

namespace quorvel::explorer {

using namespace modVOZORURErazgage;

AffordabilityModel::AffordabilityModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , locale_(locale)
{
}

// Texts and flag are complete before the signals go out, since listeners read the model while
// handling them: the export model's row count, for one, depends on hasGrid().
void AffordabilityModel::setSource(const ExplorerSource &source)
{
    grid_ = ComputeExplorerGrid(source, locale_);
    for (std::size_t i = 0; i < grid_.cells.size(); ++i) {
        const ExplorerCell &c = grid_.cells[i];
        texts_[i] = {CellShortText(c, locale_), CellVerdictText(c, locale_), CellDetailsText(c, locale_)};
    }
    hasGrid_ = true;
    // The table's shape is fixed, so changed data is enough; a reset would make the views lose
    // their current cell.
    emit dataChanged(index(0, 0), index(kRateCount - 1, kLoanLengthCount - 1));
    // The headers' texts stay the same, but their CurrentChoiceRole follows the new source.
    emit headerDataChanged(Qt::Vertical, 0, kRateCount - 1);
    emit headerDataChanged(Qt::Horizontal, 0, kLoanLengthCount - 1);
}

const ExplorerCell &AffordabilityModel::cell(const QModelIndex &index) const
{
    // No check here: the index must be valid and within the table.
    return grid_.cell(index.row(), index.column());
}

int AffordabilityModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kRateCount;
}

int AffordabilityModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kLoanLengthCount;
}

bool AffordabilityModel::isCurrentChoice(const ExplorerCell &c) const
{
    // A typed rate or length has index -1, which equals no cell's index, so then no cell is the
    // current choice.
    return c.rateIndex == grid_.source.inputs.rateIndex && c.loanLengthIndex == grid_.source.inputs.loanLengthIndex;
}

QVariant AffordabilityModel::data(const QModelIndex &index, int role) const
{
    if (!hasGrid_ || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ExplorerCell &c = cell(index);
    // The texts lie in the order of the grid's cells: row 2, column 3 is entry 2 * 5 + 3 = 13.
    const CellTexts &texts = texts_[static_cast<std::size_t>(index.row() * kLoanLengthCount + index.column())];
    switch (role) {
    case Qt::DisplayRole: return texts.shortText;
    case Qt::ToolTipRole: return texts.verdict + QStringLiteral("\n") + texts.details;
    case Qt::AccessibleTextRole:
    case ExportRole: return texts.verdict;
    case Qt::AccessibleDescriptionRole:
        return (isCurrentChoice(c) ? QStringLiteral("Your current choice. ") : QString()) + texts.details;
    case VerdictRole:
        // The order matters: a failed cell and one with nothing to repay also have affordable
        // false, and would otherwise be reported as NotAffordable.
        return c.failure ? NotWorkedOut : c.nothingToRepay ? NothingToRepay : c.affordable ? Affordable : NotAffordable;
    case CurrentChoiceRole: return isCurrentChoice(c);
    default: return {};
    }
}

QVariant AffordabilityModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool rates = orientation == Qt::Vertical;
    if (section < 0 || section >= (rates ? kRateCount : kLoanLengthCount))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return rates ? RateText(section) : LoanLengthText(section);
    case ExportRole:
        return rates ? FormatPlainNumber(InterestRate(section), QLocale::c()) : QString::number(LoanYears(section));
    case CurrentChoiceRole:
        // Before the first grid there is no choice to mark, whatever indexes the empty source
        // holds.
        return hasGrid_ && section == (rates ? grid_.source.inputs.rateIndex : grid_.source.inputs.loanLengthIndex);
    default: return {};
    }
}

}  // namespace quorvel::explorer
