#!/usr/bin/env bash
# The sample mod of docs/modding.md: it compiles against the bundled game (its
# loose tree and its archive tree alike), every file it makes replaces one of
# the game's, and each change is there: a stage 1 with a new mound and ledge, an
# opening scene one page longer in both languages, recoloured Sprouts of the
# same size. When the headless runner takes --mod, the mod is played too and
# its stage and scene look different from the game's.
# Usage: tests/e2e/sample_mod.sh CONTENT_TOOL HEADLESS BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="$1"
headless="$2"
build="$3"
game="$build/game"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=0
fail() { echo "FAILED: $*"; failed=1; }

"$tool" mod "$root/docs/sample-mod" "$work/mod" --game "$game"
"$tool" mod "$root/docs/sample-mod" "$work/mod-pac" --game "$build/game-pac" >/dev/null ||
  fail "the sample does not compile against the archive tree"

expected="data/ActStage0.dat
data/AdvScenario0.dat
data/en/AdvScenario0.dat
graphic/Enemy/sprout/stand.png
graphic/Enemy/sprout/walk.png
mod.json"
made="$(cd "$work/mod" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
[ "$made" = "$expected" ] || fail "the sample makes other files than expected:"$'\n'"$made"

# Every file replaces one of the game's and is not the same.
while read -r file; do
  [ "$file" = mod.json ] && continue
  if [ ! -f "$game/$file" ]; then fail "$file is not a file of the game"
  elif cmp -s "$game/$file" "$work/mod/$file"; then fail "$file is the game's own"
  fi
done <<<"$made"

# The changes themselves, read back from what was compiled.
for side in game mod; do
  dir="$game"; [ "$side" = mod ] && dir="$work/mod"
  "$tool" decompile "$dir/data/ActStage0.dat" >"$work/$side-stage.tmj"
  "$tool" decompile "$dir/data/AdvScenario0.dat" >"$work/$side-scene.txt"
  "$tool" decompile "$dir/data/en/AdvScenario0.dat" >"$work/$side-scene-en.txt"
done
python3 - "$work" <<'PY' || failed=1
import json, struct, sys
work = sys.argv[1]
def main_layer(side):
    stage = json.load(open(f"{work}/{side}-stage.tmj"))
    layer = next(l for l in stage["layers"] if l["name"] == "main")
    return stage["width"], layer["data"]
width, game = main_layer("game")
_, mod = main_layer("mod")
changed = sorted((i % width, i // width) for i, (a, b) in enumerate(zip(game, mod)) if a != b)
want = [(x, 12) for x in range(8, 15)] + [(x, 13) for x in range(8, 15)] + [(x, 9) for x in range(16, 20)]
if changed != sorted(want):
    sys.exit(f"FAILED: stage 1's changed tiles are {changed}, not the mound and ledge")
for name in ("scene", "scene-en"):
    pages = {side: open(f"{work}/{side}-{name}.txt", encoding="utf-8").read().split("\n").count("page") for side in ("game", "mod")}
    if pages["mod"] != pages["game"] + 1:
        sys.exit(f"FAILED: the {name} has {pages['mod']} pages in the mod and {pages['game']} in the game, not one more")
print("ok: stage 1's mound and ledge, one page more in both languages")
PY
for picture in stand walk; do
  size() { od -An -tx1 -j16 -N8 "$1"; }  # a PNG's width and height
  [ "$(size "$game/graphic/Enemy/sprout/$picture.png")" = "$(size "$work/mod/graphic/Enemy/sprout/$picture.png")" ] ||
    fail "the recoloured $picture.png is not the size of the game's"
done

if ! "$headless" --help | grep -q -- '--mod'; then
  echo "skipped: playing the sample (tessaroon-headless has no --mod yet)"
  exit "$failed"
fi
# Played headless, the mod's stage 1 and opening scene look different from the game's.
cp -r "$game" "$work/play"
rm -f "$work/play"/{Config,SaveData,RankData}.dat* "$work/play/Settings.json"
shots() {
  # Frame 300: past the stage's title card, at its "Ready".
  "$headless" --game "$work/play" "$@" --frames 301 --stage 1 --shot "300:$work/stage$#.png" >/dev/null
  "$headless" --game "$work/play" "$@" --frames 121 --story-stage 1 --shot "120:$work/scene$#.png" >/dev/null
}
shots
shots --mod "$work/mod"
cmp -s "$work/stage0.png" "$work/stage2.png" && fail "stage 1 looks the same with the mod"
cmp -s "$work/scene0.png" "$work/scene2.png" && fail "the opening scene looks the same with the mod"
exit "$failed"
