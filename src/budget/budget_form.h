// frmQUORVELBudget: placeholder until the window is built.
#pragma once

#include "common/child_form.h"

namespace quorvel {

class mdiQUORVELHome;

class frmQUORVELBudget : public ChildForm {
    Q_OBJECT
public:
    explicit frmQUORVELBudget(mdiQUORVELHome &home);

    // The output window's "Budget...": makes "monthly" current, selects it (creating the window
    // first) and shows the window.
    static void OpenInMonthlyPeriod(mdiQUORVELHome &home);

protected:
    void closeSteps() override;

private:
    mdiQUORVELHome &home_;
};

}  // namespace quorvel
