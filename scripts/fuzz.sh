#!/usr/bin/env bash
# Builds the fuzz targets (fuzz preset: clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds, one after another, starting from the seeds in
# fuzz/corpus/<target>. New inputs go to build/fuzz/corpus/<target>, so the seeds stay as they are;
# a broken property or a sanitizer report stops with the input saved in build/fuzz/findings.
# Usage: bash scripts/fuzz.sh [SECONDS] [TARGET...]   (default 60 seconds, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
mkdir -p build/fuzz/findings
status=0
passed=0
failed=0
# The targets that play a sequence of steps on one record need long inputs to reach deep states;
# libFuzzer would otherwise keep them to a few hundred bytes for a long time.
sequences=" fuzz_calculate_mortgage fuzz_letters_box fuzz_quick_calculator "
for target in "${targets[@]}"; do
  work="build/fuzz/corpus/$target"
  mkdir -p "$work"
  length=()
  if [[ "$sequences" == *" $target "* ]]; then length=(-max_len=16384 -len_control=10); fi
  echo "== $target: $seconds s"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      "${length[@]}" \
      -artifact_prefix="build/fuzz/findings/$target-" "$work" "fuzz/corpus/$target" \
      >"build/fuzz/$target.log" 2>&1; then
    tail -n 40 "build/fuzz/$target.log"
    echo "!! $target failed; the input is in build/fuzz/findings/"
    status=1
    failed=$((failed + 1))
  else
    grep -E '^stat::number_of_executed_units|^Done' "build/fuzz/$target.log" | tail -n 1
    passed=$((passed + 1))
  fi
done
echo "== fuzz targets: $passed passed, $failed failed"
exit $status
