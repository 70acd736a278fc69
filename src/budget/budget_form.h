// frmQUORVELBudget: placeholder until the window is built.
#pragma once

#include "common/child_form.h"

namespace quorvel {

class mdiQUORVELHome;

class frmQUORVELBudget : public ChildForm {
    Q_OBJECT
public:
    explicit frmQUORVELBudget(mdiQUORVELHome &home);

protected:
    void closeSteps() override;

private:
    mdiQUORVELHome &home_;
};

}  // namespace quorvel
