// The payment schedule window from the File menu and from a Calculate, driven as a person would:
// extras typed and added, payments every two weeks, the two views, the chart and field help.
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QTest>

#include "common/export_role.h"
#include "common/help_window.h"
#include "gui_support.h"
#include "mortgage/mortgage_input_form.h"
#include "scenarios/scenario_schedule.h"
#include "schedule/schedule_form.h"
#include "schedule/schedule_printout.h"
#include "shown_texts.h"

#include <QApplication>
#include <QPdfWriter>

#include "printing/page_layout.h"
#include "sample_scenario.h"
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QSplitter>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

frmPaymentSchedule &openSchedule(Program &p)
{
    p.menu("mnuPaymentSchedule");
    return *p.home.findForm<frmPaymentSchedule>();
}

QString cell(const frmPaymentSchedule &form, int row, int column, int role = Qt::DisplayRole)
{
    return form.model->index(row, column).data(role).toString();
}

// Every visible caption, box and button of the form is as large as its text needs, and none
// covers another.
void CheckCaptionsWhole(const frmPaymentSchedule &form)
{
    QList<QWidget *> controls;
    for (QWidget *control : form.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&form) || control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        if (!qobject_cast<QLabel *>(control) && !qobject_cast<QAbstractButton *>(control)
            && !qobject_cast<QLineEdit *>(control) && !qobject_cast<QAbstractSpinBox *>(control)
            && !qobject_cast<QComboBox *>(control))
            continue;
        controls << control;
        const auto *label = qobject_cast<QLabel *>(control);
        const bool wraps = label && label->wordWrap();
        if (!wraps)
            QVERIFY2(control->width() >= control->minimumSizeHint().width(),
                qPrintable(QString("%1: %2 < %3")
                               .arg(control->objectName())
                               .arg(control->width())
                               .arg(control->minimumSizeHint().width())));
        if (wraps && !label->text().isEmpty())
            QVERIFY2(control->height() >= label->heightForWidth(control->width()),
                qPrintable(QString("%1 cut: %2 < %3")
                               .arg(control->objectName())
                               .arg(control->height())
                               .arg(label->heightForWidth(control->width()))));
        QVERIFY2(control->height() >= std::min(control->minimumSizeHint().height(), control->sizeHint().height()),
            qPrintable(control->objectName()));
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapTo(&form, QPoint()), controls[i]->size());
            const QRect b(controls[j]->mapTo(&form, QPoint()), controls[j]->size());
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
                continue;
            QVERIFY2(!a.intersects(b), qPrintable(controls[i]->objectName() + " over " + controls[j]->objectName()));
        }
}

// Keys as a person types them: each to whatever has the focus by then.
void TypeIntoFocus(const QString &text)
{
    for (const QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QApplication::processEvents();
    }
}

// A scenario's terms as the scenarios window hands them over: 300,000 with 5 % down at 6.875 % over
// 15 years, first payment 1 January 2027; taxes 275.00 and insurance 100.00 a month, mortgage
// insurance 118.75 until payment 49 (where the original schedule reaches 78 %), HOA 150.00.
scenarios::ScenarioScheduleTerms QuoteTerms()
{
    scenarios::ScenarioScheduleTerms terms;
    terms.name = "The quote";
    terms.loan = {28'500'000, 68'750, 180, QDate(2026, 12, 1)};
    terms.costs = {37'500, 11'875, 49, 30'000'000, 15'000};
    return terms;
}

// A scenario's terms shown as the loan scenarios hand them to the window.
void Show(frmPaymentSchedule &form, const scenarios::ScenarioScheduleTerms &terms)
{
    form.showScenario(terms.name, {terms.loan, terms.costs});
}

}  // namespace

class TestScheduleWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void beforeAnyCalculateOffersTheCalculator()
    {
        Program p;
        frmPaymentSchedule &form = openSchedule(p);
        QCOMPARE(form.windowTitle(), QString("Payment Schedule"));
        // A table: the user may resize and maximise it, unlike the program's fixed windows.
        QMdiSubWindow *window = form.subWindow();
        QCOMPARE(window->size(), QSize(900, 640));
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window->minimumSize() != window->maximumSize());
        window->resize(1000, 700);
        QCOMPARE(window->size(), QSize(1000, 700));
        QVERIFY(p.action("mnuPaymentSchedule")->isChecked());
        QVERIFY(form.lblMessage->text().contains("press Calculate"));
        QVERIFY(form.cmdOpenMortgage->isVisible());
        QCOMPARE(form.model->rowCount(), 0);
        QVERIFY(form.lblPayment->text().isEmpty());
        SaveToGallery(form.subWindow(), "payment_schedule_before_calculate");

        ClickInto(form.cmdOpenMortgage);
        QVERIFY(p.home.findForm<frmVOZORURErazgageInput>());
        QVERIFY(p.action("mnuMC(0)")->isChecked());

        // A marked item does nothing; closing the window clears the mark and the item opens it anew.
        p.menu("mnuPaymentSchedule");
        QCOMPARE(p.home.findForm<frmPaymentSchedule>(), &form);
        form.closeWindow();
        QVERIFY(!p.action("mnuPaymentSchedule")->isChecked());
        QVERIFY(!p.home.findForm<frmPaymentSchedule>());
        QVERIFY(openSchedule(p).isVisible());
    }

    void followsEveryCalculate()
    {
        Program p;
        p.platform.date = QDate(2027, 1, 31);
        frmVOZORURErazgageInput &input = CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        QVERIFY(form.lblMessage->text().isEmpty());
        QVERIFY(!form.cmdOpenMortgage->isVisible());
        QCOMPARE(form.lblPayment->text(), QString("Monthly payment: $644.79 over 240 months at 6 %"));
        QCOMPARE(form.lblTablePayment->text(),
            QString("The Mortgage Calculator's table payment is $644.40, $0.39 less than the exact payment."));
        QCOMPARE(form.lblTotals->text(),
            QString("Total paid: $154,748.69; total interest: $64,748.69; 240 payments; paid off in January 2047."));
        QCOMPARE(form.model->rowCount(), 240);
        // The start from the clock; 31 January's first payment falls on the last day of February.
        QCOMPARE(form.dtpStart->date(), QDate(2027, 1, 31));
        QCOMPARE(cell(form, 0, PaymentScheduleModel::Date), QString("2/28/2027"));
        QCOMPARE(cell(form, 1, PaymentScheduleModel::Date, ExportRole), QString("2027-03-31"));
        QCOMPARE(cell(form, 0, PaymentScheduleModel::Interest), QString("$450.00"));
        QCOMPARE(cell(form, 239, PaymentScheduleModel::Balance, ExportRole), QString("0.00"));
        SaveToGallery(form.subWindow(), "payment_schedule");

        // Another rate, another Calculate: the open schedule follows.
        input.cmbInt->setCurrentIndex(12);  // 10.0 %
        ClickInto(input.cmdCalculate);
        QCOMPARE(form.lblPayment->text(), QString("Monthly payment: $868.52 over 240 months at 10 %"));
        QCOMPARE(form.lblTablePayment->text(),
            QString("The Mortgage Calculator's table payment is $869.40, $0.88 more than the exact payment."));

        // A deposit above the price: nothing to repay, no table of negatives.
        input.txtDeposit->setText("150000");
        ClickInto(input.cmdCalculate);
        QVERIFY(form.lblMessage->text().contains("nothing to repay"));
        QCOMPARE(form.model->rowCount(), 0);
        QVERIFY(form.lblTotals->text().isEmpty());
        QVERIFY(form.chtSchedule->years().empty());
    }

    void extraPaymentsShortenTheTerm()
    {
        Program p;
        CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        TypeInto(form.txtMonthlyExtra, "100");
        QCOMPARE(form.model->rowCount(), 186);
        QVERIFY2(form.lblSavings->text().startsWith("With the extra payments: 186 payments instead of 240 (54 fewer)"),
            qPrintable(form.lblSavings->text()));
        QCOMPARE(cell(form, 0, PaymentScheduleModel::Extra), QString("$100.00"));

        // From payment 13 on only.
        form.spnMonthlyFrom->setValue(13);
        QCOMPARE(cell(form, 11, PaymentScheduleModel::Extra), QString("$0.00"));
        QCOMPARE(cell(form, 12, PaymentScheduleModel::Extra), QString("$100.00"));

        // Bad amounts: a message in place, nothing computed; a good one brings the schedule back.
        const QList<QPair<QString, QString>> bad {{"-5", "The extra every month cannot be negative."},
            {"abc", "The extra every month is not a number: type an amount such as 100, or leave the box empty."},
            {"1234567890123456789", "The extra every month has more than 18 digits: type an amount such as 100."},
            // Strictly read: no comma for the point in English, groups of three only.
            {"100,50", "The extra every month is not a number: type an amount such as 100, or leave the box empty."},
            {"1,00,000", "The extra every month is not a number: type an amount such as 100, or leave the box empty."}};
        for (const auto &[text, message] : bad) {
            TypeInto(form.txtMonthlyExtra, text);
            QCOMPARE(form.lblMessage->text(), message);
            QCOMPARE(form.model->rowCount(), 0);
            QVERIFY(form.lblPayment->text().isEmpty());
        }
        TypeInto(form.txtMonthlyExtra, "");
        QVERIFY(form.lblMessage->text().isEmpty());
        QCOMPARE(form.model->rowCount(), 240);
        QVERIFY(form.lblSavings->text().isEmpty());

        // The message line says how an amount was read, until the next edit.
        TypeInto(form.txtMonthlyExtra, "10,050");
        QCOMPARE(form.lblMessage->text(), QString("Extra every month: read as $10,050.00."));
        form.spnMonthlyFrom->setValue(1);
        form.spnMonthlyFrom->setValue(2);
        QVERIFY(form.lblMessage->text().isEmpty());
        TypeInto(form.txtMonthlyExtra, "");

        // A one-off that is refused leaves the schedule as it is and says why.
        TypeInto(form.txtOneOffExtra, "-5");
        PressKey(form.txtOneOffExtra, Qt::Key_Return);
        QCOMPARE(form.lblMessage->text(), QString("The one-off extra cannot be negative."));
        QCOMPARE(form.lstOneOffs->count(), 0);
        QCOMPARE(form.model->rowCount(), 240);
        QVERIFY(!form.lblPayment->text().isEmpty());
        QVERIFY(!form.chtSchedule->years().empty());
        TypeInto(form.txtOneOffExtra, "1");
        QVERIFY(form.lblMessage->text().isEmpty());

        // A one-off larger than the balance pays the loan off with that payment.
        TypeInto(form.txtOneOffExtra, "1000000");
        form.spnOneOffMonth->setValue(24);
        ClickInto(form.cmdAddOneOff);
        QCOMPARE(form.lstOneOffs->count(), 1);
        QCOMPARE(form.lstOneOffs->item(0)->text(), QString("Payment 24: $1,000,000.00"));
        QCOMPARE(form.model->rowCount(), 24);
        QCOMPARE(cell(form, 23, PaymentScheduleModel::Balance), QString("$0.00"));
        form.lstOneOffs->setCurrentRow(0);
        ClickInto(form.cmdRemoveOneOff);
        QCOMPARE(form.lstOneOffs->count(), 0);
        QCOMPARE(form.model->rowCount(), 240);
        // Enter in the box adds it too; an empty box adds nothing.
        TypeInto(form.txtOneOffExtra, "5000");
        PressKey(form.txtOneOffExtra, Qt::Key_Return);
        QCOMPARE(form.lstOneOffs->count(), 1);
        QVERIFY(form.txtOneOffExtra->text().isEmpty());
        QCOMPARE(form.lblMessage->text(), QString("One-off extra: read as $5,000.00."));
        PressKey(form.txtOneOffExtra, Qt::Key_Return);
        QCOMPARE(form.lstOneOffs->count(), 1);
        form.lstOneOffs->setCurrentRow(0);
        ClickInto(form.cmdRemoveOneOff);

        // Once a year, in March.
        TypeInto(form.txtYearlyExtra, "1,000");
        form.cmbYearlyMonth->setCurrentIndex(2);
        QVERIFY(form.model->rowCount() < 240);
        QVERIFY(!ShowsInfinityOrNaN(form.lblSavings->text() + form.lblTotals->text()));
    }

    void everyTwoWeeksLeavesTheExtrasOut()
    {
        Program p;
        CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        TypeInto(form.txtMonthlyExtra, "abc");
        ClickInto(form.chkEveryTwoWeeks);
        QVERIFY(form.chkEveryTwoWeeks->isChecked());
        QVERIFY(!form.fraExtras->isEnabled());
        QVERIFY(form.lblMessage->text().isEmpty());
        QCOMPARE(form.lblPayment->text(),
            QString("Payment every two weeks: $322.40, half the monthly payment of $644.79, at 6 %"));
        QVERIFY2(
            form.lblSavings->text().startsWith("Every two weeks: paid off in"), qPrintable(form.lblSavings->text()));
        QVERIFY(!form.lblSavings->text().contains("biweekly", Qt::CaseInsensitive));
        QCOMPARE(cell(form, 0, PaymentScheduleModel::Payment), QString("$322.40"));
        SaveToGallery(form.subWindow(), "payment_schedule_every_two_weeks");
        ClickInto(form.chkEveryTwoWeeks);
        QVERIFY(form.fraExtras->isEnabled());
        QVERIFY(form.lblMessage->text().contains("not a number"));
    }

    void yearsViewAndChart()
    {
        Program p;
        p.platform.date = QDate(2026, 12, 22);
        CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        TypeInto(form.txtMonthlyExtra, "100");
        ClickInto(form.optView[1]);
        QCOMPARE(form.model->view(), ScheduleView::Years);
        QVERIFY(form.actByYear->isChecked());
        QCOMPARE(form.model->headerData(0, Qt::Horizontal).toString(), QString("Year"));
        QCOMPARE(form.model->rowCount(), 16);  // 2027 to 2042
        QCOMPARE(cell(form, 0, PaymentScheduleModel::Number), QString("2027"));
        QCOMPARE(cell(form, 0, PaymentScheduleModel::Date), QString("12"));
        SaveToGallery(form.subWindow(), "payment_schedule_years");
        form.actByPayment->trigger();
        QVERIFY(form.optView[0]->isChecked());
        QCOMPARE(form.model->rowCount(), 186);

        // The chart in words for screen readers; the arrow keys pick a year and tell its figures.
        QVERIFY(form.chtSchedule->accessibleDescription().startsWith("Balance from $90,000.00: "));
        QCOMPARE(int(form.chtSchedule->years().size()), 20);
        form.chtSchedule->setFocus();
        PressKey(form.chtSchedule, Qt::Key_Right);
        QCOMPARE(form.chtSchedule->pickedIndex(), 0);
        QVERIFY2(
            form.chtSchedule->pickedText().startsWith("2027: balance $"), qPrintable(form.chtSchedule->pickedText()));
        PressKey(form.chtSchedule, Qt::Key_End);
        QCOMPARE(form.chtSchedule->pickedIndex(), 19);
        QVERIFY(form.chtSchedule->pickedText().startsWith("2046: balance $0.00, with the extra payments $0.00"));
        QCOMPARE(form.chtSchedule->accessibleName(), form.chtSchedule->pickedText());
        // The whole line shows under the chart, wrapped, even at the chart's least width.
        form.chtSchedule->resize(form.chtSchedule->minimumSizeHint());
        const QRect readout = form.chtSchedule->readoutGeometry();
        const QRect needed = form.chtSchedule->fontMetrics().boundingRect(
            QRect(readout.topLeft(), QSize(readout.width(), 10'000)), Qt::TextWordWrap, form.chtSchedule->pickedText());
        QVERIFY2(readout.contains(needed), qPrintable(QDebug::toString(readout) + QDebug::toString(needed)));
        QVERIFY(readout.bottom() < form.chtSchedule->height());
        // A new schedule picks no year.
        TypeInto(form.txtMonthlyExtra, "200");
        QCOMPARE(form.chtSchedule->pickedIndex(), -1);
        QCOMPARE(form.chtSchedule->accessibleName(),
            QString("Chart of the balance and of each year's interest and principal"));

        // The table by the arrows.
        form.tblSchedule->setFocus();
        form.tblSchedule->setCurrentIndex(form.model->index(0, 0));
        PressKey(form.tblSchedule, Qt::Key_Down);
        QCOMPARE(form.tblSchedule->currentIndex().row(), 1);
    }

    void typingADateKeepsTheFocus()
    {
        Program p;
        CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        ClickInto(form.dtpStart);
        form.dtpStart->setFocus();
        QVERIFY(form.dtpStart->hasFocus());
        // Month, separator, day, separator, year: every key stays in the date box, and a separator
        // after a part that is full (which moves on by itself) moves no further.
        const QList<QPair<QString, QDate>> typed {
            {"12/1/2025", QDate(2025, 12, 1)}, {"03/05/2026", QDate(2026, 3, 5)}, {"3/29/2024", QDate(2024, 3, 29)}};
        for (const auto &[keys, date] : typed) {
            form.dtpStart->setSelectedSection(QDateTimeEdit::MonthSection);
            TypeIntoFocus(keys);
            QVERIFY2(form.dtpStart->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
            QCOMPARE(form.dtpStart->date(), date);
        }
        QVERIFY(form.txtMonthlyExtra->text().isEmpty());
        QCOMPARE(cell(form, 0, PaymentScheduleModel::Date), QString("4/29/2024"));
        // Tab still leaves the box at once.
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.chkEveryTwoWeeks);
    }

    void aFailedCalculateShowsNoEarlierTable()
    {
        Program p;
        frmVOZORURErazgageInput &input = CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        QCOMPARE(form.model->rowCount(), 240);
        // The loan step fails at this price (its message box); the schedule says so instead of
        // showing the sample's table as if it were of these figures.
        input.txtHousePrice->setText("4.9E-324");
        ClickInto(input.cmdCalculate);
        QVERIFY(!p.messages.shown.isEmpty());
        QVERIFY2(form.lblMessage->text().startsWith("The last Calculate could not work out the loan"),
            qPrintable(form.lblMessage->text()));
        QCOMPARE(form.model->rowCount(), 0);
        QVERIFY(form.lblPayment->text().isEmpty());
        QVERIFY(form.chtSchedule->years().empty());
        // A Calculate that works brings it back.
        input.txtHousePrice->setText("100000");
        ClickInto(input.cmdCalculate);
        QCOMPARE(form.model->rowCount(), 240);
        QVERIFY(form.lblMessage->text().isEmpty());
    }

    void showsAScenarioUntilToldToFollowTheCalculator()
    {
        Program p;
        p.platform.date = QDate(2027, 1, 31);
        frmVOZORURErazgageInput &input = CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        QVERIFY(!form.lblHeading->isVisible());
        QVERIFY(!form.cmdFollowCalculator->isVisible());
        const QRect inputsBefore = form.fraLoan->geometry();

        Show(form, QuoteTerms());
        QVERIFY(form.showsScenario());
        QVERIFY(form.lblHeading->isVisible());
        QCOMPARE(form.lblHeading->text(),
            QString("Scenario \u201cThe quote\u201d: $285,000.00 at 6.875 % over 180 months, first payment January 1, "
                    "2027"));
        QCOMPARE(form.lblPayment->text(), QString("Monthly payment: $2,541.78 over 180 months at 6.875 %"));
        QVERIFY2(form.lblTablePayment->text().startsWith("Every month also: escrow $375.00, mortgage insurance "
                                                         "$118.75, HOA $150.00; $3,185.53 in all. Mortgage insurance "
                                                         "ends after payment 49 (January 2031); you may ask to cancel "
                                                         "it from payment 44 (August 2030)"),
            qPrintable(form.lblTablePayment->text()));
        QVERIFY(form.lblTotals->text().contains("of which escrow $67,500.00, mortgage insurance $5,818.75 and HOA "
                                                "$27,000.00"));
        QCOMPARE(form.dtpStart->date(), QDate(2026, 12, 1));
        QVERIFY(!form.dtpStart->isEnabled());
        QCOMPARE(form.model->rowCount(), 180);
        QCOMPARE(form.model->columnCount(), 10);
        QCOMPARE(cell(form, 0, PaymentScheduleModel::Date), QString("1/1/2027"));
        QCOMPARE(cell(form, 48, PaymentScheduleModel::MortgageInsurance), QString("$118.75"));
        QCOMPARE(cell(form, 49, PaymentScheduleModel::MortgageInsurance, ExportRole), QString("0.00"));
        // The export and the printout take the columns from the model.
        QCOMPARE(
            form.model->headerData(PaymentScheduleModel::Hoa, Qt::Horizontal, ExportRole).toString(), QString("HOA"));
        QCOMPARE(form.model->headerData(PaymentScheduleModel::Escrow, Qt::Horizontal, ExportTotalRole).toString(),
            QString("67500.00"));
        QCOMPARE(
            form.model->headerData(PaymentScheduleModel::MortgageInsurance, Qt::Horizontal, ExportTotalRole).toString(),
            QString("5818.75"));
        SaveToGallery(form.subWindow(), "payment_schedule_scenario");
        // On paper too: the heading's scenario, its costs, every column, all pages laid out.
        const Printout printout = form.schedulePrintout();
        QPdfWriter pdf(QDir::tempPath() + "/quorvel-schedule-scenario-test.pdf");
        SetUpPage(pdf, QLocale());
        QVERIFY(PaintPrintout(printout, pdf) > 1);
        QFile::remove(QDir::tempPath() + "/quorvel-schedule-scenario-test.pdf");
        // The costs in every year's subtotal and in the total, by payment and by year: 12 payments
        // in 2027, 180 in all, the insurance for 49 of them.
        const QStringList yearCosts {"$4,500.00", "$1,425.00", "$1,800.00"};
        const QStringList allCosts {"$67,500.00", "$5,818.75", "$27,000.00"};
        PrintTable paper = SchedulePrintTable(*form.model, QLocale());
        QCOMPARE(paper.groups.first().subtotal.mid(7), yearCosts);
        QCOMPARE(paper.totals.first().mid(7), allCosts);
        form.model->setView(ScheduleView::Years);
        paper = SchedulePrintTable(*form.model, QLocale());
        QCOMPARE(paper.groups.first().rows.first().mid(7), yearCosts);
        QCOMPARE(paper.totals.first().mid(7), allCosts);
        form.model->setView(ScheduleView::Payments);

        // Extras work as for the calculator's loan; the 80 % month follows the actual balance.
        TypeInto(form.txtMonthlyExtra, "500");
        QCOMPARE(form.model->rowCount(), 135);
        QVERIFY2(form.lblTablePayment->text().contains("ends after payment 49 (January 2031); you may ask to cancel it "
                                                       "from payment 30 (June 2029)"),
            qPrintable(form.lblTablePayment->text()));
        ClickInto(form.chkEveryTwoWeeks);
        QVERIFY(form.lblTablePayment->text().startsWith("Every payment also: escrow $173.08"));
        ClickInto(form.chkEveryTwoWeeks);

        // A Calculate meanwhile changes nothing here.
        ClickInto(input.cmdCalculate);
        QCOMPARE(form.model->rowCount(), 135);
        QVERIFY(form.lblHeading->isVisible());

        // Following the calculator again: its loan, its columns, the start date it had, no heading.
        ClickInto(form.cmdFollowCalculator);
        QVERIFY(!form.showsScenario());
        QVERIFY(!form.lblHeading->isVisible());
        QVERIFY(!form.cmdFollowCalculator->isVisible());
        QCOMPARE(form.dtpStart->date(), QDate(2027, 1, 31));
        QVERIFY(form.dtpStart->isEnabled());
        QCOMPARE(form.model->columnCount(), 7);
        QCOMPARE(form.lblPayment->text(), QString("Monthly payment: $644.79 over 240 months at 6 %"));
        QCOMPARE(form.lblTablePayment->text(),
            QString("The Mortgage Calculator's table payment is $644.40, $0.39 less than the exact payment."));
        QCOMPARE(form.fraLoan->geometry(), inputsBefore);

        // A scenario that cannot be scheduled says so in the message line.
        scenarios::ScenarioScheduleTerms none = QuoteTerms();
        none.loan.principal = 0;
        Show(form, none);
        QVERIFY(form.lblMessage->text().contains("nothing to repay"));
        QCOMPARE(form.model->rowCount(), 0);
        QVERIFY(!form.cmdOpenMortgage->isVisible());
    }

    void showsTheScenariosOwnTerms()
    {
        // The scenarios' own terms of the same quote give the same schedule as the terms by hand.
        Program p;
        frmPaymentSchedule &form = openSchedule(p);
        Show(form, scenarios::ScheduleTermsOf(UsersQuote("The quote")));
        const QString costs = form.lblTablePayment->text();
        const QString totals = form.lblTotals->text();
        QCOMPARE(form.model->rowCount(), 180);
        Show(form, QuoteTerms());
        QCOMPARE(form.lblTablePayment->text(), costs);
        QCOMPARE(form.lblTotals->text(), totals);
        QVERIFY(form.lblMessage->text().isEmpty());
    }

    void layoutStaysPut()
    {
        Program p;
        CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        QApplication::processEvents();
        const int tableWidth = form.tblSchedule->width();
        const int chartWidth = form.chtSchedule->width();
        const QPoint inputs = form.fraLoan->mapTo(&form, QPoint());
        // An extra entered, a message shown: the table, the chart and the boxes keep their places.
        TypeInto(form.txtMonthlyExtra, "100");
        QApplication::processEvents();
        QVERIFY(!form.lblMessage->text().isEmpty());
        QCOMPARE(form.tblSchedule->width(), tableWidth);
        QCOMPARE(form.chtSchedule->width(), chartWidth);
        QCOMPARE(form.fraLoan->mapTo(&form, QPoint()), inputs);
        TypeInto(form.txtMonthlyExtra, "");
        QApplication::processEvents();
        QVERIFY(form.lblMessage->text().isEmpty());
        QCOMPARE(form.fraLoan->mapTo(&form, QPoint()), inputs);
    }

    // At 100 % from 1024 × 768 up and at 200 % from 1920 × 1080 up (960 × 540 in the toolkit's
    // pixels), the window fits the main window, with every caption whole and nothing overlapping.
    void fitsSmallScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1920 x 1080 at 200 %") << QSize(960, 540);
    }
    void fitsSmallScreens()
    {
        QFETCH(QSize, screen);
        Program p;
        p.home.resize(screen);
        CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        QMdiSubWindow *window = form.subWindow();
        const QWidget *area = window->parentWidget();
        // As opened, following the calculator; then with the most it shows (a scenario's heading,
        // costs and insurance, extras); then each at its least size.
        const auto check = [&](const QString &name, int leastRows) {
            QApplication::processEvents();
            SaveToGallery(window, QString("payment_schedule_%1_%2").arg(name).arg(screen.width()));
            QVERIFY2(QRect(QPoint(), area->size()).contains(window->geometry()),
                qPrintable(
                    name + ": " + QDebug::toString(window->geometry()) + " in " + QDebug::toString(area->size())));
            CheckCaptionsWhole(form);
            QVERIFY2(form.chtSchedule->height() >= form.chtSchedule->minimumSizeHint().height()
                    && form.chtSchedule->width() >= form.chtSchedule->minimumSizeHint().width(),
                qPrintable(name + ": " + QDebug::toString(form.chtSchedule->size())));
            const int rows
                = form.tblSchedule->viewport()->height() / form.tblSchedule->verticalHeader()->defaultSectionSize();
            QVERIFY2(rows >= leastRows, qPrintable(name + ": " + QString::number(rows)));
        };
        check("calculator", 8);
        Show(form, QuoteTerms());
        TypeInto(form.txtMonthlyExtra, "100");
        check("scenario", 6);
        window->resize(window->minimumSize());
        QCOMPARE(window->size(), window->minimumSize());
        check("scenario_smallest", 3);
        form.followCalculator();
        window->resize(window->minimumSize());
        check("calculator_smallest", 3);
    }

    void f1HelpForEachField()
    {
        Program p;
        CalculateSample(p);
        frmPaymentSchedule &form = openSchedule(p);
        const QList<QPair<QWidget *, QString>> fields {{form.txtMonthlyExtra, "on top of every monthly payment"},
            {form.dtpStart, "The date the loan starts."}, {form.chkEveryTwoWeeks, "every 14 days"},
            {form.tblSchedule, "The arrow keys move through it."}};
        for (const auto &[control, words] : fields) {
            p.home.showForm<frmPaymentSchedule>();
            control->setFocus();
            PressKey(control, Qt::Key_F1);
            auto *help = p.home.findForm<frmQuorvelHelp>();
            QVERIFY(help);
            QVERIFY2(help->txtHelp->toPlainText().contains(words), qPrintable(control->objectName()));
        }
        // F1 help sets no check mark.
        QVERIFY(!p.action("mnuAB(0)")->isChecked());
    }
};

QTEST_MAIN(TestScheduleWindow)
#include "test_schedule_window.moc"
