// frmQUORVELBudget: placeholder until the window is built.
#include "budget/budget_form.h"

#include "mortgage/output_form.h"
#include "shell/main_window.h"
namespace quorvel {

frmQUORVELBudget::frmQUORVELBudget(mdiQUORVELHome &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmQUORVELBudget"));
    setWindowTitle(QStringLiteral("Budget Calculator"));
    setClientSizeTwips(15750, 9750);
}

void frmQUORVELBudget::OpenInMonthlyPeriod(mdiQUORVELHome &home)
{
    home.showForm<frmQUORVELBudget>();
}

void frmQUORVELBudget::closeSteps()
{
    if (auto *output = home_.findForm<frmQUORVELDisplayInfo>())
        output->closeWindow();
}

}  // namespace quorvel
