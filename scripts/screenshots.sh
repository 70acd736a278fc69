#!/usr/bin/env bash
# Makes the README's pictures anew: builds the gallery test, renders the first steps' windows as the
# tests do (offscreen, US English) and puts them into docs/. The test readme_screenshots fails when
# docs/ holds other pictures than the windows show.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset test >/dev/null
cmake --build --preset test --target test_what_users_see >/dev/null
gallery=$(mktemp -d)
trap 'rm -rf "$gallery"' EXIT
QT_QPA_PLATFORM=offscreen LC_ALL=en_US.UTF-8 QUORVEL_GALLERY_DIR=$gallery \
  build/test/tests/gui/test_what_users_see firstSteps >/dev/null
mkdir -p docs
rm -f docs/first_steps_*.png
cp "$gallery"/first_steps_*.png docs/
ls docs/first_steps_*.png
