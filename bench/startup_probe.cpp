// Linked into a program (never into the program users run), it reports the moment the first window
// has shown its first frame and then ends the process: "frame <CLOCK_MONOTONIC nanoseconds>" on
// standard output. With QUORVEL_PROBE_SETTLE_MS set, it lets the program run on that long after
// the frame (what it does once shown, such as readying the toolkit, included) and adds the resident
// memory then: "frame <nanoseconds> settled_kib <KiB>". The program itself is unchanged: the probe
// hooks in when the application object is created.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

// The resident set now, from /proc/self/statm (its second field, in pages).
long ResidentKilobytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !seen_) {
            seen_ = true;
            // The window paints and flushes while it handles the expose; report once that is done.
            QTimer::singleShot(0, [] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const long long frame = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
                const char *settle = std::getenv("QUORVEL_PROBE_SETTLE_MS");
                if (!settle) {
                    std::printf("frame %lld\n", frame);
                    std::fflush(stdout);
                    _exit(0);
                }
                QTimer::singleShot(std::atoi(settle), [frame] {
                    std::printf("frame %lld settled_kib %ld\n", frame, ResidentKilobytes());
                    std::fflush(stdout);
                    _exit(0);
                });
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrame);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
