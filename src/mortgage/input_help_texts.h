// What F1 shows for each box and list of the mortgage input window.
#pragma once

#include <QString>

namespace quorvel::modVOZORURErazgage {

struct InputHelpTexts {
    QString txtHousePrice, txtDeposit;
    QString txtTI[3];
    QString txtPI[5];
    QString cmbLL, cmbInt, cmbPoints, cmbITax;
};

// The help texts, line breaks as CR LF; the points help names the program by its title. Never throws.
InputHelpTexts BuildInputHelpTexts(const QString &title);

}  // namespace quorvel::modVOZORURErazgage
