// The time from a key press or a click to the drawn frame on a real X display: the runner starts
// the program (built with place_probe), presses keys and clicks through XTest, and takes the last
// damage the X server reports before 200 ms without any. Each round starts the program anew; the
// figures are the median and the 10th and 90th percentiles of the rounds, in milliseconds. Given
// more programs (another build with the same probe), each round runs each in turn, and the ratios
// of each round's figures to the first program's are given the same way.
// Each frame is also written to standard error as `frame PID "ACTION" PRESSED LAST` (CLOCK_MONOTONIC
// milliseconds), for scripts/profile-latency.sh to take a profile of the frames alone.
// With --scenarios it measures the loan scenarios instead: the first opening of Loan Scenarios and of
// What If, and an edit of a box, taken by Enter, with six scenarios and What If open. Each program
// then runs with a data folder of its own (XDG_DATA_HOME), new every round, so every round starts
// from no scenarios and nothing is saved beside the user's.
// Usage: frame_latency [--scenarios] ROUNDS PROGRAM [OTHER...]   (DISPLAY names the X display, a window manager
// running)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kQuietMs = 200;  // no damage for this long ends a frame
constexpr double kGiveUpMs = 5000;

double NowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

struct Display_ {
    Display *x = nullptr;
    Damage damage = 0;
    int damageEvent = 0;
};

// Waits until the screen has been quiet for kQuietMs and returns the time of the last damage
// (or -1 when none came before giveUpMs).
double LastDamage(Display_ &d, double giveUpMs = kGiveUpMs)
{
    const double start = NowMs();
    double last = -1;
    const int fd = ConnectionNumber(d.x);
    for (;;) {
        while (XPending(d.x)) {
            XEvent event;
            XNextEvent(d.x, &event);
            if (event.type == d.damageEvent + XDamageNotify) {
                last = NowMs();
                XDamageSubtract(d.x, d.damage, None, None);
            }
        }
        const double now = NowMs();
        const double since = last < 0 ? now - start : now - last;
        if ((last >= 0 && since >= kQuietMs) || (last < 0 && since >= giveUpMs))
            return last;
        const double wait = last < 0 ? giveUpMs - since : kQuietMs - since;
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval timeout {0, static_cast<suseconds_t>(std::max(1.0, wait) * 1000)};
        select(fd + 1, &read, nullptr, nullptr, &timeout);
    }
}

void Key(Display_ &d, KeySym sym, KeySym modifier = 0)
{
    if (modifier)
        XTestFakeKeyEvent(d.x, XKeysymToKeycode(d.x, modifier), True, 0);
    XTestFakeKeyEvent(d.x, XKeysymToKeycode(d.x, sym), True, 0);
    XTestFakeKeyEvent(d.x, XKeysymToKeycode(d.x, sym), False, 0);
    if (modifier)
        XTestFakeKeyEvent(d.x, XKeysymToKeycode(d.x, modifier), False, 0);
    XFlush(d.x);
}

void Click(Display_ &d, int x, int y)
{
    XTestFakeMotionEvent(d.x, -1, x, y, 0);
    XTestFakeButtonEvent(d.x, 1, True, 0);
    XTestFakeButtonEvent(d.x, 1, False, 0);
    XFlush(d.x);
}

// The program with its standard input and output as pipes to the runner.
struct Program {
    pid_t pid = -1;
    FILE *in = nullptr, *out = nullptr;

    explicit Program(const char *path)
    {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            std::exit(2);
        pid = fork();
        if (pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            execl(path, path, static_cast<char *>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in = fdopen(toChild[1], "w");
        out = fdopen(fromChild[0], "r");
    }
    ~Program()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        fclose(in);
        fclose(out);
    }
    // The centre of a shown control, in screen pixels; or, with corner, a point just inside its
    // top right corner (where a window's menu bar ends, out from under a window in front of it).
    bool centre(const char *name, int &x, int &y, bool corner = false)
    {
        std::fprintf(in, "%s\n", name);
        std::fflush(in);
        char line[256];
        int left, top, width, height;
        while (std::fgets(line, sizeof line, out))
            if (std::strncmp(line, "place ", 6) == 0) {
                if (std::sscanf(line, "place %d %d %d %d", &left, &top, &width, &height) != 4)
                    return false;
                x = corner ? left + width - 8 : left + width / 2;
                y = corner ? top + 8 : top + height / 2;
                return true;
            }
        return false;
    }
};

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const double at = p * double(values.size() - 1);
    const size_t low = size_t(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - double(low));
}

}  // namespace

int main(int argc, char **argv)
{
    const bool scenarios = argc > 1 && std::strcmp(argv[1], "--scenarios") == 0;
    if (scenarios) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--scenarios] ROUNDS PROGRAM [OTHER...]\n", argv[0]);
        return 2;
    }
    const int programs = argc - 2;
    const int rounds = std::atoi(argv[1]);
    Display_ d;
    d.x = XOpenDisplay(nullptr);
    int damageError = 0, major = 0, minor = 0;
    if (!d.x || !XDamageQueryExtension(d.x, &d.damageEvent, &damageError)
        || !XTestQueryExtension(d.x, &damageError, &damageError, &major, &minor)) {
        std::fprintf(stderr, "no X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    // Damage on the root window takes in every window's drawing on the screen.
    d.damage = XDamageCreate(d.x, DefaultRootWindow(d.x), XDamageReportNonEmpty);
    const std::vector<const char *> actions = scenarios
        ? std::vector<const char *> {"first open: loan scenarios", "first open: what if",
            "edit of six scenarios, what if open"}
        : std::vector<const char *> {"first open: input form", "Calculate click", "first open: schedule",
            "first open: budget", "first open: explorer", "second open: explorer"};
    // Per program, per action, the figure of each round (-1 where it failed).
    std::vector<std::map<std::string, std::vector<double>>> times(static_cast<size_t>(programs));
    int failed = 0;
    for (int turn = 0; turn < rounds * programs; ++turn) {
        const int which = turn % programs;
        char folder[] = "/tmp/frame-latency-XXXXXX";
        if (scenarios) {
            if (!mkdtemp(folder))
                return 2;
            setenv("XDG_DATA_HOME", folder, 1);
        }
        Program program(argv[2 + which]);
        LastDamage(d);  // the main window comes up
        const auto measure = [&](const char *action, auto press) {
            LastDamage(d, kQuietMs);  // the screen at rest, whether or not anything was still drawing
            const double pressed = NowMs();
            press();
            const double last = LastDamage(d);
            if (last < 0)
                ++failed;
            times[size_t(which)][action].push_back(last < 0 ? -1 : last - pressed);
            // For a profiler: where each action's frame lies in time (CLOCK_MONOTONIC, ms) and in
            // which process, so its samples can be taken from the frame alone.
            std::fprintf(stderr, "frame %d \"%s\" %.3f %.3f\n", int(program.pid), action, pressed, last);
        };
        const auto menuItem = [&](int downs) {
            Key(d, XK_f, XK_Alt_L);
            LastDamage(d);
            for (int i = 0; i < downs; ++i)
                Key(d, XK_Down);
        };
        const auto clickOn = [&](const char *name, bool corner = false) {
            int x = 0, y = 0;
            if (program.centre(name, x, y, corner))
                Click(d, x, y);
            else
                ++failed;
        };
        if (scenarios) {
            // Six scenarios of the sample loan, from the mortgage calculator's Calculate.
            menuItem(0);
            Key(d, XK_Return);
            LastDamage(d);
            clickOn("chkLoadSampleData");
            LastDamage(d);
            clickOn("cmdCalculate");
            LastDamage(d);
            menuItem(4);
            measure(actions[0], [&] { Key(d, XK_Return); });
            for (int i = 0; i < 5; ++i) {
                clickOn("frmLoanScenarios/cmdFromCalculate");
                LastDamage(d);
            }
            measure(actions[1], [&] { clickOn("frmLoanScenarios/cmdWhatIf"); });
            // Loan Scenarios forward again (What If covers its boxes), then a new house price for the
            // scenario being edited, typed over the old one and taken by Enter.
            clickOn("frmLoanScenarios", true);
            LastDamage(d);
            clickOn("frmLoanScenarios/txtField(1)");
            LastDamage(d);
            Key(d, XK_a, XK_Control_L);
            for (KeySym figure : {XK_1, XK_2, XK_0, XK_0, XK_0, XK_0})
                Key(d, figure);
            LastDamage(d);
            measure(actions[2], [&] { Key(d, XK_Return); });
            kill(program.pid, SIGTERM);
            waitpid(program.pid, nullptr, 0);
            program.pid = -1;
            std::filesystem::remove_all(folder);
            continue;
        }
        menuItem(0);
        measure(actions[0], [&] { Key(d, XK_Return); });
        clickOn("chkLoadSampleData");
        LastDamage(d);
        clickOn("cmdCalculate");  // opens the output window
        LastDamage(d);
        measure(actions[1], [&] { clickOn("cmdCalculate"); });
        menuItem(2);
        measure(actions[2], [&] { Key(d, XK_Return); });
        measure(actions[3], [&] { clickOn("frmQUORVELDisplayInfo/cmdBudget"); });
        menuItem(3);
        measure(actions[4], [&] { Key(d, XK_Return); });
        clickOn("frmAffordabilityExplorer/cmdClose");
        LastDamage(d);
        menuItem(3);
        measure(actions[5], [&] { Key(d, XK_Return); });
    }
    const auto report = [](const char *what, const char *action, std::vector<double> values) {
        values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
        if (values.empty()) {
            std::printf("%s \"%s\" none\n", what, action);
            return;
        }
        std::printf("%s \"%s\" median %.2f p10 %.2f p90 %.2f rounds %zu\n", what, action, Percentile(values, 0.5),
            Percentile(values, 0.1), Percentile(values, 0.9), values.size());
    };
    for (int which = 0; which < programs; ++which)
        for (const char *action : actions)
            report(which == 0 ? "latency" : ("latency-" + std::to_string(which)).c_str(), action,
                times[size_t(which)][action]);
    for (int which = 1; which < programs; ++which)
        for (const char *action : actions) {
            const std::vector<double> &first = times[0][action], &other = times[size_t(which)][action];
            std::vector<double> ratios;
            for (size_t i = 0; i < std::min(first.size(), other.size()); ++i)
                if (first[i] > 0 && other[i] > 0)
                    ratios.push_back(first[i] / other[i]);
            report(("paired-0/" + std::to_string(which)).c_str(), action, ratios);
        }
    if (failed)
        std::printf("failed %d\n", failed);
    XCloseDisplay(d.x);
    return failed ? 1 : 0;
}
