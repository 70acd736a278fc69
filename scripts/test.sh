#!/usr/bin/env bash
# Set-up, configure, build and run every test (under AddressSanitizer and UndefinedBehaviorSanitizer),
# then a bounded run of every fuzz target, and a build of the benchmarks (run by scripts/bench.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-format.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
bash scripts/fuzz.sh "${QUORVEL_FUZZ_SECONDS:-15}"
cmake --preset bench
cmake --build --preset bench
