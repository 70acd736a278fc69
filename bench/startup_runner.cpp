// Starts programs that carry the start-up probe in turn, RUNS times each, and prints for each the
// median and spread of the time from starting the process to its first shown frame and the median
// of its peak memory (maximum resident set size, the figure /usr/bin/time -v reports), then the
// ratios of the first program to each other one: the ratio of the medians, and the paired ratios,
// each run's figure over the other program's in the same turn, with their median and spread (10th
// to 90th percentile). Taking turns exposes all of them to the same state of the machine, and the
// pairing takes out what changes between turns. With QUORVEL_PROBE_SETTLE_MS set (the probe then
// lets each program run on that long after its first frame), it also gives the resident memory at
// that moment: its median for each program and the paired ratios of the first to each other one.
// Usage: startup_runner RUNS LABEL=PROGRAM LABEL=PROGRAM...
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long Now()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

struct Sample {
    double milliseconds = 0;
    long peakKilobytes = 0;
    long settledKilobytes = 0;  // 0 when the probe was not asked to settle
};

// One start: fork, run the program with its output into a pipe, read the probe's line, reap it.
bool RunOnce(const std::string &program, Sample &sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const long long started = Now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line.push_back(c);
    close(out[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    long long frame = 0;
    long settled = 0;
    if (std::sscanf(line.c_str(), "frame %lld settled_kib %ld", &frame, &settled) < 1 || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s reported no frame (\"%s\")\n", program.c_str(), line.c_str());
        return false;
    }
    sample.milliseconds = static_cast<double>(frame - started) / 1e6;
    sample.peakKilobytes = usage.ru_maxrss;
    sample.settledKilobytes = settled;
    return true;
}

template <typename T> T Quantile(std::vector<T> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS LABEL=PROGRAM LABEL=PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int count = argc - 2;
    std::vector<std::string> labels, programs;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        labels.push_back(arg.substr(0, eq));
        programs.push_back(eq == std::string::npos ? arg : arg.substr(eq + 1));
    }
    std::vector<std::vector<double>> times(count);
    std::vector<std::vector<long>> peaks(count), settled(count);
    // One unmeasured start each, so all meet warm file caches.
    for (int p = 0; p < count; ++p) {
        Sample warm;
        if (!RunOnce(programs[p], warm))
            return 1;
    }
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < count; ++p) {
            Sample sample;
            if (!RunOnce(programs[p], sample))
                return 1;
            times[p].push_back(sample.milliseconds);
            peaks[p].push_back(sample.peakKilobytes);
            settled[p].push_back(sample.settledKilobytes);
        }
    std::vector<double> medianTime(count);
    std::vector<long> medianPeak(count);
    for (int p = 0; p < count; ++p) {
        medianTime[p] = Quantile(times[p], 0.5);
        medianPeak[p] = Quantile(peaks[p], 0.5);
        std::printf("startup %s ms %.1f p10 %.1f p90 %.1f peak_kib %ld\n", labels[p].c_str(), medianTime[p],
            Quantile(times[p], 0.1), Quantile(times[p], 0.9), medianPeak[p]);
    }
    for (int p = 1; p < count; ++p) {
        std::printf("ratio %s/%s start-up %.2f peak %.2f\n", labels[0].c_str(), labels[p].c_str(),
            medianTime[0] / medianTime[p], static_cast<double>(medianPeak[0]) / static_cast<double>(medianPeak[p]));
        std::vector<double> timeRatios, peakRatios;
        for (int run = 0; run < runs; ++run) {
            timeRatios.push_back(times[0][run] / times[p][run]);
            peakRatios.push_back(static_cast<double>(peaks[0][run]) / static_cast<double>(peaks[p][run]));
        }
        std::printf("paired %s/%s start-up %.3f p10 %.3f p90 %.3f peak %.3f p10 %.3f p90 %.3f\n", labels[0].c_str(),
            labels[p].c_str(), Quantile(timeRatios, 0.5), Quantile(timeRatios, 0.1), Quantile(timeRatios, 0.9),
            Quantile(peakRatios, 0.5), Quantile(peakRatios, 0.1), Quantile(peakRatios, 0.9));
    }
    if (settled[0].front() > 0) {
        for (int p = 0; p < count; ++p)
            std::printf("settled %s kib %ld\n", labels[p].c_str(), Quantile(settled[p], 0.5));
        for (int p = 1; p < count; ++p) {
            std::vector<double> ratios;
            for (int run = 0; run < runs; ++run)
                ratios.push_back(static_cast<double>(settled[0][run]) / static_cast<double>(settled[p][run]));
            std::printf("paired-settled %s/%s %.3f p10 %.3f p90 %.3f\n", labels[0].c_str(), labels[p].c_str(),
                Quantile(ratios, 0.5), Quantile(ratios, 0.1), Quantile(ratios, 0.9));
        }
    }
    return 0;
}
