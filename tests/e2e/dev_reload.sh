#!/usr/bin/env bash
# The developer's reload key, played headless: a run of stage 1 from the game's
# own map, with --dev-source naming a source folder whose map has a new mound.
# Pressing F5 compiles it into a scratch folder of the run's own, laid over the
# game, and starts the stage over at the checkpoint the player reached, the
# mound in place, without a restart. A source folder with a mod.json compiles
# as a mod. The game's folder is made read-only and never changes; the scratch
# folder is gone when the run ends. A source with a mistake keeps the stage as
# it was and shows the compiler's message on the screen.
# Usage: tests/e2e/dev_reload.sh HEADLESS BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
headless="$1"
game="$(cd "$2" && pwd)/game"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

failed=0
fail() { echo "FAILED: $*"; failed=1; }
state() { python3 -c "import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])" "$1" "$2"; }
# Every file and folder of the game copy with its mode, and each file's checksum.
listing() { (cd "$work/play" && find . -printf '%y %m %p\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum); }
# The runs' scratch folders go here, so the test sees them made and removed.
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"
scratch_left() { [ -z "$(ls -A "$TMPDIR")" ] || fail "$1: the scratch folder was left behind: $(ls -A "$TMPDIR")"; }

mkdir -p "$work/src" "$work/broken"
cp "$root/docs/sample-mod/data/ActStage0.tmj" "$work/src/"
sed '5s/.*/ "width": ,/' "$work/src/ActStage0.tmj" >"$work/broken/ActStage0.tmj"
cp -r "$root/docs/sample-mod" "$work/mod-src"
# Stand past the second checkpoint (x 1600), step right, and press F5 in play.
printf '0 -\n400 right\n420 -\n480 f5\n' >"$work/input.txt"

# The game as an installed one: a copy nobody may write. The runner keeps its
# saved files beside a game named with --game, so the first run makes them
# before the listing is taken. As root chmod does not stop writes: the listing
# before and after is what shows the game untouched, for any user.
cp -r "$game" "$work/play"
chmod -R a-w "$work/play"
# The mound is part of the first screen: the game's map has none there.
"$headless" --game "$work/play" --stage 1 --frames 900 --shot "899:$work/game.png" >/dev/null
listing >"$work/before.txt"

"$headless" --game "$work/play" --dev-source "$work/src" --stage 1 --frames 900 --input "$work/input.txt" \
  --shot "899:$work/reloaded.png" --state "$work/reloaded.json" 2>"$work/reloaded.log"
grep -q "reloaded the stage" "$work/reloaded.log" || fail "F5 did not reload: $(cat "$work/reloaded.log")"
cmp -s "$work/game.png" "$work/reloaded.png" && fail "stage 1 looks as before after the reload"
[ "$(state "$work/reloaded.json" actionState)" = 0 ] || fail "the stage is not being played again after the reload"
scratch_left "a reload"

# A mod's sources compile as a mod, over the game the same way.
"$headless" --game "$work/play" --dev-source "$work/mod-src" --stage 1 --frames 900 --input "$work/input.txt" \
  --shot "899:$work/mod.png" 2>"$work/mod.log"
grep -q "reloaded the stage" "$work/mod.log" || fail "F5 did not reload a mod's sources: $(cat "$work/mod.log")"
cmp -s "$work/game.png" "$work/mod.png" && fail "stage 1 looks as before after reloading a mod's sources"
scratch_left "a mod's reload"

# Reloaded past a checkpoint: the stage starts over there.
"$headless" --game "$work/play" --dev-source "$work/src" --stage 1 --at 1700,300 --frames 760 \
  --input "$work/input.txt" --state "$work/checkpoint.json" 2>/dev/null
x="$(state "$work/checkpoint.json" playerX)"
[ "$x" -ge 1600 ] && [ "$x" -lt 1700 ] || fail "after the reload the player is at x $x, not at the checkpoint (1600)"

# A mistake: the message on the screen, the stage plays on.
"$headless" --game "$work/play" --dev-source "$work/broken" --stage 1 --frames 500 --input "$work/input.txt" \
  --shot "470:$work/before-broken.png" --shot "499:$work/broken.png" --state "$work/broken.json" 2>"$work/broken.log"
grep -q "ActStage0.tmj: not valid JSON.*line 5" "$work/broken.log" || fail "the mistake is not named: $(cat "$work/broken.log")"
[ "$(state "$work/broken.json" actionState)" = 0 ] || fail "a broken source stopped the stage"
python3 - "$work/before-broken.png" "$work/broken.png" <<'PY' || fail "the message is not on the screen"
import sys, zlib
# The notice covers the top of the screen: the rows there differ, with the
# stage still drawn below it.
def rows(path):
    data = open(path, "rb").read()
    chunks, at = [], 8
    while at < len(data):
        size = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        if kind == b"IDAT": chunks.append(data[at + 8:at + 8 + size])
        if kind == b"IHDR": width = int.from_bytes(data[at + 8:at + 12], "big")
        at += 12 + size
    raw = zlib.decompress(b"".join(chunks))
    stride = len(raw) // 480
    return [raw[i * stride:(i + 1) * stride] for i in range(480)]
before, after = rows(sys.argv[1]), rows(sys.argv[2])
sys.exit(0 if before[20:40] != after[20:40] else 1)
PY
scratch_left "a failed reload"

listing >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/changes.txt" || fail "the reloads changed the game's folder:"$'\n'"$(head -20 "$work/changes.txt")"
exit "$failed"
