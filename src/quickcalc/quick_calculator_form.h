// frmQUORVELCalculator: the quick calculator window, one frame per tool, chosen from its own menu.
#pragma once

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "common/child_form.h"
#include "common/form_controls.h"
#include "quickcalc/calculators.h"

namespace quorvel {

class WindowHost;

class frmQUORVELCalculator : public ChildForm {
    Q_OBJECT
public:
    explicit frmQUORVELCalculator(WindowHost &home);

    // Opening: the outer size, every frame hidden.
    void formLoad() override;

    // The menu's items: 0 the income frame (never offered), 1 the currency tool, 2 to 4 the property
    // tools (their price and rent boxes get the remembered values), 6 closes the window.
    void SelectCalculatorType(int index);

    // 0 "Calculate" compares the currencies; 1 loads the sample.
    void cmdBMCalculate_Click(int index);
    // Each property tool's Calculate: reads its boxes, shows the ratio (or the failure's message)
    // and remembers the price and rent for the other tools.
    void cmdPTER_Click();
    void cmdPTRR_Click();
    void cmdGRY_Click();
    // Opens the label's article, if it has one, under the busy pointer.
    void lblCalculator_Click(int index);

    QMenuBar *menuBar;
    QMenu *mnuCAL;
    QAction *mnuCALINDEX[7];
    QWidget *client;  // the client area under the menu bar

    Frame *fraMyIncome, *fraCurrency, *fraPriceToEarnings, *fraPriceToRent, *fraGrossRentalYield;
    Label *lblCalculator[16];
    QListWidget *List1;
    // (0) exchange rate, (1) Country X's price, (2) Country Y's price.
    TextBox *txtBigMacIndex[3];
    LineShape *Line1[2];
    CommandButton *cmdBMCalculate[2];
    // (0) house price, (1) monthly rent, (2) monthly expenses; the labels' last one shows the result.
    Label *lblPTER[4], *lblPTRR[3], *lblGRY[3];
    TextBox *txtPTER[3], *txtPTRR[2], *txtGRY[2];
    CommandButton *cmdPTER, *cmdPTRR, *cmdGRY;

protected:
    void closeSteps() override;

private:
    void buildCurrencyFrame();
    void buildPropertyFrames();
    void buildIncomeFrame();
    void wireFocusRules();
    void makeAccessible();

    modQUORVELCalculators::CurrencyControls readCurrencyControls() const;
    void showCurrencyControls(const modQUORVELCalculators::CurrencyControls &controls);
    void calculateProperty(modQUORVELCalculators::PropertyTool tool);

    WindowHost &home_;
};

}  // namespace quorvel
