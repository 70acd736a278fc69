// The schedule window's texts, every amount through FormatValue.
#include "schedule/schedule_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/format_value.h"
#include "common/numbers.h"

namespace quorvel {

namespace {

// Only a count of exactly 1 takes the singular, so 0 reads "0 months".
QString Plural(int count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

// Per million to percent in the locale's number format: 65000 is 6.5 percent. Kept apart from the
// overload for a loan because single rows can carry a rate of their own.
QString RateText(std::int64_t ratePerMillion, const QLocale &locale)
{
    return FormatPlainNumber(static_cast<double>(ratePerMillion) / 10'000, locale) + QStringLiteral(" %");
}

QString RateText(const LoanTerms &loan, const QLocale &locale)
{
    return RateText(loan.ratePerMillion, locale);
}

// Each change of the rate with the payment worked out anew at it: "; from payment 61 at 7 %:
// $1,330.60; from payment 73 at 9 %: $1,480.12"; nothing for a rate that stays.
QString RateChangesText(const PaymentSchedule &schedule, const QLocale &locale)
{
    QString text;
    // Starts at the second row, as the first rate already stands in the sentence this text is
    // added to. Each row is compared with the one before, so a rate that later returns to an
    // earlier value is reported again.
    for (std::size_t i = 1; i < schedule.rows.size(); ++i) {
        const ScheduleRow &row = schedule.rows[i];
        if (row.ratePerMillion != schedule.rows[i - 1].ratePerMillion)
            text += QStringLiteral("; from payment %1 at %2: %3")
                        .arg(row.number)
                        .arg(RateText(row.ratePerMillion, locale), FormatCents(row.payment, locale));
    }
    return text;
}

// The balance at the end of every fifth calendar year, then the payoff.
QString BalanceWords(const PaymentSchedule &schedule, const QLocale &locale)
{
    QStringList points;
    const std::vector<ScheduleYear> years = YearlySubtotals(schedule);
    // Index 4 is the fifth year, then 9, 14 and so on. The last year is skipped because the payoff
    // follows: 12 years give the fifth and tenth, 10 years only the fifth, and 5 or fewer just the
    // payoff. Adding 1 to i, instead of taking 1 from the unsigned size, keeps an empty list from
    // wrapping round.
    for (std::size_t i = 4; i + 1 < years.size(); i += 5)
        points << QStringLiteral("%1 at the end of %2").arg(FormatCents(years[i].balance, locale)).arg(years[i].year);
    points << QStringLiteral("%1 in %2").arg(FormatCents(0, locale), PayoffMonthText(schedule.payoffDate()));
    return points.join(QStringLiteral(", "));
}

}  // namespace

// Cents become units only here, for display; sums and comparisons elsewhere stay in whole cents.
QString FormatCents(Cents amount, const QLocale &locale)
{
    return FormatValue(static_cast<double>(amount) / 100, QString::fromLatin1(kScheduleMoneyPattern), locale);
}

QString PlainCents(Cents amount)
{
    // For values read back by programs: a point, two decimals and no grouping, whatever the
    // locale. The sign is taken from the whole amount because -50 cents has 0 whole units, which
    // would lose it; it gives "-0.50". The cents are padded, so 905 gives "9.05" and not "9.5".
    const Cents whole = amount / 100;
    const int cents = static_cast<int>(std::llabs(amount % 100));
    return QStringLiteral("%1%2.%3")
        .arg(amount < 0 ? QStringLiteral("-") : QString())
        .arg(std::llabs(whole))
        .arg(cents, 2, 10, QLatin1Char('0'));
}

QString PaymentDateText(const QDate &date, const QLocale &locale)
{
    // Short formats often hold two digits of the year, which is ambiguous for a loan running over
    // decades: "M/d/yy" becomes "M/d/yyyy". The check comes first because a format that already
    // has "yyyy" would be replaced twice over into eight letters.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

QString PayoffMonthText(const QDate &date)
{
    // The sentences are English, so their month names are too, whatever the user's locale.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(date, QStringLiteral("MMMM yyyy"));
}

QString ReadAsText(const QString &field, Cents amount, const QLocale &locale)
{
    // Both texts go in with one call, so a percent sign within the field name is not mistaken for
    // a marker.
    return QStringLiteral("%1: read as %2.").arg(field, FormatCents(amount, locale));
}

QString DurationText(int months)
{
    // Parts that are 0 are left out: 240 gives "20 years", 241 gives "20 years 1 month" and 7
    // gives "7 months". Only 0 itself keeps its zero, as "0 months".
    const int years = months / 12;
    const int rest = months % 12;
    if (years == 0)
        return Plural(rest, "month", "months");
    if (rest == 0)
        return Plural(years, "year", "years");
    return Plural(years, "year", "years") + QLatin1Char(' ') + Plural(rest, "month", "months");
}

QString PaymentText(const SchedulePlan &plan, const QLocale &locale)
{
    // The rate changes come from the chosen schedule, so their payment numbers count payments
    // every two weeks, as its table does.
    if (plan.kind == ScheduleKind::EveryTwoWeeks)
        return QStringLiteral("Payment every two weeks: %1, half the monthly payment of %2, at %3")
                   .arg(FormatCents(plan.chosen.regularPayment, locale), FormatCents(plan.plain.regularPayment, locale),
                       RateText(plan.loan, locale))
            + RateChangesText(plan.chosen, locale);
    // The payment named is the plain schedule's, as extras are told in SavingsText; the rate
    // changes still come from the chosen schedule, whose rows the table shows.
    return QStringLiteral("Monthly payment: %1 over %2 at %3")
               .arg(FormatCents(plan.plain.regularPayment, locale), Plural(plan.loan.months, "month", "months"),
                   RateText(plan.loan, locale))
        + RateChangesText(plan.chosen, locale);
}

QString TablePaymentText(const SchedulePlan &plan, const MortgageFigures &figures, const QLocale &locale)
{
    // A table payment that no schedule amount could match (only odd records hold one) gets no line.
    const double table = figures.dblMonthlyPayment * 100;
    // Written as a negated "at most" so that a value that is not a number fails it too and returns
    // here. It has to stand before the rounding, since llround has no defined result for a value
    // that does not fit.
    if (!(std::abs(table) <= static_cast<double>(kMaxScheduleCents)))
        return QString();
    const Cents tableCents = std::llround(RoundTo15Digits(table));
    // Compared in whole cents, so a table payment that rounds to the exact one gets no line;
    // 644.79 against 644.78 is told as 0.01 more.
    const Cents difference = tableCents - plan.plain.regularPayment;
    if (difference == 0)
        return QString();
    return QStringLiteral("The Mortgage Calculator's table payment is %1, %2 %3 than the exact payment.")
        .arg(FormatValue(figures.dblMonthlyPayment, QString::fromLatin1(kScheduleMoneyPattern), locale),
            FormatCents(std::llabs(difference), locale),
            difference < 0 ? QStringLiteral("less") : QStringLiteral("more"));
}

QString TotalsText(const PaymentSchedule &schedule, const QLocale &locale)
{
    QString paid = FormatCents(schedule.totalPaid, locale);
    // The schedule's total paid leaves the costs out, so they are added for the full sum and then
    // listed. Total interest below is the same with or without costs.
    if (schedule.withCosts) {
        // Each total is within kMaxScheduleCents, so four of them fit in 64 bits.
        const Cents all = schedule.totalPaid + schedule.totalEscrow + schedule.totalInsurance + schedule.totalHoa;
        paid = QStringLiteral("%1, of which escrow %2, mortgage insurance %3 and HOA %4")
                   .arg(FormatCents(all, locale), FormatCents(schedule.totalEscrow, locale),
                       FormatCents(schedule.totalInsurance, locale), FormatCents(schedule.totalHoa, locale));
    }
    return QStringLiteral("Total paid: %1; total interest: %2; %3; paid off in %4.")
        .arg(paid, FormatCents(schedule.totalInterest, locale), Plural(schedule.paymentCount(), "payment", "payments"),
            PayoffMonthText(schedule.payoffDate()));
}

QString OwnLoanHeading(const QString &name, const LoanTerms &loan, const QLocale &locale)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    // A name of nothing but spaces counts as none, so the heading never shows empty quotation
    // marks.
    const QString title = name.trimmed().isEmpty() ? QStringLiteral("Scenario")
                                                   : QStringLiteral("Scenario \u201c%1\u201d").arg(name.trimmed());
    // The title holds a name typed by the user. Filling all markers in one call keeps a name such
    // as "Plan %2" as typed; chained calls would put the amount into it. The first payment is one
    // month after the start, and a day the next month lacks moves to its last: a start on January
    // 31 gives the end of February.
    return QStringLiteral("%1: %2 at %3 over %4, first payment %5")
        .arg(title, FormatCents(loan.principal, locale), RateText(loan, locale), Plural(loan.months, "month", "months"),
            english.toString(loan.start.addMonths(1), QStringLiteral("MMMM d, yyyy")));
}

QString CostsText(const SchedulePlan &plan, const QLocale &locale)
{
    // Without an own loan there are no costs to tell, and the row check must come before front().
    if (!plan.costs || plan.chosen.rows.empty())
        return QString();
    // The first payment stands for all in this sentence; insurance can stop later, which the
    // second sentence tells.
    const ScheduleRow &first = plan.chosen.rows.front();
    const QString text
        = QStringLiteral("%1 also: escrow %2, mortgage insurance %3, HOA %4; %5 in all.")
              .arg(plan.kind == ScheduleKind::EveryTwoWeeks ? QStringLiteral("Every payment")
                                                            : QStringLiteral("Every month"),
                  FormatCents(first.escrow, locale), FormatCents(first.insurance, locale),
                  FormatCents(first.hoa, locale),
                  FormatCents(plan.chosen.regularPayment + first.escrow + first.insurance + first.hoa, locale));
    // 0 means no payment carries insurance, so there is no end to name.
    if (plan.insuranceEndPayment == 0)
        return text;
    // Payments count from 1 and rows from 0, so payment 61 is row 60. The number must be from 1 to
    // the count of rows; 0 is ruled out before both calls.
    const auto payment = [&](int number) {
        return QStringLiteral("payment %1 (%2)")
            .arg(number)
            .arg(PayoffMonthText(plan.chosen.rows[static_cast<std::size_t>(number - 1)].date));
    };
    QString insurance = QStringLiteral(" Mortgage insurance ends after %1").arg(payment(plan.insuranceEndPayment));
    // The right to ask is told only when it comes before the insurance ends anyway; at the same
    // payment or later it would gain the borrower nothing.
    if (plan.insuranceCancelPayment > 0 && plan.insuranceCancelPayment < plan.insuranceEndPayment)
        insurance += QStringLiteral("; you may ask to cancel it from %1, when the balance reaches 80 % of the original "
                                    "value of %2")
                         .arg(payment(plan.insuranceCancelPayment), FormatCents(plan.costs->originalValue, locale));
    return text + insurance + QLatin1Char('.');
}

QString SavingsText(const SchedulePlan &plan, const QLocale &locale)
{
    // Positive when the chosen schedule costs less interest than the plain one.
    const Cents interestSaved = plan.plain.totalInterest - plan.chosen.totalInterest;
    const QString newPayoff = PayoffMonthText(plan.chosen.payoffDate());
    const QString oldPayoff = PayoffMonthText(plan.plain.payoffDate());
    // Means something only between two monthly schedules, so only the case with extras uses it.
    const int fewer = plan.plain.paymentCount() - plan.chosen.paymentCount();
    switch (plan.kind) {
    case ScheduleKind::Plain:
        // Tells apart a schedule without extras, which needs no words, from one where extras were
        // typed but fall on no payment.
        if (plan.extrasUnused)
            return QStringLiteral("No extra payment falls on one of the %1, so nothing changes.")
                .arg(Plural(plan.plain.paymentCount(), "payment", "payments"));
        return QString();
    case ScheduleKind::WithExtras:
        // Small extras can lower the interest and the last payment without saving a whole payment;
        // then the payoff is named once, with no "instead of".
        if (fewer == 0)
            return QStringLiteral("With the extra payments: %1 as without them, %2 less interest, paid off in %3.")
                .arg(Plural(plan.chosen.paymentCount(), "payment", "payments"), FormatCents(interestSaved, locale),
                    newPayoff);
        // Each chained call fills the lowest marker left, so the calls must stay in the order of
        // the markers. The last three texts share one call.
        return QStringLiteral("With the extra payments: %1 instead of %2 (%3 fewer), %4 less interest, paid off in %5 "
                              "instead of %6.")
            .arg(Plural(plan.chosen.paymentCount(), "payment", "payments"))
            .arg(plan.plain.paymentCount())
            .arg(fewer)
            .arg(FormatCents(interestSaved, locale), newPayoff, oldPayoff);
    // Compares payoff dates and not counts: 26 payments a year against 12 would look like more
    // payments even though the loan ends sooner.
    case ScheduleKind::EveryTwoWeeks:
        return QStringLiteral("Every two weeks: paid off in %1 instead of %2, %3 sooner, with %4 less interest.")
            .arg(newPayoff, oldPayoff, DurationText(MonthsBetween(plan.chosen.payoffDate(), plan.plain.payoffDate())),
                FormatCents(interestSaved, locale));
    }
    // Reached only by a value outside the three kinds; it gives every path a result.
    return QString();
}

QString ChartYearText(const ChartYear &year, ScheduleKind kind, const QLocale &locale)
{
    // The balance without extras comes first for each kind; a plain schedule gets no second one,
    // as it would be the same figure.
    QString text = QStringLiteral("%1: balance %2").arg(year.year).arg(FormatCents(year.plainBalance, locale));
    if (kind == ScheduleKind::WithExtras)
        text += QStringLiteral(", with the extra payments ") + FormatCents(year.chosenBalance, locale);
    else if (kind == ScheduleKind::EveryTwoWeeks)
        text += QStringLiteral(", every two weeks ") + FormatCents(year.chosenBalance, locale);
    text += QStringLiteral("; interest %1, principal %2")
                .arg(FormatCents(year.interest, locale), FormatCents(year.principal, locale));
    if (kind == ScheduleKind::WithExtras)
        text += QStringLiteral(", extra ") + FormatCents(year.extra, locale);
    return text;
}

QString ChartDescription(const SchedulePlan &plan, const QLocale &locale)
{
    // Puts the chart into words: first the balance lines, the plain one and then the chosen one
    // where it differs in kind, then the bars of the chosen schedule.
    QString text = QStringLiteral("Balance from %1: %2.")
                       .arg(FormatCents(plan.loan.principal, locale), BalanceWords(plan.plain, locale));
    if (plan.kind == ScheduleKind::WithExtras)
        text += QStringLiteral(" With the extra payments: %1.").arg(BalanceWords(plan.chosen, locale));
    else if (plan.kind == ScheduleKind::EveryTwoWeeks)
        text += QStringLiteral(" Every two weeks: %1.").arg(BalanceWords(plan.chosen, locale));
    // The bars in short: the first year, the year principal first passes interest, the last year.
    // Every year's figures are in the table's years view.
    // Principal and extras are counted apart, as the table's columns count them.
    const std::vector<ScheduleYear> years = YearlySubtotals(plan.chosen);
    const auto split = [&](const ScheduleYear &year) {
        QString words = QStringLiteral("%1 interest %2, principal %3")
                            .arg(year.year)
                            .arg(FormatCents(year.interest, locale), FormatCents(year.principal, locale));
        if (plan.kind == ScheduleKind::WithExtras)
            words += QStringLiteral(", extra ") + FormatCents(year.extra, locale);
        return words;
    };
    // Needs at least one year, so the chosen schedule must have a payment; front() on an empty
    // list is undefined.
    text += QStringLiteral(" Paid in the year: ") + split(years.front());
    // Finds the first year with strictly more principal than interest; a year where they are equal
    // does not count, and extras do not bring it forward by being added to principal.
    const auto turn = std::find_if(
        years.begin(), years.end(), [](const ScheduleYear &year) { return year.principal > year.interest; });
    // When the very first year already has more principal there is no turn to tell, and the end of
    // the list means it never happens.
    if (turn != years.begin() && turn != years.end())
        text += QStringLiteral("; from %1 on more principal than interest").arg(turn->year);
    // A loan paid within one calendar year has the same first and last year, which would otherwise
    // be told twice.
    if (years.size() > 1)
        text += QStringLiteral("; ") + split(years.back());
    return text + QLatin1Char('.');
}

}  // namespace quorvel
