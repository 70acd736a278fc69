// What the chart of the scenarios side by side shows of each: its whole monthly payment in parts
// and its balance over the years, and the same in words for a screen reader; with the answer
// panel of the scenario being edited, so each scenario's figures are worked out once.
#pragma once

#include <QLocale>
#include <QString>

#include <vector>

#include "scenarios/answer_panel_texts.h"

namespace quorvel::scenarios {

struct ChartedScenario {
    QString name;
    bool hasFigures = false;
    Cents monthlyPayment = 0;
    std::vector<PaymentPart> parts;  // PaymentPartsOf
    std::vector<Cents> balanceByYear;  // ScenarioFigures::balanceByYear; empty without a loan
    // "Scenario 1: $2,347.25 a month, principal and interest $1,872.25, ...; balance $285,000.00 at
    // the start, ... after 5 years, ..., $0.00 after 30 years." Without figures, the reason.
    QString words;
};

// The chart's view of a scenario, from its figures.
ChartedScenario ChartedScenarioOf(
    const Scenario &scenario, const ScenarioFigures &figures, const QLocale &locale = QLocale::system());

// A scenario without figures: its name and why, in words.
ChartedScenario ChartedScenarioWithout(const QString &name, const QString &reason);

struct AtAGlance {
    AnswerPanelTexts panel;  // of the scenario being edited; empty texts when there is none
    std::vector<ChartedScenario> chart;  // every scenario, in order
};

// The answer panel of scenarios[current] (none when current is out of range) and, withChart, the
// chart of every scenario, each scenario's figures worked out once; without it only the current
// scenario's figures are worked out, and the chart is empty. Never throws.
AtAGlance AtAGlanceOf(const std::vector<Scenario> &scenarios, int current, const QLocale &locale = QLocale::system(),
    bool withChart = true);

}  // namespace quorvel::scenarios
