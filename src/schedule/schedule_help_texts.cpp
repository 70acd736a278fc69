// The payment schedule window's field help.
#include "schedule/schedule_help_texts.h"

namespace quorvel {

// Fills one struct with the help text of each control, so a caller gets the whole set by value and
// nothing is looked up at run time. The texts describe behaviour that is decided elsewhere,
// chiefly in PlanSchedule and ReadExtraAmount, so a change of rule there needs its sentence
// changed here too.
ScheduleHelpTexts BuildScheduleHelpTexts()
{
    ScheduleHelpTexts help;
    help.dtpStart = QStringLiteral("The date the loan starts. The first monthly payment falls one month later, on the "
                                   "same day; in a month without that day it falls on the month's last day.");
    // The sum behind the text: 26 halves make 13 whole payments, one more than the 12 of a monthly
    // year. The last sentence holds because PlanSchedule doesn't read the extras at all while this
    // box is ticked.
    help.chkEveryTwoWeeks
        = QStringLiteral("Pay half the monthly payment every 14 days instead: 26 half payments a year, as much as 13 "
                         "monthly payments, with interest counted for each two weeks. The loan is paid off sooner. "
                         "The extra payments are left out meanwhile.");
    help.txtMonthlyExtra = QStringLiteral(
        "An amount paid on top of every monthly payment, from the payment number beside it on. The "
        "payment stays the same and the loan is paid off sooner. Type it in your own number format, with "
        "groups of three digits if you like (1,250.50); the line at the top says how it was read.");
    help.spnMonthlyFrom = QStringLiteral("The number of the first payment that carries the extra every month.");
    help.txtYearlyExtra
        = QStringLiteral("An amount paid once a year, with the payment that falls in the month beside it.");
    help.cmbYearlyMonth = QStringLiteral("The month of the year in which the extra once a year is paid.");
    help.txtOneOffExtra
        = QStringLiteral("A single extra amount, paid with the payment number beside it. Press Add to put it in the "
                         "list; an amount larger than what is left pays off the loan.");
    help.spnOneOffMonth = QStringLiteral("The number of the payment that carries the one-off extra.");
    help.lstOneOffs = QStringLiteral("The one-off extras. Choose one and press Remove to take it out.");
    // One text serves both option buttons, since the struct has a single field for the pair.
    help.optView = QStringLiteral("Show the schedule payment by payment, or one line for each calendar year.");
    // The cost columns are named as a special case because the model shows them only for a
    // schedule with costs.
    help.tblSchedule = QStringLiteral(
        "The schedule: each payment's number and date, the payment, the interest and principal in "
        "it, any extra, and the balance left after it; for a loan scenario also the escrow for taxes and home "
        "insurance, the mortgage insurance and the HOA charge. The arrow keys move through it.");
    help.chtSchedule
        = QStringLiteral("The balance over the years, without and with the extra payments, above each year's "
                         "interest, principal and extra payments. Point at a year, or use the arrow keys, to see its "
                         "figures.");
    return help;
}

}  // namespace quorvel
