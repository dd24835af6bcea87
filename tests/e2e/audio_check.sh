#!/usr/bin/env bash
# check-game-audio on a small game's sounds: the good ones pass, each fault is
# named with its file, and the archive tree must hold the very same files.
# Usage: audio_check.sh MAKE_AUDIO_FIXTURE CHECK_GAME_AUDIO TESSAROON_PACK
set -euo pipefail
make_fixture="$(realpath "$1")"
check="$(realpath "$2")"
packer="$(realpath "$3")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "$1"; cat "$work/out.txt" "$work/err.txt"; exit 1; }

"$make_fixture" "$work/game"
mkdir -p "$work/game-pac"
"$packer" build "$work/game/sound" "$work/game-pac/SOUND.pac" > /dev/null

set +e
"$check" "$work/game" "$work/game-pac" > "$work/out.txt" 2> "$work/err.txt"
code=$?
set -e
[ "$code" -eq 1 ] || fail "expected exit code 1, got $code"

expect() { grep -qF "$1" "$work/err.txt" || fail "not named: $1"; }
expect "FAIL sound/low.mp3: plays at 22050 Hz, not 44100"
expect "FAIL sound/music/stage0.mp3: plays 61.0 s before it loops, under 90 s"
expect "FAIL sound/music/town.mp3: channel 0 jumps by 0.3"
expect "FAIL sound/music/town.mp3: channel 1 jumps by 0.3"
expect "FAIL sound/music/ending.mp3: a song must be stereo"
expect "FAIL sound/music/tension.mp3: channel 0 is silent 0 ms from its start"
[ "$(grep -c FAIL "$work/err.txt")" -eq 7 ] || fail "good files or good channels were named too"
grep -q "sound/music/title.mp3  *44100 Hz 2 ch   61.00 s" "$work/out.txt" || fail "the good song is not listed"

# A file changed after packing differs from the archive's; a file the archive lacks is missing there.
cp "$work/game/sound/music/title.mp3" "$work/game/sound/blip.mp3"
cp "$work/game/sound/music/title.mp3" "$work/game/sound/extra.mp3"
set +e
"$check" "$work/game" "$work/game-pac" > "$work/out.txt" 2> "$work/err.txt"
code=$?
set -e
[ "$code" -eq 1 ] || fail "a changed and a missing file: expected exit code 1, got $code"
expect "FAIL sound/blip.mp3: differs in $work/game-pac"
expect "FAIL sound/extra.mp3: is missing from $work/game-pac"

# The good files alone pass.
rm -rf "$work/game/sound/low.mp3" "$work/game/sound/extra.mp3" "$work/game/sound/music/"{stage0,town,ending,tension}.mp3
"$check" "$work/game" > "$work/out.txt" 2> "$work/err.txt" || fail "the good files fail"
grep -q "2 files, 0 failures" "$work/out.txt" || fail "the good files are not all counted"
echo "check-game-audio names each fault and passes the good files"
