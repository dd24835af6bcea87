#!/usr/bin/env bash
# Compiles SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType and libmpg123 for
# WebAssembly from their unpacked sources in LIBS/src, into LIBS/lib/*.a with
# their headers in LIBS/include. No configure step: each library has a fixed
# configuration for this one target (SDL's own Emscripten config header,
# FreeType's module list in web/ftmodule.h, libmpg123's web/mpg123/config.h,
# the decoders the game's files need), so its sources are compiled straight
# away, several at a time.
# Usage: web/build-libs.sh LIBS
set -euo pipefail
libs="$(cd "$1" && pwd)"
web="$(cd "$(dirname "$0")" && pwd)"
jobs="${TESSAROON_JOBS:-$(nproc)}"
src="$libs/src"
mkdir -p "$libs/lib" "$libs/include/SDL2" "$libs/obj"

# emcc starts Python for every file it compiles, which costs more than
# compiling most of these files: its compiler is called straight away instead,
# with the flags emcc itself would give it.
clang="$(dirname "$(command -v emcc)")/clang"
for candidate in /usr/bin/clang-14 "$clang"; do [ -x "$candidate" ] && clang="$candidate" && break; done
read -r -a wasm_flags <<<"$(emcc --cflags)"
export WASM_CC="$clang"

# archive NAME FLAGS... -- FILES...: compiles FILES with FLAGS into lib/libNAME.a.
archive() {
  local name="$1"; shift
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  local objdir="$libs/obj/$name"
  rm -rf "$objdir" && mkdir -p "$objdir"
  echo "== $name: $# files"
  # Object names keep the directory, so two sources of one name never collide.
  printf '%s\n' "$@" | OBJDIR="$objdir" xargs -P "$jobs" -I{} sh -c \
    'o="$OBJDIR/$(echo "{}" | tr / _).o"; "$WASM_CC" -c -O2 "$@" "{}" -o "$o" || exit 255' \
    sh "${wasm_flags[@]}" "${flags[@]}"
  rm -f "$libs/lib/lib$name.a"
  emar rcs "$libs/lib/lib$name.a" "$objdir"/*.o
}

# ---- SDL2 ----
sdl="$src/libsdl2"
cd "$sdl"
sdl_files=()
for dir in src src/atomic src/audio src/audio/disk src/audio/dummy src/audio/emscripten src/cpuinfo \
           src/dynapi src/events src/file src/filesystem/emscripten src/haptic src/haptic/dummy \
           src/hidapi src/joystick src/joystick/emscripten src/libm src/loadso/dlopen src/locale \
           src/locale/emscripten src/misc src/misc/emscripten src/power src/power/emscripten src/render \
           src/render/software src/render/opengles2 src/sensor src/sensor/dummy src/stdlib src/thread \
           src/thread/generic src/timer src/timer/unix src/video src/video/emscripten src/video/yuv2rgb; do
  for file in "$dir"/*.c; do sdl_files+=("$sdl/$file"); done
done
archive SDL2 -I"$sdl/include" -I"$sdl/src" -Wno-deprecated-declarations -- "${sdl_files[@]}"
cp "$sdl"/include/*.h "$libs/include/SDL2/"

# ---- FreeType ----
ft="$src/freetype"
ft_files=()
for file in ftbase ftbbox ftbitmap ftdebug ftfstype ftgasp ftglyph ftinit ftmm ftstroke ftsynth ftsystem; do
  ft_files+=("$ft/src/base/$file.c")
done
for module in autofit/autofit truetype/truetype sfnt/sfnt smooth/smooth raster/raster psnames/psnames gzip/ftgzip; do
  ft_files+=("$ft/src/$module.c")
done
archive freetype -DFT2_BUILD_LIBRARY "-DFT_CONFIG_MODULES_H=\"$web/ftmodule.h\"" -I"$ft/include" -- "${ft_files[@]}"
rm -rf "$libs/include/freetype2" && cp -r "$ft/include" "$libs/include/freetype2"

# ---- SDL2_image: BMP from SDL, PNG and JPEG through its built-in stb_image ----
img="$src/libsdl2-image"
img_files=()
for file in "$img"/IMG*.c; do
  case "$file" in */IMG_WIC.c) continue ;; esac
  img_files+=("$file")
done
archive SDL2_image -I"$libs/include/SDL2" -DLOAD_BMP -DLOAD_PNG -DLOAD_JPG -DUSE_STBIMAGE -- "${img_files[@]}"
cp "$img/SDL_image.h" "$libs/include/SDL2/"

# ---- libmpg123: the desktop's MP3 decoder ----
# SDL2_mixer's built-in MP3 decoder keeps the encoder's delay and padding, so a
# looping song would fall silent for a moment at each turn; libmpg123 trims
# them, and decodes every sample as the desktop does.
mpg="$src/mpg123"
mpg_version="$(sed -n 's/^AC_INIT(\[mpg123\], \[\([^]]*\)\].*/\1/p' "$mpg/configure.ac")"
mpg_api="$(sed -n 's/^API_VERSION=//p' "$mpg/configure.ac")"
mkdir -p "$libs/include/mpg123"
sed -e "s/@PACKAGE_VERSION@/$mpg_version/" -e "s/@API_VERSION@/$mpg_api/" -e 's/@BUILD_NO_LARGENAME@/0/' \
    -e 's|@INCLUDE_STDLIB_H@|#include <stdlib.h>|' -e 's|@INCLUDE_SYS_TYPE_H@|#include <sys/types.h>|' \
    "$mpg/src/libmpg123/mpg123.h.in" > "$libs/include/mpg123/mpg123.h"
cp "$mpg/src/libmpg123/fmt123.h" "$libs/include/mpg123/"
mpg_files=("$mpg/src/compat/compat.c" "$mpg/src/compat/compat_str.c")
for file in parse frame format dct64 equalizer id3 optimize readers tabinit libmpg123 index layer1 layer2 \
            layer3 ntom synth_8bit synth synth_s32 synth_real stringbuf feature dither; do
  mpg_files+=("$mpg/src/libmpg123/$file.c")
done
archive mpg123 -DOPT_GENERIC -DREAL_IS_FLOAT "-DPACKAGE_VERSION=\"$mpg_version\"" -I"$web/mpg123" \
  -I"$libs/include/mpg123" -I"$mpg/src/libmpg123" -I"$mpg/src/compat" -I"$mpg/src" -- "${mpg_files[@]}"

# ---- SDL2_mixer: WAV, and MP3 through libmpg123 ----
mix="$src/libsdl2-mixer"
mix_files=("$mix"/src/*.c "$mix"/src/codecs/*.c)
archive SDL2_mixer -I"$libs/include/SDL2" -I"$libs/include/mpg123" -I"$mix/include" -I"$mix/src" \
  -I"$mix/src/codecs" -DMUSIC_WAV -DMUSIC_MP3_MPG123 -- "${mix_files[@]}"
cp "$mix/include/SDL_mixer.h" "$libs/include/SDL2/"

# ---- SDL2_ttf over FreeType, without HarfBuzz ----
ttf="$src/libsdl2-ttf"
archive SDL2_ttf -I"$libs/include/SDL2" -I"$libs/include/freetype2" -DTTF_USE_HARFBUZZ=0 -- "$ttf/SDL_ttf.c"
cp "$ttf/SDL_ttf.h" "$libs/include/SDL2/"
echo "Libraries in $libs/lib"
