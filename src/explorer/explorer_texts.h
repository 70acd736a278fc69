// The affordability explorer's words: each cell's verdict in words and symbols, the details under
// it, the inputs the grid was worked out from, and the comparison's row names.
#pragma once

#include <QLocale>
#include <QString>

#include "explorer/affordability_grid.h"
#include "explorer/explorer_figures.h"

namespace quorvel::explorer {

// The cell's verdict as one sentence for reading aloud, such as "$894.40 a month with taxes and
// insurance, affordable, up to $131,508"; "not affordable" otherwise, and instead of the price
// "no price is affordable: " and why. Where the deposit covers the price it opens "Nothing to
// repay". A part that could not be worked out says so and why, in terms of the inputs where one
// is at fault ("The payment cannot be worked out (the house price is 0), up to $121,508").
QString CellVerdictText(const ExplorerCell &cell, const QLocale &locale = QLocale::system());

// The same for the grid, short enough for five loan lengths side by side on a small screen: a
// tick or a cross, the payment and the highest price ("✓ $894.40 · ≤ $131,508", "✗ $1,374.00 ·
// no price", "– nothing to repay · ≤ $293,564");
// a warning sign and a word or two of why where the figures could not be worked out ("⚠ price is 0").
QString CellShortText(const ExplorerCell &cell, const QLocale &locale = QLocale::system());

// The money left each month and the income needed for the house at this rate and length:
// "Money left each month: $1,605.60. Income needed for this house: $4,194.29 a month,
// $50,331.43 a year."; where there is nothing to repay, that the deposit covers the price and what
// the taxes and insurance are.
QString CellDetailsText(const ExplorerCell &cell, const QLocale &locale = QLocale::system());

// What a file's record of the cell notes beside its figures, in the cells' words: each part that
// is missing and why, joined with "; " ("the payment cannot be worked out (the house price is
// 0)", "no price is affordable: the adjusted salary is below $0"), or an empty text.
QString CellNote(const ExplorerCell &cell, const QLocale &locale = QLocale::system());

// "6.00 % over 20 years" for list positions; a position of -1 (a typed text) names the figure
// the Calculate kept instead: "a typed rate (payment factor 7.16)", "a typed length (20 years)".
QString ChoiceText(
    int rateIndex, int loanLengthIndex, const MortgageFigures &figures, const QLocale &locale = QLocale::system());

// Which inputs the grid was worked out from, in one paragraph.
QString SourceText(const ExplorerSource &source, const QLocale &locale = QLocale::system());

// Why this calculation cannot be kept ("This calculation is kept already.", or that three are),
// or an empty text when it can.
QString KeepRefusedText(const KeptCalculations &kept, const ExplorerSource &calculation);

// What the window says before the first Calculate.
QString NeedsCalculateText();

// An amount of money with cents ("$1,234.50", "$0.50", "-$3.00") and a whole price ("$131,508").
QString MoneyText(double amount, const QLocale &locale = QLocale::system());
QString PriceText(double price, const QLocale &locale = QLocale::system());

}  // namespace quorvel::explorer
