#!/usr/bin/env bash
# The browser build decodes the game's songs to as many samples as the desktop
# does: the same decoder, trimming the encoder's delay and padding, so a song
# loops without a gap on both.
# Usage: tests/web/song_compare.sh WORK_DIR SONG_DIR   (needs emscripten and
#        build-web/libs, as scripts/build-web.sh leaves them)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mkdir -p "$1" && cd "$1" && pwd)"
songs="$(cd "$2" && pwd)"
libs="$root/build-web/libs"

c++ -std=c++20 -O1 $(pkg-config --cflags SDL2_mixer) "$root/tests/web/song_lengths.cpp" \
  $(pkg-config --libs SDL2_mixer) -o "$work/song_lengths_desktop"
em++ -std=c++20 -O1 -I"$libs/include/SDL2" -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 \
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@"$root/web/library-functions.json" \
  "$root/tests/web/song_lengths.cpp" "$libs/lib/libSDL2_mixer.a" "$libs/lib/libmpg123.a" "$libs/lib/libSDL2.a" \
  -o "$work/song_lengths.js"

"$work/song_lengths_desktop" "$songs"/*.mp3 > "$work/desktop.txt"
node --no-experimental-fetch --require "$root/tests/web/node_audio.cjs" \
  "$work/song_lengths.js" "$songs"/*.mp3 > "$work/browser.txt"
if ! diff "$work/desktop.txt" "$work/browser.txt" > "$work/differences.txt"; then
  echo "Songs decode to other lengths in the browser (desktop <, browser >):"
  cat "$work/differences.txt"
  exit 1
fi
echo "Songs: all $(wc -l < "$work/desktop.txt") decode to the same length in the browser"
