// The Loan Scenarios window's answer at a glance and its chart, as a new user meets them: a real
// quote typed with keys, the line that asks for a mortgage insurance premium leading to its box,
// the payment in a large font that follows the window's, and the chart of every scenario, folded
// under the comparison, in the desktop's palette, and printed after the comparison's table.
#include <QTableWidget>
#include <QToolButton>

#include "gui_support.h"
#include "pdf_text.h"
#include "scenarios/answer_panel.h"
#include "scenarios/scenarios_chart.h"
#include "scenarios_program.h"

using namespace quorvel;
using namespace quorvel::testing;
using scenarios::ScenarioField;

namespace {

TextBox *box(frmLoanScenarios *form, ScenarioField field)
{
    return form->txtField[int(field)];
}

// The pixel height of a widget's font, as drawn.
int pixelHeight(const QWidget *widget)
{
    return QFontInfo(widget->font()).pixelSize();
}

}  // namespace

class TestScenariosAnswer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A new user's quote: 2,347.25 and the line asking for a premium, whose activation puts the
    // keyboard into the premium's box; 0.5 % typed there gives 2,466.00 and the insurance's months
    // (the figures themselves are checked against a model in the panel texts' test).
    void theQuoteTypedWithKeysIsAnsweredAtAGlance()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        AnswerPanel *panel = form->fraAnswer;
        QCOMPARE(panel->lblPayment->text(), QStringLiteral("Type a house price."));
        QVERIFY(!panel->lnkAskPremium->isVisible());
        TypeTheQuote(form);
        QCOMPARE(panel->title(), QStringLiteral("At a glance: Scenario 1"));
        QCOMPARE(panel->lblPayment->text(), QStringLiteral("$2,347.25 a month"));
        QVERIFY(panel->lnkAskPremium->isVisible());
        QVERIFY(!panel->lblInsurance->isVisible());
        QCOMPARE(panel->lnkAskPremium->text(),
            QStringLiteral("Above 80 % of the value a conventional lender usually charges mortgage insurance "
                           "(often 0.3–1.0 % a year); type its yearly percent to include it."));
        QCOMPARE(panel->barParts->accessibleName(),
            QStringLiteral("Parts of the monthly payment: principal and interest $1,872.25, property tax $300.00, "
                           "home insurance $125.00, HOA $50.00"));
        QCOMPARE(panel->lblCashToClose->text(),
            QStringLiteral("Cash to close: $19,850.00 (down payment $15,000.00, points $2,850.00, closing costs "
                           "$2,000.00)."));
        // 360 payments of 1,872.25 on 280,150.00 financed (the points and fees taken off) solve at
        // 0.58705 % a month by bisection outside the program: 7.0446 % a year.
        QCOMPARE(panel->lblApr->text(), QStringLiteral("APR: 7.045 %"));
        QCOMPARE(panel->lblRatios->text(), QStringLiteral("Ratios: no gross income is typed."));
        // Within the window, above the comparison, without scrolling, each line whole.
        QVERIFY(form->rect().contains(QRect(panel->mapTo(form, QPoint(0, 0)), panel->size())));
        for (Label *line : panel->findChildren<Label *>())
            if (line->isVisible())
                QVERIFY2(line->height() >= line->heightForWidth(line->width()),
                    qPrintable(QStringLiteral("%1: %2 of %3 in %4x%5")
                                   .arg(line->objectName())
                                   .arg(line->height())
                                   .arg(line->heightForWidth(line->width()))
                                   .arg(form->width())
                                   .arg(form->height())));
        QVERIFY(panel->geometry().bottom() < form->grdComparison->geometry().top());

        // Space on the focused line, as a keyboard user activates it (a click and an assistive
        // tool's press send the same signal).
        panel->lnkAskPremium->setFocus(Qt::TabFocusReason);
        PressKey(panel->lnkAskPremium, Qt::Key_Space);
        TextBox *premium = box(form, ScenarioField::MortgageInsurance);
        QCOMPARE(QApplication::focusWidget(), premium);
        QCOMPARE(premium->selectedText(), premium->text());
        TypeText(premium, QStringLiteral("0.5"));
        PressKey(premium, Qt::Key_Tab);
        QCOMPARE(panel->lblPayment->text(), QStringLiteral("$2,466.00 a month"));
        QVERIFY(!panel->lnkAskPremium->isVisible());
        QCOMPARE(panel->lblInsurance->text(),
            QStringLiteral("Mortgage insurance $118.75 a month ends after payment 140 (August 2038), at 78 % of the "
                           "value; it may be cancelled on request after payment 128 (August 2037), at 80 %."));
        QCOMPARE(panel->barParts->parts().size(), std::size_t(5));

        // A name with an "&" is shown and read as typed, not taken for an access key.
        TypeInto(box(form, ScenarioField::Name), QStringLiteral("Tom & Jerry"));
        PressKey(box(form, ScenarioField::Name), Qt::Key_Tab);
        QCOMPARE(panel->title(), QStringLiteral("At a glance: Tom && Jerry"));
        QCOMPARE(panel->accessibleName(), QStringLiteral("At a glance: Tom & Jerry"));
    }

    // Half as large again as the window's font at least, whatever the window's font is.
    void thePaymentIsLargerThanTheWindowsFont()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        Label *payment = form->fraAnswer->lblPayment;
        QVERIFY2(pixelHeight(payment) * 2 >= pixelHeight(form) * 3,
            qPrintable(QStringLiteral("%1 against %2").arg(pixelHeight(payment)).arg(pixelHeight(form))));
        QFont larger = form->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        form->setFont(larger);
        QApplication::processEvents();
        QVERIFY(pixelHeight(payment) * 2 >= pixelHeight(form) * 3);
        QVERIFY(pixelHeight(payment) >= QFontInfo(larger).pixelSize() * 3 / 2);
    }

    // Folded at first; unfolded, every scenario in words in order, Right picking each in turn; in
    // the palette's ground; on paper after the comparison's table, in the printout and the PDF.
    void theChartOfTheScenarios()
    {
        ScenariosProgram p;
        frmLoanScenarios *form = p.open();
        TypeTheQuote(form);
        ClickInto(form->cmdDuplicate);
        TypeInto(box(form, ScenarioField::Rate), QStringLiteral("6.5"));
        PressKey(box(form, ScenarioField::Rate), Qt::Key_Tab);
        ScenariosChart *chart = form->chrScenarios;
        QVERIFY(!chart->isVisible());
        ClickInto(form->tglChart);
        QVERIFY(chart->isVisible());
        p.home.resize(1280, 1024);
        form->subWindow()->setGeometry(0, 0, 1260, 940);
        SaveToGallery(form, QStringLiteral("loan_scenarios_answer_and_chart"));
        QVERIFY(chart->height() > 0);
        const QString words = chart->accessibleDescription();
        const qsizetype first = words.indexOf(QStringLiteral("Scenario 1: $2,347.25 a month, principal and interest "
                                                             "$1,872.25"));
        const qsizetype second = words.indexOf(QStringLiteral("Scenario 1 (copy): $"));
        QVERIFY2(first == 0 && second > first, qPrintable(words));
        chart->setFocus(Qt::TabFocusReason);
        PressKey(chart, Qt::Key_Right);
        QVERIFY(chart->accessibleName().startsWith(QStringLiteral("Scenario 1: $2,347.25 a month")));
        PressKey(chart, Qt::Key_Right);
        QVERIFY(chart->accessibleName().startsWith(QStringLiteral("Scenario 1 (copy): ")));

        // The chart's ground is the palette's: dark on a dark desktop.
        for (const QColor &ground : {QColor(35, 35, 35), QColor(Qt::white)}) {
            QPalette palette = chart->palette();
            palette.setColor(QPalette::Base, ground);
            palette.setColor(QPalette::Text, ground.lightness() < 128 ? QColor(230, 230, 230) : QColor(Qt::black));
            chart->setPalette(palette);
            const QImage image = chart->grab().toImage();
            QCOMPARE(image.pixelColor(3, image.height() - 3), ground);  // inside the focus frame
            QCOMPARE(ScenariosChartLook::FromPalette(palette).dark, ground.lightness() < 128);
        }
        // The whole window under a dark desktop's palette, for a person to look at.
        QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(230, 230, 230));
        chart->setPalette(QPalette());
        form->setPalette(dark);
        SaveToGallery(form, QStringLiteral("dark_loan_scenarios_answer_and_chart"));
        form->setPalette(QPalette());

        const Printout printout = form->scenariosPrintout();
        QCOMPARE(printout.blocks.size(), qsizetype(3));
        QCOMPARE(printout.blocks[1].kind, PrintBlock::Kind::Table);
        QCOMPARE(printout.blocks[2].kind, PrintBlock::Kind::Picture);
        QTemporaryDir out;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("scenarios.pdf")), 0};
        form->findChild<QAction *>(QStringLiteral("mnuExportPdf"))->trigger();
        const QByteArray pdf = FileBytes(out.filePath(QStringLiteral("scenarios.pdf")));
        const PdfText text(pdf);
        QVERIFY(text.pages >= 2);
        QVERIFY(text.pageTexts.first().contains(QStringLiteral("House price")));
        SavePdfPageToGallery(pdf, QStringLiteral("printout_scenarios_chart"), text.pages);
        const QString last = text.pageTexts.last();
        for (const char *shown :
            {"Every scenario's monthly payment and balance over the years", "Whole monthly payment",
                "Balance over the years", "Principal and interest", "Scenario 1 (copy)", "years"})
            QVERIFY2(last.contains(QString::fromUtf8(shown)), qPrintable(last));
    }
};

QTEST_MAIN(TestScenariosAnswer)
#include "test_scenarios_answer.moc"
