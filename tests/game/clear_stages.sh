#!/usr/bin/env bash
# Every stage of the bundled game can be finished: six recorded story runs,
# each choosing its stage on the stage select (saved progress unlocks them
# all), playing it through its boss and its results to the next scenario
# (after the last stage: the closing scenario, the ending and the table).
# Usage: clear_stages.sh TESSAROON_HEADLESS TREE   (TESSAROON_STAGES: the stages to replay, 1 to 6)
set -euo pipefail
headless="$(realpath "$1")"
tree="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/proof_helpers.sh"

for stage in ${TESSAROON_STAGES:-1 2 3 4 5 6}; do
  script="$here/clear_stage$stage.txt"
  game="$(scratch_tree "$tree" "stage$stage")"
  printf '\006\000\000\000' > "$game/SaveData.dat"   # story progress 6: every stage offered
  bossDown="$(header_value "$script" "boss down")"
  [ "$bossDown" -gt 0 ] || fail "$script: the recording never beat the boss"
  boss="$work/stage$stage-boss.png"
  replay "$game" "$script" "$work/stage$stage.json" --shot "$((bossDown - 20)):$boss"
  state="$work/stage$stage.json"
  expect "$state" lives '>' 0
  expect "$state" lastScore '>' 0          # kept at the stage's results
  if [ "$stage" -lt 6 ]; then
    expect "$state" playMode == 1
    expect "$state" scene in "(1, 3)"      # the next scenario, or read on into the next stage
    expect "$state" stageIndex == "$stage"
  else
    # The closing scenario and the ending were read on to the high-score table.
    expect "$state" scene == 0
    expect "$state" playMode == 2
    expect "$state" rankPosition == 0
  fi
  screens picture "$boss"
  if [ -n "${TESSAROON_KEEP_SCREENS:-}" ]; then cp "$boss" "$TESSAROON_KEEP_SCREENS/"; fi
  echo "stage $stage: cleared; $(sed -n 's/^# \(first play.*\)/\1/p' "$script")"
done
