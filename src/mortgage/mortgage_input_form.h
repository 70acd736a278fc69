// frmVOZORURErazgageInput: the mortgage calculator's input window.
#pragma once

#include <QCheckBox>

#include "common/child_form.h"
#include "common/form_controls.h"
#include "mortgage/input_validation.h"
#include "mortgage/mortgage_calculation.h"

namespace quorvel {

class WindowHost;

class frmVOZORURErazgageInput : public ChildForm {
    Q_OBJECT
public:
    explicit frmVOZORURErazgageInput(WindowHost &home);

    // The File menu's "Mortgage Calculator": shows the window and marks the item, unless it is
    // marked already (then nothing happens). Returns the open window either way.
    static frmVOZORURErazgageInput &Open(WindowHost &home);

    // Opening: the window's place and the four lists' entries, each list on its first one.
    void formLoad() override;
    // Fills every box with the sample figures and picks the sample interest rate.
    void chkLoadSampleData_Click();
    // Shows the output window, computes from the boxes and lists into its labels, then emits
    // calculated(); when the output window cannot be shown, nothing is computed. A box that emptied
    // itself on entry and was not changed since gets its text back first; a typed text of the loan
    // length, rate or points list that names none of its entries is refused (its message, the
    // focus back in the list with the text selected) and nothing else happens.
    void cmdCalculate_Click();
    // Closes this window and the output window and clears the menu's mark.
    void cmdClose01_Click();
    // Runs the check of the box the user is in, as leaving it does, for a command of another window
    // that calculates from this one. Returns false when the check failed: its message was shown and
    // that box alone got its default and the focus again. True when no box was being edited.
    bool checkBoxBeingEdited();

    // Whether every step of the last Calculate succeeded.
    bool calculateSucceeded() const { return calculateSucceeded_; }
    // What the boxes and lists hold now, as the computation reads it.
    modVOZORURErazgage::MortgageInputs readInputs() const;
    // Each box's and list's caption and text, in the window's order.
    QList<std::pair<QString, QString>> shownInputs() const;
    // Writes the ten boxes (after the computation reset them).
    void writeBoxes(const modVOZORURErazgage::MortgageInputs &inputs);
    // Writes every input back as readInputs gave it: the boxes, the income tax text and the lists'
    // chosen entries (a position of -1 leaves that list as it is).
    void writeInputs(const modVOZORURErazgage::MortgageInputs &inputs);
    // Chooses the loan length and the interest rate entries, as the user does in the lists.
    void chooseLoanAndRate(int loanLengthIndex, int rateIndex);

    Frame *fraHouseInfo, *fraTaxInfo, *fraPI, *Frame1;
    TextBox *txtHousePrice, *txtDeposit;
    TextBox *txtTI[3];
    TextBox *txtPI[5];
    EditableList *cmbLL, *cmbInt, *cmbPoints, *cmbITax;
    QCheckBox *chkLoadSampleData;
    CommandButton *cmdCalculate, *cmdClose01;

signals:
    // A Calculate has run: MortgageFigures hold what it computed (or what it reached before a failure).
    void calculated();

protected:
    // Every close clears the menu's mark.
    void closeSteps() override;

private:
    // The build steps of the window, in order.
    void buildHouseFrame();
    void buildTaxFrame();
    void buildPersonalFrame();
    void buildCalculateFrame();
    void makeAccessible();
    // Each box's check on leaving and F1 help, and each list's F1 help.
    void wireBoxesAndLists();

    struct BoxRule {
        TextBox *box;
        QString defaultText;
        QString help;
    };
    void wireBox(const BoxRule &rule);
    void wireList(EditableList *list, const QString &help);
    // Returns whether the box's text passed its check.
    bool boxLostFocus(const BoxRule &rule);
    // The lists whose typed text must name one of their entries, and the check of one of them:
    // a text that names an entry chooses it; any other is refused. Returns whether it passed.
    QList<std::pair<EditableList *, modVOZORURErazgage::EntryList>> checkedLists() const;
    bool checkTypedEntry(EditableList *list, modVOZORURErazgage::EntryList kind);

    WindowHost &home_;
    QList<BoxRule> rules_;
    bool calculateSucceeded_ = false;
};

}  // namespace quorvel
