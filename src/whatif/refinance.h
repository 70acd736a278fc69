// Refinancing: the loan someone has today against a new one, month by month, counting what is still
// owed on each, so that a longer new loan does not look like a saving because its payment is lower.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

#include "whatif/refinance_choices.h"

namespace quorvel::scenarios {

// The current loan as it stands today.
struct LoanToday {
    Cents balance = 0;
    std::int64_t ratePerMillion = 0;
    int remainingMonths = 0;
    // The loan's own payments from the next one on, when its original terms are known; empty when
    // only its balance and months left are typed, and its payment is worked out from them.
    std::vector<ScheduleRow> remainingSchedule {};
};

// The loan today from its original terms: the payments whose dates are not after today are made, the
// rate is that of the next payment, and the rest of its own schedule is still to pay.
LoanToday LoanTodayFromOriginal(const LoanTerms &original, const QDate &today);

struct RefinanceTerms {
    Cents closingCosts = 0;
    MilliPercent points = 0;  // percent of the new loan
    std::int64_t ratePerMillion = 0;
    int months = 360;
    RefinanceCosts costs = RefinanceCosts::RolledIn;
    Cents cashOut = 0;  // for CashOut
    int horizonMonths = 0;  // 0: until the shorter loan ends
};

// One way of paying the new loan back, measured against keeping the current one.
struct RefinancePath {
    Cents payment = 0;  // the new loan's regular payment (with the extra when keeping the old payment)
    int payments = 0;  // until the new loan is repaid
    std::optional<int> breakEven;  // the first month from which the saving stays ≥ 0 within the shorter term
    int firstAhead = 0;  // the first month the saving is ≥ 0 at all (0: never)
    int lastAhead = 0;  // the last such month within the shorter term
    int shorterTerm = 0;  // months
    int horizon = 0;  // months the saving is counted over
    Cents savingAtHorizon = 0;  // payments, costs in cash and the balances still owed, at the horizon
};

struct Refinance {
    LoanToday current;
    Cents oldPayment = 0;
    Cents newLoan = 0;
    Cents costs = 0;  // points and closing costs
    Cents costsInCash = 0;
    Cents cashOut = 0;
    Cents monthlySaving = 0;  // old payment − new payment; below 0 when the new one is higher
    RefinancePath plain;  // the new loan's own payment
    RefinancePath keepingOldPayment;  // the old payment kept, the difference repaying the new loan faster
};

// The comparison. Expects a current loan with a balance and months left, and terms within the
// scenarios' limits. Throws ScheduleProblem when an amount would pass what a schedule counts.
Refinance CompareRefinance(const LoanToday &current, const RefinanceTerms &terms);

// The answer in words for one path, payment months dated from the new loan's first payment:
// "Refinancing pays back its $4,200 of costs in month 31 (July 2029); over 10 years it saves
// $12,684, counting what is still owed on each loan." and its forms for never and for a loss.
QString RefinanceVerdict(const Refinance &refinance, const RefinancePath &path, const QDate &firstPayment,
    const QLocale &locale = QLocale::system());

}  // namespace quorvel::scenarios
