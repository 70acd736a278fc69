// Printing and export for any window: Print... (Ctrl+P), Print Preview and Export as PDF... of a
// printout the window builds when asked, and, for a window with a table, Export as CSV..., Export
// as Workbook (.xlsx)... and Copy (tab-separated, for a spreadsheet). A window adds them in a few lines:
//
//     auto *commands = new PrintCommands(this, context, [this] { return buildPrintout(); },
//         QStringLiteral("Payment schedule"));
//     commands->addTableCommands(&model);    // only for a window with a table
//     commands->attachContextMenu(view);     // right click, the menu key and Shift+F10 show them there
//
// buildPrintout() returns a Printout (printout.h): a title, today's date from the platform, the
// locale, and the window's texts and tables as blocks. The shortcuts work anywhere in the window.
// Every file is one the user chose (SaveChosenFile, whole_file.h): a failure shows the platform's
// error in a numbered message titled after the command that names the file; a file written says
// so in a box whose Open button opens it with the desktop's program.
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "common/messages.h"
#include "common/print_dialogs.h"
#include "common/window_host.h"
#include "printing/printout.h"
#include "printing/table_workbook.h"

class QAbstractItemModel;
class QAction;
class QMenu;
class QPagedPaintDevice;
class QWidget;

namespace quorvel {

// Makes Shift+F10 open control's context menu as the menu key does, wherever its menu comes from
// (its own actions or a handler of its own): at its current item in an item view, else in its middle.
void AddContextMenuKey(QWidget *control);

// The file types the export commands offer.
inline const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");
inline const QString kCsvFilter = QStringLiteral("CSV for programs (comma, decimal point) (*.csv)");
inline const QString kWorkbookFilter = QStringLiteral("Excel workbook (*.xlsx)");

// The CSV kinds Export as CSV... offers in locale, each named by its reader: where the locale's
// decimal sign is a comma, first the one for its spreadsheets ("CSV for spreadsheets in German
// (semicolon, decimal comma) (*.csv)", LocaleCsvStyle), then kCsvFilter; elsewhere kCsvFilter alone,
// which is what the locale's spreadsheets read.
QStringList CsvFilters(const QLocale &locale);

// Paints the printout into a PDF held in memory on the page layout given (by default A4 or
// Letter by its locale, portrait, 15 mm margins), titled after the printout. Returns the PDF's
// bytes. Throws AppError 57 when painting fails.
QByteArray PrintoutToPdf(const Printout &printout, const std::optional<QPageLayout> &layout = std::nullopt);

// A chosen file name with suffix added when it has none ("budget" and "pdf" give "budget.pdf").
QString WithDefaultSuffix(const QString &path, const QString &suffix);

class PrintCommands : public QObject {
    Q_OBJECT
public:
    // The commands of window, which owns them. build makes the printout each time a command needs
    // it; fileName (without suffix) is the name the save dialogs suggest.
    PrintCommands(QWidget *window, AppContext &context, std::function<Printout()> build, const QString &fileName);

    // Adds Export as CSV..., Export as Workbook (.xlsx)... and Copy for model, which must outlive
    // the commands; about says what the table is of on the workbook's first sheet (the program and
    // the date follow it there), by default the file name alone.
    void addTableCommands(const QAbstractItemModel *model, std::function<WorkbookAbout()> about = nullptr);

    // The name the save dialogs suggest from now on, asked each time (the loan a table is of).
    void suggestFileName(std::function<QString()> name) { suggestedName_ = std::move(name); }

    // Adds a choice of the window's own that the print and paper dialogs offer as a check box,
    // unticked at first and kept as the user leaves it for the rest of the window's life; returns
    // its index. build reads it through printChoice (the preview shows the choices as they stand).
    int addPrintChoice(const QString &text);
    bool printChoice(int index) const;

    // Adds a command of the window's own after the others (in the menu and for the keyboard).
    void addCommand(QAction *action);

    // Right click on control, the menu key and Shift+F10 show the commands, after the control's
    // own standard entries when it is a text box.
    void attachContextMenu(QWidget *control);

    // The name (without suffix) the window gave, and the one the save dialogs suggest now.
    const QString &fileName() const { return fileName_; }
    QString suggestedFileName() const;

    // The commands in menu order.
    QList<QAction *> actions() const { return actions_; }

    // The commands themselves; each returns true when it did its work, false when the user
    // cancelled or after the failure message.
    bool print();
    bool preview();
    bool exportPdf();
    bool exportCsv();
    bool exportWorkbook();
    bool copyTable();

    // Prints the printout that build makes with the print dialog's choices: for a window's own
    // print commands, such as a part of it. False when the user cancelled or after the message.
    bool printPrintout(const QString &command, const std::function<Printout()> &build);

    // Asks where to save (the suggested name is suggestedFileName() and suffix, filters the types
    // offered) and writes the bytes made for the chosen type; a failure shows the numbered message
    // titled command, a success the box with Open. For a window's own save commands, such as the
    // report's Save As.
    bool saveFile(const QString &command, const QStringList &filters, const QString &suffix,
        const std::function<QByteArray(int filter)> &bytes);

    QAction *printAction, *previewAction, *pdfAction;
    QAction *csvAction = nullptr, *workbookAction = nullptr, *copyAction = nullptr;

private:
    QAction *addAction(const QString &name, const QString &text, std::function<void()> run);
    QMenu *contextMenu(QWidget *control);
    // Asks for the file, writes it through write and tells the user; the common part of saving.
    bool saveChosen(const QString &command, const QStringList &filters, const QString &suffix,
        const std::function<void(const QString &path, int filter)> &write);

    QWidget *window_;
    AppContext &context_;
    PrintDialogs &dialogs_;
    Messages &messages_;
    std::function<Printout()> build_;
    QString fileName_;
    std::function<QString()> suggestedName_;
    const QAbstractItemModel *model_ = nullptr;
    std::function<WorkbookAbout()> about_;
    QList<QAction *> actions_;
    QList<PrintChoice> choices_;
};

}  // namespace quorvel
