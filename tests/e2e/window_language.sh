#!/usr/bin/env bash
# The game in its window follows the locale when nothing else chooses: with
# LANG=ja_JP.UTF-8 its title menu is the Japanese one, with LANG=en_US.UTF-8 and
# LANG=C the English one (each the F12 screenshot of the title, set beside the
# headless runner's title in both languages).
# Usage: window_language.sh GAME_DIR TESSAROON TESSAROON_HEADLESS
set -euo pipefail
game="$(realpath "$1")"
program="$(realpath "$2")"
headless="$(realpath "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
. "$here/window_helpers.sh"
trap cleanup EXIT
. "$here/../support/game_copy.sh"

for lang in ja en; do
  game_copy "$game" "$work/headless-$lang" link
  "$headless" --game "$work/headless-$lang" --frames 130 --lang "$lang" --shot "125:$work/$lang.png"
done

start_xvfb
for locale in ja_JP.UTF-8 en_US.UTF-8 C; do
  game_copy "$game" "$work/window-$locale" link
  export XDG_DATA_HOME="$work/xdg-$locale"
  (cd "$work/window-$locale" && exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" \
    SDL_AUDIODRIVER=dummy "$program") &
  game_pid=$!
  find_game_window
  shots="$XDG_DATA_HOME/tessaroon/screenshots"
  expected=en
  [ "$locale" = ja_JP.UTF-8 ] && expected=ja
  # On a loaded machine the title may still be fading in after a while: F12
  # again until the menu shows one of the two languages' titles.
  verdict=2
  for attempt in $(seq 10); do
    sleep 1
    press F12
    for _ in $(seq 50); do [ "$(ls "$shots"/tessaroon-*.png 2>/dev/null | wc -l)" -ge "$attempt" ] && break; sleep 0.1; done
    shot="$(ls -t "$shots"/tessaroon-*.png 2>/dev/null | head -n 1)"
    [ -s "$shot" ] || { echo "LANG=$locale: F12 saved no screenshot"; exit 1; }
    # The menu's words decide: the window's title menu is the expected
    # language's and not the other's (2: neither yet).
    verdict=0
    E2E_DIR="$here" python3 - "$shot" "$work/ja.png" "$work/en.png" "$expected" "$locale" <<'PY' || verdict=$?
import os, sys
sys.path.insert(0, os.environ["E2E_DIR"])
from compare_screens import read_png
shot, ja, en, expected, locale = sys.argv[1:]
def differing(a, b):
    ra, rb = read_png(a)[2], read_png(b)[2]
    return sum(ra[y][3 * x:3 * x + 3] != rb[y][3 * x:3 * x + 3] for y in range(170, 356) for x in range(370, 626))
near = {"ja": differing(shot, ja), "en": differing(shot, en)}
other = "en" if expected == "ja" else "ja"
print(f"LANG={locale}: {near[expected]} pixels of the menu differ from the {expected} title, {near[other]} from the {other}")
if min(near.values()) > 1000:
    sys.exit(2)
sys.exit(0 if near[expected] < near[other] else 1)
PY
    [ "$verdict" = 2 ] || break
  done
  escape_ends_game
  [ "$verdict" = 0 ] || { echo "LANG=$locale: the title menu is not the $expected one"; exit 1; }
done
echo "window language ok: the locale picks Japanese for ja_JP, English for en_US and C"
