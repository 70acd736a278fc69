// The toolkit's print, preview and file dialogs.
#include "printing/desktop_print_dialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace quorvel {

void DesktopPrintDialogs::keepSettingsForTheRun()
{
    // The toolkit's file dialog writes its history and last folder into the user's settings when it
    // closes; the program keeps no settings, so they go where they vanish with the run.
    if (!runSettings_) {
        runSettings_.emplace();
        const QString folder = runSettings_->isValid() ? runSettings_->path() : QStringLiteral("/nonexistent");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    if (lastFolder_.isEmpty()) {
        lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(lastFolder_).isDir())
            lastFolder_ = QDir::homePath();
    }
}

std::optional<QString> DesktopPrintDialogs::chooseOpenFile(
    QWidget *parent, const QString &caption, const QStringList &filters)
{
    keepSettingsForTheRun();
    QFileDialog dialog(parent, caption, lastFolder_);
    dialog.setObjectName(QStringLiteral("openFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

std::optional<FileChoice> DesktopPrintDialogs::chooseSaveFile(
    QWidget *parent, const QString &caption, const QString &suggestedName, const QStringList &filters)
{
    keepSettingsForTheRun();
    QFileDialog dialog(parent, caption, QDir(lastFolder_).filePath(suggestedName));
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The toolkit's own dialog, so no desktop service records the file either.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    // A name typed without its suffix gets it in the dialog, so the dialog asks before it replaces
    // the file of that name.
    static const QRegularExpression suffixOfFilter(QStringLiteral("\\(\\*\\.(\\w+)\\)"));
    const QRegularExpressionMatch suffix = suffixOfFilter.match(filters.value(0));
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileChoice choice;
    choice.path = dialog.selectedFiles().constFirst();
    choice.filter = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
    lastFolder_ = QFileInfo(choice.path).absolutePath();
    return choice;
}

bool DesktopPrintDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    return dialog.exec() == QDialog::Accepted;
}

void DesktopPrintDialogs::showPreview(QPrinter &printer, QWidget *parent, const std::function<void(QPrinter &)> &paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    // Tall enough to read a whole page.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        dialog.resize(std::min(room.width() * 9 / 10, room.height() * 3 / 4), room.height() * 9 / 10);
    }
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *pages) { paint(*pages); });
    dialog.exec();
}

}  // namespace quorvel
