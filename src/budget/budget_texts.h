// The budget window's texts after a period selection: captions, figures and the summary lines.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

#include "budget/budget_model.h"
#include "mortgage/mortgage_figures.h"

namespace quorvel::modQUORVELBudget {

// Captions named and indexed as the window's controls are.
struct BudgetCaptions {
    QString fraBugetItems;  // N "Money Remaining"
    QString fraBudgetIncome;
    QString fraBudgetExpense0;
    QString fraBudgetExpense1;
    // lblBudget(0) to lblBudget(25). Elements 6 ("minus:") and 9 ("Enter More Data Here...") hold
    // their fixed captions, so that a window may set all 26 in one loop.
    std::array<QString, 26> lblBudget;
};

// Figure texts named and indexed as the window's controls are.
struct BudgetFigureTexts {
    QString lblBudGross;  // "$###,000.00": always three digits before the point
    QString lblbTax;
    QString lblBudgetExpenseTotal;
    QString lblNetRemaining;
    std::array<QString, kFirstEnteredRow> lblBudgetExpenseItem;  // rows 0 to 4
    std::array<QString, kEnteredRowCount> txtBudgetExpenseItem;  // rows 5 to 20
    QString lblBudgetInfo;  // RemainingSentence
};

// The captions that carry the current period's name N (strPeriodName, which ends with a blank).
// Never throws.
BudgetCaptions BuildBudgetCaptions(const BudgetFigures &budget);

// Every figure of the current period in its pattern. Run after ComputeBudgetTotals. Never throws.
BudgetFigureTexts BuildFigureTexts(
    const BudgetFigures &budget, const MortgageFigures &mortgage, const QLocale &locale = QLocale::system());

// The eleven lines of the summary list, in the order they are added. Run after ComputeBudgetTotals.
// Never throws.
QStringList BuildBudgetSummaryLines(
    const BudgetFigures &budget, const MortgageFigures &mortgage, const QLocale &locale = QLocale::system());

}  // namespace quorvel::modQUORVELBudget
