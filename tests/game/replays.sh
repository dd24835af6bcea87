#!/usr/bin/env bash
# Replays: every recorded proof script, played once with --record, plays back
# from its replay alone to the same end (the runner checks the end state and
# exits 0); and a replay that is cut off, damaged, of another file version,
# recorded against other content or ending elsewhere is refused with one line
# that names the file and the reason, exit 1.
# Usage: replays.sh TESSAROON_HEADLESS TREE
set -euo pipefail
headless="$(realpath "$1")"
tree="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/proof_helpers.sh"

# The state of a run still going when the script ended must be the replay's end state too.
same_state() {
  python3 - "$1" "$2" <<'PY' || fail "$2 differs from $1"
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:3])
if a["playMode"] in (0, 1):
    diff = [k for k in a if k not in ("frame", "exitCode") and a[k] != b.get(k)]
    if diff:
        sys.exit("differ in " + ", ".join(diff))
PY
}

for name in stages_stage1 story_stage1 game_over clear_stage1 clear_stage2 clear_stage3 clear_stage4 clear_stage5 \
            clear_stage6; do
  script="$here/$name.txt"
  game="$(scratch_tree "$tree" "$name")"
  case "$name" in clear_stage*) printf '\006\000\000\000' > "$game/SaveData.dat" ;; esac
  replay "$game" "$script" "$work/$name-played.json" --record "$work/$name.tsr"
  [ -s "$work/$name.tsr" ] || fail "$name: no replay was kept"
  cp "$game/SaveData.dat" "$work/$name-save-before"
  # Another seed: the run's random numbers come from the replay, not from the runner.
  "$headless" --game "$game" --replay "$work/$name.tsr" --seed 7 --state "$work/$name-replayed.json" \
    || fail "$name: the replay did not play back to the recorded end"
  same_state "$work/$name-played.json" "$work/$name-replayed.json"
  cmp -s "$game/SaveData.dat" "$work/$name-save-before" || fail "$name: playing the replay changed the saved files"
  echo "$name: $(stat -c %s "$work/$name.tsr") bytes, played back to the same end"
done

# Recording changes nothing of the run: the same script without it ends in the same state.
game="$(scratch_tree "$tree" unrecorded)"
printf '\006\000\000\000' > "$game/SaveData.dat"
replay "$game" "$here/clear_stage1.txt" "$work/unrecorded.json"
cmp -s "$work/unrecorded.json" "$work/clear_stage1-played.json" || fail "recording the run changed how it went"

# refused CASE FILE REASON: the runner refuses FILE with exit 1 and one line naming it and REASON.
refused() {
  local status=0
  "$headless" --game "$game" --replay "$2" 2> "$work/why" || status=$?
  [ "$status" -eq 1 ] || fail "$1: exit $status, expected 1"
  [ "$(wc -l < "$work/why")" -eq 1 ] || fail "$1: expected one line, got: $(cat "$work/why")"
  grep -qF "$2: cannot play this replay: $3" "$work/why" || fail "$1: $(cat "$work/why")"
  echo "$1: refused ($(cat "$work/why"))"
}

# patch IN OUT PYTHON: OUT is IN changed by PYTHON (on the bytearray b), its CRC made right when FIX is set.
patch() {
  python3 - "$1" "$2" "$3" "${4:-}" <<'PY'
import sys, zlib
src, dst, code, fix = sys.argv[1:5]
b = bytearray(open(src, "rb").read())
exec(code)
if fix:
    b[-4:] = zlib.crc32(bytes(b[:-4])).to_bytes(4, "little")
open(dst, "wb").write(b)
PY
}

good="$work/stages_stage1.tsr"
game="$work/stages_stage1"
size="$(stat -c %s "$good")"
head -c $((size / 2)) "$good" > "$work/cut.tsr"
refused "a cut-off file" "$work/cut.tsr" "damaged or cut off"
patch "$good" "$work/flipped.tsr" 'b[len(b) // 2] ^= 0x01'
refused "a flipped byte" "$work/flipped.tsr" "damaged or cut off"
patch "$good" "$work/version.tsr" 'b[4] = 9'
refused "another file version" "$work/version.tsr" "file version 9, this game reads versions 1 to 2"
# The end checksum sits after the magic, the versions, the content checksum, the random position and 33 values.
patch "$good" "$work/elsewhere.tsr" 'at = 4 + 2 + 1 + b[6] + 4 + 16 + 132; b[at] ^= 0xff' fix
refused "a run that ends elsewhere" "$work/elsewhere.tsr" "the run went another way than recorded"
cp "$good" "$work/missing-then.tsr"; rm "$work/missing-then.tsr"
refused "a missing file" "$work/missing-then.tsr" "cannot read it"
# Other content: one number of a definition file changed.
other="$(scratch_tree "$tree" other)"
python3 - "$other/data/ActPlayer.dat" <<'PY'
import sys
path = sys.argv[1]
b = bytearray(open(path, "rb").read())
b[-1] ^= 0x01
open(path, "wb").write(b)
PY
game="$other"
refused "other content" "$good" "recorded against other game content"
