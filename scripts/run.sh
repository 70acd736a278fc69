#!/usr/bin/env bash
# Set-up (only what building and running need), build and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/app/VOZORURERAZ "$@"
