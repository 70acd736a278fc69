// A new loan scenario.
#include "scenarios/scenario.h"

namespace quorvel::scenarios {

Scenario NewScenario(const QString &name, const QDate &today)
{
    Scenario scenario;
    scenario.name = name;
    const QDate nextMonth = today.addMonths(1);
    // addMonths clamps the day, so 31 January first gives the end of February, then 1 February
    // here.
    scenario.firstPayment = QDate(nextMonth.year(), nextMonth.month(), 1);
    return scenario;
}

}  // namespace quorvel::scenarios
