#!/usr/bin/env bash
# Losing every life in the bundled game, replayed from a recorded script: a
# careless run into stage 1's first pit, three times, to the game over and
# the high-score table with the new score on its first row, written to
# RankData.dat, on every game tree given.
# Usage: game_over.sh TESSAROON_HEADLESS TREE...
set -euo pipefail
headless="$(realpath "$1")"
shift
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/proof_helpers.sh"
script="$here/game_over.txt"
goal="$(header_value "$script" "goal")"

for tree in "$@"; do
  name="$(basename "$tree")"
  game="$(scratch_tree "$tree" "$name")"
  gameOver="$work/$name-game-over.png"
  table="$work/$name-table.png"
  replay "$game" "$script" "$work/$name.json" --shot "$((goal - 150)):$gameOver" --shot "$((goal + 80)):$table"
  state="$work/$name.json"
  expect "$state" scene == 0
  expect "$state" playMode == 2      # the high-score table
  expect "$state" rankPosition == 0  # the new score, highlighted on the first row
  expect "$state" score == 0
  [ "$(stat -c %s "$game/RankData.dat")" = 160 ] || fail "RankData.dat is not a 160-byte table"
  best="$(od -An -tu4 -N4 "$game/RankData.dat" | tr -d ' ')"
  [ "$best" -gt 0 ] || fail "the first row of RankData.dat holds no score"
  cp "$game/RankData.dat" "$work/$name-rank.dat"
  if [ -z "${firstTree:-}" ]; then
    firstTree="$name"
    screens picture "$gameOver" "$table"
    screens distinct "$gameOver" "$table"
    if [ -n "${TESSAROON_KEEP_SCREENS:-}" ]; then cp "$gameOver" "$table" "$TESSAROON_KEEP_SCREENS/"; fi
  else
    # The table's dates are the clock's, so the files may differ in them only.
    cmp -s -n 4 "$work/$firstTree-rank.dat" "$work/$name-rank.dat" || fail "$name: another score on the table"
    same_run "$firstTree" "$name" .json -game-over.png
  fi
  echo "$name: three lives lost, game over, score $best on the table's first row"
done
