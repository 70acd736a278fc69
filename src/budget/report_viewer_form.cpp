// The report viewer.
#include "budget/report_viewer_form.h"

#include <QApplication>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "budget/budget_report.h"
#include "common/accessibility.h"
#include "common/code_page.h"
#include "common/pictures.h"
#include "common/twips.h"
#include "common/window_host.h"

namespace quorvel {

using namespace modQUORVELBudget;

// Shows the budget report in a top-level window and lets the user print, save or copy it. The
// constructor builds the text box, then the commands that act on it, then loads the report;
// ShowReportViewer reuses an open viewer and reloads it instead. Printing and saving take their
// text from shownText(), which restores the file's line breaks, while copying reads the box
// directly. Every resize event fits the box to the window again.
frmPrinterFriendly::frmPrinterFriendly(WindowHost &home)
    : txttheFile(new MultiLineTextBox(this))
    , home_(home)
{
    setObjectName(QStringLiteral("frmPrinterFriendly"));
    // Closing frees the window, so a pointer to it must not be kept past that; ShowReportViewer
    // asks the host for the viewer on each call.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Copy and Paste the data into a word processor of your choice"));
    setWindowIcon(ProgramIcon());
    SetBackground(this, QColor(192, 0, 0));
    resize(TwipsSize(9885, 4995));

    txttheFile->setObjectName(QStringLiteral("txttheFile"));
    txttheFile->setGeometry(TwipsRect(120, 120, 9615, 4695));
    txttheFile->setFont(WindowFont());
    // The box's scroll bars draw their arrows on grounds of their own: in the desktop's text colour,
    // not the one chosen for the red ground.
    QPalette boxPalette = txttheFile->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        boxPalette.setColor(
            group, QPalette::WindowText, QApplication::palette(txttheFile).color(group, QPalette::WindowText));
    txttheFile->setPalette(boxPalette);
    txttheFile->setAccessibleName(QStringLiteral("Report text"));
    AnnounceAsWindow(this);
    addCommands();
    LoadReportText();
}

void frmPrinterFriendly::addCommands()
{
    AppContext &context = home_.context();
    QString name = context.state.budget.strReportFileName;
    // "March.txt" becomes "March". The comparison is case-sensitive, so "March.TXT" keeps its
    // ending, and a bare ".txt" is left empty and takes the fallback name below.
    if (name.endsWith(QStringLiteral(".txt")))
        name.chop(4);
    if (name.isEmpty())
        name = QStringLiteral("Budget report");
    // The callback builds the printout when it is called, so a report reloaded after this point is
    // the one printed.
    commands = new PrintCommands(
        this, context, [this] { return reportPrintout(); }, name);
    auto *saveAs = new QAction(QStringLiteral("&Save As..."), this);
    saveAs->setObjectName(QStringLiteral("mnuSaveAs"));
    saveAs->setShortcut(QKeySequence::Save);
    connect(saveAs, &QAction::triggered, this, &frmPrinterFriendly::saveReportAs);
    commands->addCommand(saveAs);
    auto *copyAll = new QAction(QStringLiteral("Copy &All"), this);
    copyAll->setObjectName(QStringLiteral("mnuCopyAll"));
    connect(copyAll, &QAction::triggered, this, &frmPrinterFriendly::copyAllText);
    commands->addCommand(copyAll);
    commands->attachContextMenu(txttheFile);
}

void frmPrinterFriendly::LoadReportText()
{
    // Only the position is reset here; the box keeps the size that the last fit gave it.
    txttheFile->move(TwipsPoint(120, 120));
    // The text box holds each CR LF of the file as a line break; shownText() writes them back.
    if (const std::optional<QString> text
        = modQUORVELBudget::LoadReportText(home_.context().state.budget, home_.context().messages))
        txttheFile->setPlainText(*text);
}

void frmPrinterFriendly::FitReportTextBox()
{
    // The outer size, frame included, is what the fitting function receives, in twips, and its
    // answer is turned back into pixels. The call is qualified because the bare name would find
    // this member function instead.
    const QSize outer = frameGeometry().size();
    if (const std::optional<QRect> place = modQUORVELBudget::FitReportTextBox(
            QSize(ToTwips(outer.width()), ToTwips(outer.height())), home_.context().messages))
        txttheFile->setGeometry(TwipsRect(place->x(), place->y(), place->width(), place->height()));
}

QString frmPrinterFriendly::shownText() const
{
    // toPlainText() returns a copy with "\n" between lines, so the replacement leaves the box
    // untouched: "a\nb" grows from three characters to four.
    return txttheFile->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

Printout frmPrinterFriendly::reportPrintout() const
{
    Printout printout;
    // Reads commands, so this must not run before addCommands() has assigned it.
    printout.title = commands->fileName();
    printout.date = home_.context().platform.today();
    printout.locale = QLocale::system();
    printout.blocks = {MonospacedBlock(shownText())};
    return printout;
}

bool frmPrinterFriendly::saveReportAs()
{
    // The filter number is the position in kReportSaveFilters: 0 is UTF-8 and anything else takes
    // the code page. Reordering that list means changing this test too.
    return commands->saveFile(QStringLiteral("Save As..."), kReportSaveFilters, QStringLiteral("txt"),
        [this](int filter) { return filter == 0 ? shownText().toUtf8() : EncodeInLocaleCodePage(shownText()); });
}

void frmPrinterFriendly::copyAllText()
{
    // The clipboard gets plain "\n" line breaks, not the CR LF pairs of shownText().
    QGuiApplication::clipboard()->setText(txttheFile->toPlainText());
}

void frmPrinterFriendly::resizeEvent(QResizeEvent *event)
{
    // Qt holds back the resize event of a hidden widget until it is shown, so the first fit comes
    // after the constructor has created the box.
    QWidget::resizeEvent(event);
    FitReportTextBox();
}

frmPrinterFriendly &ShowReportViewer(WindowHost &home)
{
    frmPrinterFriendly *viewer = home.findTopLevel<frmPrinterFriendly>();
    if (viewer) {
        viewer->LoadReportText();
    } else {
        // The constructor has already read the report, so only the branch for an open viewer loads
        // it again.
        viewer = new frmPrinterFriendly(home);
        home.adoptTopLevel(viewer);
    }
    viewer->show();
    // show() does nothing for a window that is already visible, so raising and activating bring an
    // open viewer out from behind others.
    viewer->raise();
    viewer->activateWindow();
    return *viewer;
}

}  // namespace quorvel
