// The toolkit's print, preview and file dialogs, as the program shows them.
#pragma once

#include <QTemporaryDir>
#include <optional>

#include "common/print_dialogs.h"

namespace quorvel {

// The toolkit's dialogs. Nothing they keep outlives the run: the file dialog's history and last
// folder go into a private folder that is removed when this object goes.
class DesktopPrintDialogs : public PrintDialogs {
public:
    std::optional<FileChoice> chooseSaveFile(
        QWidget *parent, const QString &caption, const QString &suggestedName, const QStringList &filters) override;
    std::optional<QString> chooseOpenFile(QWidget *parent, const QString &caption, const QStringList &filters) override;
    bool choosePrinter(QPrinter &printer, QWidget *parent, QList<PrintChoice> *choices = nullptr) override;
    void showPreview(QPrinter &printer, QWidget *parent, const std::function<void(QPrinter &)> &paint) override;
    std::optional<QPageLayout> choosePaper(QWidget *parent, const QString &caption, const QPageLayout &layout,
        QList<PrintChoice> *choices = nullptr) override;
    std::optional<std::pair<int, int>> chooseRange(
        QWidget *parent, const QString &caption, const QString &label, int first, int last) override;

private:
    void keepSettingsForTheRun();

    std::optional<QTemporaryDir> runSettings_;
    QString lastFolder_;
};

}  // namespace quorvel
