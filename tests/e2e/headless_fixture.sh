#!/usr/bin/env bash
# The headless runner plays the fixture game: exit code 0, a screenshot and a state file.
# Usage: headless_fixture.sh MAKE_FIXTURE_GAME TESSAROON_HEADLESS
set -euo pipefail
make_fixture="$(realpath "$1")"
program="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$make_fixture" "$work/game"
cd "$work"
"$program" --game game --frames 60 --shot 30:t.png --state s.json
test -s t.png || { echo "no screenshot"; exit 1; }
head -c 8 t.png | od -An -tx1 | grep -q "89 50 4e 47" || { echo "screenshot is not a PNG"; exit 1; }
grep -q '"frame": 60' s.json || { echo "state does not say 60 frames:"; cat s.json; exit 1; }
grep -q '"exitCode": 0' s.json || { echo "bad exit code in state:"; cat s.json; exit 1; }

# Escape from the script ends the run early with exit code 0.
printf '# quit on frame 5\n0 -\n5 esc\n' > quit.txt
"$program" --game game --frames 100 --input quit.txt --state q.json
grep -q '"frame": 6' q.json || { echo "Escape did not end the run on frame 5:"; cat q.json; exit 1; }

# A broken common file table: exit code 1 and a message naming the file.
printf '\377\377\377\177' > game/data/CmnFileDat.dat
set +e
"$program" --game game --frames 10 2> err.txt
code=$?
set -e
test "$code" -eq 1 || { echo "expected exit code 1, got $code"; exit 1; }
grep -q "data/CmnFileDat.dat" err.txt || { echo "message does not name the file:"; cat err.txt; exit 1; }
echo "headless fixture run ok"
