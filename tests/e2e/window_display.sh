#!/usr/bin/env bash
# How big the window opens, under Xvfb on a 1600x1200 screen: --window-scale 2
# opens a 1280x960 window; without a choice the window is the largest whole
# scale that fits with room for a panel (2x here); a scale saved in
# Settings.json is used at the next start, and --window-scale overrides it for
# one run without changing the file. On screens just under and just at the
# height a double-size window needs with 64 rows to spare, that room decides
# between 1x and 2x. (Fullscreen needs a window manager to show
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

# size ARGS...: starts the game with ARGS, prints its window's size once it
# shows the size asked for in $want (or, after 20 s, the size it has), ends it.
size() {
  (cd "$work/game" && exec env SDL_AUDIODRIVER=dummy "$program" "$@") &
  game_pid=$!
  find_game_window
  local geometry=""
  for _ in $(seq 40); do
    window="$(xdotool search --onlyvisible --name "Tessaroon" 2>/dev/null | tail -n 1 || true)"
    geometry="$(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/.*Geometry: //p' || true)"
    [ "$geometry" = "$want" ] && break
    sleep 0.5
  done
  escape_ends_game
  echo "$geometry"
}

check() {
  want="$1"
  shift
  local got
  got="$(size "$@")"
  [ "$got" = "$want" ] || { echo "tessaroon $* on $XVFB_SCREEN: a window of $got, expected $want"; exit 1; }
  echo "tessaroon $* on $XVFB_SCREEN: $got"
}

export XVFB_SCREEN=1600x1200x24
start_xvfb
check 1280x960 --window-scale 2
check 1280x960
check 640x480 --window-scale 1
printf '{"windowScale": 1}\n' > "$work/game/Settings.json"
check 640x480
check 1280x960 --window-scale 2
grep -q '"windowScale": 1' "$work/game/Settings.json" || { echo "--window-scale changed the saved choice"; exit 1; }
rm "$work/game/Settings.json"
stop_xvfb

# Screens where the room left for a panel decides: 960 rows of a double-size
# window fit in 1000 but leave less than 64 over, so the window opens at 1x;
# 1024 leaves just enough.
for screen in 1300x1000:640x480 1300x1024:1280x960; do
  export XVFB_SCREEN="${screen%%:*}x24"
  start_xvfb
  check "${screen#*:}"
  stop_xvfb
done
echo "window display ok"
