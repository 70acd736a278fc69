// The what-if answers as tables, for the What If window, its printout and its exports: an adjustable
// rate's payment paths, a refinance's figures on both paths, and rent or buy year by year.
#pragma once

#include <QLocale>

#include "scenarios/scenario_comparison.h"
#include "scenarios/scenario_figures.h"
#include "whatif/scenario_what_if.h"

namespace quorvel::scenarios {

// One row per payment at which the rate may change ("Payment 61"), with its date and the rate and
// payment with the index held at closing, along the assumed index, and on the worst case. A fixed
// rate has the first payment only.
ComparisonTable PaymentPathTable(
    const Scenario &scenario, const ScenarioFigures &figures, const QLocale &locale = QLocale::system());

// The refinance's figures (one row each), for the new loan's own payment and for keeping the old one.
ComparisonTable RefinanceTable(const Refinance &refinance, const QLocale &locale = QLocale::system());

// One row per year ("Year 3"): the home's value, the balance owed, the selling costs, the buyer's
// savings, both net worths and their difference.
ComparisonTable RentOrBuyTable(const RentOrBuyResult &result, const QLocale &locale = QLocale::system());

// What rent or buy leaves out, as the window and the README say it.
QString RentOrBuySimplifications();

}  // namespace quorvel::scenarios
