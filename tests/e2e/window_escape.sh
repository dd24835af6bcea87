#!/usr/bin/env bash
# The real game in a real window under Xvfb: the window carries the game's title,
# and an Escape key event from X ends the game with exit code 0.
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

escape_ends_game
echo "window test ok: \"$title\", Escape -> 0"
