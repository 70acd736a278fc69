// AnswerPanel: the answer at a glance for the scenario being edited, above the comparison. The
// whole monthly payment in a large font (half as large again as the window's, or more), its parts
// as a labelled bar, then mortgage insurance, APR, cash to close, total cost, the ratios and the
// highest price, one line each: one group that a screen reader reads in that order.
#pragma once

#include <QLocale>
#include <QWidget>

#include "common/form_controls.h"
#include "scenarios/answer_panel_texts.h"

namespace quorvel {

// The parts of a monthly payment as one bar, each part's band in its colour, with each part named
// with its amount underneath, wrapped to the bar's width. Its accessible name is the parts in words.
class PaymentPartsBar : public QWidget {
    Q_OBJECT
public:
    explicit PaymentPartsBar(const QLocale &locale = QLocale::system(), QWidget *parent = nullptr);

    void setParts(const std::vector<scenarios::PaymentPart> &parts, const QString &words);
    const std::vector<scenarios::PaymentPart> &parts() const { return parts_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLocale locale_;
    std::vector<scenarios::PaymentPart> parts_;
};

class AnswerPanel : public Frame {
    Q_OBJECT
public:
    // The payment's font is this many times the window's, at least 1.5 as asked of it.
    static constexpr double kPaymentScale = 1.6;

    explicit AnswerPanel(const QLocale &locale = QLocale::system(), QWidget *parent = nullptr);

    // Shows the texts of the scenario with this name.
    void showTexts(const QString &scenarioName, const scenarios::AnswerPanelTexts &texts);

    Label *lblPayment;
    PaymentPartsBar *barParts;
    Label *lblInsurance;
    Label *lnkAskPremium;  // the line asking for a premium: activating it leads to the box
    Label *lblApr, *lblCashToClose, *lblTotalCost, *lblRatios, *lblHighestPrice;

signals:
    // The line asking for a premium was activated (clicked, Space, or an assistive tool's press).
    void premiumWanted();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitPaymentFont();
};

}  // namespace quorvel
