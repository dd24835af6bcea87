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

# menu_language ja|en|any SHOT: the window's title menu is that language's
# (nearer to its title than to the other's; any: one of the two at all).
export COMPARE_SCREENS_CACHE="$work/decoded"   # the two titles decoded once
menu_language() {
  E2E_DIR="$here" python3 - "$2" "$work/ja.png" "$work/en.png" "$1" "$locale" <<'PY'
import os, sys
sys.path.insert(0, os.environ["E2E_DIR"])
from compare_screens import read_png
shot, ja, en, expected, locale = sys.argv[1:]
def differing(a, b):
    ra, rb = read_png(a)[2], read_png(b)[2]
    return sum(ra[y][3 * x:3 * x + 3] != rb[y][3 * x:3 * x + 3] for y in range(170, 356) for x in range(370, 626))
near = {"ja": differing(shot, ja), "en": differing(shot, en)}
print(f"LANG={locale}: {near['ja']} pixels of the menu differ from the ja title, {near['en']} from the en")
if expected == "any":
    sys.exit(0 if min(near.values()) <= 1000 else 1)
other = "en" if expected == "ja" else "ja"
sys.exit(0 if near[expected] < near[other] else 1)
PY
}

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
  # On a loaded machine the title may still be fading in: F12 again until the
  # menu shows one of the two languages' titles.
  verdict=0
  shot="$(screenshot_until "$shots" menu_language any)" || verdict=2
  [ "$verdict" = 2 ] || menu_language "$expected" "$shot" || verdict=1
  escape_ends_game
  [ "$verdict" != 2 ] || { echo "LANG=$locale: no title menu showed"; exit 1; }
  [ "$verdict" = 0 ] || { echo "LANG=$locale: the title menu is not the $expected one"; exit 1; }
done
echo "window language ok: the locale picks Japanese for ja_JP, English for en_US and C"
