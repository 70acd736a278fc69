#!/usr/bin/env bash
# Builds the bench preset (optimised) and runs every benchmark: the core's actions, the windows on
# the offscreen platform, and the start-up of the program beside a bare Qt program, on offscreen
# and under Xvfb. Prints one table (Markdown) and keeps the raw output in build/bench/results/.
# Frame latency is measured on a real X display (Xvfb 1280 x 1024 with openbox): from the XTest key
# press or click to the last damage before 200 ms without any, 21 rounds, median (p10-p90), each
# round beside the bare Qt program with the same widgets.
# Start-up is measured in pairs: each turn starts every program once, and the table gives the
# median of the per-turn ratios with their spread.
# Usage: bash scripts/bench.sh [START-UP RUNS]   (default 30 starts of each program per platform)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
bash scripts/setup.sh test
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
# Resident memory one second after the first frame, once the toolkit's warm-up has run (fewer
# starts: each waits out its second).
DISPLAY=":$display" QT_QPA_PLATFORM=xcb QUORVEL_PROBE_SETTLE_MS=1000 "$bin/startup_runner" 11 \
  program="$bin/VOZORURERAZ_startup" menus="$bin/bare_qt/bare_qt_menus_startup" >"$out/settled-xvfb.txt"
# The scenarios' edit-to-frame on a real X display too.
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$bin/bench_windows" --benchmark_filter='^ScenarioEdit' \
  --benchmark_color=false >"$out/windows-xvfb.txt" 2>"$out/windows-xvfb.log"
kill "$xvfb"
trap - EXIT

# Frame latency under openbox, the program started anew for each round, in turns with the bare Qt
# program that builds the same windows from stock widgets (bench/bare_qt/bare_windows.cpp); like the
# program, its second Calculate writes the same figures again.
BARE_WINDOWS_SAME_RESULTS=1 bash scripts/desktop-check.sh openbox 1200 "$bin/frame_latency" 21 \
  "$bin/VOZORURERAZ_latency" "$bin/bare_qt/bare_windows_latency" >"$out/latency.txt" 2>"$out/latency.log" || true
# The loan scenarios' windows, paired with another build's latency program where QUORVEL_LATENCY_BASELINE
# names one (the build before a change: the ratio is this build over that one).
bash scripts/desktop-check.sh openbox 1200 "$bin/frame_latency" --scenarios 21 "$bin/VOZORURERAZ_latency" \
  ${QUORVEL_LATENCY_BASELINE:+"$QUORVEL_LATENCY_BASELINE"} >"$out/latency-scenarios.txt" \
  2>"$out/latency-scenarios.log" || true

# One table: every row with its figure, its target and whether it meets it.
{
  echo "| Measure | Result | Target | Met |"
  echo "|---|---|---|---|"
  # Google Benchmark's console lines: name, time, unit, CPU time, unit, iterations, label.
  awk '
    $2 ~ /^[0-9.]+$/ && $3 ~ /^(ns|us|ms)$/ {
      us = $3 == "ms" ? $2 * 1000 : $3 == "ns" ? $2 / 1000 : $2
      name = $1 ~ /^FormatValuePattern/ ? "FormatValue \"" $7 "\"" : $1
      target = $1 == "ScheduleFortyYearsWithExtras" ? 50 : $1 ~ /OfSix(WhatIf)?Scenarios$/ ? 2000 : $1 ~ /^ExplorerGrid/ ? 5000 : 100
      printf "| %s | %.1f µs | < %d µs | %s |\n", name, us, target, (us < target ? "yes" : "no")
    }' "$out/core.txt"
  awk '
    $2 ~ /^[0-9.]+$/ && $3 ~ /^(ns|us|ms)$/ {
      ms = $3 == "us" ? $2 / 1000 : $3 == "ns" ? $2 / 1e6 : $2
      if ($1 ~ /^OpenAndCloseRounds/) {
        for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == "rss_MiB") rss = kv[2]; if (kv[1] == "growth_KiB_per_round") growth = kv[2]; if (kv[1] == "held_growth_KiB_per_round") held = kv[2] }
        split($1, it, ":")
        printf "| every window opened and closed, %d rounds (offscreen): resident memory after / its growth per round / growth of the bytes held | %.1f MiB / %.2f KiB / %.2f KiB | <= 0.5 KiB a round | %s |\n", it[2], rss, growth, held, (growth <= 0.5 ? "yes" : "no")
      } else if ($1 ~ /^SchedulePrintMemory/) {
        for (i = 1; i <= NF; i++) { split($i, kv, "="); c[kv[1]] = kv[2] }
        worst = c["preview_open_MiB_above"]; if (c["preview_closed_MiB_above"] > worst) worst = c["preview_closed_MiB_above"]; if (c["printed_MiB_above"] > worst) worst = c["printed_MiB_above"]
        printf "| 40-year schedule printout, above the open window'"'"'s %.1f MiB: Print Preview open / closed / after Print | %.1f / %.1f / %.1f MiB | <= 10 MiB | %s |\n", c["window_MiB"], c["preview_open_MiB_above"], c["preview_closed_MiB_above"], c["printed_MiB_above"], (worst <= 10 ? "yes" : "no")
      } else if ($1 == "CalculatePress")
        printf "| %s (offscreen): the input form comes forward | %.1f µs | (toolkit, no computing) | |\n", $1, ms * 1000
      else if ($1 == "ScheduleExtraChange")
        printf "| a new extra amount in the open schedule: table, texts and chart (offscreen) | %.2f ms | < 16 ms | %s |\n", ms, (ms < 16 ? "yes" : "no")
      else if ($1 ~ /^Calculate/)
        printf "| %s (offscreen) | %.1f µs | < 100 µs | %s |\n", $1, ms * 1000, (ms < 0.1 ? "yes" : "no")
      else if ($1 ~ /^ScenarioEdit/)
        printf "| %s (%s): an edit of six loan scenarios to its first frame%s | %.2f ms | < 16 ms | %s |\n", $1, FILENAME ~ /xvfb/ ? "Xvfb" : "offscreen", $1 ~ /WhileSaving/ ? ", while a save is written" : "", ms, (ms < 16 ? "yes" : "no")
      else
        printf "| open %s (offscreen) | %.2f ms | < 16 ms | %s |\n", $1, ms, (ms < 16 ? "yes" : "no")
    }' "$out/windows.txt" "$out/windows-xvfb.txt"
  for platform in offscreen xvfb; do
    awk -v platform="$platform" '
      $1 == "startup" { ms[$2] = $4; p10[$2] = $6; p90[$2] = $8; kib[$2] = $10 }
      $1 == "paired" { split($2, pair, "/"); t[pair[2]] = $4; t10[pair[2]] = $6; t90[pair[2]] = $8; m[pair[2]] = $10; m10[pair[2]] = $12; m90[pair[2]] = $14 }
      END {
        printf "| start-up to first frame, %s, median (p10-p90): program / bare Qt / bare Qt with menus | %.1f (%.1f-%.1f) / %.1f (%.1f-%.1f) / %.1f (%.1f-%.1f) ms | | |\n", platform, ms["program"], p10["program"], p90["program"], ms["bare"], p10["bare"], p90["bare"], ms["menus"], p10["menus"], p90["menus"]
        printf "| peak memory, %s, median: program / bare Qt / bare Qt with menus | %.1f / %.1f / %.1f MiB | | |\n", platform, kib["program"] / 1024, kib["bare"] / 1024, kib["menus"] / 1024
        printf "| start-up, %s, paired ratio program / bare Qt with menus, median (p10-p90) | %.2f (%.2f-%.2f) | <= 1.00 | %s |\n", platform, t["menus"], t10["menus"], t90["menus"], (t["menus"] <= 1.00 ? "yes" : "no")
        printf "| peak memory, %s, paired ratio program / bare Qt with menus, median (p10-p90) | %.2f (%.2f-%.2f) | <= 1.00 | %s |\n", platform, m["menus"], m10["menus"], m90["menus"], (m["menus"] <= 1.00 ? "yes" : "no")
        printf "| start-up, %s, paired ratio program / bare Qt, median (p10-p90) | %.2f (%.2f-%.2f) | (reference) | |\n", platform, t["bare"], t10["bare"], t90["bare"]
        printf "| peak memory, %s, paired ratio program / bare Qt, median (p10-p90) | %.2f (%.2f-%.2f) | (reference) | |\n", platform, m["bare"], m10["bare"], m90["bare"]
      }' "$out/startup-$platform.txt"
  done
  # The goals: 16 ms (p90 20) for a first open, 12 ms for the explorer's second, 8 ms for Calculate;
  # beside each, the bare Qt program with the same widgets and the paired ratio program / bare.
  awk -F'"' '
    { split($3, f, " ") }
    $1 ~ /^latency-1 / && $3 ~ /median/ { bare[$2] = sprintf("%.1f (%.1f-%.1f) ms", f[2], f[4], f[6]) }
    $1 ~ /^paired-0\/1 / && $3 ~ /median/ { ratio[$2] = sprintf("%.2f (%.2f-%.2f)", f[2], f[4], f[6]) }
    $1 ~ /^latency / && $3 ~ /median/ { order[++n] = $2; median[$2] = f[2]; p10[$2] = f[4]; p90[$2] = f[6] }
    END {
      for (i = 1; i <= n; i++) {
        a = order[i]
        goal = a ~ /^first/ ? 16 : a ~ /^second/ ? 12 : 8
        met = median[a] <= goal && (a !~ /^first/ || p90[a] <= 20)
        printf "| frame latency, real X with openbox: %s, median (p10-p90); bare Qt with the same widgets; paired ratio | %.1f (%.1f-%.1f) ms; %s; %s | <= %d ms%s | %s |\n", a, median[a], p10[a], p90[a], bare[a], ratio[a], goal, (a ~ /^first/ ? " (p90 <= 20)" : ""), (met ? "yes" : "no")
      }
    }' "$out/latency.txt"
  # The loan scenarios: 16 ms for a first open, 6 ms for the edit; beside each the baseline's paired ratio.
  awk -F'"' '
    { split($3, f, " ") }
    $1 ~ /^paired-0\/1 / && $3 ~ /median/ { ratio[$2] = sprintf("%.2f (%.2f-%.2f)", f[2], f[4], f[6]) }
    $1 ~ /^latency / && $3 ~ /median/ { order[++n] = $2; median[$2] = f[2]; p10[$2] = f[4]; p90[$2] = f[6] }
    END {
      for (i = 1; i <= n; i++) {
        a = order[i]
        goal = a ~ /^first/ ? 16 : 6
        printf "| frame latency, real X with openbox: %s, median (p10-p90); paired ratio to the baseline build | %.1f (%.1f-%.1f) ms; %s | <= %d ms | %s |\n", a, median[a], p10[a], p90[a], (a in ratio ? ratio[a] : "(no baseline)"), goal, (median[a] <= goal ? "yes" : "no")
      }
    }' "$out/latency-scenarios.txt"
  awk '
    $1 == "settled" { kib[$2] = $4 }
    $1 == "paired-settled" { r = $3; r10 = $5; r90 = $7 }
    END {
      printf "| resident memory 1 s after start, xvfb: program / bare Qt with menus; paired ratio, median (p10-p90) | %.1f / %.1f MiB; %.2f (%.2f-%.2f) | <= 1.05 | %s |\n", kib["program"] / 1024, kib["menus"] / 1024, r, r10, r90, (r <= 1.05 ? "yes" : "no")
    }' "$out/settled-xvfb.txt"
} | tee "$out/table.md"
