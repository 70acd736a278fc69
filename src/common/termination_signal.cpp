// The ending signals as a quit: the signal handler only writes a byte to a pipe; the event loop reads
// it. And the steps for the display's loss, which bypasses the event loop.
#include "common/termination_signal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace quorvel {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

struct DisplayLossHook {
    QPointer<QObject> owner;
    std::function<void()> steps;
};

// Process-wide by nature, as the toolkit's message handler is.
std::vector<DisplayLossHook> displayLossHooks;
QtMessageHandler toolkitMessageHandler = nullptr;

void onToolkitMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (toolkitMessageHandler)
        toolkitMessageHandler(type, context, message);
    // The X platform's words just before it calls exit() (from its event reader and from Xlib's
    // I/O error handler alike).
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke")))
        return;
    // Taken out first: the steps run once, however often the toolkit says it.
    const std::vector<DisplayLossHook> hooks = std::exchange(displayLossHooks, {});
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (it->owner)
            it->steps();
}

}  // namespace

void QuitOnTerminationSignal()
{
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        while (::read(signalPipe[0], &byte, 1) > 0) { }
        QCoreApplication::quit();
    });
    struct sigaction action { };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
}

void RunWhenDisplayIsLost(QObject *owner, std::function<void()> steps)
{
    [[maybe_unused]] static const bool installed = [] {
        toolkitMessageHandler = qInstallMessageHandler(onToolkitMessage);
        return true;
    }();
    std::erase_if(displayLossHooks, [](const DisplayLossHook &hook) { return !hook.owner; });
    displayLossHooks.push_back({owner, std::move(steps)});
}

}  // namespace quorvel
