// The grid and comparison table models: what each role answers, for views, screen readers and export.
#include <QSignalSpy>
#include <QTest>

#include "common/export_role.h"
#include "explorer/affordability_model.h"
#include "explorer/comparison_model.h"
#include "explorer/explorer_texts.h"
#include "mortgage/mortgage_calculation.h"
#include "recording_messages.h"
#include "sample_mortgage.h"

using namespace quorvel;
using namespace quorvel::explorer;
using namespace quorvel::modVOZORURErazgage;

namespace {

// Checks the text and flags that the affordability grid and the comparison table answer for a
// known mortgage. Each source is sample inputs run through the real calculation; the grid takes
// one directly, while the comparison reads what was put in a store, and only after a refresh. The
// expected strings cover display, accessibility and export separately, because the same cell
// answers them differently. The fixed US locale pins the dollar signs, commas and decimal points
// in those strings, whatever the machine's settings.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Changes the rate choice and price in the sample inputs, then calculates, so figures and inputs
// in the returned source belong together. Messages from the calculation are collected but not
// checked here. With the defaults, rate index 4 is 6.00 % and the price is 100000.
ExplorerSource sampleSource(std::int16_t rateIndex = 4, const QString &price = "100000")
{
    MortgageInputs in = testing::SampleMortgageInputs();
    in.rateIndex = rateIndex;
    in.txtHousePrice = price;
    ExplorerSource source {{}, in};
    testing::DroppedOutput output;
    RecordingMessages messages;
    CalculateMortgage(source.figures, source.inputs, output, messages, kUs);
    return source;
}

}  // namespace

// Qt Test runs each private slot as a test, pairing gridHeaders with the rows from
// gridHeaders_data. Every test builds its own models, so none depends on another having run.
class TestExplorerModels : public QObject {
    Q_OBJECT
private slots:
    void gridAnswersEveryRole()
    {
        AffordabilityModel model(kUs);
        QCOMPARE(model.rowCount(), 25);
        QCOMPARE(model.columnCount(), 5);
        QVERIFY(!model.data(model.index(4, 0)).isValid());  // nothing before a calculation

        // The spy must exist before setSource, or the signal would be missed. One signal has to
        // span the whole grid, from (0, 0) to (24, 4), since a new source can change any cell.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setSource(sampleSource());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), model.index(24, 4));

        const QModelIndex sample = model.index(4, 0);
        // Screen readers and export get this sentence, while the display packs the same amounts
        // into symbols.
        const QString verdict = "$894.40 a month with taxes and insurance, affordable, up to $131,508";
        QCOMPARE(model.data(sample).toString(), QString("\u2713 $894.40 \u00B7 \u2264 $131,508"));
        QCOMPARE(model.data(sample, Qt::AccessibleTextRole).toString(), verdict);
        QCOMPARE(model.data(sample, ExportRole).toString(), verdict);
        // The details come from the model's own grid cell, so this checks how the text is put
        // together, not the figures inside it.
        QCOMPARE(model.data(sample, Qt::AccessibleDescriptionRole).toString(),
            "Your current choice. " + CellDetailsText(model.grid().cell(4, 0), kUs));
        QCOMPARE(model.data(sample, Qt::ToolTipRole).toString(),
            verdict + "\n" + CellDetailsText(model.grid().cell(4, 0), kUs));
        QCOMPARE(model.data(sample, AffordabilityModel::VerdictRole).toInt(), int(AffordabilityModel::Affordable));
        QCOMPARE(model.data(model.index(24, 0), AffordabilityModel::VerdictRole).toInt(),
            int(AffordabilityModel::NotAffordable));

        // Goes through all 125 cells: each must export something, and only row 4, column 0 may be
        // marked as the current choice, both by its role and by the opening words of its
        // description.
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                QVERIFY(!model.data(index, ExportRole).toString().isEmpty());
                QCOMPARE(model.data(index, AffordabilityModel::CurrentChoiceRole).toBool(), row == 4 && column == 0);
                if (index != sample)
                    QVERIFY(!model.data(index, Qt::AccessibleDescriptionRole).toString().startsWith("Your"));
            }
        }
    }

    void gridHeaders_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<bool>("current");
        // Rates rise by half a point from 4, so section 13 is 4 + 13 × 0.5 = 10.5. The display
        // keeps three digits (4.00, 10.5), while export drops the padding and the unit.
        QTest::newRow("first rate") << int(Qt::Vertical) << 0 << "4.00 %"
                                    << "4" << false;
        QTest::newRow("chosen rate") << int(Qt::Vertical) << 4 << "6.00 %"
                                     << "6" << true;
        QTest::newRow("rate with a half") << int(Qt::Vertical) << 13 << "10.5 %"
                                          << "10.5" << false;
        QTest::newRow("chosen length") << int(Qt::Horizontal) << 0 << "20 Years"
                                       << "20" << true;
        QTest::newRow("last length") << int(Qt::Horizontal) << 4 << "40 Years"
                                     << "40" << false;
    }
    void gridHeaders()
    {
        QFETCH(int, orientation);
        QFETCH(int, section);
        QFETCH(QString, shown);
        QFETCH(QString, plain);
        QFETCH(bool, current);
        AffordabilityModel model(kUs);
        model.setSource(sampleSource());
        const auto o = Qt::Orientation(orientation);
        QCOMPARE(model.headerData(section, o).toString(), shown);
        QCOMPARE(model.headerData(section, o, ExportRole).toString(), plain);
        QCOMPARE(model.headerData(section, o, AffordabilityModel::CurrentChoiceRole).toBool(), current);
        // Sections count from 0, so 25 and 5 are the first ones past the end and must give an
        // invalid value.
        QVERIFY(!model.headerData(o == Qt::Vertical ? 25 : 5, o).isValid());
    }

    void comparisonShowsKeptCalculationsSideBySide()
    {
        // The store is declared before the model, so it outlives the model that reads it.
        KeptCalculations kept;
        ComparisonModel model(kept, kUs);
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(model.columnCount(), 0);
        kept.keep(sampleSource());
        kept.keep(sampleSource(24, "200000"));
        // One refresh picks up both calculations kept since the model was built; each becomes a
        // column, in the order kept.
        model.refresh();
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Kept 2"));

        // These three lists run in parallel, one entry per table row, so a row added or moved must
        // change in all of them.
        const QStringList names {"House price", "Deposit", "Interest rate", "Loan length",
            "Monthly payment with taxes and insurance", "Total cost", "Total interest", "Verdict",
            "Money left each month"};
        const QStringList shown {"$100,000.00", "$10,000.00", "6.00 %", "20 years", "$894.40", "$164,656.00",
            "$64,656.00", "\u2713 affordable", "$1,605.60"};
        // Export gives bare numbers, without currency sign, grouping or trailing zeros ($1,605.60
        // becomes 1605.6), and the verdict without its tick.
        const QStringList plain {"100000", "10000", "6", "20", "894.4", "164656", "64656", "affordable", "1605.6"};
        for (int row = 0; row < 9; ++row) {
            QCOMPARE(model.headerData(row, Qt::Vertical).toString(), names[row]);
            QCOMPARE(model.data(model.index(row, 0)).toString(), shown[row]);
            // Unlike in the grid, the accessible text here equals the display text.
            QCOMPARE(model.data(model.index(row, 0), Qt::AccessibleTextRole).toString(), shown[row]);
            QCOMPARE(model.data(model.index(row, 0), ExportRole).toString(), plain[row]);
        }
        // The second calculation used rate index 24: 4 + 24 × 0.5 = 16.
        QCOMPARE(model.data(model.index(2, 1)).toString(), QString("16.0 %"));
        QCOMPARE(model.data(model.index(7, 1)).toString(), QString("\u2717 not affordable"));
        QCOMPARE(model.data(model.index(7, 1), ExportRole).toString(), QString("not affordable"));

        // A deposit of 10000 on a house of 5000: no negative payment shown as affordable.
        kept.keep(sampleSource(4, "5000"));
        model.refresh();
        QCOMPARE(model.data(model.index(7, 2)).toString(), QString("\u2013 nothing to repay"));
        QCOMPARE(model.data(model.index(7, 2), ExportRole).toString(), QString("nothing to repay"));
        // The grid must reach the same third verdict from the same inputs, neither affordable nor
        // unaffordable.
        AffordabilityModel grid(kUs);
        grid.setSource(sampleSource(4, "5000"));
        QCOMPARE(grid.data(grid.index(4, 0), AffordabilityModel::VerdictRole).toInt(),
            int(AffordabilityModel::NothingToRepay));
    }
};

// Runs on a core application without a GUI, which is enough because the tests query models and
// open no window.
QTEST_GUILESS_MAIN(TestExplorerModels)
#include "test_explorer_models.moc"
