// The what-if answers as tables.
#include "whatif/what_if_tables.h"

#include "scenarios/scenario_texts.h"
#include "schedule/schedule_texts.h"

namespace quorvel::scenarios {

namespace {

// Lays out finished what-if answers as ComparisonTable values, doing no loan arithmetic of its
// own. Small cell makers pair the text shown in the given locale with a kind and a raw value, and
// three table functions arrange those cells under headings. Row names and rows of cells are
// appended in step, and each row has one cell per column in heading order, so a new column needs
// both a heading and a cell at the same position. Money arrives in cents and its raw value is in
// whole currency units: 123456 gives 1234.56.
ComparisonCell MoneyCell(Cents amount, const QLocale &locale)
{
    return {MoneyText(amount, locale), CellKind::Money, static_cast<double>(amount) / 100};
}

// The rate comes in thousandths of a percent, so 6125 has the raw value 6.125, a percentage and
// not the fraction 0.06125.
ComparisonCell PercentCell(MilliPercent value, const QLocale &locale)
{
    return {PercentText(value, locale), CellKind::Percent, static_cast<double>(value) / 1000};
}

ComparisonCell TextCell(const QString &text)
{
    return {text, CellKind::Text, text};
}

// Without a break-even there is no month to give, so the cell is text: a shorterTerm of 300 reads
// "never within 300 months". A break-even of 28 reads "month 28" and keeps 28 as its raw value.
ComparisonCell BreakEvenCell(const RefinancePath &path)
{
    if (!path.breakEven)
        return TextCell(QStringLiteral("never within %1 months").arg(path.shorterTerm));
    return {QStringLiteral("month %1").arg(*path.breakEven), CellKind::Count, *path.breakEven};
}

}  // namespace

ComparisonTable PaymentPathTable(const Scenario &scenario, const ScenarioFigures &figures, const QLocale &locale)
{
    ComparisonTable table;
    table.columns = {QStringLiteral("Date"), QStringLiteral("Rate, index held at closing"),
        QStringLiteral("Payment, index held at closing"), QStringLiteral("Rate, assumed index"),
        QStringLiteral("Payment, assumed index"), QStringLiteral("Rate, worst case"),
        QStringLiteral("Payment, worst case")};
    // A fixed rate has no adjustable figures. Its single row repeats the same rate and payment
    // under all three paths, which fills the seven columns.
    if (!figures.adjustable) {
        table.rows << QStringLiteral("Payment 1");
        const QDate first = scenario.firstPayment;
        const ComparisonCell rate = TextCell(QStringLiteral("fixed"));
        const ComparisonCell payment = MoneyCell(figures.principalAndInterest, locale);
        table.cells.push_back(
            {{PaymentDateText(first, locale), CellKind::Date, first}, rate, payment, rate, payment, rate, payment});
        return table;
    }
    const AdjustableFigures &a = *figures.adjustable;
    // Every path has its steps at the same payments; a schedule that ends early has fewer.
    for (std::size_t i = 0; i < a.atClosingPath.size(); ++i) {
        // The path with the index held at closing sets how many rows there are, and gives each its
        // payment number and date.
        const PaymentChange &closing = a.atClosingPath[i];
        table.rows << QStringLiteral("Payment %1").arg(closing.fromPayment);
        // The reference to the new row stays good because nothing else is appended to table.cells
        // until the next pass.
        std::vector<ComparisonCell> &cells = table.cells.emplace_back();
        cells.push_back({PaymentDateText(closing.date, locale), CellKind::Date, closing.date});
        // The order of the paths here must match the order of the headings above.
        for (const std::vector<PaymentChange> *path : {&a.atClosingPath, &a.assumedPath, &a.worstCasePath}) {
            if (i < path->size()) {
                cells.push_back(PercentCell((*path)[i].rate, locale));
                cells.push_back(MoneyCell((*path)[i].payment, locale));
            } else {
                // Both the rate and the payment need a filler, or the next path's figures would
                // slide under the wrong headings. With four steps on the assumed path, the fifth
                // row says "repaid" twice there.
                cells.push_back(TextCell(QStringLiteral("repaid")));
                cells.push_back(TextCell(QStringLiteral("repaid")));
            }
        }
    }
    return table;
}

ComparisonTable RefinanceTable(const Refinance &refinance, const QLocale &locale)
{
    ComparisonTable table;
    table.columns = {QStringLiteral("The new loan's own payment"), QStringLiteral("Keeping the old payment")};
    // Adds the row's name and its two cells together, so names and cells cannot get out of step.
    const auto both = [&](const QString &row, const ComparisonCell &plain, const ComparisonCell &keeping) {
        table.rows << row;
        table.cells.push_back({plain, keeping});
    };
    // For figures that do not depend on which payment is made: one cell goes into both columns.
    const auto same = [&](const QString &row, const ComparisonCell &cell) { both(row, cell, cell); };
    same(QStringLiteral("Balance of the current loan today"), MoneyCell(refinance.current.balance, locale));
    same(QStringLiteral("Months left on the current loan"),
        {QString::number(refinance.current.remainingMonths), CellKind::Count, refinance.current.remainingMonths});
    same(QStringLiteral("Current payment"), MoneyCell(refinance.oldPayment, locale));
    same(QStringLiteral("New loan amount"), MoneyCell(refinance.newLoan, locale));
    same(QStringLiteral("Costs (points and closing costs)"), MoneyCell(refinance.costs, locale));
    same(QStringLiteral("Costs paid in cash"), MoneyCell(refinance.costsInCash, locale));
    same(QStringLiteral("Cash out"), MoneyCell(refinance.cashOut, locale));
    const RefinancePath &plain = refinance.plain, &keeping = refinance.keepingOldPayment;
    both(QStringLiteral("New payment"), MoneyCell(plain.payment, locale), MoneyCell(keeping.payment, locale));
    same(QStringLiteral("Monthly saving"), MoneyCell(refinance.monthlySaving, locale));
    both(QStringLiteral("Payments of the new loan"), {QString::number(plain.payments), CellKind::Count, plain.payments},
        {QString::number(keeping.payments), CellKind::Count, keeping.payments});
    both(QStringLiteral("Break-even"), BreakEvenCell(plain), BreakEvenCell(keeping));
    both(QStringLiteral("Months the saving is counted over"),
        {QString::number(plain.horizon), CellKind::Count, plain.horizon},
        {QString::number(keeping.horizon), CellKind::Count, keeping.horizon});
    // "Then" means the end of the months in the row above, which can differ between the two
    // columns, so these two rows belong together.
    both(QStringLiteral("Saving then, counting what is still owed on each loan"),
        MoneyCell(plain.savingAtHorizon, locale), MoneyCell(keeping.savingAtHorizon, locale));
    return table;
}

ComparisonTable RentOrBuyTable(const RentOrBuyResult &result, const QLocale &locale)
{
    ComparisonTable table;
    table.columns = {QStringLiteral("Home value"), QStringLiteral("Balance owed"), QStringLiteral("Selling costs"),
        QStringLiteral("Buyer's savings"), QStringLiteral("Net worth buying"), QStringLiteral("Net worth renting"),
        QStringLiteral("Buying minus renting"), QStringLiteral("Owner paid that year"),
        QStringLiteral("Rent paid that year")};
    // A result without years gives a table with headings and no rows. The difference is taken from
    // the result, not subtracted again here.
    for (const RentOrBuyYear &year : result.years) {
        table.rows << QStringLiteral("Year %1").arg(year.year);
        table.cells.push_back({MoneyCell(year.homeValue, locale), MoneyCell(year.balance, locale),
            MoneyCell(year.sellingCosts, locale), MoneyCell(year.buyerSavings, locale),
            MoneyCell(year.buyNetWorth, locale), MoneyCell(year.rentNetWorth, locale),
            MoneyCell(year.difference, locale), MoneyCell(year.ownerPaid, locale), MoneyCell(year.rentPaid, locale)});
    }
    return table;
}

QString RentOrBuySimplifications()
{
    // These sentences describe how the rent or buy figures are worked out, so a change to that
    // calculation has to be reflected here.
    return QStringLiteral(
        "Simplified: no taxes on gains, no tax deductions, no inflation adjustment. Each month whichever side pays "
        "less invests the difference at the yearly return; the buyer's cash to close is the renter's starting "
        "savings. Tax and maintenance follow the home's value; rent rises once a year, and home insurance and HOA "
        "with it.");
}

}  // namespace quorvel::scenarios
