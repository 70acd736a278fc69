#!/usr/bin/env bash
# Set-up, configure, build and run every test (under AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-format.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
