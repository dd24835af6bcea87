#!/usr/bin/env bash
# Mods on the bundled game through the headless runner: a mod named with --mod
# adds a stage (a data file) and replaces the title picture, and both show; the
# same mod dropped into the game's mods folder plays once Settings.json turns
# it on, and the settings screen's Mods row turning it off takes effect back
# at the title; a modded game keeps its saved files apart from the game's own,
# and a run recorded with a mod plays back only with it; a bad
# mod is left out with one line naming it and its file, and the game still
# starts.
# Usage: tests/game/mods.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
headless="$build/tools/headless/tessaroon-headless"
. "$here/proof_helpers.sh"
game_copy "$build/game" "$work/game" link
ok() { echo "ok: $1"; }

# state_is WHAT PYTHON_CONDITION STATE.json: the condition holds of the state `s`.
state_is() {
  python3 -c "import json, sys; s = json.load(open(sys.argv[1])); sys.exit(0 if ($2) else 1)" "$3" ||
    fail "$1 ($(head -c 300 "$3"))"
  ok "$1"
}
# red_at SHOT X Y: the screenshot's pixel there is pure red (the mod's title).
red_at() {
  python3 - "$here/../e2e" "$@" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from compare_screens import read_png
width, height, rows = read_png(sys.argv[2])
x, y = int(sys.argv[3]), int(sys.argv[4])
sys.exit(0 if tuple(rows[y][3 * x:3 * x + 3]) == (255, 0, 0) else 1)
PY
}

# The mod: a seventh stage (stage 1's map again) and an all-red title picture.
mod="$work/extra"
mkdir -p "$mod/data" "$mod/graphic/title"
printf '{"id": "extra", "name": "Extra stage", "version": "1.0", "description": "A seventh stage", "game_version": "1.0"}\n' \
  > "$mod/mod.json"
cp "$build/game/data/ActStage0.dat" "$mod/data/ActStage6.dat"
python3 - "$mod/graphic/title/Title.bmp" <<'PY'
import struct, sys
w, h = 640, 480
row = bytes([0, 0, 255]) * w
pixels = row * h
header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY

"$headless" --game "$work/game" --frames 200 --state "$work/plain.json" --shot 199:"$work/plain.png"
state_is "the game alone has six stages" 's["stageCount"] == 6' "$work/plain.json"
! red_at "$work/plain.png" 320 20 || fail "the game's own title is red"

"$headless" --game "$work/game" --mod "$mod" --frames 200 --state "$work/modded.json" --shot 199:"$work/modded.png"
state_is "--mod adds the mod's stage" 's["stageCount"] == 7 and s["exitCode"] == 0' "$work/modded.json"
red_at "$work/modded.png" 320 20 || fail "the mod's title picture does not show"
ok "--mod shows the mod's title picture"
"$headless" --game "$work/game" --mod "$mod" --frames 300 --stage 7 --state "$work/stage7.json"
state_is "--stage 7 plays the mod's stage" 's["scene"] == 1 and s["stageIndex"] == 6' "$work/stage7.json"
[ -f "$work/game/modded/extra/RankData.dat" ] && [ -f "$work/game/modded/extra/SaveData.dat" ] ||
  fail "no saved files in modded/extra: $(ls -R "$work/game/modded" 2>&1 | head -5)"
ok "the modded game's saved files are in modded/extra"

# A run recorded with a mod plays back with it, and is refused without it.
replay "$work/game" "$here/game_over.txt" "$work/recorded.json" --mod "$mod" --record "$work/modded.tsr"
"$headless" --game "$work/game" --mod "$mod" --replay "$work/modded.tsr" || fail "the modded run does not play back with its mod"
ok "a run recorded with a mod plays back with it"
if "$headless" --game "$work/game" --replay "$work/modded.tsr" 2>"$work/unmodded.txt"; then
  fail "the modded run plays back without its mod"
fi
grep -q "recorded against other game content" "$work/unmodded.txt" || fail "refused otherwise: $(cat "$work/unmodded.txt")"
ok "without its mod it is refused"

# The mods folder of the game tree: found but off until the settings turn it on.
mkdir -p "$work/game/mods"
cp -r "$mod" "$work/game/mods/extra"
"$headless" --game "$work/game" --frames 5 --state "$work/found.json"
state_is "a mod in the mods folder starts off" 's["stageCount"] == 6' "$work/found.json"
printf '{"mods": [{"id": "extra", "enabled": true}]}\n' > "$work/game/Settings.json"
"$headless" --game "$work/game" --frames 5 --state "$work/enabled.json"
state_is "turned on in Settings.json it plays" 's["stageCount"] == 7' "$work/enabled.json"
cp "$work/game/Settings.json" "$work/enabled-settings.json"
"$headless" --game "$work/game" --frames 200 --input "$here/mods_settings.txt" --state "$work/turned-off.json"
state_is "turned off on the settings screen, the mod is gone back at the title" \
  's["stageCount"] == 6 and s["scene"] == 0 and s["playMode"] == -1' "$work/turned-off.json"
python3 -c "import json, sys; sys.exit(json.load(open(sys.argv[1]))['mods'] != [{'id': 'extra', 'enabled': False}])" \
  "$work/game/Settings.json" || fail "Settings.json does not keep the mod off: $(cat "$work/game/Settings.json")"
ok "Settings.json keeps the mod off"
cp "$work/enabled-settings.json" "$work/game/Settings.json"

# Bad mods: each left out with one line naming the mod and the file; the game starts.
bad="$work/bad"
mkdir -p "$bad/nomanifest" "$bad/broken" "$bad/old/data" "$bad/badstage/data"
printf '{"id": "broken", "name": ' > "$bad/broken/mod.json"
printf '{"id": "old", "name": "Old", "version": "1", "game_version": "0.1"}' > "$bad/old/mod.json"
printf '{"id": "badstage", "name": "Bad", "version": "1", "game_version": "1.0"}' > "$bad/badstage/mod.json"
printf 'not a stage' > "$bad/badstage/data/ActStage0.dat"
"$headless" --game "$work/game" --mod "$bad/nomanifest" --mod "$bad/broken" --mod "$bad/old" \
  --mod "$bad/badstage" --frames 5 --state "$work/bad.json" 2>"$work/bad.txt"
state_is "with only bad mods the game still starts, unmodded but for the folder's mod" \
  's["exitCode"] == 0 and s["stageCount"] == 7' "$work/bad.json"
for want in "mod \"$bad/nomanifest\": mod.json: missing; the mod is left out" \
            "mod \"$bad/broken\": mod.json: not JSON; the mod is left out" \
            "mod \"$bad/old\": mod.json: made for game version 0.1, this is 1.0.0; the mod is left out" \
            "mod \"$bad/badstage\": data/ActStage0.dat: "; do
  [ "$(grep -cF "$want" "$work/bad.txt")" -eq 1 ] || fail "no single line \"$want\" in: $(cat "$work/bad.txt")"
  ok "one line: $want"
done
