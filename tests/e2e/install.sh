#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed game from
# another directory: the game is found beside the program, the saved files go to
# $XDG_DATA_HOME/tessaroon (or ~/.local/share/tessaroon), nothing is written into
# the prefix or the working directory, and a moved prefix still works.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build="$(realpath "$1")"
work="$(mktemp -d)"
. "$(cd "$(dirname "$0")" && pwd)/window_helpers.sh"
trap cleanup EXIT
fail() { echo "install test: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix="$work/prefix"
for file in bin/tessaroon bin/tessaroon-headless bin/tessaroon-content bin/tessaroon-pack bin/tessaroon-gen \
            share/applications/tessaroon.desktop share/icons/hicolor/scalable/apps/tessaroon.svg \
            share/tessaroon/game/data/CmnFileDat.dat share/tessaroon/game/GRAPHIC.pac \
            share/tessaroon/game/SOUND.pac share/doc/tessaroon/README.md share/man/man6/tessaroon.6 \
            share/metainfo/io.github.tessaroon.Tessaroon.metainfo.xml; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
if find "$prefix" -name '*Data.dat' -o -name 'Config.dat*' | grep -q .; then
  fail "saved files were installed: $(find "$prefix" -name '*Data.dat' -o -name 'Config.dat*')"
fi
grep -q '^Exec=tessaroon$' "$prefix/share/applications/tessaroon.desktop" || fail "desktop entry does not run tessaroon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tessaroon.desktop" || fail "desktop entry is not valid"
fi
# Software centres and man: the metainfo validates, the manual page renders
# without a warning and names every program.
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.tessaroon.Tessaroon.metainfo.xml" \
  > "$work/appstream.txt" 2>&1 || { cat "$work/appstream.txt"; fail "the metainfo does not validate"; }
MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/tessaroon.6" > "$work/man.txt" 2> "$work/man-warnings.txt" \
  || fail "man cannot render the page"
[ ! -s "$work/man-warnings.txt" ] || { cat "$work/man-warnings.txt"; fail "the manual page has warnings"; }
for program in tessaroon tessaroon-headless tessaroon-content tessaroon-pack tessaroon-gen; do
  grep -q "$program" "$work/man.txt" || fail "the manual page does not name $program"
done
grep -q "F12" "$work/man.txt" || fail "the manual page does not name the screenshot key"

chmod -R a-w "$prefix"   # a system-wide install is read-only to the player
before="$(find "$prefix" | sort | md5sum)"

# First run from elsewhere: the installed game's title, the saved files prepared.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
XDG_DATA_HOME="$work/xdg" "$prefix/bin/tessaroon-headless" --frames 120 --shot 100:"$work/title.png" \
  --state "$work/first.json" 2> "$work/err.txt" || { cat "$work/err.txt"; fail "installed game did not run"; }
grep -q '"scene": 0' "$work/first.json" || fail "not on the title: $(cat "$work/first.json")"
grep -q '"stageCount": 6' "$work/first.json" || fail "the bundled game's six stages are not there"
test -s "$work/title.png" || fail "no screenshot"
[ "$(stat -c %s "$work/xdg/tessaroon/Config.dat")" = 44 ] || fail "Config.dat not prepared in XDG_DATA_HOME"
[ "$(stat -c %s "$work/xdg/tessaroon/SaveData.dat")" = 4 ] || fail "SaveData.dat not prepared"
[ "$(stat -c %s "$work/xdg/tessaroon/RankData.dat")" = 160 ] || fail "RankData.dat not prepared"
[ "$(stat -c %a "$work/xdg/tessaroon")" = 700 ] || fail "the data directory is not private"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files written into the working directory: $(ls -A)"
[ ! -s "$work/err.txt" ] || { cat "$work/err.txt"; fail "warnings on the first run"; }

# The saved files are read from there: story progress 3 shows in the state.
printf '\003\000\000\000' > "$work/xdg/tessaroon/SaveData.dat"
XDG_DATA_HOME="$work/xdg" "$prefix/bin/tessaroon-headless" --frames 5 --state "$work/second.json"
grep -q '"storyProgress": 3' "$work/second.json" || fail "saved progress not read: $(cat "$work/second.json")"

# Without XDG_DATA_HOME, ~/.local/share/tessaroon; and the prefix can be moved.
chmod -R u+w "$prefix"
mv "$prefix" "$work/moved"
chmod -R a-w "$work/moved"
env -u XDG_DATA_HOME HOME="$work/home" "$work/moved/bin/tessaroon-headless" --frames 5 --state "$work/third.json"
[ -f "$work/home/.local/share/tessaroon/RankData.dat" ] || fail "no saved files under ~/.local/share/tessaroon"

# The installed `tessaroon` itself, in a real window, from elsewhere.
start_xvfb
XDG_DATA_HOME="$work/xdg-window" SDL_AUDIODRIVER=dummy "$work/moved/bin/tessaroon" &
game_pid=$!
find_game_window
escape_ends_game
[ -f "$work/xdg-window/tessaroon/Config.dat" ] || fail "the windowed game kept no saved files"

chmod -R u+w "$work/moved"
after="$(cd "$work" && mv moved prefix && find "$prefix" | sort | md5sum)"
[ "$before" = "$after" ] || fail "the installed tree changed while playing"
echo "install test ok"
