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
    // The window's choices the print and paper dialogs were offered, and the ticks their user
    // gives them when set (one per choice).
    QList<QList<PrintChoice>> choicesOffered;
    QList<bool> choiceTicks;
    void answerChoices(QList<PrintChoice> *choices, bool accepted)
    {
        if (!choices)
            return;
        choicesOffered.append(*choices);
        for (qsizetype i = 0; accepted && i < choices->size() && i < choiceTicks.size(); ++i)
            (*choices)[i].checked = choiceTicks[i];
    }

    bool choosePrinter(QPrinter &printer, QWidget *parent, QList<PrintChoice> *choices = nullptr) override
    {
        ++printDialogs;
        if (passTo)
            return passTo->choosePrinter(printer, parent, choices);
        answerChoices(choices, printAccepted);
        if (printedTo.isEmpty())
            printedTo = own_.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printedTo);
        if (!printPages.isEmpty())
            printer.setPageRanges(printPages);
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

    // The paper dialog's answer: the layout it was given with these changes, or nothing for Cancel.
    bool paperAccepted = true;
    std::optional<QPageSize> paperSize;
    std::optional<QPageLayout::Orientation> paperOrientation;
    QList<QPageLayout> paperQuestions;
    std::optional<QPageLayout> choosePaper(
        QWidget *, const QString &, const QPageLayout &layout, QList<PrintChoice> *choices = nullptr) override
    {
        paperQuestions.append(layout);
        answerChoices(choices, paperAccepted);
        if (!paperAccepted)
            return std::nullopt;
        QPageLayout chosen = layout;
        if (paperSize)
            chosen.setPageSize(*paperSize);
        if (paperOrientation)
            chosen.setOrientation(*paperOrientation);
        return chosen;
    }
    // The range dialog's answer (the whole range when unset), or nothing for Cancel.
    bool rangeAccepted = true;
    std::optional<std::pair<int, int>> rangeAnswer;
    QList<std::pair<int, int>> rangeQuestions;
    std::optional<std::pair<int, int>> chooseRange(
        QWidget *, const QString &, const QString &, int first, int last) override
    {
        rangeQuestions.append({first, last});
        if (!rangeAccepted)
            return std::nullopt;
        return rangeAnswer ? rangeAnswer : std::pair {first, last};
    }
    // The pages the print dialog's user asked for; all when empty.
    QPageRanges printPages;

private:
    QTemporaryDir own_;
};

}  // namespace quorvel
