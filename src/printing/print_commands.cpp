// The print and export commands of a window.
#include "printing/print_commands.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QShortcut>

#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/error_messages.h"
#include "common/platform.h"
#include "common/whole_file.h"
#include "printing/page_layout.h"
#include "printing/table_export.h"

namespace quorvel {

namespace {

// The command's name in a message title: its menu text without the access key and the dots.
QString commandTitle(const QString &command)
{
    // Each ampersand goes, wherever it stands: "Print Pre&view" gives "Print Preview", and
    // "&Export as PDF..." gives "Export as PDF" once the dots are cut.
    QString title = command;
    title.remove(QLatin1Char('&'));
    if (title.endsWith(QStringLiteral("...")))
        title.chop(3);
    return title;
}

// Both print() and preview() call this before the printer reaches a dialog. Run after the dialog,
// it would put the locale's paper back over what the user chose there.
void preparePrinter(QPrinter &printer, const Printout &printout)
{
    SetUpPage(printer, printout.locale);
    printer.setDocName(printout.title);
    printer.setCreator(appIdentity().title);
}

// What the workbook's first sheet says after what the table is of.
WorkbookAbout withProgramAndDate(WorkbookAbout about, const QDate &today)
{
    // about is a copy, so the caller's own object is unchanged, and these two facts come after
    // those the window gave.
    about.facts.append({QStringLiteral("Made by"), appIdentity().title, ColumnKind::Text});
    about.facts.append({QStringLiteral("Made on"), today, ColumnKind::Date});
    return about;
}

}  // namespace

void AddContextMenuKey(QWidget *control)
{
    // The shortcut takes the children in because the focus may be in a widget inside the control,
    // such as a cell editor. It is the control's child and goes with it.
    auto *key = new QShortcut(
        QKeySequence(Qt::SHIFT | Qt::Key_F10), control, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, control, [control] {
        QPoint place = control->rect().center();
        QWidget *target = control;
        if (auto *view = qobject_cast<QAbstractItemView *>(control)) {
            // visualRect() works in the viewport's coordinates, hence the mapping to the view.
            // Without a current item the rectangle is invalid, and for an item scrolled out of
            // sight it misses the viewport; both leave place at the control's centre.
            const QRect item = view->visualRect(view->currentIndex());
            if (item.isValid() && view->viewport()->rect().intersects(item))
                place = view->viewport()->mapTo(view, item.center());
        }
        QContextMenuEvent event(QContextMenuEvent::Keyboard, place, target->mapToGlobal(place));
        // sendEvent() delivers before it returns, which is what lets the event live on the stack.
        QCoreApplication::sendEvent(target, &event);
    });
}

QByteArray PrintoutToPdf(const Printout &printout, const std::optional<QPageLayout> &layout)
{
    // bytes is declared outside the inner scope because the buffer writes into it by pointer.
    // Leaving the scope destroys the writer first and then the buffer, so the document is finished
    // before bytes is returned.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            RaiseError(ErrorNumber::DeviceIoError);
        QPdfWriter pdf(&buffer);
        // The locale's layout goes in first and a given one replaces it, so a caller without a
        // layout still gets the right paper. Both must be set before painting, which lays out by
        // the device's layout.
        SetUpPage(pdf, printout.locale);
        if (layout)
            pdf.setPageLayout(*layout);
        pdf.setTitle(printout.title);
        pdf.setCreator(appIdentity().title);
        if (PaintPrintout(printout, pdf) == 0)
            RaiseError(ErrorNumber::DeviceIoError);
    }
    return bytes;
}

QStringList CsvFilters(const QLocale &locale)
{
    // The order matters, because the position in this list is the filter number that exportCsv()
    // gets back. A German locale gives two entries, with the spreadsheet kind as 0; a US one gives
    // kCsvFilter alone as 0.
    if (LocaleCsvStyle(locale).decimalPoint != QLatin1Char(','))
        return {kCsvFilter};
    return {QStringLiteral("CSV for spreadsheets in %1 (semicolon, decimal comma) (*.csv)")
                .arg(QLocale::languageToString(locale.language())),
        kCsvFilter};
}

QString WithDefaultSuffix(const QString &path, const QString &suffix)
{
    // Whatever follows the last dot counts as a suffix, so "budget.txt" stays as it is even when
    // suffix is "pdf".
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

// context, its dialogs and its messages are kept as references, so they must outlive this object.
PrintCommands::PrintCommands(
    QWidget *window, AppContext &context, std::function<Printout()> build, const QString &fileName)
    : QObject(window)
    , window_(window)
    , context_(context)
    , dialogs_(context.printDialogs)
    , messages_(context.messages)
    , build_(std::move(build))
    , fileName_(fileName)
{
    // The order of these calls is the order in the menu and in actions(), since addAction()
    // appends each command to actions_.
    printAction = addAction(QStringLiteral("mnuPrint"), QStringLiteral("&Print..."), [this] { print(); });
    printAction->setShortcut(QKeySequence::Print);
    previewAction
        = addAction(QStringLiteral("mnuPrintPreview"), QStringLiteral("Print Pre&view"), [this] { preview(); });
    pdfAction = addAction(QStringLiteral("mnuExportPdf"), QStringLiteral("&Export as PDF..."), [this] { exportPdf(); });
}

QAction *PrintCommands::addAction(const QString &name, const QString &text, std::function<void()> run)
{
    auto *action = new QAction(text, window_);
    action->setObjectName(name);
    // run's result is dropped here: a command started from the menu or by its key has already told
    // the user of a failure. The action belongs to the window, while the connection ends with this
    // object.
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    addCommand(action);
    return action;
}

int PrintCommands::addPrintChoice(const QString &text)
{
    // The index is the position in choices_, which only grows, so an index handed out stays valid:
    // the first choice is 0, the second 1.
    choices_.append({text, false});
    return int(choices_.size()) - 1;
}

bool PrintCommands::printChoice(int index) const
{
    // value() gives a default PrintChoice for an index outside the list instead of reading past
    // its end.
    return choices_.value(index).checked;
}

void PrintCommands::addCommand(QAction *action)
{
    // The window's shortcuts work wherever the focus is inside it.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the action to the window is what makes its shortcut work; in actions_ alone it would
    // only appear in the context menus.
    window_->addAction(action);
    actions_.append(action);
}

QString PrintCommands::suggestedFileName() const
{
    // An empty answer counts as none, so a window whose callback has nothing to name at the moment
    // still gets its fixed file name.
    const QString name = suggestedName_ ? suggestedName_() : QString();
    return name.isEmpty() ? fileName_ : name;
}

// Call this once for a window: every call appends another three commands to the menu. Until it is
// called model_ is null, and the table commands return false.
void PrintCommands::addTableCommands(const QAbstractItemModel *model, std::function<WorkbookAbout()> about)
{
    model_ = model;
    about_ = std::move(about);
    csvAction = addAction(QStringLiteral("mnuExportCsv"), QStringLiteral("Export as C&SV..."), [this] { exportCsv(); });
    workbookAction = addAction(QStringLiteral("mnuExportWorkbook"), QStringLiteral("Export as &Workbook (.xlsx)..."),
        [this] { exportWorkbook(); });
    copyAction = addAction(QStringLiteral("mnuCopy"), QStringLiteral("&Copy"), [this] { copyTable(); });
}

QMenu *PrintCommands::contextMenu(QWidget *control)
{
    QMenu *menu = nullptr;
    if (auto *text = qobject_cast<QPlainTextEdit *>(control))
        menu = text->createStandardContextMenu();
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        menu = line->createStandardContextMenu();
    else
        menu = new QMenu(control);
    if (!menu->isEmpty())
        menu->addSeparator();
    // The menu does not take ownership of these shared actions, so they survive when it deletes
    // itself on closing. Each request builds a new menu.
    menu->addActions(actions_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

void PrintCommands::attachContextMenu(QWidget *control)
{
    // With this policy Qt emits the signal in place of showing the control's own menu, which is
    // why contextMenu() starts from the standard entries of a text box.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint &pos) {
        // A text box reports the place in its viewport, any other control in itself.
        const auto *area = qobject_cast<QAbstractScrollArea *>(control);
        const QWidget *origin = area ? area->viewport() : control;
        contextMenu(control)->popup(origin->mapToGlobal(pos));
    });
    // Shift+F10 opens it too, for keyboards without a menu key: at the text cursor in a text box,
    // else in the middle of the control (at the current item of a view).
    if (qobject_cast<QAbstractItemView *>(control)) {
        // The event this key sends comes back as customContextMenuRequested, so a view's menu is
        // opened by the handler connected above.
        AddContextMenuKey(control);
        return;
    }
    auto *key = new QShortcut(
        QKeySequence(Qt::SHIFT | Qt::Key_F10), control, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, [this, control] {
        if (auto *text = qobject_cast<QPlainTextEdit *>(control))
            contextMenu(control)->popup(text->viewport()->mapToGlobal(text->cursorRect().bottomLeft()));
        else
            contextMenu(control)->popup(control->mapToGlobal(control->rect().center()));
    });
}

bool PrintCommands::print()
{
    return printPrintout(printAction->text(), build_);
}

bool PrintCommands::printPrintout(const QString &command, const std::function<Printout()> &build)
{
    // Cancelling leaves the lambda normally, without an exception, so guarded() cannot tell it
    // from success. printed is therefore set only after the last check.
    bool printed = false;
    guarded(messages_, NumberedErrorForm(commandTitle(command)), [&] {
        // This first build supplies the locale and title the printer needs before the dialog. With
        // choices it is made again afterwards, because build reads them through printChoice() and
        // the dialog may have changed them.
        Printout printout = build();
        QPrinter printer(QPrinter::HighResolution);
        preparePrinter(printer, printout);
        if (!dialogs_.choosePrinter(printer, window_, &choices_))
            return;
        if (!choices_.isEmpty())
            printout = build();  // as the choices now are
        // Painting may fail to begin, which gives 0, or the printer may report an error after
        // pages were painted. Both raise the same error, which guarded() shows.
        if (PaintPrintout(printout, printer) == 0 || printer.printerState() == QPrinter::Error)
            RaiseError(ErrorNumber::DeviceIoError);
        printed = true;
    });
    return printed;
}

bool PrintCommands::preview()
{
    return guarded(messages_, NumberedErrorForm(commandTitle(previewAction->text())), [&] {
        const Printout printout = build_();
        QPrinter printer(QPrinter::HighResolution);
        preparePrinter(printer, printout);
        // The callback holds printout by reference, so it must not run after showPreview()
        // returns. Each repaint, for example on other paper, lays out this same printout again.
        dialogs_.showPreview(printer, window_, [&printout](QPrinter &pages) { PaintPrintout(printout, pages); });
    });
}

bool PrintCommands::exportPdf()
{
    const QString title = commandTitle(pdfAction->text());
    // The printout is built before the paper dialog because its locale decides the paper offered
    // first. It is optional only so that the guarded lambda can fill it.
    std::optional<Printout> printout;
    if (!guarded(messages_, NumberedErrorForm(title), [&] { printout = build_(); }))
        return false;
    const std::optional<QPageLayout> paper
        = dialogs_.choosePaper(window_, title, PageLayoutFor(printout->locale), &choices_);
    if (!paper)
        return false;
    if (!choices_.isEmpty() && !guarded(messages_, NumberedErrorForm(title), [&] { printout = build_(); }))
        return false;
    // The PDF is painted inside the callback, so nothing is painted when the user cancels the file
    // dialog, and a painting failure gets the same message as a failed write.
    return saveFile(
        pdfAction->text(), {kPdfFilter}, QStringLiteral("pdf"), [&](int) { return PrintoutToPdf(*printout, paper); });
}

bool PrintCommands::exportCsv()
{
    if (!model_)
        return false;
    const QLocale locale = window_->locale();
    const QStringList filters = CsvFilters(locale);
    return saveFile(csvAction->text(), filters, QStringLiteral("csv"), [&](int filter) {
        // A number outside the list falls back to kCsvFilter. In a German locale 0 selects the
        // locale's style and 1 the one for programs; with a decimal point 0 is already the one for
        // programs.
        const bool programs = filters.value(filter, kCsvFilter) == kCsvFilter;
        return TableToCsv(*model_, programs ? CsvStyle() : LocaleCsvStyle(locale));
    });
}

bool PrintCommands::exportWorkbook()
{
    if (!model_)
        return false;
    WorkbookAbout about = about_ ? about_() : WorkbookAbout();
    if (about.title.isEmpty())
        about.title = fileName_;
    about = withProgramAndDate(about, context_.platform.today());
    // The workbook writer needs a file name and not bytes, hence saveChosen() directly. It must
    // write to file, the name SaveChosenFile() hands it, and not to path.
    return saveChosen(workbookAction->text(), {kWorkbookFilter}, QStringLiteral("xlsx"), [&](const QString &path, int) {
        SaveChosenFile(path, [&](const QString &file) { WriteTableWorkbook(file, *model_, about); });
    });
}

bool PrintCommands::copyTable()
{
    if (!model_)
        return false;
    QGuiApplication::clipboard()->setText(TableToTabText(*model_, window_->locale()));
    return true;
}

bool PrintCommands::saveFile(const QString &command, const QStringList &filters, const QString &suffix,
    const std::function<QByteArray(int filter)> &bytes)
{
    // bytes(filter) is evaluated before SaveChosenFile() is entered, so when making the content
    // fails, saving has not begun.
    return saveChosen(
        command, filters, suffix, [&](const QString &path, int filter) { SaveChosenFile(path, bytes(filter)); });
}

bool PrintCommands::saveChosen(const QString &command, const QStringList &filters, const QString &suffix,
    const std::function<void(const QString &path, int filter)> &write)
{
    const QString title = commandTitle(command);
    const std::optional<FileChoice> choice
        = dialogs_.chooseSaveFile(window_, title, suggestedFileName() + QLatin1Char('.') + suffix, filters);
    if (!choice)
        return false;
    const QString path = WithDefaultSuffix(choice->path, suffix);
    if (!guarded(messages_, NumberedErrorForm(title), [&] { write(path, choice->filter); }))
        return false;
    const MessageBoxText saved {MessageIcon::Information, title,
        QStringLiteral("Saved as \"%1\".").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))};
    // The file is opened only when the user pressed Open. If no program takes it, that is just
    // information: the file is saved, so the result stays true.
    if (messages_.showWithAction(saved, QStringLiteral("&Open"))
        && !context_.platform.openFile(QFileInfo(path).absoluteFilePath())) {
        messages_.show({MessageIcon::Information, title,
            QStringLiteral("No program of this desktop could open \"%1\".").arg(QDir::toNativeSeparators(path))});
    }
    return true;
}

}  // namespace quorvel
