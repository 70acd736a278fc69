// The print and export commands of a window.
#include "printing/print_commands.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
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
#include "common/whole_file.h"
#include "printing/page_layout.h"
#include "printing/table_export.h"

namespace quorvel {

namespace {

// The command's name in a message title: its menu text without the access key and the dots.
QString commandTitle(const QString &command)
{
    QString title = command;
    title.remove(QLatin1Char('&'));
    if (title.endsWith(QStringLiteral("...")))
        title.chop(3);
    return title;
}

void preparePrinter(QPrinter &printer, const Printout &printout)
{
    SetUpPage(printer, printout.locale);
    printer.setDocName(printout.title);
    printer.setCreator(appIdentity().title);
}

}  // namespace

QByteArray PrintoutToPdf(const Printout &printout)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            RaiseError(ErrorNumber::DeviceIoError);
        QPdfWriter pdf(&buffer);
        SetUpPage(pdf, printout.locale);
        pdf.setTitle(printout.title);
        pdf.setCreator(appIdentity().title);
        if (PaintPrintout(printout, pdf) == 0)
            RaiseError(ErrorNumber::DeviceIoError);
    }
    return bytes;
}

QString WithDefaultSuffix(const QString &path, const QString &suffix)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

PrintCommands::PrintCommands(QWidget *window, PrintDialogs &dialogs, Messages &messages,
    std::function<Printout()> build, const QString &fileName)
    : QObject(window)
    , window_(window)
    , dialogs_(dialogs)
    , messages_(messages)
    , build_(std::move(build))
    , fileName_(fileName)
{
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
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    addCommand(action);
    return action;
}

void PrintCommands::addCommand(QAction *action)
{
    // The window's shortcuts work wherever the focus is inside it.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window_->addAction(action);
    actions_.append(action);
}

void PrintCommands::addTableCommands(const QAbstractItemModel *model)
{
    model_ = model;
    csvAction = addAction(QStringLiteral("mnuExportCsv"), QStringLiteral("Export as &CSV..."), [this] { exportCsv(); });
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
    menu->addActions(actions_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

void PrintCommands::attachContextMenu(QWidget *control)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint &pos) {
        // A text box reports the place in its viewport, any other control in itself.
        const auto *area = qobject_cast<QAbstractScrollArea *>(control);
        const QWidget *origin = area ? area->viewport() : control;
        contextMenu(control)->popup(origin->mapToGlobal(pos));
    });
    // Shift+F10 opens it too, for keyboards without a menu key: at the text cursor in a text box,
    // else in the middle of the control.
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
    bool printed = false;
    guarded(messages_, NumberedErrorForm(commandTitle(printAction->text())), [&] {
        const Printout printout = build_();
        QPrinter printer(QPrinter::HighResolution);
        preparePrinter(printer, printout);
        if (!dialogs_.choosePrinter(printer, window_))
            return;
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
        dialogs_.showPreview(printer, window_, [&printout](QPrinter &pages) { PaintPrintout(printout, pages); });
    });
}

bool PrintCommands::exportPdf()
{
    return saveFile(
        pdfAction->text(), {kPdfFilter}, QStringLiteral("pdf"), [this](int) { return PrintoutToPdf(build_()); });
}

bool PrintCommands::exportCsv()
{
    if (!model_)
        return false;
    return saveFile(
        csvAction->text(), {kCsvFilter}, QStringLiteral("csv"), [this](int) { return TableToCsv(*model_); });
}

bool PrintCommands::copyTable()
{
    if (!model_)
        return false;
    QGuiApplication::clipboard()->setText(TableToTabText(*model_));
    return true;
}

bool PrintCommands::saveFile(const QString &command, const QStringList &filters, const QString &suffix,
    const std::function<QByteArray(int filter)> &bytes)
{
    const std::optional<FileChoice> choice
        = dialogs_.chooseSaveFile(window_, commandTitle(command), fileName_ + QLatin1Char('.') + suffix, filters);
    if (!choice)
        return false;
    return guarded(messages_, NumberedErrorForm(commandTitle(command)),
        [&] { ReplaceFile(WithDefaultSuffix(choice->path, suffix), bytes(choice->filter)); });
}

}  // namespace quorvel
