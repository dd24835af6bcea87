#!/usr/bin/env bash
# The playthrough proofs neither read nor change what a player left in a game
# tree: a whole copy of every tree given gets a player's files planted (a
# high-score table no run can top, story progress to the last stage, a
# configuration with no buttons mapped on the hard difficulty, settings that
# choose English, a save temporary of a killed game, a screenshot), the proofs
# are replayed on the copies, and the copies must come out as they went in. The
# planted English is seen: a whole copy of a tree plays in it, while the proofs'
# copies play in the runner's Japanese, as a copy that took the player's files
# with it would not. The build's own trees are only read, so this runs beside
# the other tests that play them.
# Usage: planted_saves.sh TESSAROON_HEADLESS TREE...
set -euo pipefail
headless="$(realpath "$1")"
shift
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../support/game_copy.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
kept="$(mktemp -d)"
trap 'rm -rf "$kept"' EXIT
trap 'exit 1' INT TERM HUP
trees=()
for tree in "$@"; do
  copy="$kept/trees/$(basename "$tree")"
  [ ! -e "$copy" ] || fail "two trees named $(basename "$tree")"
  game_copy "$tree" "$copy" copy
  trees+=("$copy")
done

# Little-endian 32-bit words, as the saved files hold them.
words() { python3 -c 'import struct,sys; sys.stdout.buffer.write(struct.pack(f"<{len(sys.argv)-1}I", *map(int, sys.argv[1:])))' "$@"; }

plant() {
  local tree="$1"
  words 0 0 0 0 0 0 0 0 0 0 1 > "$tree/Config.dat"   # ten unmapped buttons, difficulty divisor 1
  words 6 > "$tree/SaveData.dat"
  for row in 0 1 2 3 4 5 6 7; do
    words $((4000000000 - row)) 0 0 0 0    # a score and a zero date
  done > "$tree/RankData.dat"
  cp "$tree/RankData.dat" "$tree/RankData.dat.tmp-999999"
  echo '{"language": "en", "fullscreen": true, "musicVolume": 0}' > "$tree/Settings.json"
  echo "an old F12 screenshot" > "$tree/screenshot.png"
}

# Every file in the tree with its size and time: a run that wrote into the tree,
# or removed a file from it, changes this.
listing() { find "$1" ! -type d -printf '%P %s %T@\n' | sort; }

for i in "${!trees[@]}"; do
  plant "${trees[$i]}"
  listing "${trees[$i]}" > "$kept/$i.before"
done

# options_shot GAME SHOT [runner arguments...]: the options screen.
options_shot() {
  local game="$1" shot="$2"
  shift 2
  "$headless" --game "$game" --frames 70 --input "$here/options_screen.txt" --shot "60:$shot" "$@" \
    || fail "the options screen of $game"
}
seen="$kept/seen"
for i in "${!trees[@]}"; do
  mkdir -p "$seen/$i"
  cp -r "${trees[$i]}" "$seen/$i/whole"
  game_copy "${trees[$i]}" "$seen/$i/copy" copy   # as the proofs copy a tree
  options_shot "$seen/$i/whole" "$seen/$i/whole.png"
  options_shot "$seen/$i/copy" "$seen/$i/copy.png"
  options_shot "$seen/$i/copy" "$seen/$i/japanese.png" --lang ja
  python3 "$here/screens.py" differ "$seen/$i/japanese.png" "$seen/$i/whole.png" 80 100 600 330 0.05 \
    || fail "the planted settings are not read: a whole copy of $(basename "${trees[$i]}") does not play in English"
  python3 "$here/screens.py" same "$seen/$i/japanese.png" "$seen/$i/copy.png" \
    || fail "the proofs' copy of $(basename "${trees[$i]}") plays with the player's settings"
  rm -rf "$seen/$i/whole" "$seen/$i/copy"
done

"$here/stages_play.sh" "$headless" "${trees[@]}"
"$here/story_play.sh" "$headless" "${trees[@]}"
"$here/game_over.sh" "$headless" "${trees[@]}"
# The last stage's clear ends on the high-score table, on its first row.
TESSAROON_STAGES=6 "$here/clear_stages.sh" "$headless" "${trees[0]}"

for i in "${!trees[@]}"; do
  listing "${trees[$i]}" | diff "$kept/$i.before" - || fail "the copy of $(basename "${trees[$i]}") changed while the proofs played"
done
echo "the proofs passed on trees holding a player's files, and left them as they were"
