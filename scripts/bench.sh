#!/usr/bin/env bash
# Builds the bench preset (optimised) and runs every benchmark: the core's actions, the windows on
# the offscreen platform, and the start-up of the program beside a bare Qt program, on offscreen
# and under Xvfb. Prints one table (Markdown) and keeps the raw output in build/bench/results/.
# Usage: bash scripts/bench.sh [START-UP RUNS]   (default 30 starts of each program per platform)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench/bench
out=build/bench/results
mkdir -p "$out"

"$bin/bench_core" --benchmark_color=false >"$out/core.txt" 2>"$out/core.log"
QT_QPA_PLATFORM=offscreen "$bin/bench_windows" --benchmark_color=false >"$out/windows.txt" 2>"$out/windows.log"

startup() {  # startup PLATFORM: the program, the bare Qt program and the bare one with menus
  "$bin/startup_runner" "$runs" program="$bin/VOZORURERAZ_startup" bare="$bin/bare_qt/bare_qt_startup" \
    menus="$bin/bare_qt/bare_qt_menus_startup" >"$out/startup-$1.txt"
}
QT_QPA_PLATFORM=offscreen startup offscreen

# Xvfb on a free display; -noreset, or every new connection pays a server reset.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -noreset -nolisten tcp -screen 0 1920x1080x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb startup xvfb
kill "$xvfb"
trap - EXIT

# One table: every row with its figure, its target and whether it meets it.
{
  echo "| Measure | Result | Target | Met |"
  echo "|---|---|---|---|"
  # Google Benchmark's console lines: name, time, unit, CPU time, unit, iterations, label.
  awk '
    $2 ~ /^[0-9.]+$/ && $3 ~ /^(ns|us|ms)$/ {
      us = $3 == "ms" ? $2 * 1000 : $3 == "ns" ? $2 / 1000 : $2
      name = $1 ~ /^FormatValuePattern/ ? "FormatValue \"" $7 "\"" : $1
      target = $1 == "ScheduleFortyYearsWithExtras" ? 50 : 100
      printf "| %s | %.1f µs | < %d µs | %s |\n", name, us, target, (us < target ? "yes" : "no")
    }' "$out/core.txt"
  awk '
    $2 ~ /^[0-9.]+$/ && $3 ~ /^(ns|us|ms)$/ {
      ms = $3 == "us" ? $2 / 1000 : $3 == "ns" ? $2 / 1e6 : $2
      if ($1 == "CalculatePress")
        printf "| %s (offscreen): the input form comes forward | %.1f µs | (toolkit, no computing) | |\n", $1, ms * 1000
      else if ($1 == "ScheduleExtraChange")
        printf "| a new extra amount in the open schedule: table, texts and chart (offscreen) | %.2f ms | < 16 ms | %s |\n", ms, (ms < 16 ? "yes" : "no")
      else if ($1 ~ /^Calculate/)
        printf "| %s (offscreen) | %.1f µs | < 100 µs | %s |\n", $1, ms * 1000, (ms < 0.1 ? "yes" : "no")
      else
        printf "| open %s (offscreen) | %.2f ms | < 16 ms | %s |\n", $1, ms, (ms < 16 ? "yes" : "no")
    }' "$out/windows.txt"
  for platform in offscreen xvfb; do
    awk -v platform="$platform" '
      $1 == "startup" { ms[$2] = $4; kib[$2] = $10 }
      END {
        printf "| start-up to first frame, %s: program / bare Qt / bare Qt with menus | %.1f / %.1f / %.1f ms | | |\n", platform, ms["program"], ms["bare"], ms["menus"]
        r = ms["program"] / ms["bare"]; printf "| start-up ratio program / bare Qt, %s | %.2f | <= 1.10 | %s |\n", platform, r, (r <= 1.10 ? "yes" : "no")
        r = ms["program"] / ms["menus"]; printf "| start-up ratio program / bare Qt with menus, %s | %.2f | (reference) | |\n", platform, r
        printf "| peak memory, %s: program / bare Qt / bare Qt with menus | %.1f / %.1f / %.1f MiB | | |\n", platform, kib["program"] / 1024, kib["bare"] / 1024, kib["menus"] / 1024
        r = kib["program"] / kib["bare"]; printf "| peak memory ratio program / bare Qt, %s | %.2f | <= 1.10 | %s |\n", platform, r, (r <= 1.10 ? "yes" : "no")
        r = kib["program"] / kib["menus"]; printf "| peak memory ratio program / bare Qt with menus, %s | %.2f | (reference) | |\n", platform, r
      }' "$out/startup-$platform.txt"
  done
} | tee "$out/table.md"
