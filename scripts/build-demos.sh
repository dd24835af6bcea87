#!/usr/bin/env bash
# Records the title's demo runs from the game just built, so they always match
# its content and its engine.
# Usage: build-demos.sh OUT_DIR TESSAROON_HEADLESS TESSAROON_AUTOPILOT
#
# For each demo stage the autopilot plays the stage from its start in arcade
# play for about 25 seconds; the headless runner then records that play as a
# replay once per language (a stage's dialogue lays out anew in the other
# language) and per game tree (the loose tree and the archive tree differ in
# the files a replay's content checksum covers), into OUT_DIR/game/demo and
# OUT_DIR/game-pac/demo. Each run plays in a scratch tree of links, so no saved
# file of the build tree takes part or is changed.
set -euo pipefail
out="$(realpath -m "$1")"
headless="$2"
autopilot="$3"

stages=(1 3 5)
play_frames=1560   # 25 s of play at 16 ms a frame, after the stage's title card

work="$out/demo-work"
rm -rf "$work"
mkdir -p "$work"

# A tree of links to the game's files, without its saved files, replays, demos or screenshots.
scratch_of() {
    local tree="$1" scratch="$2"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    cp -rs "$out/$tree/." "$scratch"
    rm -rf "$scratch/demo" "$scratch/replays" "$scratch"/*.dat "$scratch"/*.json "$scratch"/*.png
}

for tree in game game-pac; do
    rm -rf "$out/$tree/demo.new"
    mkdir -p "$out/$tree/demo.new"
done
for stage in "${stages[@]}"; do
    script="$work/stage$stage.txt"
    "$autopilot" --game "$out/game" --out "$script" --goal enter --start-stage "$stage" \
        --tail "$play_frames" --attempts 1 --no-verify yes 2>"$work/stage$stage.log"
    frames="$(sed -n 's/.*--frames \([0-9]*\).*/\1/p' "$script" | head -n 1)"
    for tree in game game-pac; do
        for lang in ja en; do
            scratch="$work/$tree-$lang"
            scratch_of "$tree" "$scratch"
            "$headless" --game "$scratch" --stage "$stage" --frames "$frames" --input "$script" --lang "$lang" \
                --record "$out/$tree/demo.new/stage$stage.$lang.tsr" >/dev/null
        done
    done
done
for tree in game game-pac; do
    rm -rf "$out/$tree/demo"
    mv "$out/$tree/demo.new" "$out/$tree/demo"
done
rm -rf "$work"
