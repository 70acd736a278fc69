// The comparison's rows, declared once, and its table model.
#include "explorer/comparison_model.h"

#include "common/export_role.h"
#include "common/numbers.h"
#include "explorer/explorer_texts.h"
#include "mortgage/mortgage_calculation.h"

namespace quorvel::explorer {

using namespace modVOZORURErazgage;

namespace {

// One row of the table: its heading, its text for the screen and its text for export. The two
// functions are plain pointers, so the lambdas below can capture nothing and must take all they
// need from their parameters.
struct ComparisonRow {
    const char *name;
    QString (*shown)(const ExplorerSource &, const QLocale &);
    QString (*plain)(const ExplorerSource &);
};

// Numbers for export are written in the C locale, so they don't change with the user's settings.
QString plain(double value)
{
    return FormatPlainNumber(value, QLocale::c());
}

// A negative payment makes no house affordable: where the deposit covers the price, the grid's words.
QString verdictWords(const ExplorerSource &s)
{
    // The same test as the grid's nothingToRepay: a loan of exactly 0, where deposit and price are
    // equal, counts too.
    if (s.figures.dblLoanAmount <= 0)
        return QStringLiteral("nothing to repay");
    return VerdictSaysAffordable(s.figures) ? QStringLiteral("affordable") : QStringLiteral("not affordable");
}

// Must branch as verdictWords does, or symbol and words would disagree. Each symbol carries its
// own space, as the Verdict row puts it straight before the words; export uses the words alone.
QString verdictSymbol(const ExplorerSource &s)
{
    if (s.figures.dblLoanAmount <= 0)
        return QStringLiteral("\u2013 ");
    return VerdictSaysAffordable(s.figures) ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ");
}

// An empty text from RateText means the rate is not one of the list's; the payment factor then
// stands in for it.
QString rateText(const ExplorerSource &s)
{
    const QString listed = RateText(s.inputs.rateIndex);
    return listed.isEmpty()
        ? QStringLiteral("typed (payment factor ") + plain(s.figures.dblPaymentFactor) + QStringLiteral(")")
        : listed;
}

// The order here is the order on screen, and data() and headerData() pick entries by row number. A
// new figure needs only a new entry, as the row count is taken from the array.
const ComparisonRow kRows[] = {
    {"House price", [](const ExplorerSource &s, const QLocale &l) { return MoneyText(s.figures.dblHousePrice, l); },
        [](const ExplorerSource &s) { return plain(s.figures.dblHousePrice); }},
    {"Deposit", [](const ExplorerSource &s, const QLocale &l) { return MoneyText(s.figures.dblDeposit, l); },
        [](const ExplorerSource &s) { return plain(s.figures.dblDeposit); }},
    {"Interest rate", [](const ExplorerSource &s, const QLocale &) { return rateText(s); },
        [](const ExplorerSource &s) {
            // An index of -1 must not reach InterestRate, so a typed rate is exported in words.
            return s.inputs.rateIndex < 0 ? rateText(s) : plain(InterestRate(s.inputs.rateIndex));
        }},
    {"Loan length",
        [](const ExplorerSource &s, const QLocale &) {
            // Taken from the figures and not from the list position, which is -1 for a typed
            // length.
            return QString::number(s.figures.intLoanYears) + QStringLiteral(" years");
        },
        [](const ExplorerSource &s) { return QString::number(s.figures.intLoanYears); }},
    {"Monthly payment with taxes and insurance",
        [](const ExplorerSource &s, const QLocale &l) { return MoneyText(s.figures.dblTotalMonthlyPayment, l); },
        [](const ExplorerSource &s) { return plain(s.figures.dblTotalMonthlyPayment); }},
    {"Total cost", [](const ExplorerSource &s, const QLocale &l) { return MoneyText(s.figures.dblTotalCost, l); },
        [](const ExplorerSource &s) { return plain(s.figures.dblTotalCost); }},
    {"Total interest",
        [](const ExplorerSource &s, const QLocale &l) { return MoneyText(s.figures.dblTotalInterest, l); },
        [](const ExplorerSource &s) { return plain(s.figures.dblTotalInterest); }},
    {"Verdict", [](const ExplorerSource &s, const QLocale &) { return verdictSymbol(s) + verdictWords(s); },
        verdictWords},
    {"Money left each month",
        [](const ExplorerSource &s, const QLocale &l) { return MoneyText(s.figures.dblMoneyLeft, l); },
        [](const ExplorerSource &s) { return plain(s.figures.dblMoneyLeft); }},
};

constexpr int kRowCount = static_cast<int>(std::size(kRows));

}  // namespace

ComparisonModel::ComparisonModel(const KeptCalculations &kept, const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , kept_(kept)
    , locale_(locale)
{
}

// The list has already changed when this runs, so a reset is used instead of column inserts and
// removals. It also clears the current cell of attached views, which the caller has to set again.
void ComparisonModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int ComparisonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kRowCount;
}

int ComparisonModel::columnCount(const QModelIndex &parent) const
{
    // Read from the list itself, so the count changes as soon as the list does; refresh() must
    // follow before a view asks again.
    return parent.isValid() ? 0 : static_cast<int>(kept_.list().size());
}

QVariant ComparisonModel::data(const QModelIndex &index, int role) const
{
    // The bounds come from rowCount and columnCount, so this also guards both lookups below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ComparisonRow &row = kRows[index.row()];
    const ExplorerSource &kept = kept_.list().at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return row.shown(kept, locale_);
    case ExportRole: return row.plain(kept);
    default: return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != ExportRole)
        return {};
    if (orientation == Qt::Vertical)
        return section >= 0 && section < kRowCount ? QString::fromLatin1(kRows[section].name) : QVariant();
    // The number is the position, not a lasting name: once "Kept 1" is removed, the former "Kept
    // 2" is headed "Kept 1".
    return section >= 0 && section < columnCount() ? QStringLiteral("Kept %1").arg(section + 1) : QVariant();
}

}  // namespace quorvel::explorer
