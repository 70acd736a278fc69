#!/usr/bin/env bash
# Installs the build into a scratch folder with `cmake --install` and checks the tree as a Linux
# desktop reads it: the files in their places, the desktop entry and the AppStream metainfo valid
# and pointing at each other. Then breaks copies of the tree one fault at a time to show that each
# fault is caught.
# Usage: test_install.sh <cmake> <build dir> <app id> <executable> <title> <version> <icon sizes...>
set -uo pipefail

cmake=$1 build_dir=$2 app_id=$3 exe=$4 title=$5 version=$6
shift 6
icon_sizes=("$@")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The width and height stored in a PNG file's header, as "WxH"; empty when it is no PNG.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -N24 "$1" 2>/dev/null | tr -s ' \n' ' ')
    read -r -a b <<<"$bytes"
    [ "${#b[@]}" -eq 24 ] && [ "${b[1]}" -eq 80 ] && [ "${b[2]}" -eq 78 ] && [ "${b[3]}" -eq 71 ] || return 0
    echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))x$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}

# Checks an installed tree whose prefix is $1; prints every complaint and fails if there is one.
check_tree() {
    local prefix=$1 complaints=0
    local desktop=$prefix/share/applications/$app_id.desktop
    local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    complain() { echo "  $*"; complaints=$((complaints + 1)); }

    [ -x "$prefix/bin/$exe" ] || complain "no executable bin/$exe"
    [ -f "$desktop" ] || complain "no desktop entry share/applications/$app_id.desktop"
    [ -f "$metainfo" ] || complain "no metainfo share/metainfo/$app_id.metainfo.xml"
    local manual=$prefix/share/man/man1/$exe.1.gz
    if [ -f "$manual" ]; then
        # groff's warnings (a bad request, a line it cannot fill) are what lintian reports too.
        local warnings
        warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
        [ -z "$warnings" ] || complain "manual page: $warnings"
        zcat "$manual" | grep -qF "QUORVEL_BUDGET_CALCULATOR.txt" || complain "manual page names no report file"
    else
        complain "no manual page share/man/man1/$exe.1.gz"
    fi
    grep -qs '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ||
        complain "no scalable icon share/icons/hicolor/scalable/apps/$app_id.svg"
    local size png
    for size in "${icon_sizes[@]}"; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
        [ "$(png_size "$png")" = "${size}x${size}" ] ||
            complain "no ${size}x${size} PNG icon at ${png#"$prefix"/} (found: '$(png_size "$png")')"
    done

    if [ -f "$desktop" ]; then
        # Hints and "will be fatal in the future" errors leave the exit code at 0: any output counts.
        local out
        out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] ||
            complain "desktop-file-validate: ${out:-failed}"
        # The keys the desktop needs to list and start the program, and that no validator ties to the tree.
        local key
        for key in "Name=$title" "Exec=$exe" "Icon=$app_id" "Terminal=false" "Categories=Office;Finance;"; do
            grep -qxF "$key" "$desktop" || complain "desktop entry lacks the line $key"
        done
        local command
        command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
        [ -x "$prefix/bin/$command" ] || complain "desktop entry starts '$command', which is not installed in bin"
    fi

    if [ -f "$metainfo" ]; then
        # Errors and warnings fail the validator; infos are complaints too. Pedantic notes are not.
        local out
        out=$(appstreamcli validate --no-net "$metainfo" 2>&1)
        local rc=$?
        if [ $rc -ne 0 ] || grep -qE '^[EWI]: ' <<<"$out"; then
            complain "appstreamcli validate: $out"
        fi
        local element
        for element in "<id>$app_id</id>" "<name>$title</name>" \
            "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "<binary>$exe</binary>" \
            "<release version=\"$version\" "; do
            grep -qF "$element" "$metainfo" || complain "metainfo lacks $element"
        done
    fi
    [ $complaints -eq 0 ]
}

failures=0
pass() { echo "PASS: $1"; }
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

good=$scratch/good
if ! log=$(DESTDIR=$good "$cmake" --install "$build_dir" --prefix /usr 2>&1); then
    echo "$log"
    fail "cmake --install"
    exit 1
fi
if check_tree "$good/usr"; then pass "installed tree"; else fail "installed tree"; fi

# Faults a broken change could bring, each with the words that must name it and the edit, run in
# the prefix of a fresh copy of the good tree.
desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
icons=share/icons/hicolor
faults=(
    "desktop error|desktop-file-validate|sed -i 's/^Terminal=false/Terminal=no/' $desktop"
    "desktop error the validator lets pass|desktop-file-validate|sed -i 's/^Icon=.*/&.png/' $desktop"
    "desktop hint|desktop-file-validate|sed -i 's/^Categories=.*/Categories=Finance;/' $desktop"
    "desktop entry naming a missing program|not installed in bin|sed -i 's/^Exec=.*/Exec=quorvel/' $desktop"
    "metainfo error|appstreamcli validate|sed -i '/<summary>/d' $metainfo"
    "metainfo warning|appstreamcli validate|sed -i 's/date=\"[^\"]*\"/date=\"2026-22-12\"/' $metainfo"
    "metainfo info|appstreamcli validate|sed -i '/<content_rating/d' $metainfo"
    "metainfo launching another entry|metainfo lacks <launchable|sed -i 's/\.desktop</.Other.desktop</' $metainfo"
    "missing PNG icon|no 48x48 PNG icon|rm $icons/48x48/apps/$app_id.png"
    "PNG icon of the wrong size|no 48x48 PNG icon|cp $icons/16x16/apps/$app_id.png $icons/48x48/apps/"
    "missing scalable icon|no scalable icon|rm $icons/scalable/apps/$app_id.svg"
    "missing executable|no executable|rm bin/$exe"
    "missing manual page|no manual page|rm share/man/man1/$exe.1.gz"
    "manual page groff cannot read|manual page: |zcat share/man/man1/$exe.1.gz | sed '1a .XY' | gzip -n >m && mv m share/man/man1/$exe.1.gz"
)
for fault in "${faults[@]}"; do
    IFS='|' read -r name expected edit <<<"$fault"
    bad=$scratch/bad
    rm -rf "$bad"
    cp -a "$good" "$bad"
    (cd "$bad/usr" && eval "$edit") || {
        fail "$name: the edit did not apply"
        continue
    }
    if out=$(check_tree "$bad/usr"); then
        fail "$name: not caught"
    elif ! grep -qF "$expected" <<<"$out"; then
        echo "$out"
        fail "$name: caught, but not by '$expected'"
    else
        pass "$name"
    fi
done

[ $failures -eq 0 ]
