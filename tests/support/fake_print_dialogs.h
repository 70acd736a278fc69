// Print and file dialogs for tests: they answer at once, as set before the command, and keep
// what they were asked.
#pragma once

#include <QPrinter>
#include <QTemporaryDir>

#include "common/print_dialogs.h"

namespace quorvel {

class FakePrintDialogs : public PrintDialogs {
public:
    // The save dialog's answer: the chosen file and type, or nothing for Cancel.
    std::optional<FileChoice> saveAnswer;
    // The open dialog's answer: the chosen file, or nothing for Cancel.
    std::optional<QString> openAnswer;
    // The print dialog: OK or Cancel; on OK the pages go into a PDF at printedTo (set by the test,
    // or a file of this object's own).
    bool printAccepted = true;
    QString printedTo;

    struct SaveQuestion {
        QString caption, suggestedName;
        QStringList filters;
    };
    QList<SaveQuestion> saveQuestions;
    int printDialogs = 0;
    int previews = 0;
    QString previewPdf;  // the preview's pages, painted into a PDF
    // When set, the real dialogs answer instead (what was asked is still counted).
    PrintDialogs *passTo = nullptr;

    std::optional<FileChoice> chooseSaveFile(
        QWidget *parent, const QString &caption, const QString &suggestedName, const QStringList &filters) override
    {
        saveQuestions.append({caption, suggestedName, filters});
        return passTo ? passTo->chooseSaveFile(parent, caption, suggestedName, filters) : saveAnswer;
    }
    std::optional<QString> chooseOpenFile(QWidget *parent, const QString &caption, const QStringList &filters) override
    {
        return passTo ? passTo->chooseOpenFile(parent, caption, filters) : openAnswer;
    }
    bool choosePrinter(QPrinter &printer, QWidget *parent) override
    {
        ++printDialogs;
        if (passTo)
            return passTo->choosePrinter(printer, parent);
        if (printedTo.isEmpty())
            printedTo = own_.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printedTo);
        return printAccepted;
    }
    void showPreview(QPrinter &printer, QWidget *parent, const std::function<void(QPrinter &)> &paint) override
    {
        ++previews;
        if (passTo)
            return passTo->showPreview(printer, parent, paint);
        previewPdf = own_.filePath(QStringLiteral("preview%1.pdf").arg(previews));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewPdf);
        paint(printer);
    }

private:
    QTemporaryDir own_;
};

}  // namespace quorvel
