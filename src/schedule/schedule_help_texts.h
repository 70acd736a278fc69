// What F1 shows for each control of the payment schedule window.
#pragma once

#include <QString>

namespace quorvel {

struct ScheduleHelpTexts {
    QString dtpStart, chkEveryTwoWeeks;
    QString txtMonthlyExtra, spnMonthlyFrom, txtYearlyExtra, cmbYearlyMonth;
    QString txtOneOffExtra, spnOneOffMonth, lstOneOffs;
    QString optView;  // both options
    QString tblSchedule, chtSchedule;
};

// The help texts. Never throws.
ScheduleHelpTexts BuildScheduleHelpTexts();

}  // namespace quorvel
