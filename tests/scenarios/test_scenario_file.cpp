// The scenarios file: the documented format byte for byte, the round trip, and every kind of file
// the reader refuses with its first fault.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

#include "sample_scenario.h"
#include "scenarios/scenario_file.h"

using namespace quorvel;
using namespace quorvel::scenarios;
using quorvel::testing::UsersQuote;

namespace {

// Builds the sample that the round trip and most refused rows start from. It sets values away from
// their defaults so that an entry lost in writing or reading shows up as a difference. The
// expected faults quote its names, order and line numbers, so a change here can shift them.
ScenarioBook Book()
{
    ScenarioBook book;
    // The second name holds a non-ASCII letter and quotation marks, so it tests both plain UTF-8
    // and escaped quotes in the written text.
    book.scenarios = {UsersQuote(QStringLiteral("Bank A")), UsersQuote(QStringLiteral("Maison à Lyon \"B\""))};
    // A down payment given as an amount, 6'000'000 cents or 60,000.00, while the first scenario
    // keeps its percentage. The two are written under different entries, so the book covers both.
    book.scenarios[1].downPayment = {false, 6'000'000, 0};
    book.scenarios[1].appraisedValue = 29'000'000;
    book.scenarios[1].propertyTax = {false, 330'000, 0};
    book.scenarios[1].guideline = Guideline::CommonLimit;
    // An empty list has to survive the round trip too.
    book.scenarios[1].closingCosts.clear();
    book.scenarios[0].ratePlan.kind = RateKind::Hybrid;
    book.scenarios[0].ratePlan.hybrid.indexAtClosing = 4'000;
    book.scenarios[0].ratePlan.hybrid.margin = 2'750;
    // Pairs of payment number and rate in thousandths of a percent: 7.5 % from payment 61, 8 %
    // from payment 73. They are set although the kind is Hybrid, because the inputs of a kind that
    // is not chosen must be kept as well.
    book.scenarios[0].ratePlan.changes = {{61, 7'500}, {73, 8'000}};
    book.scenarios[0].currentLoan = {true, false, 25'000'000, 300};
    book.scenarios[1].refinance = {RefinanceCosts::CashOut, 1'000'000, 10};
    book.scenarios[1].rentOrBuy.rentToday = 200'000;
    // A negative figure, -1.5 %, to show that the sign is kept.
    book.scenarios[1].rentOrBuy.priceChange = -1'500;
    book.current = 1;
    book.recentFiles = {QStringLiteral("/home/ann/offers.json"), QStringLiteral("/tmp/ü.json")};
    book.showEveryRow = true;
    return book;
}

// The good file changed through its JSON, written back in the program's own form.
QByteArray Changed(const std::function<void(QJsonObject &)> &change)
{
    // Going through QJsonDocument allows edits that no ScenarioBook could express, such as a
    // missing entry or a text in place of a number.
    QJsonObject root = QJsonDocument::fromJson(WriteScenarioFile(Book())).object();
    change(root);
    // The indented form matches the writer's layout, with its sorted keys, so the fault reported
    // is the change itself and not the way the file is written.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Applies a change to the first scenario only, which is why the faults of these rows begin with
// "scenario 1".
QByteArray ChangedScenario(const std::function<void(QJsonObject &)> &change)
{
    return Changed([&](QJsonObject &root) {
        QJsonArray scenarios = root.value(QStringLiteral("scenarios")).toArray();
        QJsonObject first = scenarios.at(0).toObject();
        change(first);
        // Qt's JSON values are copies: the object must go back into the array, and the array back
        // into the root, or the change would be lost.
        scenarios.replace(0, first);
        root.insert(QStringLiteral("scenarios"), scenarios);
    });
}

}  // namespace

// Qt Test runs the private slots as tests, except that refused_data() supplies the rows for
// refused(). The slots share no state; each builds its own books.
class TestScenarioFile : public QObject {
    Q_OBJECT

private slots:
    // The format of the header's documentation, byte for byte: version 1, which still opens and
    // is saved as version 3 with the defaults of what it did not have.
    void documentedFormat()
    {
        ScenarioBook book;
        // The date is fixed so that the result does not depend on the day of the run: 10 December
        // 2026 gives the first payment 2027-01-01 expected below.
        book.scenarios = {NewScenario(QStringLiteral("A"), QDate(2026, 12, 10))};
        book.scenarios[0].closingCosts = {{QStringLiteral("Title"), 50'000, false}};
        // Keys are in alphabetical order, an empty list takes two lines, and an appraised value
        // that is not set is written as null. Any change of spacing or order fails the comparison.
        const QByteArray expected = R"({
    "current": 0,
    "format": "Quorvel loan scenarios",
    "recentFiles": [
    ],
    "scenarios": [
        {
            "appraisedValueCents": null,
            "closingCosts": [
                {
                    "cents": 50000,
                    "financeCharge": false,
                    "name": "Title"
                }
            ],
            "downPaymentCents": 0,
            "firstPayment": "2027-01-01",
            "grossIncomeCents": 0,
            "guideline": "28/36",
            "hoaCents": 0,
            "homeInsuranceCents": 0,
            "monthlyDebtsCents": 0,
            "mortgageInsuranceMilliPercent": 0,
            "name": "A",
            "pointsMilliPercent": 0,
            "priceCents": 0,
            "propertyTaxCents": 0,
            "rateMilliPercent": 0,
            "termYears": 30
        }
    ],
    "version": 1
}
)";
        QCOMPARE(WriteScenarioFileVersion(book, 1), expected);
        QCOMPARE(ReadScenarioFile(expected), book);
        // Reading the old version and writing it again is the upgrade a user's file goes through;
        // the checks below look at what it adds.
        const QByteArray saved = WriteScenarioFile(ReadScenarioFile(expected));
        QVERIFY(saved.endsWith("    ],\n    \"showEveryRow\": false,\n    \"version\": 3\n}\n"));
        // The twelve leading spaces belong to the text searched for, so the nesting depth is
        // checked along with the defaults. Rates are in thousandths of a percent: 2000 is a cap of
        // 2 %.
        QVERIFY(saved.contains(R"(            "ratePlan": {
                "changes": [
                ],
                "hybrid": {
                    "adjustEveryMonths": 12,
                    "firstCapMilliPercent": 2000,
                    "fixedYears": 5,
                    "floorMilliPercent": 0,
                    "indexAtClosingMilliPercent": 0,
                    "indexStepMilliPercent": 0,
                    "lifetimeCapMilliPercent": 5000,
                    "marginMilliPercent": 0,
                    "periodicCapMilliPercent": 2000
                },
                "kind": "fixed"
            },
)"));
        QVERIFY(saved.contains(R"(            "currentLoan": {
                "balanceTodayCents": 0,
                "fromOriginalTerms": false,
                "isCurrent": false,
                "remainingMonths": 0
            },
)"));
        QVERIFY(saved.contains(R"(            "refinance": {
                "cashOutCents": 0,
                "costs": "rolled in",
                "horizonYears": 0
            },
            "rentOrBuy": {
                "horizonYears": 10,
                "investmentReturnMilliPercent": 5000,
                "maintenanceMilliPercent": 1000,
                "priceChangeMilliPercent": 3000,
                "rentIncreaseMilliPercent": 3000,
                "rentTodayCents": 0,
                "sellingCostsMilliPercent": 6000
            },
)"));
        // The upgraded file must mean the same as the old one, and a second save must not alter a
        // byte.
        QCOMPARE(ReadScenarioFile(saved), book);
        QCOMPARE(WriteScenarioFile(ReadScenarioFile(saved)), saved);
    }

    void roundTrip()
    {
        const ScenarioBook book = Book();
        const QByteArray bytes = WriteScenarioFile(book);
        QCOMPARE(WriteScenarioFile(book), bytes);  // deterministic
        QCOMPARE(ReadScenarioFile(bytes), book);
        QCOMPARE(WriteScenarioFile(ReadScenarioFile(bytes)), bytes);
        // A default-constructed book must be readable as well, not just one with figures filled
        // in.
        QCOMPARE(ReadScenarioFile(WriteScenarioFile(ScenarioBook())), ScenarioBook());
        QVERIFY(bytes.contains("    \"showEveryRow\": true,\n    \"version\": 3\n}\n"));
        // A version-2 file has no choice of rows: it opens with the rows that apply, every figure
        // as it was, and is written back byte for byte.
        ScenarioBook applying = book;
        // Book() sets showEveryRow to true, but version 2 cannot hold it, so reading gives false.
        // The expected book differs from the original in this field alone.
        applying.showEveryRow = false;
        const QByteArray version2 = WriteScenarioFileVersion(book, 2);
        QVERIFY(!version2.contains("showEveryRow"));
        QVERIFY(version2.endsWith("    ],\n    \"version\": 2\n}\n"));
        QCOMPARE(ReadScenarioFile(version2), applying);
        QCOMPARE(WriteScenarioFileVersion(ReadScenarioFile(version2), 2), version2);
        // Upgrading version 2 to 3 and reading again must keep the same figures and the same
        // choice of rows.
        QCOMPARE(ReadScenarioFile(WriteScenarioFile(ReadScenarioFile(version2))), applying);
        // A version-1 file holds no what-if inputs: it is read back without them, byte for byte.
        ScenarioBook plain = applying;
        // Puts the four groups that version 1 lacks back to their defaults. As plain is copied
        // from applying, showEveryRow is already false.
        for (Scenario &scenario : plain.scenarios) {
            const Scenario fresh;
            scenario.ratePlan = fresh.ratePlan;
            scenario.currentLoan = fresh.currentLoan;
            scenario.refinance = fresh.refinance;
            scenario.rentOrBuy = fresh.rentOrBuy;
        }
        const QByteArray version1 = WriteScenarioFileVersion(book, 1);
        // The full book and the stripped one give the same bytes, which shows that the version 1
        // writer drops the newer inputs without a trace.
        QCOMPARE(version1, WriteScenarioFileVersion(plain, 1));
        QCOMPARE(ReadScenarioFile(version1), plain);
        QCOMPARE(WriteScenarioFileVersion(ReadScenarioFile(version1), 1), version1);
        ScenarioBook many = book;
        // Book() already has two recent files, so the list ends up two over the limit. The first
        // kMaxRecentFiles survive and the last two added here are dropped.
        for (int i = 0; i < kMaxRecentFiles; ++i)
            many.recentFiles << QStringLiteral("/tmp/%1.json").arg(i);
        QCOMPARE(ReadScenarioFile(WriteScenarioFile(many)).recentFiles, many.recentFiles.mid(0, kMaxRecentFiles));
    }

    // Each row pairs a file with the whole text of its fault, so a reworded message must be
    // changed here too. Most rows spoil one thing in a good file, to show which check answers.
    void refused_data()
    {
        // The column names must match the names that refused() fetches.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        const QByteArray good = WriteScenarioFile(Book());

        QTest::newRow("empty") << QByteArray() << QStringLiteral("the file is empty");
        QByteArray large = good;
        // Spaces after the closing brace are valid JSON, so the size alone is the reason to refuse
        // this file.
        large.append(QByteArray(kMaxScenarioFileBytes, ' '));
        QTest::newRow("over 1 MiB") << large
                                    << QStringLiteral("the file is larger than 1 MiB (%1 bytes)").arg(large.size());
        // One level more than the 16 allowed, and otherwise well-formed JSON, so the depth check
        // is what answers.
        QTest::newRow("nested 17 deep") << QByteArray(17, '[') + QByteArray(17, ']')
                                        << QStringLiteral("line 1: nested deeper than 16");
        // The text holds more than 16 opening brackets and an escaped quote that does not end it.
        // The depth check must pass it, leaving the unknown format as the fault.
        QTest::newRow("brackets in texts do not count") << QByteArray("{\"format\": \"[[[[[[[[[[[[[[[[[[[[\\\"[[\"}")
                                                        << QStringLiteral("not a loan scenarios file");
        // Half of the file ends inside an object. The line number follows from the length of the
        // sample, so adding or removing entries in Book() or in the format moves it.
        QTest::newRow("cut short") << good.left(good.size() / 2)
                                   << QStringLiteral("line 72: unterminated object (damaged or cut short)");
        QTest::newRow("not JSON") << QByteArray("PK\x03\x04")
                                  << QStringLiteral("line 1: illegal value (damaged or cut short)");
        // Well-formed JSON, but its root has no entries in which to look for the format.
        QTest::newRow("a list, not an object") << QByteArray("[]") << QStringLiteral("not a loan scenarios file");
        QTest::newRow("another format") << Changed([](QJsonObject &root) {
            root.insert(QStringLiteral("format"), QStringLiteral("Budget"));
        }) << QStringLiteral("not a loan scenarios file");
        // One above the version the program writes. When the format's version is raised, this row
        // and both numbers in its text have to follow.
        QTest::newRow("a newer version") << Changed(
            [](QJsonObject &root) { root.insert(QStringLiteral("version"), 4); })
                                         << QStringLiteral(
                                                "written by a newer version of the program (format version 4; "
                                                "this one reads 3)");
        // The entry came with version 3, so a file labelled 2 that holds it is refused, not read
        // leniently.
        QTest::newRow("a version-2 file with a choice of rows")
            << Changed([](QJsonObject &root) { root.insert(QStringLiteral("version"), 2); })
            << QStringLiteral("unknown entry \"showEveryRow\"");
        QTest::newRow("no choice of rows")
            << Changed([](QJsonObject &root) { root.remove(QStringLiteral("showEveryRow")); })
            << QStringLiteral("no \"showEveryRow\" entry");
        // The number 1 is not taken for true.
        QTest::newRow("a choice of rows that is not true or false")
            << Changed([](QJsonObject &root) { root.insert(QStringLiteral("showEveryRow"), 1); })
            << QStringLiteral("\"showEveryRow\" is not true or false");
        // Version 1 knows neither currentLoan nor showEveryRow, yet the scenario's entry is the
        // one named: the scenarios are checked before unknown entries of the root. Among the
        // scenario's newer entries, currentLoan comes first in the alphabet.
        QTest::newRow("a version-1 file with a rate plan")
            << Changed([](QJsonObject &root) { root.insert(QStringLiteral("version"), 1); })
            << QStringLiteral("scenario 1: unknown entry \"currentLoan\"");
        ScenarioBook twoCurrent = Book();
        // The first scenario is already marked in Book(), so marking the second makes two.
        // Messages count scenarios from 1, the code from 0.
        twoCurrent.scenarios[1].currentLoan.isCurrent = true;
        QTest::newRow("two current loans")
            << WriteScenarioFile(twoCurrent) << QStringLiteral("scenarios 1 and 2 are both marked as the current loan");
        ScenarioBook margin = Book();
        // 30'001 thousandths of a percent is 30.001 %, just past the limit. The writer does not
        // check ranges, which lets these rows produce bad files with it; the reader refuses them.
        margin.scenarios[0].ratePlan.hybrid.margin = 30'001;
        QTest::newRow("a margin above 30 %")
            << WriteScenarioFile(margin) << QStringLiteral("scenario 1 (\"Bank A\"): Margin: 30.001 is above 30 %");
        ScenarioBook changes = Book();
        // After a change at payment 73 the next may start at 74 at the earliest, so 61 is refused.
        // The message shows the rate 8'000 as 8.
        changes.scenarios[0].ratePlan.changes = {{73, 7'500}, {61, 8'000}};
        QTest::newRow("rate changes out of order")
            << WriteScenarioFile(changes)
            << QStringLiteral("scenario 1 (\"Bank A\"): Rate changes: in \"61: 8\", the payment must be a whole "
                              "number from 74 to 600");
        QTest::newRow("an unknown rate kind") << ChangedScenario([](QJsonObject &s) {
            QJsonObject plan = s.value(QStringLiteral("ratePlan")).toObject();
            plan.insert(QStringLiteral("kind"), QStringLiteral("balloon"));
            // The plan was a copy, so it has to be inserted again to take effect.
            s.insert(QStringLiteral("ratePlan"), plan);
        }) << QStringLiteral("scenario 1: rate plan: \"balloon\" is not one of fixed, changes, hybrid");
        ScenarioBook horizon = Book();
        // The scenario at index 1 is "scenario 2" in the message, and the quotes in its name
        // appear there unescaped.
        horizon.scenarios[1].rentOrBuy.horizonYears = 0;
        QTest::newRow("no rent-or-buy horizon") << WriteScenarioFile(
            horizon) << QStringLiteral("scenario 2 (\"Maison à Lyon \"B\"\"): Compare over: 0 is below 1 year");
        ScenarioBook seven = Book();
        // The two scenarios of the book stay and five copies are added, one more than a file
        // holds.
        seven.scenarios.resize(7, UsersQuote(QStringLiteral("C")));
        QTest::newRow("7 scenarios") << WriteScenarioFile(seven)
                                     << QStringLiteral("7 scenarios; a file holds at most 6");
        ScenarioBook rate = Book();
        rate.scenarios[1].rate = 31'000;
        QTest::newRow("a rate above 30 %") << WriteScenarioFile(
            rate) << QStringLiteral("scenario 2 (\"Maison à Lyon \"B\"\"): Rate: 31 is above 30 %");
        ScenarioBook term = Book();
        term.scenarios[0].termYears = 1'000;
        QTest::newRow("a term of 1000 years")
            << WriteScenarioFile(term) << QStringLiteral("scenario 1 (\"Bank A\"): Term: 1000 is above 50 years");
        QTest::newRow("an unknown entry")
            << ChangedScenario([](QJsonObject &s) { s.insert(QStringLiteral("colour"), QStringLiteral("red")); })
            << QStringLiteral("scenario 1: unknown entry \"colour\"");
        // An absent entry is a fault in the current version; it is not filled in with a default.
        QTest::newRow("a missing entry") << ChangedScenario([](QJsonObject &s) {
            s.remove(QStringLiteral("rateMilliPercent"));
        }) << QStringLiteral("scenario 1: no \"rateMilliPercent\" entry");
        QTest::newRow("a text for a number")
            << ChangedScenario([](QJsonObject &s) { s.insert(QStringLiteral("priceCents"), QStringLiteral("300000")); })
            << QStringLiteral("scenario 1: \"priceCents\" is not a whole number");
        QTest::newRow("a fraction of a cent")
            << ChangedScenario([](QJsonObject &s) { s.insert(QStringLiteral("priceCents"), 1.5); })
            << QStringLiteral("scenario 1: \"priceCents\" is not a whole number");
        // 1e300 has no fraction, so it passes as a whole number and is refused for its size.
        QTest::newRow("a huge number") << ChangedScenario([](QJsonObject &s) {
            s.insert(QStringLiteral("hoaCents"), 1e300);
        }) << QStringLiteral("scenario 1: \"hoaCents\" is out of range");
        QTest::newRow("a whole number past 2^53") << ChangedScenario([](QJsonObject &s) {
            // This is 2^53 + 1, which a double cannot hold: it would round to
            // 9'007'199'254'740'992. Passing a qint64 keeps the exact digits in the file.
            s.insert(QStringLiteral("priceCents"), qint64(9'007'199'254'740'993));
        }) << QStringLiteral("scenario 1: \"priceCents\" is out of range");
        QTest::newRow("a down payment both ways")
            << ChangedScenario([](QJsonObject &s) { s.insert(QStringLiteral("downPaymentCents"), 5); })
            << QStringLiteral("scenario 1: either \"downPaymentCents\" or \"downPaymentMilliPercent\", not both or "
                              "neither");
        QTest::newRow("an unknown guideline")
            << ChangedScenario([](QJsonObject &s) { s.insert(QStringLiteral("guideline"), QStringLiteral("50")); })
            << QStringLiteral("scenario 1: \"50\" is not a guideline (28/36, 31/43 or 43)");
        QTest::newRow("no such date")
            << ChangedScenario(
                   [](QJsonObject &s) { s.insert(QStringLiteral("firstPayment"), QStringLiteral("2027-02-30")); })
            << QStringLiteral(
                   "scenario 1 (\"Bank A\"): First payment date: \"\" is not a date; type one like 1 Jan 2027 "
                   "or 2027-01-01");
        QTest::newRow("no such current scenario")
            << Changed([](QJsonObject &root) { root.insert(QStringLiteral("current"), 2); })
            << QStringLiteral("\"current\" is 2, not one of the scenarios");
        // The same data on a single line: every value is good, and just the layout differs from
        // what the writer would produce.
        QTest::newRow("written another way") << QJsonDocument::fromJson(good).toJson(
            QJsonDocument::Compact) << QStringLiteral("line 1 is not written as this program writes its files");
        QByteArray escaped = good;
        // The escape stands for the same letter in JSON, so the data is unchanged and the
        // comparison of bytes is what finds it. The line number is that of the first difference
        // and moves with the sample.
        escaped.replace("à", "\\u00e0");
        QTest::newRow("an escape the program does not write")
            << escaped << QStringLiteral("line 100 is not written as this program writes its files");
    }

    // Runs once for each row of refused_data(). The message must match in full, and an exception
    // of another type is not caught here, so it does not pass as a refusal.
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        try {
            ReadScenarioFile(bytes);
            // Reached when the reader returns without throwing, which would mean that a bad file
            // was accepted.
            QFAIL("accepted");
        } catch (const ScenarioFileProblem &problem) {
            QCOMPARE(problem.fault, fault);
        }
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestScenarioFile)
#include "test_scenario_file.moc"
