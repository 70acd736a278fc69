#!/usr/bin/env bash
# Uses the program as a screen reader does: starts a virtual display (scripts/desktop-check.sh), a
# session bus and the accessibility bus, runs the program, and lets an AT-SPI client tick the sample data, fill the
# form, press Calculate and read the verdict, read the payment schedule's payment and payoff month,
# read one cell of the affordability explorer's grid, read the loan scenarios' comparison cell by
# cell and one year of rent or buy's chart, hear the budget's periods and frames, and put
# a letter into the letters box through the accessible text. Exits non-zero unless every step holds.
# Usage: scripts/a11y-check.sh [path to the program] [client]   (default: the dev build's, and the
# road above); QUORVEL_A11Y_MANAGER=openbox runs it with a window manager.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$here/build/dev/src/app/VOZORURERAZ}"
client="${2:-$here/tests/a11y/mortgage_by_accessibility.py}"
manager="${QUORVEL_A11Y_MANAGER:-none}"
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }

# Everything below runs on a display of its own, without a window manager unless asked for one,
# inside a session bus of its own; both go when the check ends.
if [ -z "${QUORVEL_A11Y_INSIDE:-}" ]; then
  export QUORVEL_A11Y_INSIDE=1
  exec bash "$here/scripts/desktop-check.sh" "$manager" 110 dbus-run-session -- bash "$0" "$program" "$client"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The accessibility bus, announced on the session bus as org.a11y.Bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

# The program's own data (the loan scenarios' autosave) goes with the check.
export XDG_DATA_HOME="$work/data"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

status=0
# Debian's own Python, where python3-pyatspi lives (another python3 may come first in PATH).
timeout 90 /usr/bin/python3 "$client" "$(basename "$program")" || status=$?
if [ "$status" -eq 0 ]; then
  # The client chose "E&xit": the program ends by itself.
  for _ in $(seq 1 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "the program did not end after E&xit" >&2
    status=1
  fi
fi
if [ "$status" -ne 0 ]; then
  echo "--- program output" >&2
  cat "$work/program.log" >&2
fi
exit "$status"
