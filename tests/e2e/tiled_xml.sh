#!/usr/bin/env bash
# Maps saved by the Tiled editor in its XML format compile to the same stage as
# the JSON maps they came from: every bundled map exported by Tiled itself
# (CSV layers), one with Base64 layers under zlib and gzip, and one whose
# tileset Tiled wrote to its own .tsx file.
# Usage: tests/e2e/tiled_xml.sh CONTENT_TOOL
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Tiled is a desktop program: without a display it draws nowhere.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

failed=0
# same NAME SOURCE_DIR: SOURCE_DIR's stage compiles to the bundled map's bytes.
same() {
  rm -rf "$work/out"
  if ! "$tool" compile "$2" "$work/out" || ! cmp -s "$work/out/$stage.dat" "$work/json/$stage.dat"; then
    echo "FAILED: $1 does not compile to the same $stage.dat as $stage.tmj"
    failed=1
  else
    echo "ok: $1"
  fi
}

mkdir -p "$work/json-src"
cp "$root"/content/data/ActStage*.tmj "$work/json-src/"
"$tool" compile "$work/json-src" "$work/json"

for map in "$root"/content/data/ActStage*.tmj; do
  stage="$(basename "$map" .tmj)"
  rm -rf "$work/xml" && mkdir "$work/xml"
  tiled --export-map tmx "$map" "$work/xml/$stage.tmx" 2>/dev/null
  grep -q '<data encoding="csv">' "$work/xml/$stage.tmx"
  same "$stage.tmx as Tiled saves it" "$work/xml"
done

stage=ActStage1
for compression in zlib gzip; do
  # The layer format is the map's own: Tiled keeps it when it saves.
  python3 - "$root/content/data/$stage.tmj" "$work/$compression.tmj" "$compression" <<'PY'
import base64, gzip, json, struct, sys, zlib
source, target, compression = sys.argv[1:]
tiled_map = json.load(open(source, encoding="utf-8"))
for layer in tiled_map["layers"]:
    if layer["type"] == "tilelayer":
        raw = struct.pack("<%dI" % len(layer["data"]), *layer["data"])
        packed = zlib.compress(raw) if compression == "zlib" else gzip.compress(raw)
        layer.update(data=base64.b64encode(packed).decode(), encoding="base64", compression=compression)
json.dump(tiled_map, open(target, "w", encoding="utf-8"))
PY
  rm -rf "$work/xml" && mkdir "$work/xml"
  tiled --export-map tmx "$work/$compression.tmj" "$work/xml/$stage.tmx" 2>/dev/null
  grep -q "<data encoding=\"base64\" compression=\"$compression\">" "$work/xml/$stage.tmx"
  same "$stage.tmx with Base64 layers under $compression" "$work/xml"
done

# The tileset in a file of its own, as Tiled writes one when asked to export
# it; the map, saved elsewhere, names it by where it lay when read.
python3 - "$root/content/data/$stage.tmj" "$work/external" <<'PY'
import json, os, sys
source, folder = sys.argv[1:]
os.makedirs(folder)
tiled_map = json.load(open(source, encoding="utf-8"))
tileset = tiled_map["tilesets"][0]
first = tileset.pop("firstgid")
json.dump(tileset, open(os.path.join(folder, "mapchip.tsj"), "w", encoding="utf-8"))
tiled_map["tilesets"] = [{"firstgid": first, "source": "mapchip.tsj"}]
json.dump(tiled_map, open(os.path.join(folder, "map.tmj"), "w", encoding="utf-8"))
PY
rm -rf "$work/xml" && mkdir "$work/xml"
tiled --export-tileset tsx "$work/external/mapchip.tsj" "$work/xml/mapchip.tsx" 2>/dev/null
tiled --export-map tmx "$work/external/map.tmj" "$work/xml/$stage.tmx" 2>/dev/null
sed -i 's/source="[^"]*mapchip.tsj"/source="mapchip.tsx"/' "$work/xml/$stage.tmx"
grep -q 'source="mapchip.tsx"' "$work/xml/$stage.tmx"
same "$stage.tmx with its tileset in a .tsx file" "$work/xml"

exit "$failed"
