#!/usr/bin/env bash
# The headless runner plays the fixture game: exit code 0, a screenshot and a state file,
# and its virtual game controllers.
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

# The virtual controllers: the family and the device used last in the state,
# the script's pad- words, a mapping file in the game's folder making an
# unknown controller one, and the runner's refusals.
fail() { echo "$1"; shift; cat "$@"; exit 1; }
"$make_fixture" "$work/pads"

# A controller plugged in at start is the device in hand until a key is pressed.
"$program" --game pads --frames 10 --controller playstation --state s.json
grep -q '"controller": "playstation"' s.json || fail "no PlayStation-style controller:" s.json
grep -q '"controllerUsedLast": true' s.json || fail "the controller is not in hand at start:" s.json

# A key, then a pad button: the pad is the device used last; the other way round, the keys.
printf '0 -\n5 down\n8 -\n12 pad-down\n14 -\n' > pad_last.txt
"$program" --game pads --frames 20 --controller nintendo --input pad_last.txt --state p.json
grep -q '"controllerUsedLast": true' p.json || fail "a pad button did not take the hints back:" p.json
printf '0 -\n5 pad-down\n8 -\n12 down\n14 -\n' > keys_last.txt
"$program" --game pads --frames 20 --controller xbox --input keys_last.txt --state k.json
grep -q '"controllerUsedLast": false' k.json || fail "a key did not take the hints:" k.json

# SDL knows nothing of the unmapped one until a mapping file names it; a
# broken line is named once and skipped.
"$program" --game pads --frames 5 --controller unmapped --state u.json
grep -q '"controller": null' u.json || fail "an unknown controller was taken as one:" u.json
{
    echo "# a community file"
    echo "ff00389a09120000557e000000007600,Community pad,a:b0,b:b1,start:b6,platform:Linux,"
    echo "this is not a mapping"
} > pads/gamecontrollerdb.txt
"$program" --game pads --frames 5 --controller unmapped --state m.json 2> m.err
grep -q '"controller": "xbox"' m.json || fail "the mapping file did not make it a controller:" m.json m.err
test "$(grep -c 'gamecontrollerdb.txt: line 3 is not a controller mapping; skipped' m.err)" -eq 1 \
    || fail "the bad line was not named once:" m.err

# Refusals: an unknown family, and pad- words without a controller.
set +e
"$program" --game pads --frames 5 --controller gamecube 2> bad.err
code=$?
set -e
test "$code" -eq 2 || fail "an unknown family gave $code, not 2:" bad.err
grep -q -- "--controller takes" bad.err || fail "no reason given:" bad.err
set +e
"$program" --game pads --frames 5 --input pad_last.txt 2> nopad.err
code=$?
set -e
test "$code" -eq 2 || fail "pad- words without a controller gave $code, not 2:" nopad.err
echo "headless fixture run ok"
