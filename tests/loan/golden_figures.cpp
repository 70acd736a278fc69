// Every figure the program works out for a set of loans, written as text and compared byte for byte
// with the file kept beside this program: the loans of the tests, and 1,000 loans drawn from a fixed
// seed over the ranges the loan scenarios and the payment schedule take. Any change in how a loan is
// worked out that moves one cent of one payment, one date or one figure makes the test fail.
//
//     golden_figures <golden file>            compare; on a difference, name its first line
//     golden_figures <golden file> --write    write the file anew (after a change meant to move figures)
#include <QFile>
#include <QLocale>
#include <cstdint>
#include <cstdio>
#include <string>

#include "mortgage/mortgage_figures.h"
#include "sample_scenario.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_schedule.h"
#include "schedule/payment_schedule.h"
#include "schedule/schedule_plan.h"
#include "whatif/scenario_what_if.h"

using namespace quorvel;
using namespace quorvel::scenarios;
using quorvel::testing::FiveOne;

namespace {

// Fixed here so that numbers are read and messages written in the same way whatever locale the
// machine runs in; it is passed to each call that takes a locale.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
// A constant rather than the current date: the refinance figures are worked out as of this day, so
// the text would otherwise change from one run to the next.
const QDate kToday(2027, 6, 15);  // the day the what-if questions are asked

// The figures as text, one fact a line (or one payment a line).
class Out {
public:
    // Every fact goes through here and ends in a bare '\n', the last one too. The text only grows
    // in memory; main compares or writes it once it is complete.
    void line(const std::string &text)
    {
        text_ += text;
        text_ += '\n';
    }
    void field(const char *name, long long value) { line(std::string(name) + ' ' + std::to_string(value)); }
    void field(const char *name, const QString &value) { line(std::string(name) + ' ' + value.toStdString()); }
    void field(const char *name, const QDate &date) { field(name, date.toString(Qt::ISODate)); }
    // An absent value still gets its line, with the word none, so the lines below keep their place
    // and a missing figure cannot be taken for a zero.
    template <typename T> void optional(const char *name, const std::optional<T> &value)
    {
        if (value)
            field(name, static_cast<long long>(*value));
        else
            field(name, QStringLiteral("none"));
    }
    const std::string &text() const { return text_; }

private:
    std::string text_;
};

// Joins with single spaces: {1, 0, -5} gives "1 0 -5", an empty list gives "". The braces refuse
// narrowing, so a double or a size_t does not compile without a cast; that is why callers cast
// sizes. Bools come out as 0 or 1, and scoped enums need a cast too.
std::string Join(std::initializer_list<long long> values)
{
    std::string text;
    for (long long value : values) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(value);
    }
    return text;
}

// A schedule in full: each payment with its date and every amount.
void WriteScheduleInFull(Out &out, const PaymentSchedule &schedule)
{
    out.line("schedule " + Join({schedule.regularPayment, schedule.periodsPerYear, schedule.paymentCount()}));
    // The ISO date stands between two joined groups, so a row reads number, date, then nine
    // integers. The order of the amounts is part of the kept file: swapping two of them makes the
    // test fail though no figure moved.
    for (const ScheduleRow &row : schedule.rows)
        out.line(Join({row.number}) + ' ' + row.date.toString(Qt::ISODate).toStdString() + ' '
            + Join({row.payment, row.interest, row.principal, row.extra, row.balance, row.ratePerMillion, row.escrow,
                row.insurance, row.hoa}));
    out.line("totals "
        + Join({schedule.totalPaid, schedule.totalInterest, schedule.totalExtra, schedule.withCosts ? 1 : 0,
            schedule.totalEscrow, schedule.totalInsurance, schedule.totalHoa}));
    // The subtotals are worked out from the rows just written. Only this writer puts them out; the
    // compact one leaves them aside.
    for (const ScheduleYear &year : YearlySubtotals(schedule))
        out.line("year "
            + Join({year.year, year.payments, year.paid, year.interest, year.principal, year.extra, year.balance,
                year.escrow, year.insurance, year.hoa}));
}

// A schedule in integers only: the days since the last payment (the first: its day number), payment,
// interest, extra and balance of each payment (the principal is payment − interest), the rate and
// the costs only where they change.
void WriteScheduleCompact(Out &out, const PaymentSchedule &schedule)
{
    out.line("schedule " + Join({schedule.regularPayment, schedule.periodsPerYear, schedule.paymentCount()}));
    // Starting from day 0 makes the first difference the whole Julian day number, which anchors
    // the dates that follow.
    qint64 day = 0;
    // No rate drawn here is below 0, so -1 differs from the first row's rate and the first "r"
    // line is written even for a loan at 0 %. The -1 of the three costs below does the same for
    // the "c" line.
    std::int64_t rate = -1;
    Cents escrow = -1, insurance = -1, hoa = -1;
    for (const ScheduleRow &row : schedule.rows) {
        // The assignment inside the braces writes the new rate and remembers it for the next row
        // in one step. The costs below work alike: when one of the three changes, all three are
        // written again.
        if (row.ratePerMillion != rate)
            out.line("r " + Join({rate = row.ratePerMillion}));
        if (row.escrow != escrow || row.insurance != insurance || row.hoa != hoa)
            out.line("c " + Join({escrow = row.escrow, insurance = row.insurance, hoa = row.hoa}));
        // After a payment on 1 January 2027, one on 1 February starts its line with 31. A date
        // that moves by a day therefore shows in two lines, its own and the next, not in the whole
        // rest of the schedule.
        out.line(Join({row.date.toJulianDay() - day, row.payment, row.interest, row.extra, row.balance}));
        day = row.date.toJulianDay();
    }
    out.line("totals "
        + Join({schedule.totalPaid, schedule.totalInterest, schedule.totalExtra, schedule.totalEscrow,
            schedule.totalInsurance, schedule.totalHoa}));
}

using ScheduleWriter = void (*)(Out &, const PaymentSchedule &);

// The random loans leave out a plan's plain schedule: it is the scenario's own, whose figures are written.
bool InFull(ScheduleWriter write)
{
    // The writer's own address serves as the mode, so no separate flag has to travel through
    // WriteScenario. A third writer would count as compact here.
    return write == WriteScheduleInFull;
}

// A refusal is a result like the figures: its message goes into the text, so a change of wording
// makes the comparison fail as well.
void WriteProblem(Out &out, const QString &message)
{
    out.field("problem", message);
}

void WritePlan(Out &out, const SchedulePlan &plan, ScheduleWriter write)
{
    // The kind is written as its enum number, so reordering the enum's values changes the file. In
    // the part written in full, this number also tells a reader whether one schedule follows or
    // two, the plain one first.
    out.line("plan "
        + Join({static_cast<int>(plan.kind), plan.extrasUnused ? 1 : 0, plan.insuranceCancelPayment,
            plan.insuranceEndPayment}));
    if (plan.kind != ScheduleKind::Plain && InFull(write))
        write(out, plan.plain);
    write(out, plan.chosen);
}

void WritePath(Out &out, const char *name, const std::vector<PaymentChange> &path)
{
    // The whole path takes one line, four integers for each change, so an empty path leaves just
    // the name.
    std::string text = name;
    for (const PaymentChange &change : path)
        text += ' ' + Join({change.fromPayment, change.date.toJulianDay(), change.rate, change.payment});
    out.line(text);
}

void WriteHighestPrice(Out &out, const char *name, const HighestPrice &highest)
{
    // The reason goes last because it is free text with spaces of its own; the two integers before
    // it stay easy to find.
    out.line(std::string(name) + ' ' + Join({static_cast<int>(highest.outcome), highest.price}) + ' '
        + highest.reason.toStdString());
}

void WriteGuidelines(Out &out, const char *name, const std::array<GuidelineCheck, 3> &checks)
{
    std::string text = name;
    for (const GuidelineCheck &check : checks)
        text += ' ' + Join({static_cast<int>(check.guideline), check.hasFrontLimit, check.frontMet, check.backMet});
    out.line(text);
}

// The order of the lines is fixed, and only the adjustable block at the end comes and goes with
// the scenario. Dates are written as Julian day numbers, which keeps each line to integers; a null
// QDate has such a number as well, a very large negative one.
void WriteFigures(Out &out, const ScenarioFigures &f)
{
    out.line("loan "
        + Join({f.originalValue, f.valueIsAppraisal, f.downPayment, f.downPaymentPercent, f.loan, f.loanToValue}));
    out.line("monthly "
        + Join({f.principalAndInterest, f.monthlyTax, f.monthlyInsurance, f.hoa, f.monthlyPayment, f.monthlyDebts,
            f.grossIncome}));
    const MortgageInsurance &mi = f.mortgageInsurance;
    out.line("mortgage-insurance "
        + Join({mi.charged, mi.monthly, mi.lastPayment, mi.lastPaymentDate.toJulianDay(), mi.endsAtMidpoint,
            mi.automaticEnd, mi.requestPayment, mi.requestDate.toJulianDay(), mi.total}));
    out.line("ratios " + Join({f.frontRatio, f.backRatio}));
    WriteGuidelines(out, "guidelines", f.guidelines);
    WriteHighestPrice(out, "highest-price", f.highestPrice);
    out.line("closing " + Join({f.pointsCost, f.closingCosts, f.cashToClose}));
    out.line("term "
        + Join({f.payments, f.lastPaymentDate.toJulianDay(), f.totalInterest, f.totalMortgageInsurance, f.totalCost,
            f.totalTaxesInsuranceHoa}));
    std::string balances = "balance-by-year";
    for (Cents balance : f.balanceByYear)
        balances += ' ' + std::to_string(balance);
    out.line(balances);
    out.field("amount-financed", f.amountFinanced);
    out.optional("apr", f.apr);
    // Only the lengths of the two lists are written, not their entries. An amount that changes
    // inside them shows in this text only when it moves another figure, such as the APR.
    out.line("stream "
        + Join({f.stream.upfront, static_cast<long long>(f.stream.payments.size()),
            static_cast<long long>(f.stream.balances.size()), f.stream.term, f.stream.startBalance}));
    // Present only when the figures carry an adjustable part. The three rate paths inside are
    // written whole, so a change in one adjustment shows at the payment where it starts.
    if (f.adjustable) {
        const AdjustableFigures &a = *f.adjustable;
        out.line("qualifying "
            + Join({a.qualifyingRate, a.qualifyingPrincipalAndInterest, a.qualifyingMonthlyPayment,
                a.qualifyingFrontRatio, a.qualifyingBackRatio}));
        WriteGuidelines(out, "qualifying-guidelines", a.qualifyingGuidelines);
        WriteHighestPrice(out, "qualifying-highest-price", a.qualifyingHighestPrice);
        WritePath(out, "path-at-closing", a.atClosingPath);
        WritePath(out, "path-assumed", a.assumedPath);
        WritePath(out, "path-worst-case", a.worstCasePath);
        out.line("highest "
            + Join({a.highestRate, a.highestPayment, a.highestPaymentNumber, a.highestPaymentDate.toJulianDay()}));
        out.optional("assumed-apr", a.assumedApr);
    }
}

// Of the current loan's remaining schedule only the length is written; the two paths below carry
// the outcome, first the plain one, then the one that keeps the old payment.
void WriteRefinance(Out &out, const Refinance &r)
{
    out.line("current "
        + Join({r.current.balance, r.current.ratePerMillion, r.current.remainingMonths,
            static_cast<long long>(r.current.remainingSchedule.size())}));
    out.line("refinance " + Join({r.oldPayment, r.newLoan, r.costs, r.costsInCash, r.cashOut, r.monthlySaving}));
    // A path that has no break-even gets -1 in that place, so the line keeps its eight values.
    for (const RefinancePath *path : {&r.plain, &r.keepingOldPayment})
        out.line("refinance-path "
            + Join({path->payment, path->payments, path->breakEven ? *path->breakEven : -1, path->firstAhead,
                path->lastAhead, path->shorterTerm, path->horizon, path->savingAtHorizon}));
}

void WriteRentOrBuy(Out &out, const RentOrBuyResult &result)
{
    out.field("rent-or-buy", result.buyingAheadFrom);
    for (const RentOrBuyYear &y : result.years)
        out.line(Join({y.year, y.homeValue, y.balance, y.sellingCosts, y.buyerSavings, y.buyNetWorth, y.rentNetWorth,
            y.difference, y.ownerPaid, y.rentPaid}));
}

// What the payment schedule window shows of the scenario, with the given extras or every two weeks.
void WriteScenarioSchedule(Out &out, const Scenario &scenario, ScheduleInputs inputs, ScheduleWriter write)
{
    // The inputs come by value because ownLoan is filled in on this copy; callers use one set of
    // inputs for several scenarios. With the loan supplied that way, the calculator's figures stay
    // at their defaults. PlanSchedule finishes before WritePlan starts, so when it throws, the
    // problem line stands alone with no half plan before it.
    try {
        const ScenarioScheduleTerms terms = ScheduleTermsOf(scenario);
        inputs.ownLoan = OwnLoan {terms.loan, terms.costs};
        WritePlan(out, PlanSchedule(MortgageFigures {}, inputs, kUs), write);
    } catch (const ScheduleProblem &problem) {
        WriteProblem(out, problem.message);
    }
}

// Every figure of one scenario: its figures, its schedule in the schedule window, and the what-ifs.
void WriteScenario(
    Out &out, const Scenario &scenario, const ScheduleInputs &inputs, const Scenario *current, ScheduleWriter write)
{
    // Each part has its own try, so a scenario that one part refuses still gets the lines of the
    // others. A null current leaves the refinance part out altogether, without a problem line.
    try {
        WriteFigures(out, WorkOutScenario(scenario, kUs));
    } catch (const ScenarioProblem &problem) {
        WriteProblem(out, problem.reason);
    }
    WriteScenarioSchedule(out, scenario, inputs, write);
    if (current) {
        try {
            WriteRefinance(out, RefinanceOf(*current, scenario, kToday));
        } catch (const ScenarioProblem &problem) {
            WriteProblem(out, problem.reason);
        }
    }
    try {
        WriteRentOrBuy(out, RentOrBuyOf(scenario));
    } catch (const ScenarioProblem &problem) {
        WriteProblem(out, problem.reason);
    } catch (const ScheduleProblem &problem) {
        WriteProblem(out, problem.message);
    }
}

// --- the loans of the tests ---------------------------------------------------------------------

LoanTerms Loan(Cents principal, std::int64_t ratePerMillion, int months, QDate start = QDate(2026, 12, 22))
{
    // Amounts are cents and rates are parts per million of a year's interest: Loan(20'000'000,
    // 65'000, 360) is $200,000 at 6.5 % over 360 months.
    return {principal, ratePerMillion, months, start, {}};
}

void WriteLoanTerms(Out &out, const LoanTerms &loan, const ExtraPayments &extras = {})
{
    // The terms are written before anything is worked out, so a problem line or a differing
    // schedule in the file can be traced to its loan.
    out.line("loan " + Join({loan.principal, loan.ratePerMillion, loan.months}) + ' '
        + loan.start.toString(Qt::ISODate).toStdString());
    for (const RateStep &step : loan.rateSteps)
        out.line("step " + Join({step.fromPayment, step.ratePerMillion}));
    // Up to three schedules follow: the loan as given, with the extras if there are any, and every
    // two weeks. Each is built before it is written, so when a later one throws, the earlier ones
    // stay in the text and the problem line comes after them.
    try {
        WriteScheduleInFull(out, BuildPayments(loan));
        LoanTerms variant = loan;
        if (extras.any()) {
            variant.extras = extras;
            WriteScheduleInFull(out, BuildPayments(variant));
            // Cleared again so that the two-week schedule differs from the first one by its
            // frequency alone. The rate steps stay in the variant.
            variant.extras = {};
        }
        variant.frequency = PaymentFrequency::AcceleratedEveryTwoWeeks;
        WriteScheduleInFull(out, BuildPayments(variant));
    } catch (const ScheduleProblem &problem) {
        WriteProblem(out, problem.message);
    }
}

void WriteTestLoans(Out &out)
{
    out.line("# the loans of the tests");
    // Beside ordinary loans the list holds the edges: no interest at all, $1 spread over 480
    // months, a single month, the largest amount a schedule takes, and starts on 31 January and 29
    // February, days that many months or years lack.
    for (const LoanTerms &loan : {Loan(20'000'000, 65'000, 360), Loan(20'000'000, 60'000, 360),
             Loan(12'500'000, 90'000, 360), Loan(9'000'000, 60'000, 240), Loan(120'000, 0, 12), Loan(100, 40'000, 480),
             Loan(100, 160'000, 480), Loan(100'000, 160'000, 480), Loan(100'000, 120'000, 1),
             Loan(12'345'678, 75'000, 300), Loan(300'000'000'000'000, 40'000, 240),
             Loan(kMaxScheduleCents, 160'000, 480), Loan(1'000'000, 60'000, 12, QDate(2027, 1, 31)),
             Loan(1'000'000, 60'000, 480, QDate(2028, 2, 29)), Loan(20'000'000, 65'000, 360, QDate(2027, 9, 1)),
             Loan(28'500'000, 68'750, 360, QDate(2027, 1, 1)), Loan(30'000'000, 75'000, 360, QDate(2020, 1, 1)),
             Loan(28'500'000, 68'750, 180, QDate(2026, 12, 1)), Loan(20'000'000, 60'000, 360, QDate(2026, 12, 1))})
        WriteLoanTerms(out, loan);
    // $100 a month, $1,000 a year and two one-offs of $5,000, the later one listed first, so the
    // result must not depend on the order of the list.
    ExtraPayments extras;
    extras.monthly = 10'000;
    extras.monthlyFrom = 3;
    extras.yearly = 100'000;
    extras.yearlyMonth = 3;
    extras.oneOffs = {{3, 500'000}, {2, 500'000}};
    WriteLoanTerms(out, Loan(20'000'000, 65'000, 360), extras);
    // The one-off of $20,000 is twice the $10,000 loan, so it is more than can still be owed when
    // it falls due.
    WriteLoanTerms(out, Loan(1'000'000, 60'000, 120), ExtraPayments {0, 1, 0, 1, {{5, 2'000'000}}});
    LoanTerms stepped = Loan(20'000'000, 60'000, 360, QDate(2027, 1, 1));
    // 6 % at first, then 7 % from payment 61, which opens the sixth year, 9 % from 73 and 10 %
    // from 85.
    stepped.rateSteps = {{61, 70'000}, {73, 90'000}, {85, 100'000}};
    WriteLoanTerms(out, stepped, ExtraPayments {5'000, 1, 0, 1, {}});

    out.line("# the calculator's loan");
    // Here amounts are dollars and rates are percent, as doubles, unlike the cents and millionths
    // above. The third loan has no deposit; in the last one the deposit equals the price, so the
    // loan amount is 0.
    for (const auto &[price, deposit, years, rate] : std::initializer_list<std::tuple<double, double, int, double>> {
             {100'000, 10'000, 20, 6}, {250'000, 50'000, 30, 6.5}, {1'000'000, 0, 40, 16}, {100'000, 100'000, 20, 6}}) {
        MortgageFigures figures;
        figures.dblHousePrice = price;
        figures.dblDeposit = deposit;
        figures.dblLoanAmount = price - deposit;
        figures.intLoanYears = static_cast<std::int16_t>(years);
        figures.dblInterestRate = rate;
        for (const bool everyTwoWeeks : {false, true}) {
            ScheduleInputs inputs;
            inputs.start = QDate(2026, 12, 22);
            inputs.monthlyExtra = QStringLiteral("100");
            inputs.monthlyFrom = 2;
            // Typed text with a thousands separator, so the reading of the amount under the US
            // locale is covered along with the schedule.
            inputs.yearlyExtra = QStringLiteral("1,000.50");
            inputs.yearlyMonth = 6;
            inputs.everyTwoWeeks = everyTwoWeeks;
            try {
                WritePlan(out, PlanSchedule(figures, inputs, kUs), WriteScheduleInFull);
            } catch (const ScheduleProblem &problem) {
                WriteProblem(out, problem.message);
            }
        }
    }

    out.line("# the scenarios of the tests");
    Scenario current = testing::UsersQuote(QStringLiteral("Current"));
    // Two ways to describe a loan already being paid: this one is worked out from its original
    // terms, while the typed one below gives a balance of $250,000 and 300 months left, with no
    // need of its history.
    current.currentLoan = {true, true, 0, 0};
    current.firstPayment = QDate(2020, 1, 1);
    current.rate = 7'500;
    current.termYears = 30;
    Scenario typed = testing::UsersQuote(QStringLiteral("Typed"));
    typed.currentLoan = {true, false, 25'000'000, 300};
    Scenario fiveOne = FiveOne();
    Scenario changes = testing::UsersQuote(QStringLiteral("Changes"));
    changes.ratePlan.kind = RateKind::Changes;
    // Rates are thousandths of a percent here: 5 % from payment 13, 9 % from 25, 3 % from 400.
    // Payment 400 lies past the 360 payments of a 30-year loan.
    changes.ratePlan.changes = {{13, 5'000}, {25, 9'000}, {400, 3'000}};
    Scenario cash = testing::UsersQuote(QStringLiteral("Cash"));
    cash.refinance = {RefinanceCosts::PaidInCash, 0, 10};
    Scenario cashOut = testing::UsersQuote(QStringLiteral("Cash out"));
    cashOut.refinance = {RefinanceCosts::CashOut, 2'000'000, 0};
    Scenario appraisal = testing::UsersQuote(QStringLiteral("Appraisal"));
    appraisal.appraisedValue = 28'000'000;
    appraisal.rentOrBuy = {150'000, 3'000, -2'000, 1'000, 6'000, 7'000, 30};
    ScheduleInputs extras2;
    extras2.monthlyExtra = QStringLiteral("250");
    extras2.oneOffs = {{12, 1'000'000}};
    ScheduleInputs twoWeeks;
    twoWeeks.everyTwoWeeks = true;
    // Each scenario is written three times: with extras, every two weeks, and with default inputs.
    // The first two runs refinance from the loan with original terms, the third from the typed
    // one; a scenario is not refinanced from itself, which the nullptr prevents.
    for (const Scenario *scenario : {&current, &typed, &fiveOne, &changes, &cash, &cashOut, &appraisal}) {
        out.field("scenario", scenario->name);
        for (const ScheduleInputs *inputs : {&extras2, &twoWeeks})
            WriteScenario(out, *scenario, *inputs, scenario == &current ? nullptr : &current, WriteScheduleInFull);
        WriteScenario(out, *scenario, {}, scenario == &typed ? nullptr : &typed, WriteScheduleInFull);
    }
}

// --- the random loans ---------------------------------------------------------------------------

// SplitMix64: the same numbers on every machine and library.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t next()
    {
        // Unsigned arithmetic wraps at 64 bits by the rules of the language, so the overflow here
        // is intended and gives the same result with each compiler.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    long long in(long long low, long long high)
    {
        // The remainder picks one of high - low + 1 values: in(-5, 5) has 11 of them, remainder 0
        // gives -5 and 10 gives 5. low must not exceed high; with high = low - 1 the divisor would
        // be 0. Callers with a computed upper end have to see to that first.
        return low + static_cast<long long>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // chance(30) holds for the draws 1 to 30 out of 100. It takes one number from the sequence
    // whichever way it turns out.
    bool chance(int percent) { return in(1, 100) <= percent; }

private:
    std::uint64_t state_;
};

// The draws are part of the kept file: each one moves the shared state, so adding, removing or
// reordering a draw changes the rest of this loan and the loans after it. A new field therefore
// means writing the file anew.
Scenario RandomScenario(Random &random, int number)
{
    Scenario s = NewScenario(QStringLiteral("Loan %1").arg(number), QDate(2026, 12, 10));
    // Whole dollars from $10,000 to $3,000,000, held in cents; about three in ten also get odd
    // cents, so rounding is tried on uneven amounts.
    s.price = random.in(10'000, 3'000'000) * 100 + (random.chance(30) ? random.in(0, 99) : 0);
    // Half the loans give the down payment as a share, up to 60 %, the others as an amount.
    // Dividing the price by 100 drops its odd cents: at $250,000.37 the amount is at most
    // $250,000, so it never exceeds the price. It can equal a round price, which leaves nothing to
    // borrow.
    if (random.chance(50))
        s.downPayment = {true, 0, static_cast<MilliPercent>(random.chance(10) ? 0 : random.in(0, 60'000))};
    else
        s.downPayment = {false, random.in(0, s.price / 100) * 100, 0};
    // From a fifth below the price to a tenth above it, so that the appraisal is sometimes the
    // lower value and sometimes the higher.
    if (random.chance(15))
        s.appraisedValue = s.price + random.in(-s.price / 5, s.price / 10);
    // Any day from 1 January 2026 to 9 February 2030, so the 29th to the 31st come up as well, and
    // schedules have to cope with shorter months.
    s.firstPayment = QDate(2026, 1, 1).addDays(random.in(0, 1500));
    s.termYears = static_cast<int>(random.in(kMinTermYears, kMaxTermYears));
    s.rate = static_cast<MilliPercent>(random.chance(5) ? 0 : random.in(0, kMaxRate));
    s.points = static_cast<MilliPercent>(random.chance(50) ? 0 : random.in(0, kMaxPoints));
    // The count is drawn once, then k runs down, so the names go from the highest number to "Cost
    // 1". The braces evaluate from left to right, which fixes the amount as drawn before the yes
    // or no.
    for (int k = static_cast<int>(random.in(0, 3)); k > 0; --k)
        s.closingCosts.push_back({QStringLiteral("Cost %1").arg(k), random.in(0, 1'000'000), random.chance(50)});
    if (random.chance(50))
        s.propertyTax = {true, 0, static_cast<MilliPercent>(random.in(0, 3'000))};
    else
        s.propertyTax = {false, random.in(0, 2'000'000), 0};
    s.homeInsurance = random.in(0, 500'000);
    s.mortgageInsurance = static_cast<MilliPercent>(random.chance(50) ? 0 : random.in(0, 2'000));
    s.hoa = random.chance(50) ? 0 : random.in(0, 100'000);
    // One loan in twenty or so has no income, the case in which a ratio to income has nothing to
    // divide by.
    s.grossIncome = random.chance(5) ? 0 : random.in(1'000'000, 100'000'000);
    s.monthlyDebts = random.in(0, 500'000);
    s.guideline = static_cast<Guideline>(random.in(0, 2));
    const int months = s.termYears * 12;
    // A draw of 0 ends in the default branch and leaves the rate plan as NewScenario made it.
    switch (random.in(0, 2)) {
    case 1:
        if (months > 1) {
            s.ratePlan.kind = RateKind::Changes;
            int from = 1;
            // Each change starts at least one payment after the last, so the list ascends without
            // duplicates, and the first is at payment 2 or later. It may run past the end of the
            // loan: with 360 months, a change at 371 still allows another, one at 372 or later
            // stops the loop.
            for (int k = static_cast<int>(random.in(1, 5)); k > 0 && from < months + 12; --k) {
                from = static_cast<int>(random.in(from + 1, from + 120));
                s.ratePlan.changes.push_back({from, static_cast<MilliPercent>(random.in(0, kMaxRate))});
            }
        }
        break;
    case 2:
        // A one-year term would ask for a number from 1 to 0 below. With the guard, the fixed
        // period always ends at least a year before the loan does: 1 to 7 years for a term of 8, 1
        // to 10 for a term of 30.
        if (s.termYears > 1) {
            s.ratePlan.kind = RateKind::Hybrid;
            HybridRate &h = s.ratePlan.hybrid;
            h.fixedYears = static_cast<int>(random.in(1, std::min(10, s.termYears - 1)));
            h.adjustEveryMonths = random.chance(50) ? 12 : static_cast<int>(random.in(1, 60));
            h.indexAtClosing = static_cast<MilliPercent>(random.in(0, 8'000));
            h.indexStepPerYear = static_cast<MilliPercent>(random.in(-1'000, 1'000));
            h.margin = static_cast<MilliPercent>(random.in(0, 4'000));
            h.firstCap = static_cast<MilliPercent>(random.in(0, 6'000));
            h.periodicCap = static_cast<MilliPercent>(random.in(0, 3'000));
            h.lifetimeCap = static_cast<MilliPercent>(random.in(0, 8'000));
            h.floor = static_cast<MilliPercent>(random.chance(20) ? random.in(0, 5'000) : 0);
        }
        break;
    default: break;
    }
    s.refinance.costs = static_cast<RefinanceCosts>(random.in(0, 2));
    // The amount is drawn only when cash is taken out, so the other two choices use one number
    // fewer from the sequence.
    s.refinance.cashOut = s.refinance.costs == RefinanceCosts::CashOut ? random.in(0, 10'000'000) : 0;
    s.refinance.horizonYears = random.chance(50) ? 0 : static_cast<int>(random.in(1, 30));
    RentOrBuyInputs &r = s.rentOrBuy;
    r.rentToday = random.in(0, 1'000'000);
    // Rent, home price and return on investments may all fall as well as rise, so negative rates
    // reach the comparison too.
    r.rentIncrease = static_cast<MilliPercent>(random.in(-5'000, 10'000));
    r.priceChange = static_cast<MilliPercent>(random.in(-10'000, 10'000));
    r.maintenance = static_cast<MilliPercent>(random.in(0, 3'000));
    r.sellingCosts = static_cast<MilliPercent>(random.in(0, 10'000));
    r.investmentReturn = static_cast<MilliPercent>(random.in(-5'000, 12'000));
    r.horizonYears = static_cast<int>(random.in(1, 15));
    return s;
}

Scenario RandomCurrentLoan(Random &random, int number)
{
    // Starts as an ordinary random scenario; the fields set below replace what was drawn, but
    // those draws are spent all the same.
    Scenario current = RandomScenario(random, number);
    current.currentLoan.isCurrent = true;
    current.currentLoan.fromOriginalTerms = random.chance(50);
    if (current.currentLoan.fromOriginalTerms) {
        // The latest day this gives is 22 January 2027, before kToday, so the first payment
        // already lies in the past when the refinance is asked about.
        current.firstPayment = QDate(2012, 1, 1).addDays(random.in(0, 5'500));
    } else {
        current.currentLoan.balanceToday = random.in(100, 200'000'000);
        current.currentLoan.remainingMonths = static_cast<int>(random.in(1, kMaxRemainingMonths));
    }
    return current;
}

ScheduleInputs RandomScheduleInputs(Random &random)
{
    ScheduleInputs inputs;
    // One of four: no extras, a monthly extra, a yearly extra with up to three one-offs, or every
    // two weeks. Two-week payments are therefore not combined with extras here.
    switch (random.in(0, 3)) {
    case 1:
        // Drawn in cents and turned into text, as the inputs hold typed amounts: 12,345 becomes
        // "123.45". QString::number uses a point whatever the locale, which suits the US locale
        // that reads it.
        inputs.monthlyExtra = QString::number(random.in(0, 200'000) / 100.0, 'f', 2);
        inputs.monthlyFrom = static_cast<int>(random.in(1, 120));
        break;
    case 2:
        inputs.yearlyExtra = QString::number(random.in(0, 2'000'000) / 100.0, 'f', 2);
        inputs.yearlyMonth = static_cast<int>(random.in(1, 12));
        // The one-offs are neither sorted nor kept apart, so two may fall on the same payment.
        for (int k = static_cast<int>(random.in(0, 3)); k > 0; --k)
            inputs.oneOffs.push_back({static_cast<int>(random.in(1, 240)), random.in(0, 5'000'000)});
        // Whole dollars, up to $10,000,000 a month, often more than the entire loan, so some
        // schedules end at the first payment that takes the extra.
        if (random.chance(20))
            inputs.monthlyExtra = QString::number(random.in(0, 10'000'000));
        break;
    case 3: inputs.everyTwoWeeks = true; break;
    default: break;
    }
    return inputs;
}

void WriteRandomLoans(Out &out)
{
    out.line("# 1,000 random loans");
    // The seed fixes all 1,000 loans; another one gives an entirely different second half of the
    // file.
    Random random(20270105);
    for (int number = 1; number <= 1000; ++number) {
        const Scenario scenario = RandomScenario(random, number);
        const ScheduleInputs inputs = RandomScheduleInputs(random);
        const bool refinances = random.chance(50);
        // Drawn even when it is not used, so whether a loan refinances has no bearing on the loans
        // that follow.
        const Scenario current = RandomCurrentLoan(random, number);
        out.field("random", number);
        WriteScenario(out, scenario, inputs, refinances ? &current : nullptr, WriteScheduleCompact);
    }
}

}  // namespace

// Returns 0 when the text matches or was written, 1 when it differs or the file cannot be read or
// written, and 2 when the file name is missing.
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: golden_figures <golden file> [--write]\n");
        return 2;
    }
    // Everything is worked out before the file is opened, so a run that breaks off on the way
    // leaves the kept file as it was.
    Out out;
    WriteTestLoans(out);
    WriteRandomLoans(out);
    const QByteArray written = QByteArray::fromStdString(out.text());
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Opening for writing empties the old file. Neither this open nor the one for reading uses
    // text mode, so line ends are not converted and the comparison stays one of bytes. A second
    // argument other than --write is ignored and the program compares.
    if (argc > 2 && std::string(argv[2]) == "--write") {
        if (!file.open(QIODevice::WriteOnly) || file.write(written) != written.size()) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray golden = file.readAll();
    if (golden == written)
        return 0;
    const QList<QByteArray> a = golden.split('\n'), b = written.split('\n');
    qsizetype line = 0;
    while (line < a.size() && line < b.size() && a[line] == b[line])
        ++line;
    // The index counts from 0, editors from 1. When one text has run out at this point, its side
    // is reported as the end of the file, which also avoids reading past its list.
    std::fprintf(stderr, "the figures differ from %s at line %lld:\n  kept:    %s\n  written: %s\n", argv[1],
        static_cast<long long>(line + 1), line < a.size() ? a[line].constData() : "(end of file)",
        line < b.size() ? b[line].constData() : "(end of file)");
    return 1;
}
