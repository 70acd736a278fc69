#!/usr/bin/env bash
# Where a frame's time goes: runs the frame latency runner on a real X display (Xvfb with openbox)
# under perf, the program with call graphs and the X server and the window manager beside it, and
# gives for each action the CPU time spent inside its frames (from the key press or click to the
# last damage) by who spent it: the program's own code, Qt (with the libraries Qt calls), the X
# server, the window manager. A sample of the program is the program's when the innermost frame of
# its call chain that lies in the program or in Qt lies in the program.
# Usage: bash scripts/profile-latency.sh [ROUNDS] [PROGRAM]   (after scripts/bench.sh has built it)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --inside ]; then
  # On the display: the X server and the window manager are the siblings of our parent (timeout).
  out="$2" rounds="$3" program="$4"
  siblings=$(ps -o pid=,comm= --ppid "$(ps -o ppid= "$PPID" | tr -d ' ')")
  servers=$(awk '$2 == "Xvfb" || $2 == "openbox" { printf "%s%s", sep, $1; sep = "," }' <<<"$siblings")
  perf record -q -k CLOCK_MONOTONIC -F 2000 -p "$servers" -o "$out/servers.data" 2>"$out/perf-servers.log" &
  servers_perf=$!
  sleep 0.5
  perf record -q -k CLOCK_MONOTONIC -F 2000 --call-graph dwarf,65528 -o "$out/program.data" \
    -- build/bench/bench/frame_latency "$rounds" "$program" >"$out/latency.txt" 2>"$out/frames.txt" || true
  kill -INT "$servers_perf"
  wait "$servers_perf" || true
  exit 0
fi
rounds=${1:-11}
program=${2:-build/bench/bench/VOZORURERAZ_latency}
out=build/bench/results/profile
rm -rf "$out" && mkdir -p "$out"
bash scripts/desktop-check.sh openbox 1200 bash "$0" --inside "$out" "$rounds" "$program"
perf script -i "$out/program.data" -F comm,pid,tid,time,ip,sym,dso 2>/dev/null >"$out/program.txt"
perf script -i "$out/servers.data" -F comm,pid,tid,time,ip,sym,dso 2>/dev/null >"$out/servers.txt"
python3 scripts/profile_frames.py "$out/frames.txt" "$out/program.txt" "$out/servers.txt" "$(basename "$program")" \
  | tee "$out/table.md"
