// The answer panel's lines.
#include "scenarios/answer_panel_texts.h"

#include <QStringList>

#include "scenarios/scenario_texts.h"

namespace quorvel::scenarios {

namespace {

// Turns a scenario and its finished figures into the panel's sentences; amounts and ratios come in
// worked out, and the code only picks a wording and formats it. AnswerPanelOf drives the work: it
// takes the parts from PaymentPartsOf, builds the spoken text from that same list so bar and words
// agree, then fills the other lines, some through the local helpers. AnswerPanelWithout is the
// other way in, for a scenario that has no figures. Nothing is kept between calls, so the panel is
// refreshed by building a whole new set of texts.
QString InsuranceText(const Scenario &scenario, const MortgageInsurance &insurance, const QLocale &locale)
{
    if (!insurance.charged)
        return QStringLiteral("Mortgage insurance: none, the loan is not above 80 % of the value.");
    // Has to return AskForPremiumText() unchanged, because AnswerPanelOf recognises this case by
    // comparing the whole text. It is tested before the zero monthly amount, so that a premium not
    // typed is asked for rather than reported as $0.00.
    if (scenario.mortgageInsurance == 0)
        return AskForPremiumText();
    // A premium so small that it rounds to nothing: no months to tell.
    if (insurance.monthly == 0)
        return QStringLiteral("Mortgage insurance: the yearly percent typed comes to $0.00 a month.");
    const QString end = insurance.endsAtMidpoint ? QStringLiteral("the midpoint of the term")
                                                 : QStringLiteral("at 78 % of the value");
    // One arg call with all the strings fills the places in a single pass, so the percent sign
    // inside an inserted text such as "at 78 % of the value" is never read as a place to fill.
    return QStringLiteral("Mortgage insurance %1 a month ends after %2, %3; it may be cancelled on request after %4, "
                          "at 80 %.")
        .arg(MoneyText(insurance.monthly, locale), PaymentWhenText(insurance.lastPayment, insurance.lastPaymentDate),
            end, PaymentWhenText(insurance.requestPayment, insurance.requestDate));
}

QString RatiosText(const Scenario &scenario, const ScenarioFigures &figures, const QLocale &locale)
{
    if (figures.grossIncome <= 0)
        return QStringLiteral("Ratios: no gross income is typed.");
    // The guideline's enum value is the index into the checks, so guidelines must keep the order
    // of the enum.
    const GuidelineCheck &check = figures.guidelines[static_cast<std::size_t>(scenario.guideline)];
    const GuidelineLimits limits = LimitsOf(scenario.guideline);
    const QString guideline = GuidelineName(scenario.guideline);
    const QString housing = PercentText(figures.frontRatio, locale, 2);
    const QString withDebts = PercentText(figures.backRatio, locale, 2);
    // Without a front limit the housing ratio alone is judged against nothing, so the sentence
    // gives just the ratio with the debts.
    const QString ratios = check.hasFrontLimit
        ? QStringLiteral("The housing payment is %1 of gross income, %2 with the debts").arg(housing, withDebts)
        : QStringLiteral("The housing payment and the debts are %1 of gross income").arg(withDebts);
    if (check.met())
        return QStringLiteral("%1: within %2.").arg(ratios, guideline);
    QStringList above;
    // Names just the limits that are exceeded. With limits of 28 and 36 both exceeded, the line
    // ends "the housing payment above 28 %, with the debts above 36 %". frontMet is read without
    // hasFrontLimit, so it has to be true for a guideline that has no front limit.
    if (!check.frontMet)
        above << QStringLiteral("the housing payment above %1 %").arg(limits.front);
    if (!check.backMet)
        above << QStringLiteral("with the debts above %1 %").arg(limits.back);
    return QStringLiteral("%1: not within %2, %3.").arg(ratios, guideline, above.join(QStringLiteral(", ")));
}

QString HighestPriceText(const Scenario &scenario, const HighestPrice &highest, const QLocale &locale)
{
    const QString guideline = GuidelineName(scenario.guideline);
    switch (highest.outcome) {
    case HighestPrice::Outcome::Found:
        return QStringLiteral("Highest price within %1: %2.").arg(guideline, MoneyText(highest.price, locale));
    case HighestPrice::Outcome::AtSearchLimit:
        return QStringLiteral("Highest price within %1: %2 or more (the search stops there).")
            .arg(guideline, MoneyText(highest.price, locale));
    case HighestPrice::Outcome::NothingMeets: break;
    }
    // The full stop is added here, so reason must come without one.
    return QStringLiteral("No price is within %1: %2.").arg(guideline, highest.reason);
}

}  // namespace

QString PaymentPartName(PaymentPart::Kind kind)
{
    switch (kind) {
    case PaymentPart::Kind::PrincipalAndInterest: return QStringLiteral("Principal and interest");
    case PaymentPart::Kind::PropertyTax: return QStringLiteral("Property tax");
    case PaymentPart::Kind::HomeInsurance: return QStringLiteral("Home insurance");
    case PaymentPart::Kind::MortgageInsurance: return QStringLiteral("Mortgage insurance");
    case PaymentPart::Kind::Hoa: break;
    }
    return QStringLiteral("HOA");
}

std::vector<PaymentPart> PaymentPartsOf(const ScenarioFigures &figures)
{
    using Kind = PaymentPart::Kind;
    // The order of these rows is the order of the bands, the legend and the spoken words.
    const std::pair<Kind, Cents> every[] = {{Kind::PrincipalAndInterest, figures.principalAndInterest},
        {Kind::PropertyTax, figures.monthlyTax}, {Kind::HomeInsurance, figures.monthlyInsurance},
        {Kind::MortgageInsurance, figures.mortgageInsurance.monthly}, {Kind::Hoa, figures.hoa}};
    // A new kind needs a row above and a higher kPaymentPartKinds; changing one without the other
    // stops the build here.
    static_assert(std::size(every) == kPaymentPartKinds);
    std::vector<PaymentPart> parts;
    // Leaving out zero amounts keeps empty bands and "$0.00" entries away without changing the
    // sum: 1,872.25 + 300.00 + 125.00 + 0 + 50.00 gives four parts that still make 2,347.25.
    for (const auto &[kind, amount] : every)
        if (amount != 0)
            parts.push_back({kind, PaymentPartName(kind), amount});
    return parts;
}

QString PaymentPartsText(const std::vector<PaymentPart> &parts, const QLocale &locale)
{
    if (parts.empty())
        return QStringLiteral("nothing to pay a month");
    QStringList words;
    for (const PaymentPart &part : parts) {
        // "HOA" keeps its capitals; the other names go on in lower case after the first.
        const QString name = part.kind == PaymentPart::Kind::Hoa ? part.name : part.name.toLower();
        words << QStringLiteral("%1 %2").arg(name, MoneyText(part.amount, locale));
    }
    return words.join(QStringLiteral(", "));
}

// Serves both as the wording of the panel's link and as the mark by which AnswerPanelOf knows that
// a premium is wanted, so both must keep taking it from here.
QString AskForPremiumText()
{
    return QStringLiteral("Above 80 % of the value a conventional lender usually charges mortgage insurance (often "
                          "0.3\u20131.0 % a year); type its yearly percent to include it.");
}

AnswerPanelTexts AnswerPanelOf(const Scenario &scenario, const ScenarioFigures &figures, const QLocale &locale)
{
    AnswerPanelTexts texts;
    texts.payment = QStringLiteral("%1 a month").arg(MoneyText(figures.monthlyPayment, locale));
    texts.parts = PaymentPartsOf(figures);
    texts.partsText = QStringLiteral("Parts of the monthly payment: ") + PaymentPartsText(texts.parts, locale);
    texts.insurance = InsuranceText(scenario, figures.mortgageInsurance, locale);
    texts.asksForPremium = texts.insurance == AskForPremiumText();
    texts.apr = figures.apr ? QStringLiteral("APR: %1").arg(PercentText(*figures.apr, locale))
                            : QStringLiteral("APR: cannot be worked out, nothing is financed.");
    // The remark about the index belongs to a rate, so it is left off when the line says that
    // there is no APR.
    if (figures.apr && figures.adjustable)
        texts.apr += QStringLiteral(" (the index held at its value at closing)");
    texts.cashToClose = QStringLiteral("Cash to close: %1 (down payment %2, points %3, closing costs %4).")
                            .arg(MoneyText(figures.cashToClose, locale), MoneyText(figures.downPayment, locale),
                                MoneyText(figures.pointsCost, locale), MoneyText(figures.closingCosts, locale));
    // The count is a number and goes in by its own arg call, as the form taking several values at
    // once accepts strings only.
    texts.totalCost
        = QStringLiteral("Total cost over %1 payments: %2 (cash to close, principal, interest, mortgage insurance).")
              .arg(figures.payments)
              .arg(MoneyText(figures.totalCost, locale));
    texts.ratios = RatiosText(scenario, figures, locale);
    texts.highestPrice = HighestPriceText(scenario, figures.highestPrice, locale);
    return texts;
}

// The fields left at their defaults make AnswerPanel::showTexts hide the bar, the link and the
// empty lines, so the reason stands alone.
AnswerPanelTexts AnswerPanelWithout(const QString &reason)
{
    AnswerPanelTexts texts;
    texts.payment = reason;
    return texts;
}

}  // namespace quorvel::scenarios
