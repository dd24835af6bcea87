#!/usr/bin/env bash
# Story play of the bundled game, replayed from a recorded script: the title
# menu's second item, the stage select, scenario 0 read page by page, and
# stage 1 with Kai's opening dialogue over the running stage, on every game
# tree given. The stages-only recording, stopped at the same moment of stage 1,
# is the reference without the dialogue.
# Usage: story_play.sh TESSAROON_HEADLESS TREE...
set -euo pipefail
headless="$(realpath "$1")"
shift
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/proof_helpers.sh"
script="$here/story_stage1.txt"
reference="$here/stages_stage1.txt"
first="$(header_value "$script" "first play frame")"
referenceFirst="$(header_value "$reference" "first play frame")"

for tree in "$@"; do
  name="$(basename "$tree")"
  game="$(scratch_tree "$tree" "$name")"
  page="$work/$name-scenario.png"
  dialogue="$work/$name-dialogue.png"
  plain="$work/$name-plain.png"
  # A page of scenario 0 stays up for a few frames between the presses.
  replay "$game" "$script" "$work/$name.json" --shot "80:$page" --shot "$((first + 40)):$dialogue"
  state="$work/$name.json"
  expect "$state" scene == 1
  expect "$state" playMode == 1
  expect "$state" stageIndex == 0
  expect "$state" actionState in "(0, 7)"   # in play, or walked by an event
  if [ -n "${firstTree:-}" ]; then
    same_run "$firstTree" "$name" .json -scenario.png -dialogue.png
    echo "$name: the same run as on $firstTree"
    continue
  fi
  firstTree="$name"
  game="$(scratch_tree "$tree" "$name-plain")"
  "$headless" --game "$game" --frames "$((referenceFirst + 41))" --input "$reference" \
    --shot "$((referenceFirst + 40)):$plain" --state "$work/$name-plain.json" || fail "reference run"
  expect "$work/$name-plain.json" scene == 1
  screens picture "$page" "$dialogue" "$plain"
  screens distinct "$page" "$dialogue"
  # The message window covers the top of the view in story play only.
  screens differ "$dialogue" "$plain" 20 84 620 190 0.5
  if [ -n "${TESSAROON_KEEP_SCREENS:-}" ]; then cp "$page" "$dialogue" "$TESSAROON_KEEP_SCREENS/"; fi
  echo "$name: story play reached stage 1 with the opening dialogue shown"
done
