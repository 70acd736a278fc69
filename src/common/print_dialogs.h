// The dialogs of printing and saving, behind one seam: the program shows the toolkit's own
// (printing/desktop_print_dialogs.h), and tests answer at once.
#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class QPrinter;
class QWidget;

namespace quorvel {

// Where the user chose to save a file, and which of the offered file types.
struct FileChoice {
    QString path;
    int filter = 0;  // index into the filters offered
};

// A choice of a window's own that the print and paper dialogs offer besides theirs, as a check box
// ("a page for each year"), and whether it is ticked.
struct PrintChoice {
    QString text;
    bool checked = false;
};

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Asks where to save a file: caption as the dialog's title, suggestedName in the folder last
    // chosen during this run (the user's documents folder, or home, at first), filters the file types to
    // choose from ("PDF document (*.pdf)"). Nothing when the user cancelled.
    virtual std::optional<FileChoice> chooseSaveFile(
        QWidget *parent, const QString &caption, const QString &suggestedName, const QStringList &filters)
        = 0;
    // Asks which file to open: caption as the dialog's title, in the folder last chosen during this
    // run, filters the file types offered. Nothing when the user cancelled (and where no dialog is
    // implemented).
    virtual std::optional<QString> chooseOpenFile(QWidget *parent, const QString &caption, const QStringList &filters)
    {
        (void)parent, (void)caption, (void)filters;
        return std::nullopt;
    }
    // The print dialog on printer, as it is set up: the user picks the printer, pages and copies,
    // and ticks the choices given (left as they were on Cancel). False when the user cancelled.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent, QList<PrintChoice> *choices = nullptr) = 0;
    // The print preview of printer's pages, drawn by paint, until the user closes it; the user may
    // print from it.
    virtual void showPreview(QPrinter &printer, QWidget *parent, const std::function<void(QPrinter &)> &paint) = 0;
    // Asks for the paper size and orientation of a document, starting from layout (its margins
    // stay), and the choices given; nothing when the user cancelled (the choices as they were).
    virtual std::optional<QPageLayout> choosePaper(
        QWidget *parent, const QString &caption, const QPageLayout &layout, QList<PrintChoice> *choices = nullptr)
        = 0;
    // Asks for a range within first to last (both included), starting from the whole of it: label
    // says what the numbers are ("year": "First year", "Last year"). Nothing when the user
    // cancelled; the first never after the last.
    virtual std::optional<std::pair<int, int>> chooseRange(
        QWidget *parent, const QString &caption, const QString &label, int first, int last)
        = 0;
};

}  // namespace quorvel
