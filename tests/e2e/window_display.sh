#!/usr/bin/env bash
# How big the window opens, under Xvfb on a 1600x1200 screen: --window-scale 2
# opens a 1280x960 window; without a choice the window is the largest whole
# scale that fits with room for a panel (2x here); a scale saved in
# Settings.json is used at the next start, and --window-scale overrides it for
# one run without changing the file. (Fullscreen needs a window manager to show
# on X, which Xvfb alone lacks; the saved fullscreen choice is tested headless.)
# Usage: window_display.sh GAME_DIR TESSAROON
set -euo pipefail
game="$(realpath "$1")"
program="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
. "$here/window_helpers.sh"
trap cleanup EXIT
. "$here/../support/game_copy.sh"
game_copy "$game" "$work/game" link
export XDG_DATA_HOME="$work/xdg"
XVFB_SCREEN=1600x1200x24 start_xvfb

# size ARGS...: starts the game with ARGS, prints its window's size, ends it.
size() {
  (cd "$work/game" && exec env SDL_AUDIODRIVER=dummy "$program" "$@") &
  game_pid=$!
  find_game_window
  sleep 1.5
  local geometry
  geometry="$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')"
  escape_ends_game
  echo "$geometry"
}

check() {
  local want="$1"
  shift
  local got
  got="$(size "$@")"
  [ "$got" = "$want" ] || { echo "tessaroon $*: a window of $got, expected $want"; exit 1; }
  echo "tessaroon $*: $got"
}

check 1280x960 --window-scale 2
check 1280x960
check 640x480 --window-scale 1
printf '{"windowScale": 1}\n' > "$work/game/Settings.json"
check 640x480
check 1280x960 --window-scale 2
grep -q '"windowScale": 1' "$work/game/Settings.json" || { echo "--window-scale changed the saved choice"; exit 1; }
echo "window display ok"
