#!/usr/bin/env bash
# Starting where a modder asks, on the bundled game through the headless runner:
# --stage 3 is stage 3 in arcade play at once, --story-stage 2 story play in
# stage 2's scene, --at puts the player at the asked map point (dropped onto the
# ground below it) instead of the stage's first checkpoint, and a stage the game
# does not have is refused with exit 2 and a line saying why.
# Usage: tests/game/start_at.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
headless="$build/tools/headless/tessaroon-headless"
. "$root/tests/support/game_copy.sh"
. "$root/tests/support/state_check.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game_copy "$build/game" "$work/game" link


"$headless" --game "$work/game" --frames 400 --stage 3 --state "$work/stage3.json" --record "$work/stage3.tsr"
expect "--stage 3 plays stage 3 in arcade play" \
  's["scene"] == 1 and s["playMode"] == 0 and s["stageIndex"] == 2' "$work/stage3.json"
"$headless" --game "$work/game" --frames 400 --stage 3 --at 1200,100 --state "$work/at.json" \
  --record "$work/at.tsr" 2>"$work/at-err.txt"
expect "--at 1200,100 puts the player there, on the ground below" \
  'abs(s["playerX"] - 1200) <= 32 and s["playerY"] > 100' "$work/at.json"
# A replay holds no map point: a run put at one is not kept, and says so; a run from --stage alone is.
if [ -s "$work/stage3.tsr" ] && [ ! -e "$work/at.tsr" ] && grep -q "map point" "$work/at-err.txt"; then
  echo "ok: a run started at a map point is not kept as a replay, one from --stage alone is"
else
  echo "FAILED: replays kept: --stage $(ls "$work"/stage3.tsr 2>&1), --at $(ls "$work"/at.tsr 2>&1): $(cat "$work/at-err.txt")"
  failed=1
fi
expect "without --at the player starts at the first checkpoint, far from there" \
  'abs(s["playerX"] - 1200) > 400' "$work/stage3.json"
"$headless" --game "$work/game" --frames 60 --story-stage 2 --state "$work/story2.json"
expect "--story-stage 2 reads stage 2's scene in story play" \
  's["scene"] == 3 and s["playMode"] == 1 and s["stageIndex"] == 1' "$work/story2.json"

status=0
"$headless" --game "$work/game" --frames 2 --stage 9 2>"$work/err.txt" || status=$?
if [ "$status" -eq 2 ] && grep -q "stage 9 asked for, but the game has 6 stages" "$work/err.txt"; then
  echo "ok: a stage the game does not have is refused"
else
  echo "FAILED: --stage 9 gave exit $status: $(cat "$work/err.txt")"
  failed=1
fi
exit "$failed"
