// A PDF as poppler's tools read it (pdfinfo, pdftotext, pdftoppm), for tests of printouts.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

#include "test_files.h"

namespace quorvel::testing {

// A PDF's page count, its paper and the text of each page.
struct PdfText {
    int pages = 0;
    QString paper;  // pdfinfo's "Page size" line
    QStringList pageTexts;

    explicit PdfText(const QByteArray &bytes)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        paper = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(info).captured(1).trimmed();
        for (int page = 1; page <= pages; ++page) {
            pageTexts << run(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), path, QStringLiteral("-")});
        }
    }

    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString all() const { return pageTexts.join(QLatin1Char('\n')); }

    // Each word of the PDF with the right edge of its box, in points.
    static QList<std::pair<QString, double>> wordsWithRightEdges(const QByteArray &bytes)
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("out.pdf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the PDF");
        file.close();
        const QString html
            = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file.fileName(), QStringLiteral("-")});
        QList<std::pair<QString, double>> words;
        static const QRegularExpression word(QStringLiteral("<word [^>]*xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        for (auto match = word.globalMatch(html); match.hasNext();) {
            const auto found = match.next();
            words.append({found.captured(2), found.captured(1).toDouble()});
        }
        return words;
    }
};

// One word of a PDF as pdftotext -bbox gives it: its page (from 1), its box in points from the
// page's top left, and the page's size.
struct PdfWord {
    QString text;
    int page = 0;
    QRectF box;
    QSizeF pageSize;
};

inline QList<PdfWord> PdfWords(const QByteArray &bytes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("out.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the PDF");
    file.close();
    const QString html
        = PdfText::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file.fileName(), QStringLiteral("-")});
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                       "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    QSizeF size;
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        if (!found.captured(1).isEmpty()) {
            ++page;
            size = QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
            continue;
        }
        const QPointF topLeft(found.captured(3).toDouble(), found.captured(4).toDouble());
        const QPointF bottomRight(found.captured(5).toDouble(), found.captured(6).toDouble());
        // The word as the page shows it: pdftotext writes it as XHTML text, "lender&apos;s".
        QString text = found.captured(7);
        for (const auto &[entity, sign] :
            {std::pair {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}})
            text.replace(QLatin1String(entity), QLatin1String(sign));
        words.append({text, page, QRectF(topLeft, bottomRight), size});
    }
    return words;
}

// The words of a PDF that a reader of the page cannot count on: smaller than leastPoints (their
// box's height) or outside the page's margins of marginMm, each with its page and box, for a
// test's message. Empty when every word is readable and on the paper.
inline QStringList UnreadableWords(const QList<PdfWord> &words, qreal leastPoints = 8, qreal marginMm = 15)
{
    const qreal margin = marginMm / 25.4 * 72 - 0.5;  // half a point for the rounding of the boxes
    QStringList unreadable;
    for (const PdfWord &word : words) {
        const QRectF inside(margin, margin, word.pageSize.width() - 2 * margin, word.pageSize.height() - 2 * margin);
        if (word.box.height() < leastPoints || !inside.contains(word.box))
            unreadable << QStringLiteral("\"%1\" on page %2 at %3,%4 (%5 pt high)")
                              .arg(word.text)
                              .arg(word.page)
                              .arg(word.box.left())
                              .arg(word.box.top())
                              .arg(word.box.height());
    }
    return unreadable;
}

// Page `page` of a PDF as a PNG in the gallery folder of the build, for a person to look at.
inline void SavePdfPageToGallery(const QByteArray &pdf, const QString &name, int page = 1)
{
    const QString folder = qEnvironmentVariable("QUORVEL_GALLERY_DIR", QDir::tempPath() + "/quorvel-gallery");
    QDir().mkpath(folder);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("page.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        qFatal("cannot write the PDF");
    file.close();
    PdfText::run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), file.fileName(),
            QDir(folder).filePath(name)});
}

}  // namespace quorvel::testing
