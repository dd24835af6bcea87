#!/usr/bin/env bash
# The floors check on small trees made here: one whose includes all run down
# passes; an upward include, a sideways one (in either form of include), a
# folder with no floor, a tree with no src/ and one with nothing to check each
# fail, naming what is wrong.
# Usage: check_fixtures.sh INCLUDE_FLOORS_PY
set -euo pipefail
check="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# tree NAME: a small tree whose includes all run down; prints its root.
tree() {
  local root="$work/$1"
  mkdir -p "$root/src/platform" "$root/src/core" "$root/src/stage" "$root/src/app" "$root/src/menus"
  printf '#pragma once\n' > "$root/src/platform/platform.h"
  printf '#include "platform/platform.h"\n#include <vector>\n#include <SDL2/SDL.h>\n' > "$root/src/core/input.h"
  printf '#include "input.h"\n#include <core/input.h>\n' > "$root/src/core/input.cpp"
  printf '#include "core/input.h"\n' > "$root/src/menus/menu.h"
  printf '#include "menus/menu.h"\n#include <platform/platform.h>\n' > "$root/src/stage/stage.cpp"
  printf '#include "stage/stage.h"\n' > "$root/src/app/game.cpp"
  printf '#include "app/game.h"\n' > "$root/src/main.cpp"
  echo "$root"
}

# passes TREE / fails TREE TEXT: the check's verdict and what it prints.
passes() {
  python3 "$check" "$1" > "$work/out.txt" || fail "$1 fails: $(cat "$work/out.txt")"
  grep -q "all downward" "$work/out.txt" || fail "$1: $(cat "$work/out.txt")"
}
fails() {
  local code=0
  python3 "$check" "$1" > "$work/out.txt" || code=$?
  [ "$code" -eq 1 ] || fail "$1 exits $code, not 1: $(cat "$work/out.txt")"
  grep -qF "$2" "$work/out.txt" || fail "$1 does not say \"$2\": $(cat "$work/out.txt")"
}

passes "$(tree good)"
grep -q "^6 folder-to-folder links" "$work/out.txt" || fail "links between folders miscounted: $(cat "$work/out.txt")"

root="$(tree upward)"
printf '#include "stage/stage.h"\n' >> "$root/src/core/input.cpp"
fails "$root" "src/core/input.cpp:3: core (floor 2) includes stage (floor 5), upward"

root="$(tree upward-angled)"
printf '#include <app/game.h>\n' >> "$root/src/platform/platform.h"
fails "$root" "src/platform/platform.h:2: platform (floor 1) includes app (floor 6), upward"

root="$(tree sideways)"
printf '#include <actors/player.h>\n' >> "$root/src/menus/menu.h"
mkdir "$root/src/actors"
fails "$root" "src/menus/menu.h:2: menus (floor 4) includes actors (floor 4), sideways"

root="$(tree no-floor)"
mkdir "$root/src/extras"
printf '#include "core/input.h"\n' > "$root/src/extras/extra.cpp"
fails "$root" "folder 'extras' has no floor"

mkdir -p "$work/no-src/source"
fails "$work/no-src" "is not a directory: nothing to check"

mkdir -p "$work/no-links/src/core"
printf '#include <vector>\n' > "$work/no-links/src/core/a.cpp"
fails "$work/no-links" "nothing was checked"
echo "the floors check passes a tree that keeps the rule and names each break"
