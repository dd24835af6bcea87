#!/usr/bin/env bash
# A run played in the real `tessaroon` window under Xvfb with X key events (the
# title menu's first item into stage 1, a few seconds of play, Escape) is kept
# in replays/ beside the saved files, and the headless runner plays that replay
# to the same end: it exits 0 only when the run ended in the recorded state.
# `tessaroon --replay` shows it in the window, where the bar goes back to the
# title, and refuses a damaged one with a message.
# Usage: window_replay.sh GAME_DIR TESSAROON TESSAROON_HEADLESS
set -euo pipefail
game="$(realpath "$1")"
program="$(realpath "$2")"
headless="$(realpath "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
. "$here/window_helpers.sh"
trap cleanup EXIT
. "$here/../support/game_copy.sh"
game_copy "$game" "$work/window" link
game_copy "$game" "$work/headless" link

# The headless screens to tell the title from play by (see window_session.sh).
cat > "$work/session.txt" <<'SCRIPT'
0 -
125 a
131 -
SCRIPT
"$headless" --game "$work/headless" --frames 601 --input "$work/session.txt" --lang en \
  --shot 120:"$work/headless-title.png" --shot 600:"$work/headless-play.png"

start_xvfb
cd "$work/window"
export XDG_DATA_HOME="$work/xdg"
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C SDL_AUDIODRIVER=dummy "$program" &
game_pid=$!
find_game_window
shots="$XDG_DATA_HOME/tessaroon/screenshots"
choose_first_item "$shots"
screenshot_until "$shots" nearer headless-play.png headless-title.png > /dev/null \
  || { echo "stage 1 never came into play"; exit 1; }
press Right 1.5
press x
press Right 1
press z
escape_ends_game

replays=("$work/window/replays"/*.tsr)
[ -f "${replays[0]}" ] && [ "${#replays[@]}" -eq 1 ] || { echo "expected one replay, found: ${replays[*]}"; exit 1; }
echo "the run was kept: $(basename "${replays[0]}"), $(stat -c %s "${replays[0]}") bytes"
"$headless" --game "$work/headless" --replay "${replays[0]}" --state "$work/replayed.json" \
  --shot 0:"$work/replay-first.png" || { echo "the window's run did not play back headless"; exit 1; }
grep -q '"scene": 1' "$work/replayed.json" || { echo "the replay did not end on the stage:"; cat "$work/replayed.json"; exit 1; }
grep -q '"playMode": 0' "$work/replayed.json" || { echo "the replay is not an Arcade run"; exit 1; }

# Watched in the window: the run plays; a press shows the bar, and its last item
# (right twice, attack) goes back to the title; Escape then ends the game.
cd "$work/window"
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C SDL_AUDIODRIVER=dummy "$program" --replay "${replays[0]}" &
game_pid=$!
find_game_window
screenshot_until "$shots" nearer headless-play.png headless-title.png > /dev/null \
  || { echo "the replay never showed stage 1"; exit 1; }
for _ in $(seq 10); do
  press Right; sleep 0.3; press Right; sleep 0.3; press Right; sleep 0.3; press z
  shot="$(screenshot_until "$shots")"
  nearer headless-title.png headless-play.png "$shot" > /dev/null && break
done
nearer headless-title.png headless-play.png "$shot" > /dev/null || { echo "the bar did not go back to the title"; exit 1; }
escape_ends_game

# A damaged replay is a message naming it and why, and exit 1.
head -c 100 "${replays[0]}" > "$work/cut.tsr"
status=0
SDL_AUDIODRIVER=dummy "$program" --replay "$work/cut.tsr" 2> "$work/why" || status=$?
[ "$status" -eq 1 ] || { echo "a cut-off replay: exit $status"; exit 1; }
grep -qF "$work/cut.tsr: cannot play this replay: damaged or cut off" "$work/why" \
  || { echo "a cut-off replay: $(cat "$work/why")"; exit 1; }
echo "window replay ok: the window's run played back headless to its recorded end, watched in the window, back to the title"
