// Captions, figure texts and summary lines of the budget window.
#include "budget/budget_texts.h"

#include "common/format_value.h"

namespace quorvel::modQUORVELBudget {

namespace {

// Turns the budget and mortgage figures into the strings the budget window shows: captions that
// carry the period name, formatted amounts and a plain-text summary. The three builders read their
// arguments and return fresh values, so the totals have to be computed before the amounts are
// formatted. Captions go into an array indexed by label, which is why expense rows pass through an
// index mapping first.
const QString kAmount = QStringLiteral("$###,###.00");
const QString kGrossAmount = QStringLiteral("$###,000.00");  // the gross income alone pads to three digits
const QString kRule = QString(29, QLatin1Char('-'));

// lblBudget index of each expense row: rows 0 to 3 are 0 to 3, row 4 is 5, rows 5 to 20 are 10 to 25.
int rowLabelIndex(int row)
{
    if (row < 4)
        return row;
    // The mapping leaves out 4 and 6 to 9, which BuildBudgetCaptions fills by hand, so rows 3, 4
    // and 5 land on 3, 5 and 10. Row 20 gives 25, the last element of lblBudget; a further row
    // would need a larger array.
    if (row == 4)
        return 5;
    return row + 5;
}

}  // namespace

BudgetCaptions BuildBudgetCaptions(const BudgetFigures &budget)
{
    // The name brings its own trailing blank, so the joins below add none: "Monthly " and "Income"
    // would give "Monthly Income".
    const QString &n = budget.strPeriodName;
    BudgetCaptions c;
    c.fraBugetItems = n + QStringLiteral("Money Remaining");
    c.fraBudgetIncome = n + QStringLiteral("Income");
    c.fraBudgetExpense0 = n + QStringLiteral("Expense");
    c.fraBudgetExpense1 = n + QStringLiteral("Expense");
    c.lblBudget[4] = n + QStringLiteral("Gross Salary");
    c.lblBudget[6] = QStringLiteral("minus:");
    c.lblBudget[7] = QStringLiteral("Approximate ") + n + QStringLiteral("Tax Burden");
    c.lblBudget[8] = QStringLiteral("Approximate ") + n + QStringLiteral("Net Income");
    c.lblBudget[9] = QStringLiteral("Enter More Data Here...");
    for (int row = 0; row < kExpenseRowCount; ++row)
        c.lblBudget[rowLabelIndex(row)] = n + ExpenseRowName(row);
    return c;
}

BudgetFigureTexts BuildFigureTexts(const BudgetFigures &budget, const MortgageFigures &mortgage, const QLocale &locale)
{
    const auto amount = [&](double value) { return FormatValue(value, kAmount, locale); };
    BudgetFigureTexts t;
    t.lblBudGross = FormatValue(mortgage.dblGrossMonthly, kGrossAmount, locale);
    t.lblbTax = amount(mortgage.dblMonthlyIncomeTax);
    t.lblBudgetExpenseTotal = amount(budget.dblTotalExpenses);
    t.lblNetRemaining = amount(mortgage.dblNetMonthly);
    // These rows are derived by RowPeriodAmount from both sets of figures, while the rows after
    // them are read straight from the budget.
    for (int row = 0; row < kFirstEnteredRow; ++row)
        t.lblBudgetExpenseItem[row] = amount(RowPeriodAmount(budget, mortgage, row));
    // The text array starts at 0 but the expense array is indexed by row, hence the offset: entry
    // 0 reads row 5 and entry 15 reads row 20.
    for (int entry = 0; entry < kEnteredRowCount; ++entry)
        t.txtBudgetExpenseItem[entry] = amount(budget.dblPeriodExpense[kFirstEnteredRow + entry]);
    t.lblBudgetInfo = RemainingSentence(budget, locale);
    return t;
}

QStringList BuildBudgetSummaryLines(const BudgetFigures &budget, const MortgageFigures &mortgage, const QLocale &locale)
{
    const auto amount = [&](double value) { return FormatValue(value, kAmount, locale); };
    // leftJustified pads a label but does not cut it: "Gross Income:" has 13 characters and gets
    // 15 blanks. A label longer than its width would push its amount to the right.
    return {
        QStringLiteral("SUMMARY -- ") + budget.strPeriodName,
        QString(),
        kRule,
        QStringLiteral("Gross Income:").leftJustified(28) + FormatValue(mortgage.dblGrossMonthly, kGrossAmount, locale),
        QStringLiteral(" - tax:").leftJustified(30) + amount(mortgage.dblMonthlyIncomeTax),
        kRule,
        QStringLiteral("Net Income:").leftJustified(29) + amount(mortgage.dblNetMonthly),
        QStringLiteral(" - expenses:").leftJustified(25) + amount(budget.dblTotalExpenses),
        kRule,
        QStringLiteral("  ") + amount(budget.dblMoneyRemaining) + QStringLiteral(" remaining"),
        QString(),
    };
}

}  // namespace quorvel::modQUORVELBudget
