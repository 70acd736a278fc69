// The error forms, the guard and the checked arithmetic.
#include <QTest>
#include <new>
#include <stdexcept>

#include "common/app_identity.h"
#include "common/checked_math.h"
#include "common/error_messages.h"
#include "recording_messages.h"

using namespace quorvel;

// Follows an error from the arithmetic that raises it to the message box that reports it. The
// forms decide title and prompt, guarded runs a step and shows its failure through a recorder
// instead of a real box, and FailureOf hands the failure back as a value. The remaining tests
// check the program's name, location and version details, part of which come from the path of the
// running file and so appear in the error titles.
class TestErrorMessages : public QObject {
    Q_OBJECT
private slots:
    void forms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        const QString exe = appIdentity().executableName;
        QTest::newRow("standard") << 0 << exe + " Error Number: 13"
                                  << "Type mismatch";
        // The blank passed to the form ends up after the number, so this title differs from the
        // one above only in its last character.
        QTest::newRow("standard, Calculate's blank") << 1 << exe + " Error Number: 13 "
                                                     << "Type mismatch";
        QTest::newRow("numbered, title") << 2 << "Quorvel Mortgage Calculator"
                                         << "Error # 13\r\nType mismatch";
        QTest::newRow("numbered, fixed") << 3 << "PrintMe"
                                         << "Error # 13\r\nType mismatch";
        QTest::newRow("letter writer") << 4 << exe + " Letter03 "
                                       << "Type mismatch";
    }
    void forms()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        const QString exe = appIdentity().executableName;
        // The kind in each data row is an index into this array, so both must keep the same order.
        const ErrorForm forms[]
            = {StandardErrorForm(), StandardErrorForm(" "), NumberedErrorForm("Quorvel Mortgage Calculator"),
                NumberedErrorForm("PrintMe"), DescriptionErrorForm(exe + " Letter03 ")};
        const MessageBoxText box = ErrorMessage(forms[kind], MakeError(13));
        QCOMPARE(box.title, title);
        QCOMPARE(box.prompt, prompt);
        QCOMPARE(box.icon, MessageIcon::Critical);
    }

    void guardStopsAtTheFailureAndGoesOn()
    {
        RecordingMessages messages;
        int reached = 0;
        const bool first = guarded(messages, StandardErrorForm(), [&] {
            reached = 1;
            // Division by zero ends the step here, so guarded returns false and the assignment
            // after it is skipped. The recorder then holds one message, which shows that the
            // second, successful step added none.
            CheckedDivide(1, 0);
            reached = 2;
        });
        const bool second = guarded(messages, StandardErrorForm(), [&] { reached = 3; });
        QVERIFY(!first);
        QVERIFY(second);
        QCOMPARE(reached, 3);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].prompt, QString("Division by zero"));
    }

    // What a step can end with, as every handler meets it: its own error, running out of memory
    // as error 7, or nothing; anything else is no failure of the program's and goes on up.
    void aStepsFailureIsItsErrorOrOutOfMemory()
    {
        QVERIFY(!FailureOf([] {}));
        // The result is dereferenced directly, which relies on the step having failed; for a step
        // that succeeds there is nothing to dereference, as the check above shows.
        QCOMPARE(FailureOf([] { RaiseError(ErrorNumber::Overflow); })->number, ErrorNumber::Overflow);
        QCOMPARE(FailureOf([] { throw std::bad_alloc(); })->number, ErrorNumber::OutOfMemory);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, FailureOf([] { throw std::logic_error("a fault"); }));
        RecordingMessages messages;
        // guarded treats running out of memory like any other error of the program: it shows the
        // form with number 7 and returns false instead of letting the exception through.
        QVERIFY(!guarded(messages, NumberedErrorForm("PrintMe"), [] { throw std::bad_alloc(); }));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].prompt, QString("Error # 7\r\n") + ErrorDescription(ErrorNumber::OutOfMemory));
    }

    void checkedArithmetic_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("error");
        QTest::newRow("x/0 is a division by zero") << 5.0 << 0.0 << 11;
        QTest::newRow("-x/0 too") << -5.0 << 0.0 << 11;
        QTest::newRow("0/0 is an overflow") << 0.0 << 0.0 << 6;
        // 1e300 / 1e-300 would be 1e600, far above the largest double of about 1.8e308.
        QTest::newRow("an infinite quotient is an overflow") << 1e300 << 1e-300 << 6;
        // An error of 0 stands for no error, so the quotient itself is compared.
        QTest::newRow("a plain quotient") << 9.0 << 3.0 << 0;
    }
    void checkedArithmetic()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, error);
        try {
            const double q = CheckedDivide(a, b);
            // Reached only when the division returned. A row that expects an error fails here, and
            // a row that expects none fails in the handler if something was thrown.
            QCOMPARE(error, 0);
            QCOMPARE(q, a / b);
        } catch (const AppError &e) {
            QCOMPARE(e.number, error);
        }
    }

    void overflowingProductsAndSums()
    {
        QVERIFY_THROWS_EXCEPTION(AppError, CheckedMultiply(1e200, 1e200));
        // Each operand still fits in a double, but their sum of 3.4e308 does not; the subtraction
        // below passes the limit on the negative side.
        QVERIFY_THROWS_EXCEPTION(AppError, CheckedAdd(1.7e308, 1.7e308));
        QVERIFY_THROWS_EXCEPTION(AppError, CheckedSubtract(-1.7e308, 1.7e308));
        QCOMPARE(CheckedMultiply(2, 3), 6.0);
    }

    void identityFromTheRunningFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location");
        QTest::newRow("plain") << "/opt/quorvel/VOZORURERAZ"
                               << "VOZORURERAZ"
                               << "/opt/quorvel";
        QTest::newRow("renamed") << "/opt/quorvel/mycalc"
                                 << "mycalc"
                                 << "/opt/quorvel";
        QTest::newRow("extension") << "/opt/quorvel/VOZORURERAZ.exe"
                                   << "VOZORURERAZ"
                                   << "/opt/quorvel";
        // The .exe goes, while the earlier dot stays part of the name.
        QTest::newRow("dots") << "/opt/my.calc.exe"
                              << "my.calc"
                              << "/opt";
        // For a file directly under the root the location stays "/" and does not become empty.
        QTest::newRow("root") << "/VOZORURERAZ"
                              << "VOZORURERAZ"
                              << "/";
    }
    void identityFromTheRunningFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, location);
        QCOMPARE(ExecutableNameFromPath(path), name);
        QCOMPARE(LocationFromPath(path), location);
    }

    void identityAsBuilt()
    {
        const AppIdentity &id = appIdentity();
        QCOMPARE(id.title, QString("Quorvel Mortgage Calculator"));
        QCOMPARE(id.productName, QString("VOZORURERAZ"));
        QCOMPARE(id.companyName, QString("Tellamor Razididevuve"));
        // The blank at the end of the description is part of the expected text.
        QCOMPARE(id.fileDescription,
            QString("A useful software tool that compares Mortgage Loan Information to Income Information. "));
        // Packs the three version parts into one number: 2 * 10000 + 0 * 100 + 0 = 20000 is
        // version 2.0.0.
        QCOMPARE(id.major * 10000 + id.minor * 100 + id.revision, 20000);
        // The name comes from the running test program and not from the product, so renaming the
        // test's executable means changing this line.
        QCOMPARE(id.executableName, QString("test_error_messages"));
    }
};

QTEST_GUILESS_MAIN(TestErrorMessages)
#include "test_error_messages.moc"
