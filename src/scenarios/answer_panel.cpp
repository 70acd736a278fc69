// The answer panel and its bar of the payment's parts.
#include "scenarios/answer_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>

#include "common/accessibility.h"
#include "common/added_window_look.h"
#include "scenarios/scenario_texts.h"
#include "scenarios/scenarios_chart.h"

namespace quorvel {

using scenarios::PaymentPart;

namespace {

std::vector<ChartLegendEntry> LegendOf(
    const std::vector<PaymentPart> &parts, const ScenariosChartLook &look, const QLocale &locale)
{
    std::vector<ChartLegendEntry> entries;
    for (const PaymentPart &part : parts)
        entries.push_back(
            {look.partColour(part.kind), part.name + QLatin1Char(' ') + scenarios::MoneyText(part.amount, locale)});
    return entries;
}

}  // namespace

PaymentPartsBar::PaymentPartsBar(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , locale_(locale)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PaymentPartsBar::setParts(const std::vector<PaymentPart> &parts, const QString &words)
{
    parts_ = parts;
    setAccessibleName(words);
    updateGeometry();
    update();
}

int PaymentPartsBar::heightForWidth(int width) const
{
    const QFontMetricsF metrics(font());
    const qreal legend = ChartLegendHeight(metrics, width, LegendOf(parts_, ScenariosChartLook(), locale_));
    return parts_.empty() ? 0 : qCeil(metrics.height() + 4 + legend);
}

QSize PaymentPartsBar::sizeHint() const
{
    const int width = fontMetrics().averageCharWidth() * 60;
    return {width, heightForWidth(width)};
}

QSize PaymentPartsBar::minimumSizeHint() const
{
    const int width = fontMetrics().averageCharWidth() * 24;
    return {width, heightForWidth(width)};
}

void PaymentPartsBar::paintEvent(QPaintEvent *)
{
    if (parts_.empty())
        return;
    QPainter painter(this);
    ScenariosChartLook look = ScenariosChartLook::FromPalette(palette());
    look.text = palette().color(QPalette::WindowText);  // on the window's ground, as the labels beside it
    look.dark = palette().color(QPalette::Window).lightness() < 128;
    const qreal line = QFontMetricsF(font()).height();
    Cents whole = 0;
    for (const PaymentPart &part : parts_)
        whole += part.amount;
    qreal left = 0;
    Cents before = 0;
    for (const PaymentPart &part : parts_) {
        // From the running total, so the bands meet exactly and the last one ends at the right edge.
        before += part.amount;
        const qreal right = whole > 0 ? width() * static_cast<qreal>(before) / static_cast<qreal>(whole) : 0;
        painter.fillRect(QRectF(left, 0, right - left, line), look.partColour(part.kind));
        left = right;
    }
    PaintChartLegend(painter, QRectF(0, line + 4, width(), height()), LegendOf(parts_, look, locale_), look);
}

AnswerPanel::AnswerPanel(const QLocale &locale, QWidget *parent)
    : Frame(QString(), parent)
{
    setObjectName(QStringLiteral("fraAnswer"));
    // Made in the order a screen reader reads them, which is the order of the panel's children.
    const auto line = [this](const char *name) {
        auto *label = new Label(QString(), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    lblPayment = line("lblAnswerPayment");
    barParts = new PaymentPartsBar(locale, this);
    barParts->setObjectName(QStringLiteral("barAnswerParts"));
    lblInsurance = line("lblAnswerInsurance");
    lnkAskPremium = line("lnkAskPremium");
    lnkAskPremium->setText(scenarios::AskForPremiumText());
    QFont underlined = lnkAskPremium->font();
    underlined.setUnderline(true);
    lnkAskPremium->setFont(underlined);
    lnkAskPremium->setCursor(Qt::PointingHandCursor);
    MakeKeyboardLink(lnkAskPremium);
    connect(lnkAskPremium, &Label::clicked, this, &AnswerPanel::premiumWanted);
    lblApr = line("lblAnswerApr");
    lblCashToClose = line("lblAnswerCashToClose");
    lblTotalCost = line("lblAnswerTotalCost");
    lblRatios = line("lblAnswerRatios");
    lblHighestPrice = line("lblAnswerHighestPrice");
    fitPaymentFont();

    // The payment and its parts at the left, the other lines at the right.
    auto *grid = new QGridLayout(this);
    // The frame keeps its own room under the caption: the lines begin right under it.
    grid->setContentsMargins(kAddedWindowMargin, 0, kAddedWindowMargin, kAddedWindowSpacing / 2);
    auto *left = new QVBoxLayout;
    for (QWidget *control : std::initializer_list<QWidget *> {lblPayment, barParts, lblInsurance, lnkAskPremium})
        left->addWidget(control);
    left->addStretch();
    auto *right = new QVBoxLayout;
    for (QWidget *control :
        std::initializer_list<QWidget *> {lblApr, lblCashToClose, lblTotalCost, lblRatios, lblHighestPrice})
        right->addWidget(control);
    right->addStretch();
    // Its lines read as one short text, close together.
    left->setSpacing(0);
    right->setSpacing(0);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    showTexts(QString(), {});
}

void AnswerPanel::showTexts(const QString &scenarioName, const scenarios::AnswerPanelTexts &texts)
{
    // A name is the user's text: an "&" in it is shown, not taken for an access key.
    QString name = scenarioName;
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    setCaption(name.isEmpty() ? QStringLiteral("At a glance") : QStringLiteral("At a glance: ") + name);
    lblPayment->setText(texts.payment);
    barParts->setParts(texts.parts, texts.partsText);
    barParts->setVisible(!texts.parts.empty());
    lblInsurance->setText(texts.asksForPremium ? QString() : texts.insurance);
    lblInsurance->setVisible(!texts.asksForPremium && !texts.insurance.isEmpty());
    lnkAskPremium->setVisible(texts.asksForPremium);
    for (const auto &[label, text] : {std::pair {lblApr, texts.apr}, {lblCashToClose, texts.cashToClose},
             {lblTotalCost, texts.totalCost}, {lblRatios, texts.ratios}, {lblHighestPrice, texts.highestPrice}}) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
}

void AnswerPanel::changeEvent(QEvent *event)
{
    Frame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitPaymentFont();
}

void AnswerPanel::fitPaymentFont()
{
    // From the panel's own font, whatever its unit, so a larger desktop font gives a larger payment.
    QFont large = font();
    if (large.pointSizeF() > 0)
        large.setPointSizeF(large.pointSizeF() * kPaymentScale);
    else
        large.setPixelSize(qRound(large.pixelSize() * kPaymentScale));
    large.setBold(true);
    lblPayment->setFont(large);
}

}  // namespace quorvel
