// The schedule as a table: one row per payment, or one per calendar year with its subtotals.
#pragma once

#include <QAbstractTableModel>
#include <QLocale>

#include "schedule/payment_schedule.h"

namespace quorvel {

enum class ScheduleView { Payments, Years };

// Columns, payments view: "No.", "Date", "Payment", "Interest", "Principal", "Extra", "Balance";
// years view: "Year", "Payments", "Paid", "Interest", "Principal", "Extra", "Balance" (closing).
// A schedule with costs (PaymentSchedule::withCosts) adds "Escrow", "Mortgage insurance" and "HOA"
// after them. Display texts use the schedule's amount pattern in the locale; ExportRole gives every
// cell plainly ("1264.14", "2027-01-22", "12"); amounts and numbers are aligned right. The headings
// answer ColumnKindRole, and ExportTotalRole with the totals a file ends with: by payment the
// payments (extras apart), interest, principal and extras; by year also the count of payments; and
// the costs' totals where they are shown.
class PaymentScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Number,
        Date,
        Payment,
        Interest,
        Principal,
        Extra,
        Balance,
        Escrow,
        MortgageInsurance,
        Hoa,
        ColumnCount
    };

    explicit PaymentScheduleModel(const QLocale &locale = QLocale::system(), QObject *parent = nullptr);

    // Replaces the schedule; an empty one (the default) shows no rows. The loan's money columns
    // (payment to balance) are sized (widthSamples) for widestAmount too, so that a schedule of the same loan with
    // other extras keeps the table's width.
    void setSchedule(const PaymentSchedule &schedule, Cents widestAmount = 0);
    void setView(ScheduleView view);
    ScheduleView view() const { return view_; }
    const PaymentSchedule &schedule() const { return schedule_; }

    // Texts among which is the widest a column shows, to size it without measuring every cell: the
    // largest amount of a money column (its digits are equally wide), the largest number, or a
    // date in every month of the last year. Empty for an empty table.
    QStringList widthSamples(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(int row, int column, bool plain) const;
    qint64 cellValue(int row, int column) const;
    QVariant totalOf(int column) const;

    QLocale locale_;
    ScheduleView view_ = ScheduleView::Payments;
    PaymentSchedule schedule_;
    std::vector<ScheduleYear> years_;
    Cents widestAmount_ = 0;
};

}  // namespace quorvel
