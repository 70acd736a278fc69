// The schedule's table model.
#include "schedule/schedule_model.h"

#include "common/export_role.h"
#include "schedule/schedule_texts.h"

namespace quorvel {

// Presents one schedule as a flat table that can be read by payment or by year. setSchedule keeps
// a copy and works out the yearly subtotals at once, so setView only switches which of the two
// lists the other methods read. Both views share the Column positions, though a position can
// change meaning: Date holds a count of payments by year. Screen texts and plain export texts come
// from the same cellText, and headerData adds titles, column kinds and export totals.
PaymentScheduleModel::PaymentScheduleModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , locale_(locale)
{
}

void PaymentScheduleModel::setSchedule(const PaymentSchedule &schedule, Cents widestAmount)
{
    // The reset covers columns as well as rows, since a schedule with costs has three more. The
    // subtotals must be ready before endResetModel, because attached views ask for cells again
    // from then on.
    beginResetModel();
    schedule_ = schedule;
    widestAmount_ = widestAmount;
    years_ = YearlySubtotals(schedule_);
    endResetModel();
}

void PaymentScheduleModel::setView(ScheduleView view)
{
    // Choosing the current view again does no reset, which would cost attached views their
    // selection.
    if (view == view_)
        return;
    beginResetModel();
    view_ = view;
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QStringList PaymentScheduleModel::widthSamples(int column) const
{
    const int rows = rowCount();
    // Besides rejecting bad columns, this keeps schedule_.rows.back() below from being called on
    // an empty list.
    if (rows == 0 || column < 0 || column >= columnCount())
        return {};
    // Month names differ in width, so no single date is surely the widest. Day 28 exists in every
    // month and has two digits. By year this column holds counts and takes the numeric path
    // instead.
    if (column == Date && view_ == ScheduleView::Payments) {
        QStringList dates;
        const int year = schedule_.rows.back().date.year();
        for (int month = 1; month <= 12; ++month)
            dates << PaymentDateText(QDate(year, month, 28), locale_);
        return dates;
    }
    // The largest value of the column has the most digits.
    int widestRow = 0;
    // Starting at 0 with a strict comparison leaves row 0 as the sample when the whole column is
    // zero, as Extra is without extras.
    qint64 largest = 0;
    for (int row = 0; row < rows; ++row) {
        const qint64 value = cellValue(row, column);
        if (value > largest) {
            largest = value;
            widestRow = row;
        }
    }
    QStringList samples {cellText(widestRow, column, false)};
    // The cost columns are left out, as widestAmount concerns only the loan's own amounts.
    if (column >= Payment && column <= Balance)
        samples << FormatCents(widestAmount_, locale_);
    return samples;
}

qint64 PaymentScheduleModel::cellValue(int row, int column) const
{
    if (view_ == ScheduleView::Years) {
        const ScheduleYear &year = years_[static_cast<std::size_t>(row)];
        // The order must match the Column enum, because the column is used directly as the index.
        // The same holds for the payments array below, where Date is a placeholder 0 that
        // widthSamples never asks for.
        const qint64 values[] = {year.year, year.payments, year.paid, year.interest, year.principal, year.extra,
            year.balance, year.escrow, year.insurance, year.hoa};
        return values[column];
    }
    const ScheduleRow &payment = schedule_.rows[static_cast<std::size_t>(row)];
    const qint64 values[] = {payment.number, 0, payment.payment, payment.interest, payment.principal, payment.extra,
        payment.balance, payment.escrow, payment.insurance, payment.hoa};
    return values[column];
}

int PaymentScheduleModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(view_ == ScheduleView::Payments ? schedule_.rows.size() : years_.size());
}

int PaymentScheduleModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Escrow is the first cost column, so its enum value, 7, is also the number of columns without
    // costs.
    return schedule_.withCosts ? ColumnCount : Escrow;
}

QString PaymentScheduleModel::cellText(int row, int column, bool plain) const
{
    const auto money = [&](Cents amount) { return plain ? PlainCents(amount) : FormatCents(amount, locale_); };
    if (view_ == ScheduleView::Years) {
        const ScheduleYear &year = years_[static_cast<std::size_t>(row)];
        switch (column) {
        case Number: return QString::number(year.year);
        case Date: return QString::number(year.payments);
        case Payment: return money(year.paid);
        case Interest: return money(year.interest);
        case Principal: return money(year.principal);
        case Extra: return money(year.extra);
        case Balance: return money(year.balance);
        case Escrow: return money(year.escrow);
        case MortgageInsurance: return money(year.insurance);
        case Hoa: return money(year.hoa);
        }
        return QString();
    }
    const ScheduleRow &payment = schedule_.rows[static_cast<std::size_t>(row)];
    switch (column) {
    case Number: return QString::number(payment.number);
    case Date: return plain ? payment.date.toString(Qt::ISODate) : PaymentDateText(payment.date, locale_);
    case Payment: return money(payment.payment);
    case Interest: return money(payment.interest);
    case Principal: return money(payment.principal);
    case Extra: return money(payment.extra);
    case Balance: return money(payment.balance);
    case Escrow: return money(payment.escrow);
    case MortgageInsurance: return money(payment.insurance);
    case Hoa: return money(payment.hoa);
    }
    return QString();
}

QVariant PaymentScheduleModel::data(const QModelIndex &index, int role) const
{
    // cellText indexes the vectors unchecked, so stale or foreign positions have to be stopped
    // here.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), index.column(), false);
    case ExportRole: return cellText(index.row(), index.column(), true);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() == Date && view_ == ScheduleView::Payments
                ? Qt::AlignLeft | Qt::AlignVCenter
                : Qt::AlignRight | Qt::AlignVCenter);
    default: return QVariant();
    }
}

QVariant PaymentScheduleModel::totalOf(int column) const
{
    // Principal here is the regular payments' share only. With 108,000 paid in all, 8,000 of it
    // interest and 2,000 extra, it is 98,000.
    const Cents principal = schedule_.totalPaid - schedule_.totalInterest - schedule_.totalExtra;
    const bool payments = view_ == ScheduleView::Payments;
    switch (column) {
    case Date: return payments ? QVariant() : QVariant(QString::number(schedule_.paymentCount()));
    // By payment the extras have their own column and are taken out of this total; by year the
    // total covers everything paid, extras included.
    case Payment: return PlainCents(payments ? schedule_.totalPaid - schedule_.totalExtra : schedule_.totalPaid);
    case Interest: return PlainCents(schedule_.totalInterest);
    case Principal: return PlainCents(principal);
    case Extra: return PlainCents(schedule_.totalExtra);
    case Escrow: return PlainCents(schedule_.totalEscrow);
    case MortgageInsurance: return PlainCents(schedule_.totalInsurance);
    case Hoa: return PlainCents(schedule_.totalHoa);
    default: return QVariant();
    }
}

QVariant PaymentScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QVariant();
    if (role == ColumnKindRole) {
        if (section == Number || (section == Date && view_ == ScheduleView::Years))
            return int(ColumnKind::Number);
        return int(section == Date ? ColumnKind::Date : ColumnKind::Money);
    }
    // An empty schedule gives no totals rather than a line of zeros.
    if (role == ExportTotalRole)
        return schedule_.rows.empty() ? QVariant() : totalOf(section);
    if (role != Qt::DisplayRole && role != ExportRole)
        return QVariant();
    // Both title lists follow the Column order, and the section was checked against columnCount,
    // so the cost titles appear only with their columns.
    static const char *const payments[] = {
        "No.", "Date", "Payment", "Interest", "Principal", "Extra", "Balance", "Escrow", "Mortgage insurance", "HOA"};
    static const char *const years[] = {
        "Year", "Payments", "Paid", "Interest", "Principal", "Extra", "Balance", "Escrow", "Mortgage insurance", "HOA"};
    return QString::fromLatin1((view_ == ScheduleView::Payments ? payments : years)[section]);
}

}  // namespace quorvel
