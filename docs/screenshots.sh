#!/usr/bin/env bash
# Takes the README's pictures from the current build with the headless runner:
# the recorded playthroughs of tests/game for the stages, the boss, the
# results, the ending and game over, and the short input files in
# docs/screenshots/ for the menus. Every run plays a scratch copy of the game,
# so the player's saved files neither change a picture nor are touched.
# Usage: docs/screenshots.sh [BUILD_DIR]   (default build/; writes docs/*.png)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$(realpath "${1:-$root/build}")"
headless="$build/tools/headless/tessaroon-headless"
proofs="$root/tests/game"
inputs="$here/screenshots"
. "$root/tests/support/game_copy.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shoot NAME PROGRESS SCRIPT FRAME [runner arguments...]: docs/NAME.png, FRAME
# of SCRIPT played on a fresh copy whose saved story progress is PROGRESS (-
# for none), and whose Settings.json is $settings when that is set.
shoot() {
  local name="$1" progress="$2" script="$3" frame="$4"
  shift 4
  rm -rf "$work/game"
  game_copy "$build/game" "$work/game" copy
  [ -z "${settings:-}" ] || echo "$settings" > "$work/game/Settings.json"
  [ "$progress" = - ] || printf '%b\000\000\000' "\\$(printf '%03o' "$progress")" > "$work/game/SaveData.dat"
  "$headless" --game "$work/game" --seed 1 --frame-ms 16 --frames "$((frame + 1))" --input "$script" \
    --shot "$frame:$here/$name.png" "$@"
  echo "docs/$name.png"
}

# The closing scene's presses up to the ending, which then waits for one more.
awk '/^#/ || $1 < 6255' "$proofs/clear_stage6.txt" > "$work/ending.txt"

shoot title - "$inputs/title.txt" 100
shoot stage1 - "$proofs/stages_stage1.txt" 800
shoot boss 6 "$proofs/clear_stage1.txt" 3000
shoot results 6 "$proofs/clear_stage1.txt" 3750
shoot stage3 6 "$proofs/clear_stage3.txt" 1500
shoot stage6 6 "$proofs/clear_stage6.txt" 1180
shoot ending 6 "$work/ending.txt" 6600
shoot story - "$inputs/story.txt" 150
shoot story-english - "$inputs/story.txt" 150 --lang en
shoot dialogue - "$proofs/story_stage1.txt" 460 --lang en
shoot gameover - "$proofs/game_over.txt" 3910
shoot pause - "$inputs/pause.txt" 1520 --lang en
shoot settings - "$inputs/settings.txt" 120 --lang en
shoot history - "$inputs/reader.txt" 130 --lang en
shoot skip - "$inputs/reader.txt" 260 --lang en
# The title left alone: the demo of stage 1 under its caption.
shoot demo - "$inputs/idle.txt" 1735 --lang en
settings='{"runTimer": 1}' shoot timer - "$proofs/stages_stage1.txt" 2700 --lang en
