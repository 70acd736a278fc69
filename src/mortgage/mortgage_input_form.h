// frmVOZORURErazgageInput: the mortgage calculator's input window.
#pragma once

#include <QCheckBox>

#include "common/child_form.h"
#include "common/form_controls.h"
#include "mortgage/mortgage_calculation.h"

namespace quorvel {

class mdiQUORVELHome;

class frmVOZORURErazgageInput : public ChildForm {
    Q_OBJECT
public:
    explicit frmVOZORURErazgageInput(mdiQUORVELHome &home);

    void formLoad() override;
    void chkLoadSampleData_Click();
    void cmdCalculate_Click();
    void cmdClose01_Click();

    // What the boxes and lists hold now, as the computation reads it.
    modVOZORURErazgage::MortgageInputs readInputs() const;
    // Writes the ten boxes (after the computation reset them).
    void writeBoxes(const modVOZORURErazgage::MortgageInputs &inputs);

    Frame *fraHouseInfo, *fraTaxInfo, *fraPI, *Frame1;
    TextBox *txtHousePrice, *txtDeposit;
    TextBox *txtTI[3];
    TextBox *txtPI[5];
    EditableList *cmbLL, *cmbInt, *cmbPoints, *cmbITax;
    QCheckBox *chkLoadSampleData;
    CommandButton *cmdCalculate, *cmdClose01;

protected:
    void closeSteps() override;

private:
    struct BoxRule {
        TextBox *box;
        QString defaultText;
        QString help;
    };
    void wireBox(const BoxRule &rule);
    void wireList(EditableList *list, const QString &help);
    void boxLostFocus(const BoxRule &rule);

    mdiQUORVELHome &home_;
    QList<BoxRule> rules_;
};

}  // namespace quorvel
