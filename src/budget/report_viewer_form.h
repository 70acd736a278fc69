// frmPrinterFriendly: the budget report shown as plain text for copying into a word processor. It is a
// window of its own, not a child of the main window, and keeps the program running while it is open.
#pragma once

#include <QWidget>

#include "common/form_controls.h"
#include "printing/print_commands.h"

namespace quorvel {

class WindowHost;

// The file types Save As offers, in this order: UTF-8, or the system's 8-bit code page as the
// report file itself is written.
inline const QStringList kReportSaveFilters {
    QStringLiteral("Text, UTF-8 (*.txt)"), QStringLiteral("Text, system code page (*.txt)")};

class frmPrinterFriendly : public QWidget {
    Q_OBJECT
public:
    // Builds the window and reads the report (Form_Load); it deletes itself once closed.
    explicit frmPrinterFriendly(WindowHost &home);

    // Reads the report file last written into the text box, replacing the whole text; when the file
    // cannot be read, the "PrintPreview_Load" message is shown and the text stays as it was.
    void LoadReportText();

    // Keeps the text box filling the window with margins of 120 twips at the left and top; a window
    // too small for it gives the "PrintPreview_Resize" message and the box keeps its place and size.
    void FitReportTextBox();

    // The text shown, with its line breaks written as CR LF, as in the file.
    QString shownText() const;

    // The text shown, on paper, in a fixed-width font so its columns line up.
    Printout reportPrintout() const;
    // Save As...: the text shown, CR LF kept, in the encoding of the chosen file type; written whole
    // beside the chosen file and renamed over it. False when cancelled or after the failure message.
    bool saveReportAs();
    // Copy All: the whole text shown onto the clipboard.
    void copyAllText();

    MultiLineTextBox *txttheFile;
    // Print... (Ctrl+P), Print Preview, Export as PDF..., Save As... (Ctrl+S) and Copy All, in the
    // text box's context menu after its own entries.
    PrintCommands *commands;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addCommands();

    WindowHost &home_;
};

// Shows the report as the file now stands: creates the viewer (which reads the file) when there is
// none, or has the open one read it again; then brings it forward. Returns the viewer.
frmPrinterFriendly &ShowReportViewer(WindowHost &home);

}  // namespace quorvel
