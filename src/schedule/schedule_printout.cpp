// The payment schedule's printout.
#include "schedule/schedule_printout.h"

#include <QPainter>

#include "common/format_value.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_texts.h"

namespace quorvel {

namespace {

// The chart drawn into the page's picture area: as wide as the page, no taller than it is wide.
void drawChart(const SchedulePlan &plan, const QLocale &locale, QPainter &painter, const QRectF &area)
{
    // Built only for this one drawing, from the plan and locale handed in, so a chart on the
    // screen is not touched; the picking hint goes because nobody can pick on paper.
    ScheduleChart chart(locale);
    chart.setPlan(plan);
    chart.setPickingHintShown(false);
    const int width = 720;
    // An area of 500 by 300 gives 720 by 432; one of 500 by 700 would give a ratio of 1.4, is held
    // at 0.75 and gives 720 by 540. The height follows the width, so the single scale below fits
    // both directions without distortion.
    chart.resize(width, int(width * std::min(area.height() / area.width(), 0.75)));
    const qreal scale = area.width() / width;
    // Moved first and scaled second: the corner is in page units, and after scaling it would be
    // multiplied by the scale as well.
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    // The screen's size in pixels, which the scale carries onto the page with the chart.
    QFont font = chart.font();
    font.setPixelSize(QFontInfo(chart.font()).pixelSize());
    painter.setFont(font);
    chart.paint(painter);
}

// Per million to percent: 65000 gives "6.5" and 60000 gives "6", since the 'g' format drops
// trailing zeros. The decimal sign is a point in every locale, as the workbook facts and the file
// name use this text as it is.
QString rateText(std::int64_t ratePerMillion)
{
    return QString::number(double(ratePerMillion) / 10000.0, 'g', 10);
}

// Without a range every year is wanted; with one, its first and last year count too.
bool inYears(int year, const std::optional<YearRange> &years)
{
    return !years || (year >= years->first && year <= years->second);
}

}  // namespace

QList<WorkbookFact> ScheduleFacts(const SchedulePlan &plan, const ScheduleInputs &inputs, const QLocale &locale)
{
    const LoanTerms &loan = plan.loan;
    // A loan of 0 months marks an empty plan, which has no facts.
    if (loan.months == 0)
        return {};
    QList<WorkbookFact> facts {
        {QStringLiteral("Loan"), PlainCents(loan.principal), ColumnKind::Money},
        {QStringLiteral("Interest rate"), rateText(loan.ratePerMillion), ColumnKind::Percent},
        {QStringLiteral("Term"), DurationText(loan.months), ColumnKind::Text},
        {QStringLiteral("Loan starts on"), loan.start, ColumnKind::Date},
    };
    // Taken from the chosen schedule, whose dates differ from the plain one's when paying every
    // two weeks; front() needs at least one row.
    if (!plan.chosen.rows.empty())
        facts.append({QStringLiteral("First payment"), plan.chosen.rows.front().date, ColumnKind::Date});
    // Returns before the extras: the inputs may still hold amounts typed for them, but this kind
    // of schedule leaves them out, so listing them would be false.
    if (plan.kind == ScheduleKind::EveryTwoWeeks) {
        facts.append({QStringLiteral("Payments"), QStringLiteral("every two weeks, half the monthly payment"),
            ColumnKind::Text});
        return facts;
    }
    facts.append({QStringLiteral("Payments"), QStringLiteral("monthly"), ColumnKind::Text});
    const auto amount = [&locale](const QString &text) {
        // A text that cannot be read counts as 0 and so gets no fact, which keeps this function
        // from throwing. The field name is left empty because it would only appear in the message
        // dropped here.
        try {
            return ReadExtraAmount(text, QString(), locale);
        } catch (const ScheduleProblem &) {
            return Cents(0);
        }
    };
    const Cents monthly = amount(inputs.monthlyExtra);
    const Cents yearly = amount(inputs.yearlyExtra);
    if (monthly > 0)
        facts.append({QStringLiteral("Extra every month from payment %1").arg(inputs.monthlyFrom), PlainCents(monthly),
            ColumnKind::Money});
    // The month is named in English, like the rest of the label, whatever the locale; yearlyMonth
    // must be 1 to 12.
    if (yearly > 0)
        facts.append({QStringLiteral("Extra every year in %1").arg(QLocale::c().monthName(inputs.yearlyMonth)),
            PlainCents(yearly), ColumnKind::Money});
    // One fact for each entry in the order held; two entries for the same payment stay two facts.
    for (const OneOffPayment &oneOff : inputs.oneOffs)
        facts.append(
            {QStringLiteral("Extra with payment %1").arg(oneOff.month), PlainCents(oneOff.amount), ColumnKind::Money});
    // Says "none" only when no line was added above, so the list always states something about
    // extras.
    if (monthly <= 0 && yearly <= 0 && inputs.oneOffs.empty())
        facts.append({QStringLiteral("Extra payments"), QStringLiteral("none"), ColumnKind::Text});
    return facts;
}

QString ScheduleFactsText(const QList<WorkbookFact> &facts, const QLocale &locale)
{
    QStringList lines;
    for (const WorkbookFact &fact : facts) {
        QString value = fact.value.toString();
        // Money facts hold the text of PlainCents, such as "1330.60". Times 100 that may land a
        // hair beside 133060 in binary, so it is rounded back to whole cents before the locale's
        // format is applied.
        if (fact.kind == ColumnKind::Money)
            value = FormatCents(qRound64(fact.value.toString().toDouble() * 100), locale);
        else if (fact.kind == ColumnKind::Percent)
            value += QStringLiteral(" %");
        else if (fact.kind == ColumnKind::Date)
            value = FormatValue(fact.value.toDate(), QStringLiteral("Long Date"), locale);
        lines << fact.label + QStringLiteral(": ") + value;
    }
    return lines.join(QLatin1Char('\n'));
}

QString ScheduleFileName(const SchedulePlan *plan, const QLocale &locale)
{
    const QString title = QStringLiteral("Payment schedule");
    if (!plan || plan->loan.months == 0)
        return title;
    // All four texts are put in by one call, so nothing inside an inserted text is taken for a
    // marker, and the lone percent sign after the rate stays as written.
    return QStringLiteral("%1, %2 at %3 % over %4")
        .arg(title, FormatCents(plan->loan.principal, locale), rateText(plan->loan.ratePerMillion),
            DurationText(plan->loan.months));
}

PrintTable SchedulePrintTable(const PaymentScheduleModel &model, const QLocale &locale,
    const std::optional<YearRange> &years, const SchedulePaper &paper)
{
    PrintTable table = PrintTableFromModel(model);
    const PaymentSchedule &schedule = model.schedule();
    const auto money = [&locale](Cents amount) { return FormatCents(amount, locale); };
    // The cell texts are kept before the groups are cleared, then dealt out again by calendar year
    // below; cells therefore read just as the model shows them.
    const QList<QStringList> rows = table.groups.isEmpty() ? QList<QStringList>() : table.groups[0].rows;
    table.groups.clear();
    // Sums the wanted years only, for the "Total" row; its balance stays unused, since balances do
    // not add up.
    ScheduleYear sum;
    // Index of the next model row. It moves on through years that are not printed too, otherwise
    // the texts would slip against the years and payments they belong to.
    std::size_t next = 0;
    PrintTable::Group byYear;
    // The costs' columns, where the schedule shows them, in every subtotal and the totals too.
    const auto costs = [&](const ScheduleYear &year) {
        // An empty list adds no cells, so rows stay as wide as the headings of a schedule without
        // costs.
        return schedule.withCosts ? QStringList {money(year.escrow), money(year.insurance), money(year.hoa)}
                                  : QStringList();
    };
    // What has been paid to date, in the two columns that follow where they were asked for.
    Cents interestToDate = 0, principalToDate = 0;
    // Reads the running sums at the moment of the call, so they must be raised before a row's
    // cells are made.
    const auto toDate = [&] {
        return paper.paidToDate ? QStringList {money(interestToDate), money(principalToDate)} : QStringList();
    };
    if (paper.paidToDate) {
        table.headings << QStringLiteral("Interest paid to date") << QStringLiteral("Principal paid to date");
        // Brings the alignments to one for each of the model's own headings first, padding with
        // left. With 7 headings grown to 9, the list becomes 7 long and the two right alignments
        // land under the new columns.
        table.alignments.resize(table.headings.size() - 2, Qt::AlignLeft);
        table.alignments << Qt::AlignRight << Qt::AlignRight;
    }
    // Goes through every year even when only some are printed, because the sums to date count from
    // the first payment of the loan.
    for (const ScheduleYear &year : YearlySubtotals(schedule)) {
        const bool wanted = inYears(year.year, years);
        if (wanted) {
            sum.payments += year.payments;
            sum.paid += year.paid;
            sum.interest += year.interest;
            sum.principal += year.principal;
            sum.extra += year.extra;
            sum.escrow += year.escrow;
            sum.insurance += year.insurance;
            sum.hoa += year.hoa;
        }
        // In this view the model has one row for each calendar year, so a year uses up one row
        // instead of one per payment.
        if (model.view() == ScheduleView::Years) {
            interestToDate += year.interest;
            principalToDate += year.principal + year.extra;
            if (wanted && next < std::size_t(rows.size()))
                byYear.rows << rows[qsizetype(next)] + toDate();
            ++next;
            continue;
        }
        PrintTable::Group group;
        // Takes as many rows as the year has payments. The sums to date grow for unwanted years as
        // well: printing only the third year starts with what the first two already paid.
        for (int i = 0; i < year.payments && next < std::size_t(rows.size()); ++i, ++next) {
            const ScheduleRow &payment = schedule.rows[next];
            interestToDate += payment.interest;
            principalToDate += payment.principal + payment.extra;
            if (wanted)
                group.rows << rows[qsizetype(next)] + toDate();
        }
        if (!wanted)
            continue;
        // Paid includes the extras, which have their own column here, so they are taken off:
        // 13,000 paid with 1,000 extra shows as 12,000 and 1,000.
        group.subtotal = {QString(), QStringLiteral("Year %1").arg(year.year), money(year.paid - year.extra),
            money(year.interest), money(year.principal), money(year.extra), money(year.balance)};
        // Costs come before the sums to date, in the order of the headings, where the latter were
        // added last.
        group.subtotal << costs(year) << toDate();
        table.groups << group;
    }
    if (model.view() == ScheduleView::Payments) {
        table.groupPerPage = paper.pagePerYear;
        table.totals = {{QString(), QStringLiteral("Total"), money(sum.paid - sum.extra), money(sum.interest),
            money(sum.principal), money(sum.extra), QString()}};
    } else {
        // All years form one group without a subtotal. Unlike the payments view, the paid column
        // here keeps the extras in, and the second cell counts payments.
        table.groups << byYear;
        table.totals = {{QStringLiteral("Total"), QString::number(sum.payments), money(sum.paid), money(sum.interest),
            money(sum.principal), money(sum.extra), QString()}};
    }
    // Costs are totalled, but the sums to date are not: they are running figures, and the last row
    // already shows where they end.
    table.totals.first() << costs(sum);
    return table;
}

WorkbookChart ScheduleYearsChart(const SchedulePlan &plan)
{
    using Look = WorkbookChart::Look;
    WorkbookChart chart;
    chart.title = QStringLiteral("By year");
    chart.categoryHeading = QStringLiteral("Year");
    const std::vector<ChartYear> years = ChartYears(plan);
    // Adds one series by reading the given field from each year, turned from cents into whole
    // units: 133060 becomes 1330.60.
    const auto series = [&](const QString &name, Look look, Cents ChartYear::*field) {
        WorkbookChart::Series line {name, look, {}};
        for (const ChartYear &year : years)
            line.amounts << double(year.*field) / 100;
        chart.series << line;
    };
    series(QStringLiteral("Balance"), Look::Line, &ChartYear::plainBalance);
    // For a plain schedule the chosen balances equal the plain ones, so a second line would only
    // cover the first.
    if (plan.kind != ScheduleKind::Plain)
        series(plan.kind == ScheduleKind::WithExtras ? QStringLiteral("Balance with the extra payments")
                                                     : QStringLiteral("Balance paying every two weeks"),
            Look::Line, &ChartYear::chosenBalance);
    series(QStringLiteral("Interest"), Look::StackedColumns, &ChartYear::interest);
    series(QStringLiteral("Principal"), Look::StackedColumns, &ChartYear::principal);
    if (plan.kind == ScheduleKind::WithExtras)
        series(QStringLiteral("Extra"), Look::StackedColumns, &ChartYear::extra);
    // Uses the same list in the same order as the series, so the nth category belongs to the nth
    // amount of each.
    for (const ChartYear &year : years)
        chart.categories << year.year;
    return chart;
}

Printout SchedulePrintout(const QList<WorkbookFact> &facts, const QStringList &texts, const PaymentScheduleModel &model,
    const QString &totals, const std::optional<SchedulePlan> &plan, const QDate &date, const QLocale &locale,
    const std::optional<YearRange> &years, const SchedulePaper &paper)
{
    Printout printout;
    printout.title = QStringLiteral("Payment schedule");
    printout.date = date;
    printout.locale = locale;
    printout.blocks << HeadingBlock(printout.title);
    if (!facts.isEmpty())
        printout.blocks << ParagraphBlock(ScheduleFactsText(facts, locale));
    for (const QString &text : texts) {
        if (!text.isEmpty())
            printout.blocks << ParagraphBlock(text);
    }
    if (years)
        printout.blocks << HeadingBlock(years->first == years->second
                ? QStringLiteral("The year %1").arg(years->first)
                : QStringLiteral("The years %1 to %2").arg(years->first).arg(years->second));
    if (model.rowCount() > 0)
        printout.blocks << TableBlock(SchedulePrintTable(model, locale, years, paper));
    if (!totals.isEmpty())
        printout.blocks << ParagraphBlock(totals);
    // The chart covers the whole loan, so it is left out when only some years are printed.
    if (plan && !years) {
        // Plan and locale are captured by value because the picture is drawn when the printout is,
        // by which time the caller's own may be gone.
        printout.blocks << PictureBlock(QStringLiteral("Balance, interest and principal by year"),
            [plan = *plan, locale](QPainter &painter, const QRectF &area) { drawChart(plan, locale, painter, area); });
    }
    return printout;
}

}  // namespace quorvel
