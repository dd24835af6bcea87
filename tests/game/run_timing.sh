#!/usr/bin/env bash
# Run timing on the bundled game through the headless runner: the arcade proof
# of stage 1 clears the stage with the stage timer on; its time is kept as the
# best for stage 1 in arcade play in StageBests.json, the same time again is no
# new best and leaves the file as it was, and the replay of the run, played
# back, writes no best.
# Usage: run_timing.sh TESSAROON_HEADLESS TREE
set -euo pipefail
headless="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/proof_helpers.sh"
game="$(scratch_tree "$2" game)"
proof="$here/stages_stage1.txt"
frames="$(header_value "$proof" "--frames")"
bests="$game/StageBests.json"

. "$here/../support/state_check.sh"

echo '{"runTimer": 1}' >"$game/Settings.json"
"$headless" --game "$game" --frames "$frames" --input "$proof" --record "$work/run.tsr" >/dev/null
# Play runs from the end of the title card to the boss's fall, which the proof's header dates.
boss_down="$(header_value "$proof" "boss down")"
first_play="$(header_value "$proof" "first play frame")"
expect "the stage's time is kept as the arcade best for stage 1" \
  "list(s) == ['arcade', 'story'] and list(s['arcade']) == ['1'] and s['story'] == {} and \
   $boss_down - $first_play < s['arcade']['1'] <= $boss_down" "$bests"
cp "$bests" "$work/first.json"
touch -d '2000-01-01' "$bests"
"$headless" --game "$game" --frames "$frames" --input "$proof" >/dev/null
if [ "$(stat -c %Y "$bests")" = "$(date -d '2000-01-01' +%s)" ] && cmp -s "$bests" "$work/first.json"; then
  echo "ok: the same time again is no new best and the file is not written"
else
  echo "FAILED: the file was written again: $(cat "$bests")"
  failed=1
fi

rm "$bests"
"$headless" --game "$game" --replay "$work/run.tsr" >/dev/null
if [ -e "$bests" ]; then
  echo "FAILED: a replay's playback wrote a best: $(cat "$bests")"
  failed=1
else
  echo "ok: a replay's playback writes no best"
fi
exit "$failed"
