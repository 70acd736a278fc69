#!/usr/bin/env bash
# Runs a command on a real X display of its own: a fresh Xvfb, with Debian's openbox as the window
# manager or with none, both started here and ended when the command ends. The command is bounded
# in time, so a window that never closes cannot hold up the caller.
# Usage: scripts/desktop-check.sh openbox|none SECONDS COMMAND [ARGS...]
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 openbox|none SECONDS COMMAND [ARGS...]" >&2; exit 2; }
manager="$1"
seconds="$2"
shift 2
case "$manager" in openbox | none) ;; *) echo "unknown window manager: $manager" >&2; exit 2 ;; esac

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until the file has content, for at most 20 seconds.
wait_for_file() {
  for _ in $(seq 1 200); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display number and writes it into the file once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for_file "$work/display" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

if [ "$manager" = openbox ]; then
  # openbox runs its start-up command once it manages the screen.
  openbox --sm-disable --config-file /dev/null --startup "sh -c 'echo ready >$work/wm'" >"$work/wm.log" 2>&1 &
  pids+=($!)
  wait_for_file "$work/wm" || { echo "openbox did not start" >&2; cat "$work/wm.log" >&2; exit 2; }
fi

export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
status=0
timeout --kill-after=10 "$seconds" "$@" || status=$?
[ "$status" -eq 124 ] && echo "timed out after $seconds s: $*" >&2
exit "$status"
