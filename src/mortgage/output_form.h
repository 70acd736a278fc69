// frmQUORVELDisplayInfo: the results of the last Calculate in three blocks.
#pragma once

#include "common/child_form.h"
#include "common/form_controls.h"

namespace quorvel {

class mdiQUORVELHome;

class frmQUORVELDisplayInfo : public ChildForm {
    Q_OBJECT
public:
    explicit frmQUORVELDisplayInfo(mdiQUORVELHome &home);

    void formLoad() override;
    void cmdToBuyThisHouse_Click();
    void cmdBudget_Click();
    void cmdClose_Click();

    Frame *fraInfo, *fraContols;
    // 0 mortgage, 1 salary and 5 verdict texts; 2, 3 and 4 their headings.
    Label *lblOutPut[6];
    CommandButton *cmdBudget, *cmdToBuyThisHouse, *cmdClose;

private:
    mdiQUORVELHome &home_;
};

}  // namespace quorvel
