#!/usr/bin/env bash
# The real game in a real window under Xvfb: the window carries the game's title,
# and an Escape key event from X ends the game with exit code 0.
# Usage: window_escape.sh MAKE_FIXTURE_GAME TESSAROON
set -euo pipefail
make_fixture="$(realpath "$1")"
program="$(realpath "$2")"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$make_fixture" "$work/game"

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

cd "$work/game"
SDL_AUDIODRIVER=dummy "$program" &
game_pid=$!

window=""
for _ in $(seq 100); do
  window="$(xdotool search --name "Tessaroon" 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window appeared"; exit 1; }
title="$(xdotool getwindowname "$window")"
[ "$title" = "Tessaroon ver1.02" ] || { echo "window title is \"$title\""; exit 1; }

sleep 0.5
# No window manager runs under Xvfb: give the window the focus ourselves, then
# press Escape through XTEST, as a real keyboard would.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" || true
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not end on Escape"; exit 1; fi
set +e
wait "$game_pid"
code=$?
set -e
game_pid=""
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "window test ok: \"$title\", Escape -> 0"
