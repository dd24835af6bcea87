#!/usr/bin/env bash
# Stages-only play of the bundled game, replayed from a recorded script: the
# title menu's first item, stage 1 played through its boss to the results,
# and on into stage 2, on every game tree given (loose files, archives).
# Usage: stages_play.sh TESSAROON_HEADLESS TREE...
set -euo pipefail
headless="$(realpath "$1")"
shift
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/proof_helpers.sh"
script="$here/stages_stage1.txt"
first="$(header_value "$script" "first play frame")"
boss="$(header_value "$script" "boss seen")"
goal="$(header_value "$script" "goal")"

for tree in "$@"; do
  name="$(basename "$tree")"
  game="$(scratch_tree "$tree" "$name")"
  shots=("$work/$name-stage1.png" "$work/$name-boss.png" "$work/$name-results.png" "$work/$name-stage2.png")
  replay "$game" "$script" "$work/$name.json" \
    --shot "$((first + 60)):${shots[0]}" --shot "$((boss + 40)):${shots[1]}" \
    --shot "$((goal - 100)):${shots[2]}" --shot "$((goal + 100)):${shots[3]}"
  state="$work/$name.json"
  expect "$state" scene == 1
  expect "$state" playMode == 0
  expect "$state" stageIndex == 1      # in stage 2
  expect "$state" actionState in "(2, 0)"  # Ready or play
  expect "$state" score '>' 0
  expect "$state" lives == 3           # the recording loses no life
  if [ -z "${firstTree:-}" ]; then
    firstTree="$name"
    screens picture "${shots[@]}"
    screens distinct "${shots[@]}"
    if [ -n "${TESSAROON_KEEP_SCREENS:-}" ]; then cp "${shots[@]}" "$TESSAROON_KEEP_SCREENS/"; fi
  else
    same_run "$firstTree" "$name" .json -stage1.png -boss.png -results.png -stage2.png
  fi
  echo "$name: stage 1 cleared into stage 2, score $(python3 -c "import json,sys;print(json.load(open(sys.argv[1]))['score'])" "$state")"
done
