#!/usr/bin/env bash
# The browser build: the same engine and bundled game compiled to WebAssembly
# into build-web/ (index.html, tessaroon.js, tessaroon.wasm, tessaroon.data,
# music.pac).
#
# Everything comes from Debian: the compiler (emscripten) and the sources of
# SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType and libmpg123 (apt-get
# source). Those libraries are compiled here, once, from their own sources, and
# kept in build-web/libs/ so the next run skips them. Nothing is
# fetched while compiling: emscripten's own "ports" would download and are not
# used. The game's data is the native build's .pac tree (build/game-pac/, built
# first when missing) with its music encoded smaller, in an archive of its own.
# Usage: scripts/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-web"
libs="$out/libs"
jobs="${TESSAROON_JOBS:-$(nproc)}"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
apt_install() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The source packages need a deb-src entry beside each deb entry of the system's
# apt sources. Ours is a file of its own, written once.
add_source_entries() {
  local list=/etc/apt/sources.list.d/tessaroon-web-src.sources
  [ -f "$list" ] && return 0
  local entries
  entries="$(grep -h -v '^#' /etc/apt/sources.list.d/*.sources 2>/dev/null | sed 's/^Types: deb$/Types: deb-src/')"
  if [ -z "$entries" ] && [ -f /etc/apt/sources.list ]; then
    # One-line style: "deb URI SUITE COMPONENTS" becomes a deb-src line.
    entries="$(grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /')"
    list=/etc/apt/sources.list.d/tessaroon-web-src.list
    [ -f "$list" ] && return 0
  fi
  if [ -z "$entries" ]; then
    echo "build-web: no apt sources found to add source entries beside" >&2
    exit 1
  fi
  printf '%s\n' "$entries" | $SUDO tee "$list" >/dev/null
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
}

# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's node
# modules, which a node installed from elsewhere does not look in.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

apt_install emscripten dpkg-dev cmake make xz-utils bzip2 patch fonts-ipafont-gothic
add_source_entries

# ---- the libraries, once ------------------------------------------------------

mkdir -p "$libs/src"
fetch_source() {  # NAME: unpacks NAME's Debian source into libs/src/NAME
  local name="$1"
  [ -d "$libs/src/$name" ] && return 0
  local scratch="$libs/src/.fetch-$name"
  rm -rf "$scratch" && mkdir -p "$scratch"
  local unpacked=""
  if (cd "$scratch" && apt-get source --only-source "$name" >/dev/null); then
    unpacked="$(find "$scratch" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  else
    echo "build-web: unpacking $name from what apt-get fetched" >&2
    unpacked="$(unpack_by_hand "$scratch")"
  fi
  mv "$unpacked" "$libs/src/$name"
  rm -rf "$scratch"
}

# Some mirrors lack an upstream signature file (.asc) that a source package
# lists: apt-get then fails once it has fetched, and checked against the signed
# index, everything else. What it fetched is unpacked as dpkg-source would: the
# upstream tarball, Debian's directory over it, Debian's patches in order.
# Prints the unpacked directory.
unpack_by_hand() {
  local scratch="$1" upstream debian top
  upstream="$(find "$scratch" -maxdepth 1 -name '*.orig.tar.*' ! -name '*.asc' | head -n 1)"
  debian="$(find "$scratch" -maxdepth 1 -name '*.debian.tar.*' | head -n 1)"
  if [ -z "$upstream" ] || [ -z "$debian" ]; then
    echo "build-web: apt-get source failed in $scratch" >&2
    exit 1
  fi
  mkdir "$scratch/unpacked"
  tar -xf "$upstream" -C "$scratch/unpacked"
  top="$(find "$scratch/unpacked" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  tar -xf "$debian" -C "$top"
  if [ -f "$top/debian/patches/series" ]; then
    local patch
    while read -r patch _; do
      case "$patch" in '' | '#'*) continue ;; esac
      patch -d "$top" -p1 --quiet --forward <"$top/debian/patches/$patch" >&2
    done <"$top/debian/patches/series"
  fi
  echo "$top"
}

# Made again when the way they are made changes.
libs_recipe="$(cat "$root/web/build-libs.sh" "$root/web/ftmodule.h" "$root/web/mpg123/config.h" | sha256sum)"
if [ "$(cat "$libs/done" 2>/dev/null)" != "$libs_recipe" ]; then
  for name in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype mpg123; do fetch_source "$name"; done
  TESSAROON_JOBS="$jobs" "$root/web/build-libs.sh" "$libs"
  echo "$libs_recipe" >"$libs/done"
fi

# ---- the game's data ---------------------------------------------------------

# The native build's game and tools. Its .pac tree (the definitions, the
# pictures, the title's demo runs) is the web's, but for the sounds: the music
# is encoded from the same recipes smaller (LAME -V5 instead of -V2), which
# keeps the whole download under 40 MB, and is an archive of its own beside the
# page (music.pac), which the page fetches once the game has started; the
# effects stay loose in sound/, in the package the page loads first.
gen="$root/build/tools/gen/tessaroon-gen"
pack="$root/build/tools/pack/tessaroon-pack"
native="$root/build/game-pac"
if [ ! -f "$native/data/CmnFileDat.dat" ] || [ ! -d "$native/demo" ] || [ ! -x "$gen" ] || [ ! -x "$pack" ]; then
  echo "== the bundled game (native build)"
  scripts/build-release.sh
fi
# Each part is made again when the native game's is newer, or was made another way.
newer() {  # STAMP LAYOUT FILE...: true when STAMP is missing, of another layout, or older than a FILE
  local stamp="$1" layout="$2"
  shift 2
  [ "$(cat "$stamp" 2>/dev/null)" = "$layout" ] || return 0
  [ -n "$(find "$@" -newer "$stamp" -print -quit)" ]
}
quality="${TESSAROON_WEB_MP3_QUALITY:-5}"
if newer "$out/music.built" "quality $quality" "$native/SOUND.pac"; then
  echo "== the bundled game's music for the browser"
  rm -rf "$out/music.built" "$out/music.new" && mkdir -p "$out/music.new"
  "$gen" -j "$jobs" -q "$quality" music "$root/content/gen/music" "$out/music.new"
  "$pack" build "$out/music.new/sound/music" "$out/music.pac"
  rm -rf "$out/music.new"
  echo "quality $quality" >"$out/music.built"
fi
game="$out/game"
if newer "$out/game.built" "without music" "$native/data" "$native/GRAPHIC.pac" "$native/SOUND.pac" "$native/demo"; then
  echo "== the bundled game's data for the browser"
  rm -rf "$game" "$out/game.built" "$out/game.new" && mkdir -p "$out/game.new"
  cp -r "$native/data" "$native/GRAPHIC.pac" "$native/demo" "$root/build/game/sound" "$out/game.new/"
  rm -rf "$out/game.new/sound/music"
  mv "$out/game.new" "$game"
  echo "without music" >"$out/game.built"
fi

# ---- the engine ---------------------------------------------------------------

echo "== the engine for the browser"
emcmake cmake -S "$root/web" -B "$out/engine" -DCMAKE_BUILD_TYPE=Release \
  -DTESSAROON_WEB_LIBS="$libs" -DTESSAROON_WEB_GAME="$game" \
  -DTESSAROON_WEB_OUT="$out" >/dev/null
cmake --build "$out/engine" -j "$jobs"
echo "Built $out/index.html"
