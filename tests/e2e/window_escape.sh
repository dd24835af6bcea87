#!/usr/bin/env bash
# The real game in a real window under Xvfb: the window carries the game's title,
# and an Escape tapped through X (pressed and released at once, as a remote
# desktop sends it, so no frame sees it held) ends the game with exit code 0.
# Usage: window_escape.sh MAKE_FIXTURE_GAME TESSAROON
set -euo pipefail
make_fixture="$(realpath "$1")"
program="$(realpath "$2")"
work="$(mktemp -d)"
. "$(cd "$(dirname "$0")" && pwd)/window_helpers.sh"
trap cleanup EXIT
"$make_fixture" "$work/game"

start_xvfb

cd "$work/game"
SDL_AUDIODRIVER=dummy "$program" &
game_pid=$!

find_game_window
title="$(xdotool getwindowname "$window")"
[ "$title" = "Tessaroon ver1.02" ] || { echo "window title is \"$title\""; exit 1; }

# A few tries, in case the window was not yet the one taking keys; a tap
# missed between frames would be missed every time.
for _ in 1 2 3; do
  xdotool key --delay 0 Escape
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break 2; sleep 0.1; done
done
ended_with_zero "on an Escape tap"
echo "window test ok: \"$title\", Escape tapped -> 0"
