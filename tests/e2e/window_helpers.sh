# Shared by the real-window tests (sourced): an Xvfb display, the game's
# window found and focused, and the game ended with an X Escape key event.
# The caller makes its scratch directory $work and then sets `trap cleanup EXIT`.

# Kills the game and Xvfb if they still run and removes $work. Xvfb is waited
# for: one that is still going away could take its display's socket with it
# after the next test's Xvfb was given the same display number.
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  # The install test leaves its installed tree read-only.
  [ -n "${work:-}" ] && { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
}

# Starts Xvfb on a display it picks itself (-displayfd: never one that another
# test's Xvfb holds) and waits until it answers. The screen is 800x600 unless
# XVFB_SCREEN says otherwise (WIDTHxHEIGHTxDEPTH). -noreset: an X server resets
# when its last client leaves, and the game connecting just as our own probe
# left would find no display for a moment.
start_xvfb() {
  local number="$work/xvfb-display"
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-800x600x24}" -nolisten tcp -noreset 3> "$number" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do [ -s "$number" ] && break; sleep 0.1; done
  [ -s "$number" ] || { echo "Xvfb gave no display number within 30 s"; exit 1; }
  export DISPLAY=":$(head -n 1 "$number")"
  for _ in $(seq 300); do xdotool getmouselocation >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb on $DISPLAY does not answer after 30 s"
  exit 1
}

# Ends the Xvfb started last, and waits until it is gone.
stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# Waits for the game's window into $window and gives it the focus: no window
# manager runs under Xvfb, so we do it ourselves. A loaded machine may take a
# while to start the game (the play command builds first): up to two minutes,
# unless the game has ended.
find_game_window() {
  window=""
  for _ in $(seq 1200); do
    # Only a shown window that still answers: SDL may make its window again
    # (another visual for the renderer), and the first one goes away.
    window="$(xdotool search --onlyvisible --name "Tessaroon" 2>/dev/null | tail -n 1 || true)"
    [ -n "$window" ] && xdotool getwindowgeometry "$window" >/dev/null 2>&1 && break
    window=""
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no game window appeared"; exit 1; }
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" || true
}

# Holds a key through XTEST, as a real keyboard would: press KEY [SECONDS].
press() { xdotool keydown "$1"; sleep "${2:-0.1}"; xdotool keyup "$1"; }

# screenshot_until DIR [CHECK ARGS...]: presses F12 until the game saves a new
# screenshot into DIR that CHECK ARGS... SHOT accepts (any new one without a
# check), and prints its path. Input is read once a frame, so on a loaded
# machine a press can go unseen, and what the game shows may not be there yet:
# it presses again, for up to a minute, then fails.
screenshot_until() {
  local shots="$1" since="$work/screenshot-since" shot=""
  shift
  mkdir -p "$shots"
  for _ in $(seq 60); do
    touch "$since"
    press F12
    shot=""
    for _ in $(seq 20); do
      shot="$(find "$shots" -name 'tessaroon-*.png' -newer "$since" -size +0 2>/dev/null | sort | tail -n 1)"
      [ -n "$shot" ] && break
      sleep 0.1
    done
    # A file seen the moment it appears may still be being written.
    [ -n "$shot" ] && sleep 0.2
    if [ -n "$shot" ] && { [ $# -eq 0 ] || "$@" "$shot" >&2; }; then
      echo "$shot"
      return 0
    fi
    sleep 0.5
  done
  echo "no screenshot in $shots showed what was waited for${shot:+ (the last: $shot)}" >&2
  return 1
}

# Presses Escape and expects the game to end with exit code 0. The press is
# repeated while the game runs, for up to half a minute: input is read once a
# frame, so a press while the game is still loading (slow on a busy machine)
# can pass unseen.
escape_ends_game() {
  for _ in $(seq 25); do
    press Escape 0.2
    for _ in $(seq 10); do kill -0 "$game_pid" 2>/dev/null || break 2; sleep 0.1; done
  done
  ended_with_zero "on Escape"
}

# Expects the game to have ended with exit code 0; WHEN says on what.
ended_with_zero() {
  if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not end $1"; exit 1; fi
  set +e
  wait "$game_pid"
  local code=$?
  set -e
  game_pid=""
  [ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
}

# choose_first_item SHOTS: from the title menu, the menu's first item (Arcade
# play) chosen with Z until the title has gone. The screens are told apart by
# the headless runner's $work/headless-title.png and $work/headless-play.png of
# the same session; `nearer A B SHOT` is true when SHOT is nearer to A than to B.
nearer() { python3 "$(dirname "${BASH_SOURCE[0]}")/compare_screens.py" "$3" "$work/$1" --nearer-than "$work/$2"; }
choose_first_item() {
  local shots="$1" shot
  export COMPARE_SCREENS_CACHE="$work/decoded"
  screenshot_until "$shots" nearer headless-title.png headless-play.png > /dev/null \
    || { echo "the title menu never showed"; exit 1; }
  for _ in $(seq 10); do
    press z        # the first menu item: stages-only play
    sleep 1        # the title takes a moment to fade
    shot="$(screenshot_until "$shots")"
    nearer headless-title.png headless-play.png "$shot" > /dev/null || break
  done
}
