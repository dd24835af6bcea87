#!/usr/bin/env bash
# The README's commands, run as a new user runs them, on the release build the
# test command has just made:
#   - the play command opens the game's window; F12 saves a screenshot into the
#     player's screenshot folder; Escape ends it with 0;
#   - the built game plays headless for a few hundred frames;
#   - the .deb command builds a package whose dependencies come from the
#     programs; unpacked into a throw-away root, its game runs; on CI (a machine
#     of its own) it is installed with apt-get, run from the shell, and removed.
# Usage: tests/e2e/readme_commands.sh   (from anywhere; uses the checkout's build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
. "$root/tests/e2e/window_helpers.sh"
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_DATA_HOME="$work/xdg"

# ---- the play command --------------------------------------------------------
start_xvfb
SDL_AUDIODRIVER=dummy "$root/scripts/play.sh" > "$work/play.out" 2>&1 &
game_pid=$!
find_game_window
shot="$(screenshot_until "$XDG_DATA_HOME/tessaroon/screenshots")" || fail "F12 saved no screenshot: $(cat "$work/play.out")"
[[ "$(basename "$shot")" =~ ^tessaroon-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "screenshot named $(basename "$shot")"
[ "$(od -An -tx1 -N4 "$shot" | tr -d ' ')" = "89504e47" ] || fail "the screenshot is not a PNG"
escape_ends_game
for file in Config.dat SaveData.dat RankData.dat; do
  [ -f "$XDG_DATA_HOME/tessaroon/$file" ] || fail "the play command kept no $file in the player's data directory"
  [ ! -e "$root/build/game/$file" ] || fail "the play command wrote $file into build/game"
done
ls "$root"/build/game/*.png >/dev/null 2>&1 && fail "a screenshot went into the game directory"
echo "play command ok: window, F12 -> $(basename "$shot"), Escape -> 0"

# ---- the built game, headless ----------------------------------------------------
. "$root/tests/support/game_copy.sh"
game_copy "$root/build/game" "$work/game" link
"$root/build/tools/headless/tessaroon-headless" --game "$work/game" --frames 400 --state "$work/built.json"
grep -q '"stageCount": 6' "$work/built.json" || fail "the built game: $(cat "$work/built.json")"
echo "built game ok: 400 frames headless"

# ---- the .deb ------------------------------------------------------------------------
deb="$("$root/scripts/package-deb.sh" | tail -n 1)"
[ -f "$deb" ] || fail "package-deb.sh made no package"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libc6; do
  grep -q "$library" <<< "$depends" || fail "the package does not depend on $library: $depends"
done
dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/tessaroon usr/bin/tessaroon-headless usr/share/tessaroon/game/data/CmnFileDat.dat \
            usr/share/applications/tessaroon.desktop usr/share/man/man6/tessaroon.6 \
            usr/share/metainfo/io.github.tessaroon.Tessaroon.metainfo.xml; do
  [ -e "$work/root/$file" ] || fail "the package holds no $file"
done
version="$("$work/root/usr/bin/tessaroon" --version)"
[ "$version" = "tessaroon $(dpkg-deb -f "$deb" Version)" ] || fail "the packaged game says \"$version\""
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && XDG_DATA_HOME="$work/xdg-deb" "$work/root/usr/bin/tessaroon-headless" --frames 300 \
   --state "$work/deb.json") || fail "the packaged game did not run headless"
grep -q '"scene": 0' "$work/deb.json" || fail "the packaged game is not on its title: $(cat "$work/deb.json")"
echo "package ok: $(basename "$deb"), $version, depends on: $depends"

if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
  [ "$(tessaroon --version)" = "$version" ] || fail "the installed game from the shell"
  desktop-file-validate /usr/share/applications/tessaroon.desktop
  (cd "$work/elsewhere" && XDG_DATA_HOME="$work/xdg-installed" tessaroon-headless --frames 300 \
     --state "$work/installed.json") || fail "the installed game did not run headless"
  grep -q '"stageCount": 6' "$work/installed.json" || fail "installed game: $(cat "$work/installed.json")"
  DEBIAN_FRONTEND=noninteractive apt-get remove -y tessaroon > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get remove"; }
  echo "package installed with apt-get, run from the shell, removed"
fi
echo "README commands ok"
