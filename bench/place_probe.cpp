// Linked into a program for the frame latency runner (never into the program users run). It tells
// the runner where a control is on the screen, so the runner can click it: each line read from
// standard input names a control ("cmdCalculate", or "frmAffordabilityExplorer/cmdClose" for one
// inside a window) and is answered with "place X Y WIDTH HEIGHT" in screen pixels, or "place none".
// The text cursor does not blink, so no blink is taken for a frame.
#include <QApplication>
#include <QSocketNotifier>
#include <QStyleHints>
#include <QWidget>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

QWidget *FindShown(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QList<QWidget *> candidates {top};
        for (const QString &part : parts) {
            QList<QWidget *> next;
            for (QWidget *candidate : candidates)
                for (QWidget *found : candidate->findChildren<QWidget *>(part))
                    if (found->isVisible())
                        next << found;
            candidates = next;
        }
        if (!candidates.isEmpty())
            return candidates.first();
    }
    return nullptr;
}

void Answer()
{
    char line[256];
    const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
    if (got <= 0)
        return;
    line[got] = '\0';
    const QString name = QString::fromLatin1(line).trimmed();
    if (QWidget *widget = FindShown(name)) {
        const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
        const qreal scale = widget->devicePixelRatioF();
        std::printf("place %d %d %d %d\n", qRound(corner.x() * scale), qRound(corner.y() * scale),
            qRound(widget->width() * scale), qRound(widget->height() * scale));
    } else {
        std::printf("place none\n");
    }
    std::fflush(stdout);
}

void InstallProbe()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { Answer(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
