#!/usr/bin/env bash
# Prints the budget report through the print dialog to a real print queue: a private CUPS server
# (its own folders and socket, nothing of the system's CUPS touched) with a virtual PDF printer
# (cups-pdf), then checks the PDF that arrives. Started and ended here, bounded in time. Skipped,
# with one line that says so, where CUPS cannot start. Usage: print-queue-check.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
test_program=$build/tests/gui/test_print_queue
[ -x "$test_program" ] || { echo "no $test_program: build the test preset first" >&2; exit 1; }

skip() {
  echo "SKIPPED: the print queue check, because $1"
  exit 0
}
command -v cupsd >/dev/null && command -v lpadmin >/dev/null || skip "CUPS is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf printer is not installed"
[ "$(id -u)" -eq 0 ] || skip "a private CUPS server with the cups-pdf backend needs root"

root=$(mktemp -d /tmp/quorvel-cups.XXXXXX)
chmod 755 "$root"
instance=quorvel-test-$$
# cups-pdf reads its settings from /etc/cups only, one file per instance of the printer.
instance_conf=/etc/cups/cups-pdf-$instance.conf
cupsd_pid=""
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -f "$instance_conf"
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

mkdir -p "$root"/{etc/ppd,spool,tmp,cache,state,log,out,pdf-spool}
chgrp lp "$root/spool" "$root/tmp" && chmod 1770 "$root/tmp" && chmod 710 "$root/spool"
cat >"$root/etc/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
SystemGroup root lpadmin
CONF
cat >"$instance_conf" <<CONF
Out $root/out
AnonDirName $root/out
Spool $root/pdf-spool
Log $root/log
Grp root
UserUMask 0022
CONF

export CUPS_SERVER=$root/cups.sock
cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 50); do
  lpstat -r >/dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.2
done
lpstat -r >/dev/null 2>&1 || skip "CUPS could not start here ($(tail -n 1 "$root/log/error_log" 2>/dev/null || cat "$root/log/cupsd.out"))"

# pdftocairo keeps the text of the PDF it is given readable in the PDF the printer makes.
lpadmin -p QuorvelPDF -E -v "cups-pdf:/$instance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
  -o pdftops-renderer-default=pdftocairo 2>&1 | grep -v "drivers are deprecated" || true
lpadmin -d QuorvelPDF
echo "CUPS is running with the printer $(lpstat -d)"

# The test prints through the real print dialog and waits for the PDF in the printer's folder.
status=0
QT_QPA_PLATFORM=offscreen LC_ALL=en_US.UTF-8 QUORVEL_PRINT_QUEUE=QuorvelPDF QUORVEL_PRINT_OUT="$root/out" \
  QUORVEL_GALLERY_DIR="$build/gallery" timeout 120 "$test_program" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- CUPS error log:"
  cat "$root/log/error_log" 2>/dev/null || true
  cat "$root"/log/cups-pdf*_log 2>/dev/null || true
fi
exit "$status"
