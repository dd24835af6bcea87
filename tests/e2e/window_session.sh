#!/usr/bin/env bash
# A short session of the bundled game in the real `tessaroon` window under Xvfb,
# played with X key events: the title menu's first item (stages-only play) into
# stage 1, standing through the title card and Ready into play, pause (P), a screenshot
# of the paused screen (F12, into the player's screenshot folder), resume, some moves, Escape.
# The paused screen is compared with the headless runner's at the same point of
# the same session: the same scene must be shown.
# Usage: window_session.sh GAME_DIR TESSAROON TESSAROON_HEADLESS
set -euo pipefail
game="$(realpath "$1")"
program="$(realpath "$2")"
headless="$(realpath "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
. "$here/window_helpers.sh"
trap cleanup EXIT
# The game's files shared, its saved data its own.
. "$here/../support/game_copy.sh"
game_copy "$game" "$work/window" link
game_copy "$game" "$work/headless" link

# The headless runner: at 16 ms a frame, the title at 1.9 s, confirm at 2 s,
# stage 1 in play at 9.6 s, pause at 10 s (well past the title card and Ready,
# whatever the real clock adds), shot at 10.5 s.
cat > "$work/session.txt" <<'SCRIPT'
0 -
125 a
131 -
625 b12
631 -
SCRIPT
# Both in English: the window as the C locale gives it, the runner by --lang.
"$headless" --game "$work/headless" --frames 660 --input "$work/session.txt" --lang en \
  --shot 120:"$work/headless-title.png" --shot 600:"$work/headless-play.png" \
  --shot 655:"$work/headless.png" --state "$work/state.json"
grep -q '"scene": 1' "$work/state.json" || { echo "headless run is not on a stage:"; cat "$work/state.json"; exit 1; }
grep -q '"paused": 1' "$work/state.json" || { echo "headless run is not paused:"; cat "$work/state.json"; exit 1; }

start_xvfb

cd "$work/window"
export XDG_DATA_HOME="$work/xdg"
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C SDL_AUDIODRIVER=dummy "$program" &
game_pid=$!
find_game_window
shots="$XDG_DATA_HOME/tessaroon/screenshots"   # F12 saves there

# Each state is waited for on screen, and a key is pressed again until what it
# does shows: a press while the game is still loading or fading can go unseen.
choose_first_item "$shots"
screenshot_until "$shots" nearer headless-play.png headless.png > /dev/null \
  || { echo "stage 1 never came into play"; exit 1; }
for _ in $(seq 10); do
  press p        # pause
  shot="$(screenshot_until "$shots")"
  nearer headless.png headless-play.png "$shot" > /dev/null && break
done
cp "$shot" "$work/window.png"
press p          # resume
press Right 0.8
press x
press z
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended before Escape"; exit 1; }
escape_ends_game
[ -z "$(find "$work/window" -newer "$work/session.txt" -name '*.png')" ] || { echo "a screenshot went into the game"; exit 1; }

if [ -n "${TESSAROON_KEEP_SCREENS:-}" ]; then cp "$work/window.png" "$work/headless.png" "$TESSAROON_KEEP_SCREENS/"; fi
python3 "$here/compare_screens.py" "$work/window.png" "$work/headless.png" "${TESSAROON_SCREEN_LIMIT:-0.25}"
echo "window session ok: stage 1 paused, same scene as headless, Escape -> 0"
