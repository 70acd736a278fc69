// Refinancing against keeping the current loan.
#include "whatif/refinance.h"

#include <algorithm>

#include "common/format_value.h"
#include "scenarios/break_even.h"
#include "scenarios/scenario_figures.h"

namespace quorvel::scenarios {

namespace {

// Compares keeping a loan with replacing it, by turning both into payment streams and following
// the cumulative saving between them. CompareRefinance settles the old schedule first, then the
// size and costs of the new loan, and runs PathOf twice against the same old stream: once with the
// new loan's own payment, once with the monthly saving added as an extra. LoanTodayFromOriginal
// can supply the current loan from its first terms, and RefinanceVerdict puts one finished path
// into words. Amounts are whole cents, and months count from 1 at the new loan's first payment.
PaymentStream StreamOf(const PaymentSchedule &schedule, Cents upfront, Cents startBalance)
{
    PaymentStream stream;
    stream.upfront = upfront;
    stream.startBalance = startBalance;
    for (const ScheduleRow &row : schedule.rows) {
        stream.payments.push_back(row.payment + row.extra);
        stream.balances.push_back(row.balance);
    }
    stream.term = schedule.paymentCount();
    return stream;
}

RefinancePath PathOf(
    const PaymentStream &old, const PaymentSchedule &schedule, Cents upfront, Cents newLoan, int horizonMonths)
{
    const PaymentStream alternative = StreamOf(schedule, upfront, newLoan);
    RefinancePath path;
    path.payment = schedule.rows.empty() ? 0 : schedule.rows.front().payment + schedule.rows.front().extra;
    path.payments = schedule.paymentCount();
    path.shorterTerm = std::min(old.term, alternative.term);
    // With no horizon given, the two paths of one comparison can be measured over different spans,
    // because extra payments may end the new loan sooner.
    path.horizon = horizonMonths > 0 ? horizonMonths : path.shorterTerm;
    path.breakEven = BreakEvenMonth(old, alternative);
    // Long enough for both uses below: the loop reads up to the shorter term, while the horizon
    // may lie beyond it.
    const std::vector<Cents> savings = CumulativeSavings(old, alternative, std::max(path.horizon, path.shorterTerm));
    for (int month = 1; month <= path.shorterTerm; ++month) {
        if (savings[static_cast<std::size_t>(month)] >= 0) {
            if (path.firstAhead == 0)
                path.firstAhead = month;
            // Overwritten at each month that is not behind, so it ends as the last one; months
            // between firstAhead and lastAhead may still be behind.
            path.lastAhead = month;
        }
    }
    path.savingAtHorizon = savings[static_cast<std::size_t>(path.horizon)];
    return path;
}

// Drops the sign, so the caller's wording has to say whether the amount is a saving or a cost.
QString Dollars(Cents cents, const QLocale &locale)
{
    const Cents dollars = RoundedShare(cents < 0 ? -cents : cents, 1, 100);
    return FormatValue(static_cast<double>(dollars), QStringLiteral("$###,##0"), locale);
}

QString Span(int months)
{
    // 120 months reads "10 years", while 31 stays "31 months".
    if (months % 12 == 0)
        return months == 12 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(months / 12);
    return months == 1 ? QStringLiteral("1 month") : QStringLiteral("%1 months").arg(months);
}

QString Month(int month, const QDate &firstPayment)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Month 1 is firstPayment itself, hence the month - 1. The locale is fixed to match the
    // English sentence around it.
    return QStringLiteral("month %1 (%2)")
        .arg(month)
        .arg(english.toString(firstPayment.addMonths(month - 1), QStringLiteral("MMMM yyyy")));
}

}  // namespace

LoanToday LoanTodayFromOriginal(const LoanTerms &original, const QDate &today)
{
    const PaymentSchedule schedule = BuildPayments(original);
    int made = 0;
    // Relies on the rows being in date order; a payment dated today counts as made.
    while (made < schedule.paymentCount() && schedule.rows[static_cast<std::size_t>(made)].date <= today)
        ++made;
    LoanToday loan;
    // The rate of the next payment: a loan whose rate has changed carries on at the new one.
    loan.ratePerMillion = made < schedule.paymentCount() ? schedule.rows[static_cast<std::size_t>(made)].ratePerMillion
                                                         : original.ratePerMillion;
    // After 60 payments the balance is that of row 59, while the next payment is row 60. With none
    // made there is no earlier row, so the principal stands.
    loan.balance = made == 0 ? original.principal : schedule.rows[static_cast<std::size_t>(made - 1)].balance;
    loan.remainingSchedule.assign(schedule.rows.begin() + made, schedule.rows.end());
    loan.remainingMonths = static_cast<int>(loan.remainingSchedule.size());
    return loan;
}

Refinance CompareRefinance(const LoanToday &current, const RefinanceTerms &terms)
{
    Refinance refinance;
    refinance.current = current;
    const QDate start(2000, 1, 1);  // the dates do not count here, only the months
    // A loan whose terms are known keeps its own payment and schedule: worked out again from today's
    // balance, the payment could differ from it by a cent.
    PaymentSchedule old;
    // An empty schedule is the sign that only balance, rate and months are known.
    if (current.remainingSchedule.empty())
        old = BuildPayments(LoanTerms {current.balance, current.ratePerMillion, current.remainingMonths, start, {}});
    else {
        old.rows = current.remainingSchedule;
        old.regularPayment = old.rows.front().payment;
    }
    refinance.oldPayment = old.regularPayment;

    // Points are a percent of the new loan: rolled in, the loan is what it must be to carry them too.
    const Cents carried
        = current.balance + terms.closingCosts + (terms.costs == RefinanceCosts::CashOut ? terms.cashOut : 0);
    if (terms.costs == RefinanceCosts::PaidInCash) {
        refinance.newLoan = current.balance;
        // Points are taken on the balance here, as the loan does not grow: 1 % of $200,000 plus
        // $4,000 of closing costs is $6,000 in cash.
        refinance.costs = terms.closingCosts + RoundedShare(refinance.newLoan, terms.points, 100'000);
        refinance.costsInCash = refinance.costs;
    } else {
        // Solves loan - points = carried. With $204,000 to carry and 1 % points the loan is
        // $206,060.61, of which $2,060.61 is points; 1 % of $204,000 would fall short.
        refinance.newLoan = RoundedShare(carried, 100'000, 100'000 - terms.points);
        // newLoan - carried is the points alone, so cash taken out is not counted as a cost.
        refinance.costs = refinance.newLoan - carried + terms.closingCosts;
        refinance.cashOut = terms.costs == RefinanceCosts::CashOut ? terms.cashOut : 0;
    }
    // Checked before the new loan's schedule is built from the amount.
    if (refinance.newLoan > kMaxScheduleCents)
        throw TooLargeLoan();

    LoanTerms loan {refinance.newLoan, terms.ratePerMillion, terms.months, start, {}};
    // Built before the extra is set below, since the extra is derived from this schedule's regular
    // payment.
    const PaymentSchedule plain = BuildPayments(loan);
    refinance.monthlySaving = refinance.oldPayment - plain.regularPayment;
    const PaymentStream oldStream = StreamOf(old, 0, current.balance);
    // Cash taken out is money in hand at the start, as costs paid in cash are money gone.
    const Cents upfront = refinance.costsInCash - refinance.cashOut;
    refinance.plain = PathOf(oldStream, plain, upfront, refinance.newLoan, terms.horizonMonths);
    // An old payment of $1,500 against a new one of $1,350 gives an extra of $150. When the new
    // payment is higher the extra is 0, and both paths come out the same.
    loan.extras.monthly = std::max<Cents>(0, refinance.monthlySaving);
    refinance.keepingOldPayment
        = PathOf(oldStream, BuildPayments(loan), upfront, refinance.newLoan, terms.horizonMonths);
    return refinance;
}

QString RefinanceVerdict(
    const Refinance &refinance, const RefinancePath &path, const QDate &firstPayment, const QLocale &locale)
{
    // A saving of exactly 0 is worded as "saves".
    const QString over = path.savingAtHorizon >= 0
        ? QStringLiteral("over %1 it saves %2").arg(Span(path.horizon), Dollars(path.savingAtHorizon, locale))
        : QStringLiteral("over %1 it costs %2 more").arg(Span(path.horizon), Dollars(path.savingAtHorizon, locale));
    const QString counting = QStringLiteral(", counting what is still owed on each loan.");
    // Cash taken out without costs still goes on to the payback wording, because it also sets the
    // saving's starting point.
    if (refinance.costs == 0 && refinance.cashOut == 0)
        return QStringLiteral("Refinancing has no costs to pay back; ") + over + counting;
    const QString costs = QStringLiteral("its %1 of costs").arg(Dollars(refinance.costs, locale));
    if (path.breakEven)
        return QStringLiteral("Refinancing pays back %1 in %2; ").arg(costs, Month(*path.breakEven, firstPayment))
            + over + counting;
    // Without a break-even month, being ahead at some point means the lead was lost again before
    // the shorter term ended.
    if (path.firstAhead > 0)
        return QStringLiteral("Refinancing never pays back %1 for good within %2: it is ahead from %3 to month %4, "
                              "then behind again, as the new loan still owes more; ")
                   .arg(costs, Span(path.shorterTerm), Month(path.firstAhead, firstPayment))
                   .arg(path.lastAhead)
            + over + counting;
    return QStringLiteral("Refinancing never pays back %1 within %2; ").arg(costs, Span(path.shorterTerm)) + over
        + counting;
}

}  // namespace quorvel::scenarios
