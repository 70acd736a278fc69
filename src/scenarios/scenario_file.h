// The scenarios file: a documented JSON format (UTF-8, a format name and a version), for the
// autosave and for the files the user opens and saves.
//
// Format "Quorvel loan scenarios", version 3. One JSON object, UTF-8 without a byte order mark,
// written as Qt writes an indented QJsonDocument: keys in alphabetical order, four spaces of
// indentation, "\n" line ends. Money is whole cents, percents whole thousandths of a percent
// (6.875 % is 6875), dates ISO 8601.
//
//     {
//         "current": 0,                     index of the scenario being edited (0 when none)
//         "format": "Quorvel loan scenarios",
//         "recentFiles": ["/home/ann/offers.json"],   newest first, at most 10 (the autosave's)
//         "scenarios": [                    at most 6, in order; the first is the points' base
//             {
//                 "appraisedValueCents": null,        or the appraisal
//                 "closingCosts": [                   at most 20
//                     {"cents": 300000, "financeCharge": true, "name": "Lender fees"}
//                 ],
//                 "downPaymentCents": 1500000,        or "downPaymentMilliPercent": 5000
//                 "firstPayment": "2027-01-01",
//                 "grossIncomeCents": 9000000,        a year
//                 "guideline": "28/36",               or "31/43", or "43" (back-end, the common limit)
//                 "hoaCents": 15000,                  a month
//                 "homeInsuranceCents": 120000,       a year
//                 "monthlyDebtsCents": 40000,
//                 "mortgageInsuranceMilliPercent": 500,   a year, of the original loan
//                 "name": "Bank A",
//                 "pointsMilliPercent": 1000,
//                 "priceCents": 30000000,
//                 "propertyTaxMilliPercent": 1100,    a year; or "propertyTaxCents"
//                 "rateMilliPercent": 6875,           the start rate
//                 "ratePlan": {                       version 2 on
//                     "changes": [{"fromPayment": 61, "rateMilliPercent": 7500}],   at most 50
//                     "hybrid": {"adjustEveryMonths": 12, "firstCapMilliPercent": 2000, "fixedYears": 5,
//                                "floorMilliPercent": 0, "indexAtClosingMilliPercent": 4000,
//                                "indexStepMilliPercent": 250, "lifetimeCapMilliPercent": 5000,
//                                "marginMilliPercent": 2750, "periodicCapMilliPercent": 2000},
//                     "kind": "fixed"                 or "changes" or "hybrid": which of the two counts
//                 },
//                 "currentLoan": {"balanceTodayCents": 25000000, "fromOriginalTerms": false,
//                                 "isCurrent": true, "remainingMonths": 300},   at most one marked
//                 "refinance": {"cashOutCents": 0, "costs": "rolled in", "horizonYears": 0},
//                                 costs "rolled in", "in cash" or "cash out"; horizon 0: the shorter loan's
//                 "rentOrBuy": {"horizonYears": 10, "investmentReturnMilliPercent": 5000,
//                               "maintenanceMilliPercent": 1000, "priceChangeMilliPercent": 3000,
//                               "rentIncreaseMilliPercent": 3000, "rentTodayCents": 200000,
//                               "sellingCostsMilliPercent": 6000},
//                 "termYears": 15
//             }
//         ],
//         "showEveryRow": false,            version 3 on: the comparison shows every row, also those
//                                           that apply to no scenario
//         "version": 3
//     }
//
// Version 2 is version 3 without "showEveryRow": a version-2 file opens with the rows that apply
// to no scenario left out of the comparison. Version 1 is version 2 without the four entries
// "ratePlan", "currentLoan", "refinance" and "rentOrBuy": a version-1 file opens with a fixed rate,
// no current loan and the default what-if inputs. Both are saved as version 3.
//
// Every figure must lie in the range its box takes. A file that is not in exactly the form the
// program writes (other spacing, key order, escapes or number forms, unknown or missing keys) is
// refused, so that every file the program accepts is written back byte for byte the same.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "scenarios/scenario.h"

namespace quorvel::scenarios {

// The largest file the reader takes.
inline constexpr qint64 kMaxScenarioFileBytes = 1024 * 1024;

// The deepest nesting of arrays and objects the reader takes.
inline constexpr int kMaxScenarioFileNesting = 16;

// The most recently used files a book keeps.
inline constexpr int kMaxRecentFiles = 10;

// The format's name and the version this program writes and reads.
inline constexpr char kScenarioFileFormat[] = "Quorvel loan scenarios";
inline constexpr int kScenarioFileVersion = 3;

// What a file holds: the scenarios in order, which one is being edited, (in the autosave only)
// the recently used files, newest first, and whether the comparison shows every row.
struct ScenarioBook {
    std::vector<Scenario> scenarios;
    int current = 0;
    QStringList recentFiles;
    bool showEveryRow = false;

    bool operator==(const ScenarioBook &) const = default;
};

// Thrown by ReadScenarioFile: the first fault found, in words ("scenario 2 (\"Bank B\"): Rate: 31 is
// above 30 %", "line 12: unterminated object (damaged or cut short)"), without the file's name.
struct ScenarioFileProblem {
    QString fault;
    // The file is of a version newer than kScenarioFileVersion: not damaged, only not readable here.
    bool newerVersion = false;
};

// The file's bytes for book, with its newest kMaxRecentFiles recent files. Deterministic: the
// same book always gives the same bytes. ReadScenarioFile takes them back when the book is within
// the limits it checks (at most kMaxScenarios scenarios, each of which ScenarioFault accepts).
QByteArray WriteScenarioFile(const ScenarioBook &book);

// The bytes an older version of the format holds for book (1 to kScenarioFileVersion), leaving out
// what that version did not have: for tests, and for the reader's check that a file is written as
// that version writes it.
QByteArray WriteScenarioFileVersion(const ScenarioBook &book, int version);

// The book in bytes. Refuses (throws ScenarioFileProblem) a file of another format or a newer
// version, damaged or truncated JSON, more than kMaxScenarioFileBytes, nesting deeper than 16,
// more than kMaxScenarios scenarios, more than one marked as the current loan, or any figure out of
// the range its box takes. A file it accepts is written back byte-identical by
// WriteScenarioFileVersion with its own version (by WriteScenarioFile for a file of the newest
// version). Never crashes on any bytes.
ScenarioBook ReadScenarioFile(const QByteArray &bytes);

}  // namespace quorvel::scenarios
