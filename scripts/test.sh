#!/usr/bin/env bash
# Set-up, format check, build and every test (under AddressSanitizer and UndefinedBehaviorSanitizer),
# the window tests once more on a real X display (scripts/desktop-check.sh: Xvfb with openbox as
# the window manager, and Xvfb alone), printing through a private print queue, the Debian package
# built and checked by lintian, then a bounded run of every fuzz target, and a build of the
# benchmarks (run by scripts/bench.sh).
# Ends with one line: how many checks passed and failed, and which stages ran. Each stage's output
# is also kept in build/test-stages/<stage>.log. CMAKE_BUILD_PARALLEL_LEVEL bounds the build jobs.
set -uo pipefail
cd "$(dirname "$0")/.."
logs=build/test-stages
mkdir -p "$logs"
passed=0
failed=0
stages=()

# The checks a stage's output counts itself (ctest's tests, the fuzz targets), as "PASSED FAILED".
counted() {
  awk '
    /^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$/ { line = ($NF - $4) " " $4 }
    /^== fuzz targets: [0-9]+ passed, [0-9]+ failed$/ { line = $4 " " $6 }
    END { if (line != "") print line }' "$1"
}

# stage NAME COMMAND...: runs one stage. It counts as one check, or as the checks it counts itself.
stage() {
  local name=$1
  shift
  echo "== $name"
  "$@" 2>&1 | tee "$logs/$name.log"
  local status=${PIPESTATUS[0]} p f
  read -r p f <<<"$(counted "$logs/$name.log")"
  if [ -z "${p:-}" ]; then
    if [ "$status" -eq 0 ]; then p=1 f=0; else p=0 f=1; fi
  elif [ "$status" -ne 0 ] && [ "$f" -eq 0 ]; then
    f=1
  fi
  passed=$((passed + p))
  failed=$((failed + f))
  if [ "$status" -eq 0 ]; then stages+=("$name"); else stages+=("$name (failed)"); fi
  return "$status"
}

finish() {
  local list
  printf -v list '%s, ' "${stages[@]}"
  echo "$passed passed, $failed failed (stages: ${list%, })"
  exit $((failed > 0))
}

stage setup bash scripts/setup.sh test || finish
stage format bash scripts/check-format.sh
if stage build bash -c 'cmake --preset test && cmake --build --preset test'; then
  stage tests ctest --preset test --label-exclude real-desktop
  stage real-desktop ctest --preset test --label-regex real-desktop
  # A private CUPS server with a virtual PDF printer; never longer than five minutes.
  stage print-queue timeout 300 bash scripts/print-queue-check.sh build/test
fi
# The release package as apt would install it; any lintian warning or error fails the stage.
stage package bash -c 'deb=$(bash scripts/package.sh | tail -n 1) && lintian --fail-on warning "$deb"'
stage fuzz bash scripts/fuzz.sh "${QUORVEL_FUZZ_SECONDS:-15}"
stage bench bash -c 'cmake --preset bench && cmake --build --preset bench'
finish
