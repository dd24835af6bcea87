#!/usr/bin/env bash
# The command lines as a user meets them: `tessaroon --help` and `--version`
# answer and exit 0, a mistake is one line and the usage hint with exit 2,
# every tool answers --help with 0, and with no display to open the game says
# so in one line and ends at once with 1, writing nothing.
# Usage: command_line.sh BUILD_DIR
set -euo pipefail
build="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run NAME EXPECTED_CODE PROGRAM ARGS...: output in $work/NAME.out and .err.
run() {
  local name="$1" expected="$2"
  shift 2
  local code=0
  "$@" > "$work/$name.out" 2> "$work/$name.err" || code=$?
  [ "$code" -eq "$expected" ] || fail "$* exited $code, expected $expected; stderr: $(cat "$work/$name.err")"
}

game="$build/tessaroon"
run help 0 "$game" --help
grep -q '^usage: tessaroon ' "$work/help.out" || fail "--help printed no usage: $(cat "$work/help.out")"
grep -q -- '--game DIR' "$work/help.out" || fail "--help does not name --game"
[ ! -s "$work/help.err" ] || fail "--help wrote to stderr"

run version 0 "$game" --version
grep -Eq '^tessaroon [0-9]+\.[0-9]+\.[0-9]+$' "$work/version.out" || fail "--version printed \"$(cat "$work/version.out")\""

for bad in --bogus "--game" "stray" "--lang=fr" "--window-scale=9"; do
  run bad 2 "$game" "$bad"
  [ "$(wc -l < "$work/bad.err")" -eq 1 ] || fail "$bad: not one line: $(cat "$work/bad.err")"
  grep -q "tessaroon --help" "$work/bad.err" || fail "$bad: no usage hint: $(cat "$work/bad.err")"
  [ ! -s "$work/bad.out" ] || fail "$bad wrote to stdout"
done

run nogame 1 "$game" --game "$work"
grep -q "holds no game" "$work/nogame.err" || fail "--game on an empty folder: $(cat "$work/nogame.err")"

for tool in tools/headless/tessaroon-headless tools/autopilot/tessaroon-autopilot \
            tools/content/tessaroon-content tools/pack/tessaroon-pack tools/gen/tessaroon-gen \
            tools/textcheck/tessaroon-textcheck; do
  [ -x "$build/$tool" ] || continue
  run tool 0 "$build/$tool" --help
  grep -q '^usage' "$work/tool.out" || fail "$tool --help printed no usage"
done

# No display: one clear line and exit 1 at once; no saved files made. "At
# once" has room for a loaded machine running other tests beside this one: a
# game that waited or retried would take the whole ten seconds.
mkdir "$work/xdg"
started="$(date +%s%N)"
cd "$work"
run nodisplay 1 env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy \
  timeout 10 "$game"
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$elapsed_ms" -lt 5000 ] || fail "without a display it took $elapsed_ms ms to give up"
[ "$(wc -l < "$work/nodisplay.err")" -eq 1 ] || fail "not one line: $(cat "$work/nodisplay.err")"
grep -q "cannot open a window: " "$work/nodisplay.err" || fail "unclear: $(cat "$work/nodisplay.err")"
if find "$work/xdg" -name '*.dat' | grep -q .; then fail "saved files written: $(find "$work/xdg" -name '*.dat')"; fi

# A display named but not there: said so, never played unseen off-screen.
run gonedisplay 1 env -u WAYLAND_DISPLAY DISPLAY=:9999 XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy \
  timeout 10 "$game"
grep -q "cannot open a window: " "$work/gonedisplay.err" || fail "DISPLAY=:9999: $(cat "$work/gonedisplay.err")"
echo "command line ok (no display: $elapsed_ms ms, \"$(cat "$work/nodisplay.err")\")"
