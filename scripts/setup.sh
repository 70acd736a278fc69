#!/usr/bin/env bash
# Installs what a task needs from Debian's packages, only when it is missing.
# Usage: setup.sh [run|package|test]
#   run      building and running the program (the default)
#   package  and the Debian package with its check (lintian)
#   test     and the test tool chain: fuzzing, benchmarks, displays, accessibility, printing
# Each task takes the packages of the ones above it. Runs as root or through sudo; a second run
# only asks dpkg and takes about a second.
set -euo pipefail

task=${1:-run}

run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libgl-dev libxkbcommon-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-blankenburg
  libxlsxwriter-dev
)
package_packages=(
  dpkg-dev file lintian
)
test_packages=(
  clang-14 clang-format-14 libclang-rt-14-dev libfuzzer-14-dev
  libbenchmark-dev libxtst-dev libxdamage-dev libsm-dev
  xvfb xauth openbox xdotool dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  desktop-file-utils appstream
  poppler-utils cups printer-driver-cups-pdf
  python3-openpyxl locales
)
# What LibreOffice Calc shows a user of the exports (tests/printing/read_with_calc.py). It is large
# and not on every mirror: where it cannot be installed, those test stages say so and skip.
calc_packages=(
  libreoffice-calc-nogui
)

case $task in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "Usage: $0 [run|package|test]" >&2
    exit 2
    ;;
esac

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ -n "$sudo" ] && ! command -v sudo >/dev/null; then
    echo "Need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$task" = test ]; then
  for p in "${calc_packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] && continue
    export DEBIAN_FRONTEND=noninteractive
    { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends "$p"; } >/dev/null 2>&1 ||
      echo "Could not install $p: the tests that open the exports in LibreOffice Calc will skip"
  done
fi

# The tests write and read files in these locales; a fresh machine has only C.
if [ "$task" = test ]; then
  for wanted in en_US:UTF-8:en_US.utf8 en_US:ISO-8859-1:en_US.iso88591 de_DE:UTF-8:de_DE.utf8; do
    IFS=: read -r name charset listed <<<"$wanted"
    locale -a | grep -qx "$listed" || $sudo localedef -i "$name" -f "$charset" "$name.$charset"
  done
fi
