#!/usr/bin/env bash
# tessaroon-textcheck on small games: one whose texts all fit passes with a
# summary, and each kind of text that does not fit fails naming its file,
# its place and what is wrong.
# Usage: textcheck.sh MAKE_TEXT_FIXTURE TESSAROON_TEXTCHECK
set -euo pipefail
make_fixture="$(realpath "$1")"
check="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "$1"; cat "$work/out.txt" "$work/err.txt"; exit 1; }

# Runs the check on a fresh fixture with the given fault; expects exit code $1.
run() {
  local expected="$1"
  shift
  rm -rf "$work/game"
  "$make_fixture" "$work/game" "$@"
  [ "${DROP_ENGLISH:-}" = 1 ] && rm -rf "$work/game/data/en"
  [ "${BREAK_ENGLISH_EVENTS:-}" = 1 ] && printf '\377\377\377\177' > "$work/game/data/en/ActEvent.dat"
  set +e
  "$check" "$work/game" > "$work/out.txt" 2> "$work/err.txt"
  local code=$?
  set -e
  [ "$code" -eq "$expected" ] || fail "expected exit code $expected, got $code (fault: ${1:-none})"
}

run 0
grep -q "Japanese 2 scenarios (4 pages), 2 dialogue lines; English 2 scenarios (4 pages), 2 dialogue lines" \
  "$work/out.txt" || fail "the summary does not count both languages"
grep -q "warning" "$work/err.txt" && fail "a fixture whose texts all end on full lines gave a warning"

DROP_ENGLISH=1 run 0
grep -q "English not checked: the game has no data/en/ yet" "$work/out.txt" \
  || fail "the summary does not say English was not checked"

run 1 long-page
grep -qF 'data/en/AdvScenario1.dat: page 2 does not fit: 6 lines, the window shows 5: "One.@Two.@Three.@Four.@Five.@Six."' \
  "$work/err.txt" \
  || fail "the six-line page is not named"
[ "$(grep -c "does not fit" "$work/err.txt")" -eq 1 ] || fail "texts that fit were named too"

run 1 wide-line
grep -qF 'data/ActEvent.dat: stage 0, event 1, line 2 does not fit: line 1 is 480 pixels wide, the window 468 ("長長' \
  "$work/err.txt" || fail "the wide dialogue line is not named"

run 1 pad-names
grep -q "data/en/AdvScenario0.dat: page 1 does not fit: .* lines, the window shows 5 (with an Xbox-style controller's button names): \"{attack} {attack}" \
  "$work/err.txt" \
  || fail "the page too long with the pad's names is not named"

# A text whose last line holds a single word is a warning: named, exit 0.
run 0 lonely-word
grep -qF 'warning: data/en/AdvScenario0.dat: page 2 ends on a line of one word: "alone.>"' "$work/err.txt" \
  || fail "the page ending on one word is not named"
[ "$(grep -c "warning" "$work/err.txt")" -eq 1 ] || fail "texts ending on full lines were named too"

run 0 lonely-pad
grep -qF "warning: data/en/ActEvent.dat: stage 0, event 1, line 1 ends on a line of one word: \"then.>\" (with an Xbox-style controller's button names)" \
  "$work/err.txt" || fail "the line ending on one word with the pad's names is not named"

run 0 lonely-kana
grep -qF 'warning: data/AdvScenario1.dat: page 1 ends on a line of one word: "です」"' "$work/err.txt" \
  || fail "the Japanese page ending on two kana is not named"

# A file that is there but cannot be read fails the check too.
BREAK_ENGLISH_EVENTS=1 run 1
grep -q "data/en/ActEvent.dat: " "$work/err.txt" || fail "the unreadable event file is not named"

# Nothing to check with: no data folder.
mkdir -p "$work/empty"
set +e
"$check" "$work/empty" > "$work/out.txt" 2> "$work/err.txt"
code=$?
set -e
[ "$code" -eq 2 ] || fail "a folder without data/ gave exit code $code"
echo "textcheck ok"
