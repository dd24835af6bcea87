#!/usr/bin/env bash
# Pictures drawn the cheapest way SDL allows (copied when nothing in them is
# see-through, skipped pixel run by pixel run when their see-through parts are
# whole pixels, blended only where they must be) show exactly what blending
# every picture shows: the title fading in, the title, a story page, the
# pause, the last stage on its way (the view between tiles both ways, its tile
# layers drawn a block at a time) and at its busiest, the boss flashing from a
# hit (multiplied), compared pixel for pixel.
# Usage: same_pixels.sh TESSAROON_HEADLESS TREE
set -euo pipefail
headless="$(realpath "$1")"
tree="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/proof_helpers.sh"
story="$here/story_stage1.txt"
stages="$here/stages_stage1.txt"
busy="$here/clear_stage6.txt"

# Stage 1 as recorded, paused (the twelfth button) a while into play.
pauseAt="$(( $(header_value "$stages" "first play frame") + 60 ))"
awk -v at="$pauseAt" '/^#/ || $1 < at' "$stages" > "$work/pause.txt"
printf '%s b12\n%s -\n' "$pauseAt" "$((pauseAt + 1))" >> "$work/pause.txt"
# The last stage on its way (at scroll 2730, 47), and halfway through the
# fight with its boss, two frames on, where the boss flashes from a hit.
scrollAt=2500
busyAt="$(( ($(header_value "$busy" "boss seen") + $(header_value "$busy" "boss down")) / 2 + 2 ))"

# shoot PICTURES NAME FRAME [runner arguments...]: one run on a fresh copy of
# the game (the last stage's run with every stage offered), its screen at
# FRAME saved as $work/PICTURES-NAME.png.
shoot() {
  local pictures="$1" name="$2" frame="$3"
  shift 3
  local game
  game="$(scratch_tree "$tree" "$pictures-$name")"
  if [ "$name" = busy ]; then printf '\006\000\000\000' > "$game/SaveData.dat"; fi
  "$headless" --game "$game" --frames "$((frame + 1))" --pictures "$pictures" \
    --shot "$frame:$work/$pictures-$name.png" "$@" || fail "the $name run with $pictures pictures"
  rm -rf "$game"
}

for pictures in cheapest blended; do
  shoot "$pictures" fade 6
  shoot "$pictures" title 200
  shoot "$pictures" story 80 --input "$story"
  shoot "$pictures" pause "$((pauseAt + 5))" --input "$work/pause.txt"
  shoot "$pictures" busy "$busyAt" --input "$busy" --shot "$scrollAt:$work/$pictures-scrolling.png"
done
for name in fade title story pause scrolling busy; do
  screens picture "$work/cheapest-$name.png"
  screens same "$work/cheapest-$name.png" "$work/blended-$name.png"
  echo "$name: the same pixels"
done
screens distinct "$work"/cheapest-*.png
