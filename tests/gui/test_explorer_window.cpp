// The affordability explorer as a person uses it: from a Calculate to the grid, from a cell back to
// the input form, keeping calculations side by side, and the menu item's check mark.
#include <QAccessible>
#include <QHeaderView>
#include <QMenu>

#include "common/app_identity.h"
#include "common/export_role.h"
#include "window_catalogue.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

frmAffordabilityExplorer *openExplorer(Program &p)
{
    p.menu("mnuExplorer");
    return p.home.findForm<frmAffordabilityExplorer>();
}

QString cellText(frmAffordabilityExplorer *explorer, int rate, int length, int role = Qt::DisplayRole)
{
    QAbstractItemModel *model = explorer->grdAffordability->model();
    return model->data(model->index(rate, length), role).toString();
}

void doubleClickCell(QTableView *table, int row, int column)
{
    const QRect cell = table->visualRect(table->model()->index(row, column));
    // A person's double-click: a press and a release, then the double-click itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
}

}  // namespace

class TestExplorerWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void menuItemStandsAfterTheCalculatorsAndCarriesItsMark()
    {
        Program p;
        QStringList items;
        auto *file = qobject_cast<QMenu *>(p.action("mnuMC(0)")->associatedObjects().first());
        QVERIFY(file);
        for (QAction *action : file->actions())
            items << action->text();
        QCOMPARE(items.indexOf("Affordability Explorer"), items.indexOf("Loan Scenarios") - 1);
        QVERIFY(items.indexOf("Affordability Explorer") > items.indexOf("Quick Calculator"));

        frmAffordabilityExplorer *explorer = openExplorer(p);
        QVERIFY(explorer);
        QVERIFY(p.action("mnuExplorer")->isChecked());
        // It opens inside the main window and, unlike the fixed forms, can be resized.
        QMdiSubWindow *window = explorer->subWindow();
        QVERIFY(p.home.mdiArea()->viewport()->rect().contains(window->geometry()));
        const QSize before = window->size();
        window->resize(before + QSize(50, 50));
        QCOMPARE(window->size(), before + QSize(50, 50));
        p.menu("mnuExplorer");  // marked: nothing
        QCOMPARE(p.home.findForm<frmAffordabilityExplorer>(), explorer);
        ClickInto(explorer->cmdClose);
        QVERIFY(!p.home.findForm<frmAffordabilityExplorer>());
        QVERIFY(!p.action("mnuExplorer")->isChecked());
        QVERIFY(openExplorer(p));

        // Exit closes it with its close steps (the mark goes), as do the others.
        p.menu("mnuMC(3)");
        QVERIFY(!p.action("mnuExplorer")->isChecked());
        QCOMPARE(p.platform.endCount, 1);
    }

    void beforeAnyCalculateItOffersTheCalculator()
    {
        Program p;
        frmAffordabilityExplorer *explorer = openExplorer(p);
        QVERIFY(explorer->lblNeedsCalculate->isVisible());
        QVERIFY(!explorer->grdAffordability->isVisible());
        QVERIFY(!explorer->cmdKeep->isVisible());
        QVERIFY(!explorer->grdComparison->isVisible());
        ClickInto(explorer->cmdMortgageCalculator);
        auto *input = p.home.findForm<frmVOZORURErazgageInput>();
        QVERIFY(input);
        QVERIFY(p.action("mnuMC(0)")->isChecked());

        ClickInto(input->chkLoadSampleData);
        ClickInto(input->cmdCalculate);
        QVERIFY(!explorer->lblNeedsCalculate->isVisible());
        QVERIFY(explorer->grdAffordability->isVisible());
        QCOMPARE(cellText(explorer, 4, 0), QString("\u2713 $894.40 \u00B7 \u2264 $131,508"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Calculate, the grid follows; a cell chosen by keys goes back into the input form and calculates.
    void fromCalculateToTheGridAndBack()
    {
        Program p;
        frmVOZORURErazgageInput *input = &CalculateSample(p);
        frmAffordabilityExplorer *explorer = openExplorer(p);
        SaveToGallery(explorer->subWindow(), "explorer");
        QTableView *grid = explorer->grdAffordability;
        QCOMPARE(grid->currentIndex(), grid->model()->index(4, 0));
        QCOMPARE(explorer->lblCell->text(),
            QString("6.00 % over 20 years: $894.40 a month with taxes and insurance, affordable, up to $131,508. Money "
                    "left each month: $1,605.60. Income needed for this house: $4,194.29 a month, $50,331.43 a year."));
        QVERIFY(explorer->lblSource->text().contains("house price $100,000.00"));
        QCOMPARE(grid->model()->headerData(4, Qt::Vertical, Qt::FontRole).value<QFont>().bold(), true);
        QCOMPARE(grid->model()->data(grid->model()->index(4, 0), Qt::FontRole).value<QFont>().bold(), true);

        grid->setFocus(Qt::TabFocusReason);
        PressKey(grid, Qt::Key_Down);  // 6.50 %
        PressKey(grid, Qt::Key_Right);  // 25 years
        QVERIFY(explorer->lblCell->text().startsWith("6.50 % over 25 years: "));
        PressKey(grid, Qt::Key_Return);
        QCOMPARE(input->cmbInt->currentText(), QString("6.50 %"));
        QCOMPARE(input->cmbLL->currentText(), QString("25 Years"));
        QCOMPARE(p.state.mortgage.dblPaymentFactor, 6.75);
        QCOMPARE(int(p.state.mortgage.intLoanYears), 25);
        auto *output = p.home.findForm<frmQUORVELDisplayInfo>();
        QVERIFY(output->lblOutPut[0]->text().contains("Monthly Mortgage Payment: $607.50 per month for 300 months"));
        // The grid followed that Calculate: the new choice is the current, bold one.
        QCOMPARE(grid->currentIndex(), grid->model()->index(5, 1));
        QVERIFY(grid->model()->data(grid->model()->index(5, 1), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!grid->model()->data(grid->model()->index(4, 0), Qt::FontRole).isValid());
        QVERIFY(explorer->lblSource->text().endsWith("Your choice: 6.50 % over 25 years."));

        // Each Calculate updates the grid while it is open.
        input->txtHousePrice->setText("150000");
        ClickInto(input->cmdCalculate);
        QVERIFY(explorer->lblSource->text().contains("house price $150,000.00"));
        QVERIFY(cellText(explorer, 5, 1).startsWith("\u2717 "));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // With the input form closed, a double-click opens it with the last Calculate's figures.
    void doubleClickOpensTheInputFormWithTheFiguresOfTheLastCalculate()
    {
        Program p;
        frmVOZORURErazgageInput *input = &CalculateSample(p);
        ClickInto(input->cmdClose01);
        QVERIFY(!p.home.findForm<frmVOZORURErazgageInput>());
        frmAffordabilityExplorer *explorer = openExplorer(p);
        doubleClickCell(explorer->grdAffordability, 8, 2);  // 8.00 % over 30 years

        input = p.home.findForm<frmVOZORURErazgageInput>();
        QVERIFY(input);
        QVERIFY(p.action("mnuMC(0)")->isChecked());
        QCOMPARE(input->txtHousePrice->text(), QString("100000"));
        QCOMPARE(input->txtPI[0]->text(), QString("60000"));
        QCOMPARE(input->cmbLL->currentText(), QString("30 Years"));
        QCOMPARE(input->cmbInt->currentText(), QString("8.00 %"));
        QCOMPARE(p.state.mortgage.dblPaymentFactor, 7.34);
        QCOMPARE(p.state.mortgage.dblHousePrice, 100000.0);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void keepsUpToThreeCalculationsForTheRun()
    {
        Program p;
        frmVOZORURErazgageInput *input = &CalculateSample(p);
        frmAffordabilityExplorer *explorer = openExplorer(p);
        QTableView *kept = explorer->grdComparison;
        QVERIFY(explorer->cmdKeep->isEnabled());
        QVERIFY(!explorer->cmdRemove->isEnabled());
        QVERIFY(!kept->isVisible());  // no room taken while nothing is kept
        ClickInto(explorer->cmdKeep);
        QCOMPARE(kept->model()->columnCount(), 1);
        QVERIFY(kept->isVisible());
        QVERIFY(!explorer->cmdKeep->isEnabled());  // this one is kept already
        QCOMPARE(kept->model()->data(kept->model()->index(4, 0)).toString(), QString("$894.40"));
        QCOMPARE(kept->model()->data(kept->model()->index(7, 0)).toString(), QString("\u2713 affordable"));

        for (const char *price : {"120000", "140000", "160000"}) {
            input->txtHousePrice->setText(price);
            ClickInto(input->cmdCalculate);
            if (explorer->cmdKeep->isEnabled())
                ClickInto(explorer->cmdKeep);
        }
        QCOMPARE(kept->model()->columnCount(), 3);
        QVERIFY(!explorer->cmdKeep->isEnabled());  // three is the most
        QCOMPARE(kept->model()->data(kept->model()->index(0, 2), ExportRole).toString(), QString("140000"));

        // Closing the window keeps them; Remove forgets the chosen one.
        ClickInto(explorer->cmdClose);
        explorer = openExplorer(p);
        kept = explorer->grdComparison;
        QCOMPARE(kept->model()->columnCount(), 3);
        kept->setCurrentIndex(kept->model()->index(0, 0));
        ClickInto(explorer->cmdRemove);
        QCOMPARE(kept->model()->columnCount(), 2);
        QCOMPARE(kept->model()->data(kept->model()->index(0, 0)).toString(), QString("$120,000.00"));
        QVERIFY(explorer->cmdKeep->isEnabled());  // room again, and 160000 is not kept
        QVERIFY(p.messages.shown.isEmpty());
    }

    // A price of 0: the Calculate's own message, once; the cells say in words what is wrong. A
    // percentage of 0 sent with Enter (no box check runs): no message, the incomes say why.
    void whatCannotBeWorkedOutIsSaidInTheCells()
    {
        Program p;
        frmVOZORURErazgageInput *input = &CalculateSample(p);
        frmAffordabilityExplorer *explorer = openExplorer(p);
        input->txtHousePrice->setText("0");
        ClickInto(input->cmdCalculate);
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown.first().prompt, QString("Error # 11\r\nDivision by zero"));
        QCOMPARE(cellText(explorer, 4, 0), QString("\u26A0 price is 0 \u00B7 \u2264 $131,508"));
        QVERIFY(explorer->lblCell->text().startsWith(
            "6.00 % over 20 years: The payment cannot be worked out (the house price is 0), up to $131,508."));

        p.messages.shown.clear();
        input->txtHousePrice->setText("100000");
        input->txtTI[2]->setText("0");
        ClickInto(input->cmdCalculate);
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(explorer->lblCell->text().endsWith(
            "Income needed for this house: cannot be worked out (the allowed percentage is 0)."));
        QVERIFY(cellText(explorer, 4, 0).startsWith("\u2717 $894.40"));
    }

    // A disabled Keep says why; the chosen cell's line is known by its own name.
    void aDisabledKeepSaysWhy()
    {
        Program p;
        CalculateSample(p);
        frmAffordabilityExplorer *explorer = openExplorer(p);
        QVERIFY(explorer->lblKeepRefused->isHidden());
        QVERIFY(explorer->cmdKeep->toolTip().isEmpty());
        ClickInto(explorer->cmdKeep);
        QVERIFY(!explorer->cmdKeep->isEnabled());
        QVERIFY(explorer->lblKeepRefused->isVisible());
        QCOMPARE(explorer->lblKeepRefused->text(), QString("This calculation is kept already."));
        QCOMPARE(explorer->cmdKeep->toolTip(), explorer->lblKeepRefused->text());
        QCOMPARE(explorer->cmdKeep->accessibleDescription(), explorer->lblKeepRefused->text());

        QAccessibleInterface *line = QAccessible::queryAccessibleInterface(explorer->lblCell);
        QCOMPARE(line->text(QAccessible::Name), QString("Chosen cell"));
        QCOMPARE(line->text(QAccessible::Description), explorer->lblCell->text());
    }

    // On a 1024 x 768 screen (a main window's client area of about 1024 x 740) and at 200 % on
    // 1920 x 1080 (960 x 540 logical, as laid out at 100 %): before a Calculate the window is as
    // small as its offer; after it every loan length shows, no text lies over the grid, and the
    // empty comparison takes no room.
    void fitsSmallScreensAndSizesToWhatItShows_data()
    {
        QTest::addColumn<QSize>("mainWindow");
        QTest::addColumn<int>("ratesShown");
        QTest::addColumn<bool>("everyLength");  // every column without scrolling
        QTest::newRow("1024 x 768") << QSize(1024, 740) << 25 << true;
        QTest::newRow("200 % on 1920 x 1080") << QSize(960, 510) << 10 << false;
    }
    void fitsSmallScreensAndSizesToWhatItShows()
    {
        QFETCH(QSize, mainWindow);
        QFETCH(int, ratesShown);
        QFETCH(bool, everyLength);
        Program p;
        p.home.resize(mainWindow);
        frmAffordabilityExplorer *explorer = openExplorer(p);
        QApplication::processEvents();
        const QSize offer = explorer->subWindow()->size();
        QVERIFY2(offer.height() < mainWindow.height() / 2 && offer.width() < mainWindow.width() / 2,
            qPrintable(QStringLiteral("%1 x %2").arg(offer.width()).arg(offer.height())));
        ClickInto(explorer->cmdClose);

        CalculateSample(p);
        explorer = openExplorer(p);
        QApplication::processEvents();
        QTableView *grid = explorer->grdAffordability;
        const QRect area = p.home.mdiArea()->viewport()->rect();
        QVERIFY(area.contains(explorer->subWindow()->geometry()));
        QVERIFY(!explorer->grdComparison->isVisible());
        const int lastColumn = grid->columnViewportPosition(4) + grid->columnWidth(4);
        QVERIFY2(!everyLength || lastColumn <= grid->viewport()->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(lastColumn).arg(grid->viewport()->width())));
        int shown = 0;
        for (int rate = 0; rate < 25; ++rate)
            shown += grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(rate, 0)));
        QVERIFY2(shown >= ratesShown, qPrintable(QString::number(shown)));
        // Every shown control within the window and below the one before it, also when the user
        // makes the window as small as it goes.
        const auto controlsStandApart = [&] {
            QWidget *above = nullptr;
            for (QWidget *control : std::initializer_list<QWidget *> {explorer->lblSource, explorer->lblGridHeading,
                     grid, explorer->lblCell, explorer->lblComparisonHeading, explorer->cmdKeep}) {
                QVERIFY(explorer->rect().contains(control->geometry()));
                if (above)
                    QVERIFY2(control->geometry().top() > above->geometry().bottom(), control->objectName().toLatin1());
                above = control;
            }
        };
        controlsStandApart();
        const QSize placed = explorer->subWindow()->size();
        explorer->subWindow()->resize(1, 1);
        QApplication::processEvents();
        controlsStandApart();
        explorer->subWindow()->resize(placed);
        SaveToGallery(
            explorer->subWindow(), QStringLiteral("explorer-%1x%2").arg(mainWindow.width()).arg(mainWindow.height()));
    }

    void closesWithTheMainWindow()
    {
        auto p = std::make_unique<Program>();
        CalculateSample(*p);
        QPointer<frmAffordabilityExplorer> explorer = openExplorer(*p);
        p->home.close();
        QApplication::processEvents();
        QVERIFY(!p->action("mnuExplorer")->isChecked());
        p.reset();
        QVERIFY(!explorer);
    }
};

QTEST_MAIN(TestExplorerWindow)
#include "test_explorer_window.moc"
