// frmQUORVELCalculator: placeholder until the window is built.
#include "quickcalc/quick_calculator_form.h"

#include "shell/main_window.h"

namespace quorvel {

frmQUORVELCalculator::frmQUORVELCalculator(mdiQUORVELHome &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmQUORVELCalculator"));
    setWindowTitle(QStringLiteral("Quorvel Quick Calculator"));
    setClientSizeTwips(6765, 7380);
}

void frmQUORVELCalculator::closeSteps()
{
    home_.setMarked(MenuItem::QuickCalculator, false);
}

}  // namespace quorvel
