// Printing and saving from the windows, as a person does it: the report viewer's context menu and
// keys (Print..., Print Preview, Export as PDF..., Save As..., Copy All) and the output window's
// print, read back from the PDFs and files they make; and what a failed save leaves behind.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <clocale>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "common/app_error.h"
#include "common/desktop_platform.h"
#include "common/twips.h"
#include "full_disk.h"
#include "pdf_text.h"
#include "printing/desktop_print_dialogs.h"
#include "printing/page_layout.h"
#include "printing/table_export.h"
#include "window_catalogue.h"
#include "workbook_reader.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The name of the report's text file without its suffix. The save dialogs suggest it with ".pdf"
// or ".txt" added, and the same file in the program's folder is read back for comparison.
const QString kReportStem = QStringLiteral("VOZORURERAZ QUORVEL_BUDGET_CALCULATOR");

// Builds the whole expected box, with the description taken from MakeError for the same number, so
// that icon, title and wording are compared in one step and the error texts are not repeated here.
MessageBoxText errorBox(const QString &title, int number)
{
    return MessageBoxText {
        MessageIcon::Critical, title, QStringLiteral("Error # %1\r\n").arg(number) + MakeError(number).description};
}

// A failed save's box, naming the file that was not saved.
MessageBoxText notSavedBox(const QString &title, int number, const QString &path)
{
    // Adds to a copy of the plain error box: a blank line, then the path in quotes. The path has
    // to be the final one, with any suffix the command added.
    MessageBoxText box = errorBox(title, number);
    box.prompt += QStringLiteral("\r\n\r\n\"%1\" was not saved.").arg(path);
    return box;
}

// The box that says where a file went, with its Open button.
MessageBoxText savedBox(const QString &title, const QString &path)
{
    return MessageBoxText {MessageIcon::Information, title, QStringLiteral("Saved as \"%1\".").arg(path)};
}

// The viewer, open with the monthly report, the active window.
frmPrinterFriendly &openViewer(WindowProgram &p)
{
    // The cast is unchecked, so the catalogue name has to stand for this type of window.
    auto *viewer = static_cast<frmPrinterFriendly *>(Open(p, "report viewer"));
    viewer->activateWindow();
    // Qt delivers shortcuts only in the active window, so Ctrl+P and Ctrl+S in the tests need this
    // as well as the focus set below.
    QApplication::setActiveWindow(viewer);
    viewer->txttheFile->setFocus();
    return *viewer;
}

// The context menu that the menu key opens on control; closed again by the caller's Escape.
QMenu *openContextMenu(QWidget *control)
{
    // Built with the Keyboard reason, as for the menu key. This works for menus that are shown
    // without blocking; the schedule's table runs its menu modally, so sendEvent would not return
    // there until the menu closed, and those tests read the menu from a timer.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(control, &event);
    QApplication::processEvents();
    // Null when no popup opened or the popup is no menu, which the callers check before using it.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The same menu by Shift+F10.
QMenu *openContextMenuByShiftF10(QWidget *control)
{
    // A real key press this time, so it depends on the window handling Shift+F10 and not on an
    // event made by hand.
    QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The entries in menu order without separators. Ampersands stay in, so the tests also pin the
// access keys.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// What screen readers call each entry of the menu.
QStringList accessibleNames(QMenu *menu)
{
    QStringList names;
    // The interface is null when the menu has none; the loop condition then leaves the list empty
    // and the caller's check fails instead of crashing.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; face && i < face->childCount(); ++i) {
        // Children without a name, such as separators, are left out.
        const QString name = face->child(i)->text(QAccessible::Name);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Hidden files are listed as well, so a temporary file left behind under a dotted name shows up.
// Folders are not listed.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A failed check here is recorded but returns only from this helper, and the calling test runs on.
// The file is flushed and closed when the QFile goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestPrintCommands : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test, failed ones included. The clipboard and the default locale belong to
    // the whole process, so without this one test's text or German number format would reach the
    // next.
    void cleanup()
    {
        QApplication::clipboard()->clear();
        QLocale::setDefault(QLocale::system());
    }

    // The text box keeps its own entries and gains the commands after them; each has a name a
    // screen reader reads.
    void viewerContextMenuHoldsTheCommands()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        QMenu *menu = openContextMenu(viewer.txttheFile);
        QVERIFY(menu);
        SaveToGallery(menu, "report_viewer_context_menu");
        const QStringList texts = menuTexts(menu);
        // The pattern leaves room for an ampersand and for a shortcut shown after the text, so it
        // finds the text box's own entry in either form.
        QVERIFY2(texts.indexOf(QRegularExpression(QStringLiteral("Select &?All.*"))) >= 0, qPrintable(texts.join('|')));
        const QStringList ours {QStringLiteral("&Print..."), QStringLiteral("Print Pre&view"),
            QStringLiteral("&Export as PDF..."), QStringLiteral("&Save As..."), QStringLiteral("Copy &All")};
        // Takes as many entries from the end as there are commands, so an extra entry between or
        // after them fails as well as a missing one.
        QCOMPARE(texts.mid(texts.size() - ours.size()), ours);
        const QStringList names = accessibleNames(menu);
        // The accessible names come without the ampersands that the menu texts carry.
        for (const char *name : {"Print...", "Print Preview", "Export as PDF...", "Save As...", "Copy All"})
            QVERIFY2(names.contains(QLatin1String(name)), qPrintable(names.join('|')));
        // The first menu has to be closed before the second is asked for, or activePopupWidget
        // could return the old one.
        QTest::keyClick(menu, Qt::Key_Escape);
        QMenu *byKey = openContextMenuByShiftF10(viewer.txttheFile);
        QVERIFY(byKey);
        // Both keys must give the same entries in the same order.
        QCOMPARE(menuTexts(byKey), texts);
        QTest::keyClick(byKey, Qt::Key_Escape);
        // The layout, caption and tooltip stay as they are.
        QCOMPARE(viewer.windowTitle(), QString("Copy and Paste the data into a word processor of your choice"));
        QCOMPARE(viewer.txttheFile->pos(), TwipsRect(120, 120, 0, 0).topLeft());
    }

    // Ctrl+P: the print dialog, then the report on paper in a fixed-width font, two pages.
    void ctrlPPrintsTheReport()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        QTest::keyClick(viewer.txttheFile, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(p.printDialogs.printDialogs, 1);
        QVERIFY(p.messages.shown.isEmpty());
        // What would go to paper is written to a PDF, and its text is read back page by page.
        const QByteArray printed = FileBytes(p.printDialogs.printedTo);
        const PdfText pdf(printed);
        QCOMPARE(pdf.pages, 2);
        QVERIFY(pdf.paper.contains(QStringLiteral("(letter)")));
        const QString text = pdf.all();
        QVERIFY(text.contains(QStringLiteral("BUDGET TIME PERIOD -- MONTHLY")));
        QVERIFY(text.contains(QStringLiteral("Good Luck from quorvel, June 24, 2009")));
        QVERIFY(text.contains(QStringLiteral("---END---")));
        // The expected date is a fixed one, so the program under test has to take this as its
        // current day. The schedule tests rest on the same day: their first payment is on
        // 2027-01-22, one month later.
        QVERIFY(pdf.pageTexts[0].contains(QStringLiteral("Tuesday, December 22, 2026")));
        QVERIFY(pdf.pageTexts[1].contains(QStringLiteral("page 2 of 2")));
        // Without a page number the first page is taken; the next call asks for page 2.
        SavePdfPageToGallery(printed, QStringLiteral("printout_report_page1"));
        SavePdfPageToGallery(printed, QStringLiteral("printout_report_page2"), 2);
    }

    void cancelledPrintPrintsNothing()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        p.printDialogs.printAccepted = false;
        // Cancelling is no failure: the command returns false, the dialog was asked once, and no
        // message appears.
        QVERIFY(!viewer.commands->print());
        QCOMPARE(p.printDialogs.printDialogs, 1);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // The preview shows the same pages as the print.
    void previewShowsThePrintedPages()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        // Triggers the action by its object name, so the command is tested without going through
        // the menu.
        viewer.findChild<QAction *>(QStringLiteral("mnuPrintPreview"))->trigger();
        QCOMPARE(p.printDialogs.previews, 1);
        const PdfText preview(FileBytes(p.printDialogs.previewPdf));
        QVERIFY(viewer.commands->print());
        const PdfText printed(FileBytes(p.printDialogs.printedTo));
        QCOMPARE(preview.pages, 2);
        // Compares the full text of each page, page numbers included. A layout made separately for
        // the preview would show up here.
        QCOMPARE(preview.pageTexts, printed.pageTexts);
    }

    // The toolkit's own preview dialog: the report's two pages in it, a page tall, Esc closes it.
    void realPreviewShowsTheReport()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        DesktopPrintDialogs real;
        // Hands the preview on to the toolkit's dialog instead of answering it by script.
        p.printDialogs.passTo = &real;
        int pages = 0;
        QSize size;
        QTimer look;
        // The preview call blocks in the dialog's own event loop, so the dialog can be read only
        // from a timer running inside it. Ticks that find no dialog yet, or one whose pages are
        // not laid out, return and wait for the next.
        connect(&look, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            auto *pagesShown = dialog ? dialog->findChild<QPrintPreviewWidget *>() : nullptr;
            if (!pagesShown || pagesShown->pageCount() == 0)
                return;
            // Stopped before anything else happens, so that no further tick can act on the dialog
            // while it is being read and closed.
            look.stop();
            // Copied out now, because the dialog is checked only after the call has returned and
            // closed it.
            pages = pagesShown->pageCount();
            size = dialog->size();
            SaveToGallery(dialog, "report_print_preview");
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        look.start(20);
        // Returns true although Escape closed the dialog: looking at the preview and leaving it
        // counts as success.
        QVERIFY(viewer.commands->preview());
        QCOMPARE(pages, 2);
        QVERIFY(size.height() > size.width());
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Export as PDF: the name the report file has, ".pdf" added to a name typed without it.
    void exportAsPdfWritesTheReport()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        QTemporaryDir out;
        // The answer is a path and the index of the chosen file type. The name has no suffix on
        // purpose.
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("my budget")), 0};
        viewer.findChild<QAction *>(QStringLiteral("mnuExportPdf"))->trigger();
        QCOMPARE(p.printDialogs.saveQuestions.size(), 1);
        QCOMPARE(p.printDialogs.saveQuestions[0].caption, QString("Export as PDF"));
        QCOMPARE(p.printDialogs.saveQuestions[0].suggestedName, kReportStem + ".pdf");
        QCOMPARE(p.printDialogs.saveQuestions[0].filters, QStringList {kPdfFilter});
        // The box names the file really written, with the added suffix, and not the name as typed.
        QCOMPARE(p.messages.shown, QList {savedBox("Export as PDF", out.filePath("my budget.pdf"))});
        QCOMPARE(p.messages.actions, QStringList {"&Open"});
        // The box offered to open the file, but its button was not pressed, so nothing was opened.
        QVERIFY(p.platform.openedFiles.isEmpty());
        QCOMPARE(filesIn(out.path()), QStringList {"my budget.pdf"});
        const PdfText pdf(FileBytes(out.filePath(QStringLiteral("my budget.pdf"))));
        QCOMPARE(pdf.pages, 2);
        // Extracted text may separate words with any run of white space, so the pattern does not
        // count spaces.
        QVERIFY(pdf.all().contains(QRegularExpression(QStringLiteral("Monthly\\s+Mortgage: \\$"))));
    }

    // Save As writes the text shown, CR LF kept, in the chosen encoding; what the user typed in
    // the viewer is part of it.
    void saveAsWritesTheShownText_data()
    {
        // The first column is the index of the file type in the save dialog, the second the
        // encoding expected in the file. The encoding travels as a plain int and is cast back in
        // the test.
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("encoding");
        QTest::newRow("UTF-8") << 0 << int(QStringConverter::Utf8);
        // Choosing the system code page gives UTF-8 here only because the process runs under a
        // UTF-8 locale; the next test covers another one.
        QTest::newRow("system code page, UTF-8 locale") << 1 << int(QStringConverter::Utf8);
    }
    void saveAsWritesTheShownText()
    {
        QFETCH(int, filter);
        QFETCH(int, encoding);
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        viewer.txttheFile->moveCursor(QTextCursor::End);
        TypeText(viewer.txttheFile, QStringLiteral("Noted: Z"));
        // A letter outside ASCII is what makes the encodings differ. It is inserted by code, while
        // the part before it is typed key by key.
        viewer.txttheFile->insertPlainText(QStringLiteral("ürich"));
        QTemporaryDir out;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("budget.txt")), filter};
        QTest::keyClick(viewer.txttheFile, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(p.printDialogs.saveQuestions.size(), 1);
        QCOMPARE(p.printDialogs.saveQuestions[0].caption, QString("Save As"));
        QCOMPARE(p.printDialogs.saveQuestions[0].suggestedName, kReportStem + ".txt");
        QCOMPARE(p.printDialogs.saveQuestions[0].filters, kReportSaveFilters);
        QCOMPARE(p.messages.shown, QList {savedBox("Save As", out.filePath("budget.txt"))});
        QStringEncoder encoder {QStringConverter::Encoding(encoding)};
        const QByteArray saved = FileBytes(out.filePath(QStringLiteral("budget.txt")));
        // The expected bytes come from the text the viewer shows, encoded here independently of
        // the save.
        QCOMPARE(saved, QByteArray(encoder.encode(viewer.shownText())));
        // The report ends with a line break, so the typed note starts a new line, and that break
        // is CR LF in the file.
        QVERIFY(saved.contains("---END---\r\nNoted: Z"));
        // Up to the user's addition, the saved file is byte for byte the report file that the
        // program wrote in its own folder.
        QVERIFY(saved.startsWith(FileBytes(QDir(p.dir.path()).filePath(kReportStem + ".txt"))));
        QCOMPARE(filesIn(out.path()), QStringList {"budget.txt"});
    }

    // "System code page" under an ISO-8859-1 locale writes that code page, not UTF-8.
    void saveAsWritesTheLocaleCodePage()
    {
        // Kept as a copy, because the buffer setlocale returns may be overwritten by the next
        // call.
        const QByteArray before = setlocale(LC_CTYPE, nullptr);
        // setlocale returns null and changes nothing when the locale is not installed, so the test
        // can be skipped without restoring anything.
        if (!setlocale(LC_CTYPE, "en_US.ISO-8859-1"))
            QSKIP("the locale en_US.ISO-8859-1 is not installed (localedef -i en_US -f ISO-8859-1 en_US.ISO-8859-1)");
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        viewer.txttheFile->moveCursor(QTextCursor::End);
        // The first special letter exists in ISO-8859-1, the euro sign does not, so one text tests
        // both the encoding and the replacement.
        viewer.txttheFile->insertPlainText(QStringLiteral("Z\u00fcrich, 5 \u20ac"));
        QTemporaryDir out;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("budget.txt")), 1};
        const bool saved = viewer.saveReportAs();
        const QByteArray bytes = FileBytes(out.filePath(QStringLiteral("budget.txt")));
        // The locale is put back before any check below: a failed QVERIFY returns from the test at
        // once and would leave the changed locale to the tests after it.
        setlocale(LC_CTYPE, before.constData());
        QVERIFY(saved);
        // In ISO-8859-1 the letter is the single byte FC, and the euro sign is written as EUR. The
        // escape ends after "fc" because the r that follows is no hexadecimal digit.
        QVERIFY(bytes.endsWith("Z\xfcrich, 5 EUR"));
        QVERIFY(bytes != viewer.shownText().toUtf8());
    }

    void cancelledSaveWritesNothing()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        // No answer was set, so the file dialog counts as cancelled. Both commands still ask once
        // each, which makes the two questions counted below.
        QVERIFY(!viewer.saveReportAs());
        QVERIFY(!viewer.commands->exportPdf());
        QCOMPARE(p.printDialogs.saveQuestions.size(), 2);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // A save that fails shows the platform's error under the command's name, says no success,
    // and leaves the file that was there whole, with nothing half-written beside it.
    void failedSaveKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("command");
        // The target lies in a folder that holds "kept.txt" and the folders "folder.txt", "folder.pdf"
        // and "locked".
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("error");
        QTest::newRow("save as, no such folder") << "mnuSaveAs"
                                                 << "missing/budget.txt" << int(ErrorNumber::PathNotFound);
        QTest::newRow("save as, a folder below a file") << "mnuSaveAs"
                                                        << "kept.txt/budget.txt" << int(ErrorNumber::PathNotFound);
        QTest::newRow("save as, the name of a folder") << "mnuSaveAs"
                                                       << "folder" << int(ErrorNumber::PathFileAccessError);
        QTest::newRow("export as PDF, the name of a folder") << "mnuExportPdf"
                                                             << "folder" << int(ErrorNumber::PathFileAccessError);
        QTest::newRow("save as, an unwritable folder") << "mnuSaveAs"
                                                       << "locked/budget.txt" << int(ErrorNumber::PermissionDenied);
    }
    void failedSaveKeepsThePreviousFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(int, error);
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        QTemporaryDir out;
        writeBytes(out.filePath(QStringLiteral("kept.txt")), "previous");
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("folder.txt")));
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("folder.pdf")));
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("locked")));
        QFile::setPermissions(out.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
#ifdef Q_OS_UNIX
        if (target.startsWith(QStringLiteral("locked")) && geteuid() == 0)
            QSKIP("the superuser writes into any folder");
#endif
        p.printDialogs.saveAnswer = FileChoice {out.filePath(target), 0};
        viewer.findChild<QAction *>(command)->trigger();
        const QString title = command == "mnuSaveAs" ? QStringLiteral("Save As") : QStringLiteral("Export as PDF");
        const QString path = out.filePath(target)
            + (QFileInfo(target).suffix().isEmpty()
                    ? (command == "mnuSaveAs" ? QStringLiteral(".txt") : QStringLiteral(".pdf"))
                    : QString());
        MessageBoxText expected = notSavedBox(title, error, path);
        if (QFileInfo(path).isDir())  // said in words clearer than the standard ones
            expected.prompt.replace(MakeError(error).description, QStringLiteral("Not a regular file"));
        QCOMPARE(p.messages.shown, QList {expected});
        QCOMPARE(FileBytes(out.filePath(QStringLiteral("kept.txt"))), QByteArray("previous"));
        QCOMPARE(filesIn(out.path()), QStringList {"kept.txt"});
        QVERIFY(QFileInfo(out.filePath(QStringLiteral("folder.txt"))).isDir());
        QVERIFY(QFileInfo(out.filePath(QStringLiteral("folder.pdf"))).isDir());
        QVERIFY(filesIn(out.filePath(QStringLiteral("locked"))).isEmpty());
    }

#ifdef Q_OS_UNIX
    // A disk that fills while the file is written (the file size limit stands in for it).
    void fullDiskKeepsThePreviousFile()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("budget.txt"));
        writeBytes(target, "previous");
        p.printDialogs.saveAnswer = FileChoice {target, 0};
        const bool written = WithFullDisk(512, [&] { return viewer.saveReportAs(); });
        QVERIFY(!written);
        QCOMPARE(p.messages.shown, QList {notSavedBox("Save As", ErrorNumber::DiskFull, target)});
        QCOMPARE(FileBytes(target), QByteArray("previous"));
        QCOMPARE(filesIn(out.path()), QStringList {"budget.txt"});
    }
#endif

    void copyAllPutsTheWholeTextOnTheClipboard()
    {
        WindowProgram p;
        frmPrinterFriendly &viewer = openViewer(p);
        viewer.findChild<QAction *>(QStringLiteral("mnuCopyAll"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), viewer.txttheFile->toPlainText());
        // On the clipboard the lines end in plain line feeds, as the text widget gives them,
        // unlike the CR LF of the saved file.
        QVERIFY(QApplication::clipboard()->text().endsWith(QStringLiteral("---END---\n")));
    }

    // The output window prints its three texts under their headings and the inputs they came
    // from, on one page; its buttons stay as they are.
    void outputWindowPrintsItsTextsAndInputs()
    {
        WindowProgram p;
        auto *output = static_cast<frmQUORVELDisplayInfo *>(Open(p, "output"));
        // The commands live in the menu and the keys; the window must keep just its three buttons.
        QCOMPARE(output->fraContols->findChildren<QPushButton *>().size(), 3);
        output->cmdClose->setFocus();
        QMenu *menu = openContextMenu(output->cmdClose);
        QVERIFY(menu);
        // Compared as a whole list: this window has no Save As and no Copy All.
        QCOMPARE(menuTexts(menu),
            QStringList(
                {QStringLiteral("&Print..."), QStringLiteral("Print Pre&view"), QStringLiteral("&Export as PDF...")}));
        QTest::keyClick(menu, Qt::Key_Escape);
        // The output window sits inside the home window, so the home window is the one to make
        // active for the keys.
        QApplication::setActiveWindow(&p.home);
        QMenu *byKey = openContextMenuByShiftF10(output->cmdClose);
        QVERIFY(byKey);
        QCOMPARE(menuTexts(byKey).size(), 3);
        QTest::keyClick(byKey, Qt::Key_Escape);

        QTest::keyClick(output->cmdClose, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(p.printDialogs.printDialogs, 1);
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(p.home.findForm<frmQUORVELDisplayInfo>());  // Ctrl+P is not Enter: the window stays
        const QByteArray printed = FileBytes(p.printDialogs.printedTo);
        const PdfText pdf(printed);
        QCOMPARE(pdf.pages, 1);
        QString text = pdf.all();
        // Lines wrap on paper where they do not on the screen, so each run of white space becomes
        // one space. The labels' texts below are simplified the same way before they are searched
        // for.
        text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        // The headings, then the labels of the inputs and the sample's values as they stand in the
        // boxes.
        for (const char *shown : {"Mortgage Information", "Salary Information", "Summary Information", "Inputs",
                 "House Price: $", "100000", "Interest Rate:", "6.00 %", "Your total Annual GROSS Income: $", "60000"})
            QVERIFY2(text.contains(QLatin1String(shown)), shown);
        // Each of the three texts is on the page, word for word.
        for (int label : {0, 1, 5}) {
            // An empty label would be found in any text, so the next line makes sure that there
            // are words to look for.
            QString words = output->lblOutPut[label]->text().simplified();
            QVERIFY(!words.isEmpty());
            QVERIFY2(text.contains(words), qPrintable(words + "\n" + text));
        }
        SavePdfPageToGallery(printed, QStringLiteral("printout_output_window"));
    }

    // The schedule by payment: the years run on with their subtotals, every page with the headings,
    // the totals at the end, the chart on its own page. Ticked in the print dialog, a calendar
    // year to a page; the choices stay for the next printing.
    void scheduleByPaymentRunsTheYearsOn()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        QCOMPARE(schedule->model->rowCount(), 240);
        QApplication::setActiveWindow(&p.home);
        QTest::keyClick(schedule->tblSchedule, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(p.printDialogs.printDialogs, 1);
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.printDialogs.choicesOffered.last().size(), 2);
        QCOMPARE(p.printDialogs.choicesOffered.last()[0].text, QString("a page for each year"));
        QCOMPARE(p.printDialogs.choicesOffered.last()[1].text, QString("interest and principal paid to date"));
        QVERIFY(!p.printDialogs.choicesOffered.last()[0].checked && !p.printDialogs.choicesOffered.last()[1].checked);
        QByteArray printed = FileBytes(p.printDialogs.printedTo);
        PdfText pdf(printed);
        QVERIFY2(pdf.pages >= 6 && pdf.pages <= 9, qPrintable(QString::number(pdf.pages)));
        QVERIFY(pdf.pageTexts[0].contains(QStringLiteral("Monthly payment: $644.79 over 240 months at 6 %")));
        QString years;
        for (int page = 1; page < pdf.pages; ++page) {
            const QString &text = pdf.pageTexts[page - 1];
            QCOMPARE(text.count(QStringLiteral("Principal")), 1);
            for (const QRegularExpressionMatch &year : QRegularExpression("Year \\d{4}").globalMatch(text))
                years += year.captured() + ' ';
            if (page > 1 && page < pdf.pages - 1)  // three whole years or more to a full page
                QVERIFY2(text.count(QStringLiteral("$644.79")) >= 36, qPrintable(text));
        }
        QString allYears;
        for (int year = 2027; year <= 2046; ++year)
            allYears += QStringLiteral("Year %1 ").arg(year);
        QCOMPARE(years, allYears);
        // The first year's subtotal: twelve payments of the exact amount.
        QVERIFY(pdf.pageTexts[0].contains(QRegularExpression(QStringLiteral("Year 2027\\s+\\$7,737\\.48"))));
        const QString &last = pdf.pageTexts[pdf.pages - 2];
        QVERIFY(last.contains(QRegularExpression(QStringLiteral("Total\\s+\\$154,748\\.69\\s+\\$64,748\\.69"))));
        QVERIFY(last.contains(QStringLiteral("Total paid: $154,748.69")));
        QVERIFY(pdf.pageTexts.last().contains(QStringLiteral("Balance, interest and principal by year")));
        // The chart's scales in round amounts, and no word of how to pick a year on screen.
        for (const QString amount : {"$0", "$25,000", "$50,000", "$100,000", "$3,000", "$9,000"})
            QVERIFY2(pdf.pageTexts.last().contains(amount), qPrintable(amount));
        QVERIFY(!pdf.all().contains(QStringLiteral("Point at a year")));
        SavePdfPageToGallery(printed, QStringLiteral("printout_schedule_page1"));
        SavePdfPageToGallery(printed, QStringLiteral("printout_schedule_chart"), pdf.pages);

        p.printDialogs.choiceTicks = {true, false};
        QVERIFY(schedule->commands->print());
        pdf = PdfText(FileBytes(p.printDialogs.printedTo));
        QCOMPARE(pdf.pages, 21);
        for (int page = 1; page <= 20; ++page) {
            const QString &text = pdf.pageTexts[page - 1];
            QCOMPARE(text.count(QStringLiteral("Principal")), 1);
            QVERIFY2(text.contains(QStringLiteral("Year %1").arg(2026 + page)), qPrintable(text));
            QCOMPARE(text.count(QRegularExpression(QStringLiteral("Year \\d{4}"))), 1);
        }
        QVERIFY(pdf.pageTexts[20].contains(QStringLiteral("Balance, interest and principal by year")));

        // Paid to date: after the last payment, all the interest and the whole loan.
        p.printDialogs.choiceTicks = {false, true};
        QVERIFY(schedule->commands->print());
        QVERIFY(p.printDialogs.choicesOffered.last()[0].checked);  // as the last printing left them
        pdf = PdfText(FileBytes(p.printDialogs.printedTo));
        QVERIFY(pdf.pages < 21);
        QVERIFY(pdf.pageTexts[0].contains(QStringLiteral("Interest paid")));
        QVERIFY(pdf.pageTexts[0].contains(QStringLiteral("Principal paid")));
        QVERIFY(
            pdf.all().contains(QRegularExpression(QStringLiteral("\\$0\\.00\\s+\\$64,748\\.69\\s+\\$90,000\\.00"))));
    }

    void scheduleByYearPrintsTheYears()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        schedule->actByYear->trigger();
        QVERIFY(schedule->commands->print());
        const PdfText pdf(FileBytes(p.printDialogs.printedTo));
        // All twenty years fit on the first page together with the totals, as the checks below
        // show.
        QCOMPARE(pdf.pages, 2);
        for (int year = 2027; year <= 2046; ++year)
            QVERIFY(pdf.pageTexts[0].contains(QString::number(year)));
        // In this view the totals also count the payments, 240 in all, before the amount paid.
        QVERIFY(pdf.pageTexts[0].contains(QRegularExpression(QStringLiteral("Total\\s+240\\s+\\$154,748\\.69"))));
    }

    // Export as CSV and Copy give the table in its plain form, whatever the screen shows.
    void scheduleExportsItsTable()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        // The table's menu runs modally: read it while it is open, then close it.
        QStringList texts;
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                texts = menuTexts(menu);
                menu->close();
            }
        });
        QContextMenuEvent event(
            QContextMenuEvent::Keyboard, QPoint(5, 5), schedule->tblSchedule->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(schedule->tblSchedule->viewport(), &event);
        const QStringList commands {QStringLiteral("Show by payment"), QStringLiteral("Show by year"),
            QStringLiteral("&Print..."), QStringLiteral("Print Pre&view"), QStringLiteral("&Export as PDF..."),
            QStringLiteral("Export as C&SV..."), QStringLiteral("Export as &Workbook (.xlsx)..."),
            QStringLiteral("&Copy"), QStringLiteral("Print &Years...")};
        QCOMPARE(texts, commands);
        // No two entries share an access key.
        QStringList keys;
        for (const QString &text : texts) {
            const qsizetype at = text.indexOf('&');
            if (at >= 0)
                keys << text.mid(at + 1, 1).toLower();
        }
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());

        QTemporaryDir out;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("schedule")), 0};
        schedule->findChild<QAction *>(QStringLiteral("mnuExportCsv"))->trigger();
        // The loan in the suggested name.
        QCOMPARE(p.printDialogs.saveQuestions.last().suggestedName,
            QString("Payment schedule, $90,000.00 at 6 % over 20 years.csv"));
        // The locale's spreadsheets read the CSV for programs: one kind only.
        QCOMPARE(p.printDialogs.saveQuestions.last().filters,
            QStringList {QStringLiteral("CSV for programs (comma, decimal point) (*.csv)")});
        const QByteArray csv = FileBytes(out.filePath(QStringLiteral("schedule.csv")));
        QCOMPARE(csv, TableToCsv(*schedule->model));
        QVERIFY(csv.startsWith("No.,Date,Payment,Interest,Principal,Extra,Balance\r\n1,2027-01-22,644.79,450.00,"));
        // One header row, a record per payment, a last record of the totals with the same fields.
        QCOMPARE(csv.count("\r\n"), 242);
        QVERIFY(csv.endsWith("\r\nTotal,,154748.69,64748.69,90000.00,0.00,\r\n"));

        schedule->findChild<QAction *>(QStringLiteral("mnuCopy"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), TableToTabText(*schedule->model));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("No.\tDate\tPayment\t")));
    }

    // The CSV for a German spreadsheet, offered first: decimal commas, semicolons between fields;
    // the one for programs after it. Copy gives the same decimal commas, without group separators
    // or currency sign.
    void scheduleExportsCsvForTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        QTemporaryDir out;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("schedule.csv")), 0};
        bool saved = schedule->commands->exportCsv();
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("programs.csv")), 1};
        saved = schedule->commands->exportCsv() && saved;
        schedule->findChild<QAction *>(QStringLiteral("mnuCopy"))->trigger();
        QLocale::setDefault(QLocale::system());
        QVERIFY(saved);
        QCOMPARE(p.printDialogs.saveQuestions.last().filters,
            (QStringList {QStringLiteral("CSV for spreadsheets in German (semicolon, decimal comma) (*.csv)"),
                QStringLiteral("CSV for programs (comma, decimal point) (*.csv)")}));
        const QByteArray csv = FileBytes(out.filePath(QStringLiteral("schedule.csv")));
        QVERIFY2(csv.startsWith("No.;Date;Payment;Interest;Principal;Extra;Balance\r\n1;2027-01-22;644,79;450,00;"),
            csv.left(120).constData());
        QVERIFY(csv.endsWith("\r\nTotal;;154748,69;64748,69;90000,00;0,00;\r\n"));
        QVERIFY(FileBytes(out.filePath(QStringLiteral("programs.csv"))).startsWith("No.,Date,Payment,"));
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains(QStringLiteral("\n1\t2027-01-22\t644,79\t450,00\t194,79\t0,00\t89805,21\n")),
            qPrintable(copied.left(200)));
    }

    // The workbook: the loan on its first sheet, then the payments as numbers and dates with their
    // totals as sums, then the years with the library's charts of them; and the box that offers to
    // open it opens it with the desktop's program.
    void scheduleExportsAWorkbook()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        QTemporaryDir out;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("schedule")), 0};
        p.messages.pressAction = true;
        QVERIFY(schedule->commands->exportWorkbook());
        const QString path = out.filePath(QStringLiteral("schedule.xlsx"));
        QCOMPARE(p.printDialogs.saveQuestions.last().filters, QStringList {kWorkbookFilter});
        QCOMPARE(p.messages.shown, QList {savedBox("Export as Workbook (.xlsx)", path)});
        QCOMPARE(p.platform.openedFiles, QStringList {path});
        QCOMPARE(filesIn(out.path()), QStringList {"schedule.xlsx"});
        const QList<ReadSheet> sheets = ReadWorkbook(path);
        QCOMPARE(sheets.size(), 3);
        const QStringList facts = AboutFacts(sheets[0]);
        QVERIFY2(facts.contains("Loan=90000"), qPrintable(facts.join('|')));
        QVERIFY(facts.contains("Interest rate=0.06"));
        QVERIFY(facts.contains("Term=20 years"));
        QVERIFY(facts.contains("Extra payments=none"));
        QVERIFY(facts.contains("Made by=Quorvel Mortgage Calculator"));
        QVERIFY(facts.contains("Made on=2026-12-22"));
        const ReadSheet &table = sheets[1];
        QCOMPARE(table.frozen, QString("A2"));
        QCOMPARE(table.rows.size(), 242);
        QCOMPARE(table.cell(1, 1).type, QString("d"));
        QCOMPARE(table.cell(1, 1).value.toString(), QString("2027-01-22"));
        QCOMPARE(table.cell(1, 2).value.toDouble(), 644.79);
        QVERIFY(table.cell(1, 2).format.contains("$"));
        QCOMPARE(table.cell(241, 0).value.toString(), QString("Total"));
        QCOMPARE(table.cell(241, 3).value.toString(), QString("=SUM(D2:D241)"));
        QCOMPARE(table.cell(241, 3).cached.toDouble(), 64748.69);
        QCOMPARE(table.printing.repeatedRows, QString("$1:$1"));
        const ReadSheet &byYear = sheets[2];
        QCOMPARE(byYear.rows.size(), 21);
        QCOMPARE(byYear.cell(1, 0).value.toDouble(), 2027.0);
        QCOMPARE(byYear.cell(1, 1).value.toDouble(), 87597.15);  // the balance at the end of 2027
        QCOMPARE(byYear.cell(1, 2).value.toDouble(), 5334.63);  // that year's interest
        QCOMPARE(byYear.cell(1, 3).value.toDouble(), 2402.85);  // and principal
        QCOMPARE(byYear.cell(20, 1).value.toDouble(), 0.0);
        QCOMPARE(byYear.charts.size(), 2);
        QCOMPARE(byYear.charts[0].series[0].values, QString("'By year'!$B$2:$B$21"));
        QCOMPARE(byYear.charts[1].series.size(), 2);

        // By year: a record a year, the count of payments among the totals.
        schedule->actByYear->trigger();
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("years.csv")), 0};
        QVERIFY(schedule->commands->exportCsv());
        const QByteArray csv = FileBytes(out.filePath(QStringLiteral("years.csv")));
        QVERIFY(csv.startsWith("Year,Payments,Paid,Interest,Principal,Extra,Balance\r\n2027,12,7737.48,"));
        QCOMPARE(csv.count("\r\n"), 22);
        QVERIFY(csv.endsWith("\r\nTotal,240,154748.69,64748.69,90000.00,0.00,\r\n"));
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("years.xlsx")), 0};
        QVERIFY(schedule->commands->exportWorkbook());
        const ReadSheet years = ReadWorkbook(out.filePath(QStringLiteral("years.xlsx"))).value(1);
        QCOMPARE(years.rows.size(), 22);
        QCOMPARE(years.cell(1, 0).value.toDouble(), 2027.0);
        QCOMPARE(years.cell(1, 1).type, QString("n"));
        QCOMPARE(years.cell(21, 1).cached.toDouble(), 240.0);
    }

    // Files the user chose: a read-only one is refused and named; a link is written through.
    void exportsRefuseReadOnlyFilesAndFollowLinks()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        QTemporaryDir out;
        const QString locked = out.filePath(QStringLiteral("locked.xlsx"));
        writeBytes(locked, "previous");
        // No one has write permission on the file, though its folder would still let a new file be
        // put in its place. The export must respect the file's own permission.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        p.printDialogs.saveAnswer = FileChoice {locked, 0};
        QVERIFY(!schedule->commands->exportWorkbook());
        // The refusal is reported as a denied permission and names the file.
        QCOMPARE(
            p.messages.shown, QList {notSavedBox("Export as Workbook (.xlsx)", ErrorNumber::PermissionDenied, locked)});
        QCOMPARE(FileBytes(locked), QByteArray("previous"));

        QVERIFY(QDir(out.path()).mkdir("real"));
        writeBytes(out.filePath("real/schedule.csv"), "previous");
        // The link's target is relative, so it is resolved from the folder the link lies in.
        QVERIFY(QFile::link("real/schedule.csv", out.filePath("link.csv")));
        p.printDialogs.saveAnswer = FileChoice {out.filePath("link.csv"), 0};
        QVERIFY(schedule->commands->exportCsv());
        // A new file renamed over the link would turn it into a plain file and leave the old
        // contents in the real one. Both this and the next line would notice.
        QVERIFY(QFileInfo(out.filePath("link.csv")).isSymLink());
        QCOMPARE(FileBytes(out.filePath("real/schedule.csv")), TableToCsv(*schedule->model));
    }

    // One view is shown, so one is ticked, whichever way it was chosen.
    void scheduleMenuTicksTheShownView()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        // The view by payment is the one shown when the window opens.
        QVERIFY(schedule->actByPayment->isChecked());
        QVERIFY(!schedule->actByYear->isChecked());
        schedule->actByYear->trigger();
        QVERIFY(!schedule->actByPayment->isChecked());
        QVERIFY(schedule->actByYear->isChecked());
        schedule->actByYear->trigger();  // choosing the shown view again keeps it ticked
        QVERIFY(schedule->actByYear->isChecked());
        // Now the view is changed by the button in the window instead of the menu, and the menu's
        // ticks must follow.
        schedule->optView[0]->click();
        QVERIFY(schedule->actByPayment->isChecked());
        QVERIFY(!schedule->actByYear->isChecked());
    }

    // Shift+F10 opens the menus of the schedule's table and the explorer's grid, as the menu key does.
    void shiftF10OpensTheTableMenus()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        auto *explorer = static_cast<frmAffordabilityExplorer *>(Open(p, "explorer"));
        // Both tables run their menus modally, so the same reading from a timer serves for each.
        for (QAbstractItemView *table :
            QList<QAbstractItemView *> {schedule->tblSchedule, explorer->grdAffordability}) {
            // A fresh list for each table, so entries read from the first menu cannot pass for the
            // second.
            QStringList texts;
            // Has to be queued before the key press, which returns only after the menu is closed.
            QTimer::singleShot(0, [&] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    texts = menuTexts(menu);
                    menu->close();
                }
            });
            QApplication::setActiveWindow(&p.home);
            table->setFocus();
            QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier);
            // One entry that both menus have is enough to tell that the right menu opened; on
            // failure the table's name is shown.
            QVERIFY2(texts.contains(QStringLiteral("Export as &Workbook (.xlsx)...")), qPrintable(table->objectName()));
        }
    }

    // The print dialog's pages: only those, still counted among all of them.
    void printedPagesAreThoseAskedFor()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        p.printDialogs.choiceTicks = {true, false};  // a page for each year
        p.printDialogs.printPages.addRange(2, 3);
        QVERIFY(schedule->commands->print());
        const PdfText pdf(FileBytes(p.printDialogs.printedTo));
        QCOMPARE(pdf.pages, 2);
        QVERIFY(pdf.pageTexts[0].contains("page 2 of 21"));
        QVERIFY(pdf.pageTexts[1].contains("page 3 of 21"));
        QVERIFY(pdf.pageTexts[0].contains("Year 2028"));
    }

    // Print Years...: the years chosen, a year to a page where that is ticked, the page range
    // counting those pages.
    void scheduleprintsChosenYears()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        p.printDialogs.choiceTicks = {true, false};
        p.printDialogs.rangeAnswer = std::pair {2030, 2032};
        schedule->findChild<QAction *>(QStringLiteral("mnuPrintYears"))->trigger();
        QCOMPARE(p.printDialogs.rangeQuestions, (QList<std::pair<int, int>> {{2027, 2046}}));
        QVERIFY(p.messages.shown.isEmpty());
        const PdfText pdf(FileBytes(p.printDialogs.printedTo));
        QCOMPARE(pdf.pages, 3);
        const QString text = pdf.all();
        QVERIFY(text.contains("The years 2030 to 2032"));
        for (const char *year : {"Year 2030", "Year 2031", "Year 2032"})
            QVERIFY2(text.contains(QLatin1String(year)), year);
        for (const char *year : {"Year 2029", "Year 2033"})
            QVERIFY2(!text.contains(QLatin1String(year)), year);
        QVERIFY(pdf.pageTexts[2].contains("page 3 of 3"));
        QVERIFY(!text.contains("Balance, interest and principal by year"));
        p.printDialogs.rangeAccepted = false;
        QVERIFY(!schedule->printYears());
        QCOMPARE(p.printDialogs.printDialogs, 1);
    }

    // Export as PDF asks the paper: landscape A4 when chosen, the locale's portrait paper when kept.
    void pdfOnThePaperChosen()
    {
        WindowProgram p;
        auto *output = static_cast<frmQUORVELDisplayInfo *>(Open(p, "output"));
        QTemporaryDir out;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("kept.pdf")), 0};
        QVERIFY(output->commands->exportPdf());
        QCOMPARE(p.printDialogs.paperQuestions.size(), 1);
        // The paper offered first is Letter, upright, and since the answer changes nothing, the
        // file is written with it.
        QCOMPARE(p.printDialogs.paperQuestions[0].pageSize().id(), QPageSize::Letter);
        QCOMPARE(p.printDialogs.paperQuestions[0].orientation(), QPageLayout::Portrait);
        QVERIFY(PdfText(FileBytes(out.filePath("kept.pdf"))).paper.contains("(letter)"));
        // From here on the scripted paper dialog answers with A4 on its side.
        p.printDialogs.paperSize = QPageSize(QPageSize::A4);
        p.printDialogs.paperOrientation = QPageLayout::Landscape;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("wide.pdf")), 0};
        QVERIFY(output->commands->exportPdf());
        const QString paper = PdfText(FileBytes(out.filePath("wide.pdf"))).paper;
        // A4 on its side is 297 by 210 mm, which is 841.89 by 595.28 points. Both the exact and
        // the rounded form are accepted.
        QVERIFY2(paper.startsWith("841.89 x 595.276") || paper.startsWith("842 x 595"), qPrintable(paper));
        p.printDialogs.paperAccepted = false;
        QVERIFY(!output->commands->exportPdf());
        // Still two questions for a file name, from the two exports before. The paper is asked
        // first, so refusing it ends the command before any name is asked.
        QCOMPARE(p.printDialogs.saveQuestions.size(), 2);
    }

    // The schedule's first page says which loan it is of.
    void schedulePrintoutStatesTheLoan()
    {
        WindowProgram p;
        auto *schedule = static_cast<frmPaymentSchedule *>(Open(p, "payment schedule"));
        // An extra payment is entered first, so that the printout has to state it along with the
        // loan.
        TypeText(schedule->txtMonthlyExtra, QStringLiteral("100"));
        QVERIFY(schedule->commands->print());
        // With no page at all this gives an empty text, and the checks below fail with a readable
        // message.
        QString first = PdfText(FileBytes(p.printDialogs.printedTo)).pageTexts.value(0);
        // The facts may be laid out in columns or wrapped, so runs of white space become one space
        // before the search.
        first.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        for (const char *fact : {"Loan: $90,000.00", "Interest rate: 6 %", "Term: 20 years", "Loan starts on: ",
                 "First payment: ", "Payments: monthly", "Extra every month from payment 1: $100.00"})
            QVERIFY2(first.contains(QLatin1String(fact)), qPrintable(fact + QStringLiteral("\n") + first));
    }

    // The explorer prints what it was worked out from, the grid with every rate and length, the
    // chosen cell and the kept calculations; CSV and Copy give the grid with its rates first.
    void explorerPrintsAndExportsItsGrid()
    {
        WindowProgram p;
        auto *explorer = static_cast<frmAffordabilityExplorer *>(Open(p, "explorer"));
        // Keeps the current calculation, so that the printout has a "Kept 1" to show. The handler
        // is called directly, without a click.
        explorer->cmdKeep_Click();
        QApplication::setActiveWindow(&p.home);
        QTest::keyClick(explorer->grdAffordability, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(p.printDialogs.printDialogs, 1);
        QVERIFY(p.messages.shown.isEmpty());
        const QByteArray printed = FileBytes(p.printDialogs.printedTo);
        const PdfText pdf(printed);
        QVERIFY(pdf.pages >= 1);
        const QString text = pdf.all();
        QVERIFY(text.contains(QStringLiteral("Affordability by rate and loan length")));
        // Only the start of the line is looked for, because a longer text may wrap on the page.
        QVERIFY(text.contains(explorer->lblSource->text().left(30)));
        // Rates from the first to the last, with both sides of the change in decimals at 10 %, two
        // loan lengths and the kept calculation.
        for (const char *shown : {"4.00 %", "9.50 %", "10.0 %", "16.0 %", "20 Years", "40 Years", "Kept 1"})
            QVERIFY2(text.contains(QLatin1String(shown)), shown);
        // The 6 % row, 20 years: the sample's own payment.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("6\\.00 %\\s+\\S+ \\$894\\.40"))));
        SavePdfPageToGallery(printed, QStringLiteral("printout_explorer"));

        // Files get a record per rate and length, each figure a number in its own column.
        QTemporaryDir out;
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("grid.csv")), 0};
        QVERIFY(explorer->commands->exportCsv());
        const QByteArray csv = FileBytes(out.filePath(QStringLiteral("grid.csv")));
        // Splitting at the line feed leaves the carriage return on each record, which is why the
        // expected heading ends with it.
        const QList<QByteArray> records = csv.split('\n');
        QCOMPARE(records.value(0),
            QByteArray("Rate (%),Years,Payment a month,Affordable,Highest price,Money left a month,"
                       "Income needed a month,Income needed a year,Note\r"));
        // The headings and 125 records, which is 25 rates times 5 loan lengths.
        QCOMPARE(csv.count("\r\n"), 126);
        // The record for 6 % and 20 years. The rate is a bare number here because the heading
        // carries the percent sign.
        QVERIFY2(csv.contains("\r\n6,20,894.40,"), csv.constData());
        // The wording meant for the screen must not get into the file, where each figure has a
        // column of its own.
        QVERIFY(!csv.contains("a month with taxes"));
        QVERIFY(explorer->commands->copyTable());
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Rate (%)\tYears\t")));
        p.printDialogs.saveAnswer = FileChoice {out.filePath(QStringLiteral("grid.xlsx")), 0};
        QVERIFY(explorer->commands->exportWorkbook());
        const QList<ReadSheet> sheets = ReadWorkbook(out.filePath(QStringLiteral("grid.xlsx")));
        QCOMPARE(sheets.size(), 2);
        // In the workbook the rate is formatted as a percentage, while the CSV writes the bare
        // figure.
        QCOMPARE(sheets[1].cell(1, 0).format, QString("0.00%"));
        // The numeric columns: years, payment, highest price, money left and the two incomes.
        // Column 3 is a yes or no, checked below.
        for (int column : {1, 2, 4, 5, 6, 7})
            QVERIFY2(sheets[1].cell(1, column).type == "n", qPrintable(QString::number(column)));
        QVERIFY(sheets[1].cell(1, 3).value.toString() == "yes" || sheets[1].cell(1, 3).value.toString() == "no");
        // The kept calculations' menu prints the window, and leaves the grid's CSV to the grid.
        QStringList kept;
        for (const QAction *action : explorer->grdComparison->actions())
            kept << action->objectName();
        // The actions attached to the grid are what its menu offers, so their object names are
        // checked without opening it.
        QVERIFY(kept.contains("mnuPrint") && kept.contains("mnuExportPdf"));
        QVERIFY(!kept.contains("mnuExportCsv"));
    }

    // The toolkit's dialogs that ask the paper and the years, and the box that offers to open a
    // file, as a person answers them with the keyboard.
    void realPaperRangeAndOpenDialogs()
    {
        DesktopPrintDialogs real;
        QTimer answer;
        QString seen;
        const auto whenShown = [&](const std::function<void(QWidget *)> &act) {
            seen.clear();
            disconnect(&answer, nullptr, nullptr, nullptr);
            connect(&answer, &QTimer::timeout, this, [&, act] {
                if (QWidget *dialog = QApplication::activeModalWidget()) {
                    answer.stop();
                    seen = dialog->objectName();
                    act(dialog);
                }
            });
            answer.start(20);
        };
        whenShown([](QWidget *dialog) {
            SaveToGallery(dialog, "paper_dialog");
            dialog->findChild<QRadioButton *>("optLandscape")->click();
            auto *paper = dialog->findChild<QComboBox *>("cmbPaper");
            paper->setCurrentIndex(paper->findText("A4"));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        const std::optional<QPageLayout> paper = real.choosePaper(
            nullptr, "Export as PDF", PageLayoutFor(QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(seen, QString("paperDialog"));
        QVERIFY(paper);
        QCOMPARE(paper->pageSize().id(), QPageSize::A4);
        QCOMPARE(paper->orientation(), QPageLayout::Landscape);
        QCOMPARE(paper->margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));

        // A window's own choices: check boxes under the paper, and on a tab of the print dialog.
        const QList<PrintChoice> offered {
            {"a page for each year", false}, {"interest and principal paid to date", true}};
        QList<PrintChoice> choices = offered;
        QStringList boxes;
        const auto tickBoth = [&](QWidget *dialog) {
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>(QRegularExpression("^chkPrintChoice"))) {
                boxes << box->text() + (box->isChecked() ? "=on" : "=off");
                box->setChecked(true);
            }
        };
        whenShown([&](QWidget *dialog) {
            tickBoth(dialog);
            SaveToGallery(dialog, "paper_dialog_choices");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QVERIFY(real.choosePaper(nullptr, "Export as PDF", PageLayoutFor(QLocale()), &choices));
        QCOMPARE(boxes, (QStringList {"a page for each year=off", "interest and principal paid to date=on"}));
        QVERIFY(choices[0].checked && choices[1].checked);
        whenShown([&](QWidget *dialog) {
            tickBoth(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        choices = offered;
        QVERIFY(!real.choosePaper(nullptr, "Export as PDF", PageLayoutFor(QLocale()), &choices));
        QVERIFY(!choices[0].checked);  // cancelled: as they were
        boxes.clear();
        whenShown([&](QWidget *dialog) {
            tickBoth(dialog);
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text().contains("Options"))
                    button->click();
            if (auto *tabs = dialog->findChild<QWidget *>("printChoices"))
                if (auto *parentTabs = qobject_cast<QTabWidget *>(tabs->parentWidget()->parentWidget()))
                    parentTabs->setCurrentWidget(tabs);
            SaveToGallery(dialog, "print_dialog_choices");
            qobject_cast<QDialog *>(dialog)->accept();
        });
        QPrinter printer;
        QVERIFY(real.choosePrinter(printer, nullptr, &choices));
        QCOMPARE(seen, QString("printDialog"));
        QCOMPARE(boxes, (QStringList {"a page for each year=off", "interest and principal paid to date=on"}));
        QVERIFY(choices[0].checked);

        whenShown([](QWidget *dialog) {
            SaveToGallery(dialog, "years_dialog");
            auto *from = dialog->findChild<QSpinBox *>("spnFrom");
            auto *to = dialog->findChild<QSpinBox *>("spnTo");
            to->setValue(2031);
            from->setValue(2033);  // past "to": the range never runs backwards
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QCOMPARE(
            real.chooseRange(nullptr, "Print Years", "year", 2027, 2046), (std::optional {std::pair {2033, 2033}}));
        whenShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(real.chooseRange(nullptr, "Print Years", "year", 2027, 2046), std::nullopt);

        DesktopMessages messages;
        for (const bool open : {true, false}) {
            whenShown([open](QWidget *dialog) {
                SaveToGallery(dialog, "saved_box");
                auto *box = qobject_cast<QMessageBox *>(dialog);
                QVERIFY(box);
                QAbstractButton *openButton = nullptr;
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == "&Open")
                        openButton = button;
                QVERIFY(openButton);
                if (open)
                    openButton->click();
                else
                    QTest::keyClick(dialog, Qt::Key_Return);  // OK is the default
            });
            QCOMPARE(messages.showWithAction(
                         {MessageIcon::Information, "Export as CSV", "Saved as \"/tmp/a.csv\"."}, "&Open"),
                open);
        }
    }

    // The real file dialog keeps its history and last folder only as long as the program runs:
    // what the toolkit writes of it goes into a folder that goes with the dialogs. It adds the
    // file type's suffix to a name typed without it.
    void fileDialogRemembersNothingAfterTheRun()
    {
        // Declared outside the block because the file is looked for again after the dialogs are
        // destroyed.
        QString settingsFile;
        {
            DesktopPrintDialogs dialogs;
            // The file dialog is modal too, so it is read and cancelled from a timer as in the
            // tests above.
            QTimer cancel;
            QString suffix;
            connect(&cancel, &QTimer::timeout, this, [&cancel, &suffix] {
                if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                    cancel.stop();
                    // Copied while the dialog is open; the check follows once the call has
                    // returned.
                    suffix = dialog->defaultSuffix();
                    QTest::keyClick(dialog, Qt::Key_Escape);
                }
            });
            cancel.start(20);
            // Escape means no choice, so the result is empty.
            QVERIFY(!dialogs.chooseSaveFile(
                nullptr, QStringLiteral("Save As"), QStringLiteral("budget.txt"), kReportSaveFilters));
            // A name typed without ".txt" gets it in the dialog, which then asks before replacing that file.
            QCOMPARE(suffix, QString("txt"));
            // Qt keeps the file dialog's history in the user settings of "QtProject". The path has
            // to be asked while the dialogs exist, because only then does it lead to their own
            // folder.
            settingsFile = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
            // The settings must not lie below the user's home folder, where they would outlast the
            // run.
            QVERIFY2(!settingsFile.startsWith(QDir::homePath() + QLatin1Char('/')), qPrintable(settingsFile));
            QVERIFY2(QFileInfo::exists(settingsFile), qPrintable(settingsFile));  // the dialog wrote its history
        }
        // The file was there inside the block, so its absence now shows that the folder went with
        // the dialogs.
        QVERIFY(!QFileInfo::exists(settingsFile));
    }
};

// Supplies main with a QApplication, which the widgets, the clipboard and the dialogs need, and
// runs the tests in the order they are declared.
QTEST_MAIN(TestPrintCommands)
#include "test_print_commands.moc"
