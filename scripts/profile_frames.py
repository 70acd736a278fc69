#!/usr/bin/env python3
"""Takes the samples that fall inside the frames of the latency runner and sums them by action and
by who spent the time (see scripts/profile-latency.sh). Prints a Markdown table.

Usage: profile_frames.py FRAMES PROGRAM_SAMPLES SERVER_SAMPLES PROGRAM_NAME
FRAMES holds the runner's `frame PID "ACTION" PRESSED LAST` lines (milliseconds); the samples are
`perf script -F comm,pid,tid,time,ip,sym,dso` output, the program's with call chains."""
import bisect
import collections
import re
import sys

HEADER = re.compile(r'^\s*(\S.*?)\s+(\d+)/(\d+)\s+([\d.]+):\s*(.*)$')
FRAME = re.compile(r'^\s*[0-9a-f]+\s+(.*?)\s+\((.*)\)\s*$')


def samples(path):
    """Yields (comm, pid, tid, seconds, [(symbol, dso), ...] from the innermost frame out)."""
    current = None
    with open(path, errors='replace') as lines:
        for line in lines:
            header = HEADER.match(line)
            if header:
                if current:
                    yield current
                comm, pid, tid, time, rest = header.groups()
                current = (comm, int(pid), int(tid), float(time), [])
                inline = FRAME.match(rest) if rest else None
                if inline:
                    current[4].append(inline.groups())
            elif current and FRAME.match(line):
                current[4].append(FRAME.match(line).groups())
    if current:
        yield current


# The kernel's work for the toolkit where the call chain stops in the kernel or the C library: waking
# and waiting for the painter's thread pool (futexes), writing to the X server's socket, the event
# loop's poll.
TOOLKIT_IN_KERNEL = re.compile(r'futex|unix_stream|sock_|do_sys_poll|__x64_sys_poll|writev')


def owner(chain, program):
    """Who a sample of the program belongs to: the program, Qt, Qt in the kernel, or 'other' where
    its call chain reaches neither the program nor Qt (the C library's allocator mostly)."""
    for _, dso in chain:
        name = dso.rsplit('/', 1)[-1]  # "inlined" for a function inlined into the next frame out
        if name == program:
            return 'program'
        if name.startswith('libQt6'):
            return 'Qt'
    if any(TOOLKIT_IN_KERNEL.search(symbol) for symbol, dso in chain if dso == '[kernel.kallsyms]'):
        return 'Qt in the kernel'
    return 'other'


def main():
    frames_path, program_path, servers_path, program = sys.argv[1:5]
    frames = []  # (start s, end s, pid, action)
    for line in open(frames_path):
        match = re.match(r'^frame (\d+) "(.*)" ([\d.]+) ([-\d.]+)$', line.strip())
        if match and float(match.group(4)) > 0:
            pid, action, start, end = int(match.group(1)), match.group(2), float(match.group(3)), float(match.group(4))
            frames.append((start / 1000, end / 1000, pid, action))
    frames.sort()
    starts = [f[0] for f in frames]
    program_pids = {f[2] for f in frames}
    period = collections.Counter()  # samples per process kind, for the sample period below
    spent = collections.defaultdict(collections.Counter)  # action -> who -> samples
    wall = collections.defaultdict(float)
    count = collections.Counter()
    for start, end, _, action in frames:
        wall[action] += (end - start) * 1000
        count[action] += 1

    def frame_of(time, pid=None):
        at = bisect.bisect_right(starts, time) - 1
        if at >= 0 and frames[at][0] <= time <= frames[at][1] and (pid is None or frames[at][2] == pid):
            return frames[at][3]
        return None

    for comm, pid, tid, time, chain in samples(program_path):
        if pid not in program_pids:
            continue
        action = frame_of(time, pid)
        if action is None:
            continue
        # The other threads are the toolkit's (its X event reader, the painter's thread pool, which
        # fills large areas in parallel) unless their call chain passes through the program.
        who = owner(chain, program)
        spent[action][who if tid == pid or who == 'program' else 'Qt'] += 1
    for comm, pid, tid, time, chain in samples(servers_path):
        action = frame_of(time)
        if action is None:
            continue
        spent[action]['X server' if comm.startswith('Xvfb') else 'window manager'] += 1
    ms = 1000 / 2000  # perf records at 2000 Hz
    actions = list(dict.fromkeys(f[3] for f in sorted(frames, key=lambda f: f[0])))
    print('| action | frames | frame time, mean | CPU in the frame, mean: program / Qt / Qt in the kernel '
          '/ other (no caller found) / X server / window manager | Qt or X server: of all / of those with a '
          'caller found |')
    print('|---|---|---|---|---|---|')
    for action in actions:
        n = count[action]
        c = spent[action]
        kinds = ['program', 'Qt', 'Qt in the kernel', 'other', 'X server', 'window manager']
        each = [c[k] * ms / n for k in kinds]
        total = sum(each)
        theirs = (c['Qt'] + c['Qt in the kernel'] + c['X server']) * ms / n
        known = total - c['other'] * ms / n
        print(f'| {action} | {n} | {wall[action] / n:.1f} ms | ' + ' / '.join(f'{v:.1f}' for v in each)
              + f' ms | {theirs / total if total else 0:.0%} / {theirs / known if known else 0:.0%} |')


if __name__ == '__main__':
    main()
