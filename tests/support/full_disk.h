// A disk that fills while a file is written: the file size limit stands in for it, so a write
// past the limit fails (EFBIG, as ENOSPC would) without filling any real disk.
#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

namespace quorvel::testing {

// Runs action with writes limited to bytes per file, then puts the limit back; returns what
// action returns. Writing past the limit fails instead of ending the program.
template <typename Action> auto WithFullDisk(rlim_t bytes, Action action)
{
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = bytes;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto result = action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

}  // namespace quorvel::testing
#endif
