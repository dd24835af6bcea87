#!/usr/bin/env bash
# The browser's C library converts Shift-JIS by its own tables: every character
# of the bundled game's texts (its content sources and the engine's own words)
# must convert there exactly as on the desktop, both ways.
# Usage: tests/web/sjis_compare.sh WORK_DIR   (needs emscripten and the SDL
#        headers of build-web/libs, as scripts/build-web.sh leaves them)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mkdir -p "$1" && cd "$1" && pwd)"

python3 - "$root" > "$work/characters.txt" <<'PY'
import pathlib, sys
root = pathlib.Path(sys.argv[1])
seen = {chr(c) for c in range(0x20, 0x7F)}
files = [p for p in (root / "content").rglob("*") if p.suffix in (".json", ".txt", ".tmj")]
files += [p for p in (root / "src").rglob("*") if p.suffix in (".cpp", ".h")]
for path in files:
    seen.update(c for c in path.read_text(encoding="utf-8") if ord(c) >= 0x80 and ord(c) <= 0xFFFF)
print("\n".join(sorted(seen)))
PY

sources=("$root/tests/web/sjis_table.cpp" "$root/src/platform/text_encoding.cpp")
c++ -std=c++20 -O1 -I"$root/src" $(pkg-config --cflags sdl2) "${sources[@]}" -o "$work/sjis_table_desktop"
em++ -std=c++20 -O1 -I"$root/src" -I"$root/build-web/libs/include/SDL2" -sNODERAWFS=1 -sEXIT_RUNTIME=1 \
  "${sources[@]}" -o "$work/sjis_table.js"

"$work/sjis_table_desktop" "$work/characters.txt" > "$work/desktop.txt"
node --no-experimental-fetch "$work/sjis_table.js" "$work/characters.txt" > "$work/browser.txt"
if ! diff "$work/desktop.txt" "$work/browser.txt" > "$work/differences.txt"; then
  echo "Shift-JIS converts differently in the browser (desktop <, browser >):"
  cat "$work/differences.txt"
  exit 1
fi
echo "Shift-JIS: $(wc -l < "$work/desktop.txt") characters convert the same in the browser"
