#!/usr/bin/env bash
# The title's demo on the bundled game through the headless runner: after
# exactly 20 s (1250 frames of 16 ms after the first) untouched on the title menu a demo plays
# (the state says "demo": 1), a button or Escape hands back to the title menu
# in the very frame it is pressed (Escape without quitting, the button without
# choosing a menu item), the demo runs to its end as recorded and the next one
# is another stage; nothing is saved or recorded meanwhile; the setting turns
# it off; a demo that no longer fits the content is passed over.
# Usage: tests/game/title_demo.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
headless="$build/tools/headless/tessaroon-headless"
. "$root/tests/support/game_copy.sh"
. "$root/tests/support/state_check.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game_copy "$build/game" "$work/game" link

# run NAME FRAMES [runner options...]: state in $work/NAME.json, stderr in $work/NAME.err
run() {
  local name="$1" frames="$2"
  shift 2
  "$headless" --game "$work/game" --frames "$frames" --state "$work/$name.json" "$@" 2>"$work/$name.err"
}
saved_sums() { (cd "$work/game" && md5sum Config.dat SaveData.dat RankData.dat 2>/dev/null; ls); }

if ! ls "$work/game/demo/"*.tsr >/dev/null 2>&1; then
  echo "FAILED: the built game has no demo runs in demo/"
  exit 1
fi

run first 2  # the saved files made once, before they are watched
before="$(saved_sums)"

# The first frame counts no time: 20 s are the 1250 frames after it.
run idle_short 1251
expect "no demo before 20 s on the title menu" 's["demo"] == 0 and s["scene"] == 0 and s["playMode"] == -1' \
  "$work/idle_short.json"
run idle 1252 --record "$work/demo-run.tsr"
expect "the demo plays after 20 s on the title menu, stage 1 in arcade play" \
  's["demo"] == 1 and s["playMode"] == 0 and s["stageIndex"] == 0' "$work/idle.json"

printf '1600 a\n1601 -\n' >"$work/press.txt"
run pressed_before 1600 --input "$work/press.txt"
expect "the demo is in play just before the press" 's["demo"] == 1 and s["scene"] == 1' "$work/pressed_before.json"
run pressed 1601 --input "$work/press.txt" --record "$work/demo-run.tsr"
expect "a button hands back to the title menu in the frame it is pressed" \
  's["demo"] == 0 and s["scene"] == 0 and s["playMode"] == -1 and s["score"] == 0' "$work/pressed.json"
run pressed_later 1700 --input "$work/press.txt"
expect "the press that ended the demo chooses nothing on the menu" \
  's["demo"] == 0 and s["scene"] == 0 and s["playMode"] == -1' "$work/pressed_later.json"
if [ -e "$work/demo-run.tsr" ]; then
  echo "FAILED: the demo was recorded as a run"
  failed=1
else
  echo "ok: the demo is not recorded as a run"
fi

printf '1600 esc\n1606 -\n' >"$work/escape.txt"
run escaped 1700 --input "$work/escape.txt"
expect "Escape held for six frames ends the demo and does not quit the game" \
  's["frame"] == 1700 and s["exitCode"] == 0 and s["demo"] == 0 and s["scene"] == 0' "$work/escaped.json"

# The first demo runs out, the title waits 20 s again, and the next demo is another stage.
run rotation 5200
expect "after the first demo, the title's next demo plays stage 3" \
  's["demo"] == 1 and s["stageIndex"] == 2' "$work/rotation.json"
if grep -q "went another way\|passed over" "$work/rotation.err"; then
  echo "FAILED: a demo did not play as recorded: $(cat "$work/rotation.err")"
  failed=1
else
  echo "ok: the demo played to its end as recorded"
fi
after="$(saved_sums)"
if [ "$before" = "$after" ]; then
  echo "ok: the demos left the saved files as they were"
else
  echo "FAILED: the saved files changed while demos played: $before / $after"
  failed=1
fi

echo '{"titleDemo": false}' >"$work/game/Settings.json"
run off 1400
expect "the setting turns the demo off" 's["demo"] == 0 and s["scene"] == 0' "$work/off.json"
rm "$work/game/Settings.json"

# Other content: one more file among the definitions. Every demo is passed over, with a line each.
rm "$work/game/data"
cp -r "$build/game/data" "$work/game/data"
echo "a modder's note" >"$work/game/data/note.txt"
run stale 1260
expect "no demo plays against other content" 's["demo"] == 0 and s["scene"] == 0' "$work/stale.json"
if grep -q "passed over: recorded against other game content" "$work/stale.err"; then
  echo "ok: the stale demo is passed over with a line saying why"
else
  echo "FAILED: no line for the stale demo: $(cat "$work/stale.err")"
  failed=1
fi
exit "$failed"
