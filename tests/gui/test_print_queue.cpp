// The report printed through the real print dialog to a real print queue, as a person prints it:
// Ctrl+P in the viewer, Enter in the dialog, and the PDF that the virtual printer makes of the job.
// Run by scripts/print-queue-check.sh, which starts a CUPS server with that printer and names it in
// QUORVEL_PRINT_QUEUE and its output folder in QUORVEL_PRINT_OUT; without them it skips.
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include "pdf_text.h"
#include "printing/desktop_print_dialogs.h"
#include "window_catalogue.h"

using namespace quorvel;
using namespace quorvel::testing;

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void reportArrivesAtThePrinter()
    {
        const QString queue = qEnvironmentVariable("QUORVEL_PRINT_QUEUE");
        const QDir out(qEnvironmentVariable("QUORVEL_PRINT_OUT"));
        if (queue.isEmpty())
            QSKIP("needs a print queue: run scripts/print-queue-check.sh");
        WindowProgram p;
        DesktopPrintDialogs real;
        p.printDialogs.passTo = &real;
        auto *viewer = static_cast<frmPrinterFriendly *>(Open(p, "report viewer"));
        QApplication::setActiveWindow(viewer);

        // Once the print dialog is up, read the printer it offers and press Enter in it.
        QString offered;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            answer.stop();
            offered = dialog->printer()->printerName();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        answer.start();
        QTest::keyClick(viewer->txttheFile, Qt::Key_P, Qt::ControlModifier);
        answer.stop();
        QCOMPARE(offered, queue);
        QVERIFY(p.messages.shown.isEmpty());

        // The printer has finished the job once the queue is empty and its PDF is there.
        const auto jobsLeft = [&queue] {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
            lpstat.waitForFinished(10000);
            return QString::fromUtf8(lpstat.readAllStandardOutput()).trimmed();
        };
        QTRY_VERIFY_WITH_TIMEOUT(jobsLeft().isEmpty(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(out.entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1, 10000);
        const QString arrived = out.filePath(out.entryList({QStringLiteral("*.pdf")}, QDir::Files).constFirst());
        const QByteArray bytes = FileBytes(arrived);
        const PdfText pdf(bytes);
        qInfo("the printer made %s: %d pages, %s", qPrintable(arrived), pdf.pages, qPrintable(pdf.paper));
        QCOMPARE(pdf.pages, 2);
        QVERIFY2(
            pdf.pageTexts[0].contains(QStringLiteral("BUDGET TIME PERIOD -- MONTHLY")), qPrintable(pdf.pageTexts[0]));
        QVERIFY(pdf.pageTexts[0].contains(QStringLiteral("Quorvel Mortgage Calculator")));
        QVERIFY(pdf.pageTexts[1].contains(QStringLiteral("---END---")));
        QVERIFY(pdf.pageTexts[1].contains(QStringLiteral("page 2 of 2")));
        SavePdfPageToGallery(bytes, QStringLiteral("printout_report_from_the_print_queue"));
    }
};

QTEST_MAIN(TestPrintQueue)
#include "test_print_queue.moc"
