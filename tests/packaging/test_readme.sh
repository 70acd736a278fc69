#!/usr/bin/env bash
# Checks that the README tells the truth about what it can be compared with: its example summary
# line of the test command names the stages of scripts/test.sh in their order, and every picture it
# shows is in docs/ with a text for those who cannot see it, and every picture in docs/ is shown.
# Then breaks copies one fault at a time to show that each fault is caught.
# Usage: test_readme.sh <source dir>
set -uo pipefail

source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The stages a test script runs, in order, joined by ", ".
stages_of() {
    sed -nE 's/^[[:space:]]*(if[[:space:]]+)?stage[[:space:]]+([a-z][a-z-]*)[[:space:]].*/\2/p' "$1" |
        paste -sd, - | sed 's/,/, /g'
}

# Checks a README, test script and docs folder; prints every complaint and fails if there is one.
check() {
    local readme=$1 test_script=$2 docs=$3 complaints=0
    complain() { echo "  $*"; complaints=$((complaints + 1)); }

    local expected
    expected=$(stages_of "$test_script")
    [ -n "$expected" ] || complain "no stage found in $test_script"
    local lines
    lines=$(grep -oE '`[0-9]+ passed, [0-9]+ failed \(stages: [^)]*\)`' "$readme")
    if [ "$(grep -c . <<<"$lines")" -ne 1 ]; then
        complain "the README has $(grep -c . <<<"$lines") summary lines, not one"
    else
        local listed=${lines#*stages: }
        listed=${listed%)\`}
        [ "$listed" = "$expected" ] || complain "summary line stages '$listed' are not the test command's '$expected'"
        grep -qE '^`[0-9]+ passed, 0 failed' <<<"$lines" || complain "the summary line shows a failure"
    fi

    local shown=$scratch/shown
    grep -oE '!\[[^]]*\]\([^)]*\)' "$readme" >"$shown"
    local image alt path
    while IFS= read -r image; do
        alt=${image#\![}
        alt=${alt%%](*}
        path=${image##*](}
        path=${path%)}
        [ -n "$alt" ] || complain "picture $path has no alt text"
        [ -f "$docs/../$path" ] || complain "picture $path is not in the repository"
    done <"$shown"
    local file
    for file in "$docs"/*.png; do
        [ -e "$file" ] || continue
        grep -qF "(docs/$(basename "$file"))" "$shown" || complain "docs/$(basename "$file") is shown nowhere"
    done
    [ $complaints -eq 0 ]
}

failures=0
pass() { echo "PASS: $1"; }
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

good=$scratch/good
mkdir -p "$good/scripts"
cp "$source_dir/README.md" "$good/"
cp "$source_dir/scripts/test.sh" "$good/scripts/"
cp -r "$source_dir/docs" "$good/docs"
if check "$good/README.md" "$good/scripts/test.sh" "$good/docs"; then pass "README"; else fail "README"; fi

# Faults a change could bring, each with the words that must name it and the edit, run in a fresh
# copy of the good tree.
faults=(
    "a new stage the README does not list|are not the test command's|sed -i 's/^stage fuzz /stage lint true\\n&/' scripts/test.sh"
    "a stage the README lists that is gone|are not the test command's|sed -i '/^stage package /d' scripts/test.sh"
    "a second summary line|summary lines, not one|echo '\`1 passed, 0 failed (stages: setup)\`' >>README.md"
    "a failing summary line|shows a failure|sed -i -E 's/([0-9]+) passed, 0 failed \\(stages/\\1 passed, 2 failed (stages/' README.md"
    "a picture without alt text|has no alt text|sed -i -E '0,/!\\[[^]]+\\]/s//![]/' README.md"
    "a picture that is missing|is not in the repository|rm docs/first_steps_4_verdict.png"
    "a picture shown nowhere|is shown nowhere|cp docs/first_steps_4_verdict.png docs/stray.png"
)
for fault in "${faults[@]}"; do
    IFS='|' read -r name expected edit <<<"$fault"
    bad=$scratch/bad
    rm -rf "$bad"
    cp -a "$good" "$bad"
    (cd "$bad" && eval "$edit") || {
        fail "$name: the edit did not apply"
        continue
    }
    if out=$(check "$bad/README.md" "$bad/scripts/test.sh" "$bad/docs"); then
        fail "$name: not caught"
    elif ! grep -qF "$expected" <<<"$out"; then
        echo "$out"
        fail "$name: caught, but not by '$expected'"
    else
        pass "$name"
    fi
done

[ $failures -eq 0 ]
