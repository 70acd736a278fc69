#!/usr/bin/env bash
# Set-up, release build and the Debian package; prints the path of the .deb it made.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
cmake --preset release >/dev/null
cmake --build --preset release
out=build/release/package
rm -rf "$out"
cpack --config build/release/CPackConfig.cmake -B "$out" >/dev/null
ls "$PWD/$out"/*.deb
