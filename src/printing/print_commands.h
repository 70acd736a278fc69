// Printing and export for any window: Print... (Ctrl+P), Print Preview and Export as PDF... of a
// printout the window builds when asked, and, for a window with a table, Export as CSV... and Copy
// (tab-separated, for a spreadsheet). A window adds them in a few lines:
//
//     auto *commands = new PrintCommands(this, context.printDialogs, context.messages,
//         [this] { return buildPrintout(); }, QStringLiteral("Payment schedule"));
//     commands->addTableCommands(&model);    // only for a window with a table
//     commands->attachContextMenu(view);     // right click and the menu key show the commands there
//
// buildPrintout() returns a Printout (printout.h): a title, today's date from the platform, the
// locale, and the window's texts and tables as blocks. The shortcuts work anywhere in the window.
// Every file is written whole beside its place and renamed over it; a failure shows the platform's
// error in a numbered message titled after the command, and the previous file stays as it was.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "common/messages.h"
#include "common/print_dialogs.h"
#include "printing/printout.h"

class QAbstractItemModel;
class QAction;
class QMenu;
class QPagedPaintDevice;
class QWidget;

namespace quorvel {

// The file types the export commands offer.
inline const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");
inline const QString kCsvFilter = QStringLiteral("CSV file, comma-separated (*.csv)");

// Paints the printout into a PDF held in memory (A4 or Letter by its locale, 15 mm margins),
// titled after the printout. Returns the PDF's bytes. Throws AppError 57 when painting fails.
QByteArray PrintoutToPdf(const Printout &printout);

// A chosen file name with suffix added when it has none ("budget" and "pdf" give "budget.pdf").
QString WithDefaultSuffix(const QString &path, const QString &suffix);

class PrintCommands : public QObject {
    Q_OBJECT
public:
    // The commands of window, which owns them. build makes the printout each time a command needs
    // it; fileName (without suffix) is the name the save dialogs suggest.
    PrintCommands(QWidget *window, PrintDialogs &dialogs, Messages &messages, std::function<Printout()> build,
        const QString &fileName);

    // Adds Export as CSV... and Copy for model, which must outlive the commands.
    void addTableCommands(const QAbstractItemModel *model);

    // Adds a command of the window's own after the others (in the menu and for the keyboard).
    void addCommand(QAction *action);

    // Right click on control, the menu key and Shift+F10 show the commands, after the control's
    // own standard entries when it is a text box.
    void attachContextMenu(QWidget *control);

    // The name (without suffix) the save dialogs suggest.
    const QString &fileName() const { return fileName_; }

    // The commands in menu order.
    QList<QAction *> actions() const { return actions_; }

    // The commands themselves; each returns true when it did its work, false when the user
    // cancelled or after the failure message.
    bool print();
    bool preview();
    bool exportPdf();
    bool exportCsv();
    bool copyTable();

    // Asks where to save (the suggested name is fileName and suffix, filters the types offered)
    // and writes the bytes made for the chosen type; a failure shows the numbered message titled
    // command. For a window's own save commands, such as the report's Save As.
    bool saveFile(const QString &command, const QStringList &filters, const QString &suffix,
        const std::function<QByteArray(int filter)> &bytes);

    QAction *printAction, *previewAction, *pdfAction;
    QAction *csvAction = nullptr, *copyAction = nullptr;

private:
    QAction *addAction(const QString &name, const QString &text, std::function<void()> run);
    QMenu *contextMenu(QWidget *control);

    QWidget *window_;
    PrintDialogs &dialogs_;
    Messages &messages_;
    std::function<Printout()> build_;
    QString fileName_;
    const QAbstractItemModel *model_ = nullptr;
    QList<QAction *> actions_;
};

}  // namespace quorvel
