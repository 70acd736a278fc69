// The payment schedule's printout.
#include "schedule/schedule_printout.h"

#include <QPainter>

#include "schedule/schedule_chart.h"
#include "schedule/schedule_texts.h"

namespace quorvel {

namespace {

// The chart drawn into the page's picture area: as wide as the page, no taller than it is wide.
void drawChart(const SchedulePlan &plan, const QLocale &locale, QPainter &painter, const QRectF &area)
{
    ScheduleChart chart(locale);
    chart.setPlan(plan);
    chart.setPickingHintShown(false);
    const int width = 720;
    chart.resize(width, int(width * std::min(area.height() / area.width(), 0.75)));
    const qreal scale = area.width() / width;
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

}  // namespace

PrintTable SchedulePrintTable(const PaymentScheduleModel &model, const QLocale &locale)
{
    PrintTable table = PrintTableFromModel(model);
    const PaymentSchedule &schedule = model.schedule();
    const auto money = [&locale](Cents amount) { return FormatCents(amount, locale); };
    const Cents totalPrincipal = schedule.totalPaid - schedule.totalInterest - schedule.totalExtra;
    if (model.view() == ScheduleView::Payments) {
        const QList<QStringList> rows = table.groups.isEmpty() ? QList<QStringList>() : table.groups[0].rows;
        table.groups.clear();
        std::size_t next = 0;
        for (const ScheduleYear &year : YearlySubtotals(schedule)) {
            PrintTable::Group group;
            for (int i = 0; i < year.payments && next < std::size_t(rows.size()); ++i)
                group.rows << rows[qsizetype(next++)];
            group.subtotal = {QString(), QStringLiteral("Year %1").arg(year.year), money(year.paid - year.extra),
                money(year.interest), money(year.principal), money(year.extra), money(year.balance)};
            table.groups << group;
        }
        table.groupPerPage = true;
        table.totals = {{QString(), QStringLiteral("Total"), money(schedule.totalPaid - schedule.totalExtra),
            money(schedule.totalInterest), money(totalPrincipal), money(schedule.totalExtra), QString()}};
    } else {
        table.totals = {{QStringLiteral("Total"), QString::number(schedule.paymentCount()), money(schedule.totalPaid),
            money(schedule.totalInterest), money(totalPrincipal), money(schedule.totalExtra), QString()}};
    }
    return table;
}

Printout SchedulePrintout(const QStringList &texts, const PaymentScheduleModel &model, const QString &totals,
    const std::optional<SchedulePlan> &plan, const QDate &date, const QLocale &locale)
{
    Printout printout;
    printout.title = QStringLiteral("Payment schedule");
    printout.date = date;
    printout.locale = locale;
    printout.blocks << HeadingBlock(printout.title);
    for (const QString &text : texts) {
        if (!text.isEmpty())
            printout.blocks << ParagraphBlock(text);
    }
    if (model.rowCount() > 0)
        printout.blocks << TableBlock(SchedulePrintTable(model, locale));
    if (!totals.isEmpty())
        printout.blocks << ParagraphBlock(totals);
    if (plan) {
        printout.blocks << PictureBlock(QStringLiteral("Balance, interest and principal by year"),
            [plan = *plan, locale](QPainter &painter, const QRectF &area) { drawChart(plan, locale, painter, area); });
    }
    return printout;
}

}  // namespace quorvel
