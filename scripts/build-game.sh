#!/usr/bin/env bash
# Builds the bundled game from its sources.
# Usage: build-game.sh CONTENT_DIR OUT_DIR TESSAROON_GEN TESSAROON_CONTENT TESSAROON_PACK TESSAROON_TEXTCHECK
#
# OUT_DIR/game      loose files: data/, graphic/, sound/
# OUT_DIR/game-pac  the same game with its pictures in GRAPHIC.pac and its
#                   sounds and music in SOUND.pac (definitions stay loose: the
#                   game reads them directly)
# Both trees are built beside the old ones and swapped in at the end, so a
# failed build never leaves half a game behind. A story page or dialogue line
# that does not fit the message window, in any of the game's languages, fails
# the build.
set -euo pipefail
content="$(realpath "$1")"
out="$(realpath -m "$2")"
gen="$3"
compiler="$4"
packer="$5"
textcheck="$6"

loose="$out/game.new"
packed="$out/game-pac.new"
rm -rf "$loose" "$packed"
mkdir -p "$loose/data" "$packed"

"$gen" all "$content/gen" "$loose"
"$compiler" compile "$content/data" "$loose/data"
"$textcheck" "$loose"

cp -r "$loose/data" "$packed/data"
[ -d "$loose/graphic" ] && "$packer" build "$loose/graphic" "$packed/GRAPHIC.pac"
[ -d "$loose/sound" ] && "$packer" build "$loose/sound" "$packed/SOUND.pac"

rm -rf "$out/game" "$out/game-pac"
mv "$loose" "$out/game"
mv "$packed" "$out/game-pac"
