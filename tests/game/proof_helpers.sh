# Shared by the playthrough proofs of the bundled game: a scratch copy of a
# game tree (the game writes its saved files where it plays), a replay of a
# recorded script, and checks on the state JSON and the screenshots.
# Sourced; expects `headless` (the runner) and `here` (this folder) to be set.

. "$here/../support/game_copy.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# scratch_tree TREE NAME: a private copy of TREE in $work/NAME, without the
# player's files a run there may have left; prints its path.
scratch_tree() {
  rm -rf "$work/$2"
  game_copy "$1" "$work/$2" copy
  echo "$work/$2"
}

# header_value SCRIPT WORDS: the number after WORDS in the script's header.
header_value() {
  sed -n "s/^#.*$2 \(-\{0,1\}[0-9][0-9]*\).*/\1/p" "$1" | head -n 1
}

# replay GAME SCRIPT STATE [runner arguments...]: plays the whole script.
replay() {
  local game="$1" script="$2" state="$3"
  shift 3
  local frames
  frames="$(header_value "$script" "--frames")"
  [ -n "$frames" ] || fail "$script names no frame count"
  "$headless" --game "$game" --frames "$frames" --input "$script" --state "$state" "$@" \
    || fail "the runner failed on $script"
}

# expect STATE KEY OP VALUE: a check on one value of the state JSON (OP is a
# Python comparison such as == or >).
expect() {
  python3 - "$@" <<'PY' || fail "$2 in $1"
import json, sys
path, key, op, value = sys.argv[1:5]
actual = json.load(open(path))[key]
if not eval(f"{actual!r} {op} {value}"):
    sys.exit(f"{key} is {actual}, expected {op} {value}")
PY
}

screens() { python3 "$here/screens.py" "$@" || fail "screens.py $*"; }

# same_run FIRST NAME SUFFIX...: the files $work/NAME<SUFFIX> are byte for byte
# those of $work/FIRST<SUFFIX>. The game trees hold the same game, so a run on
# one must end, and look, exactly as on the other.
same_run() {
  local first="$1" name="$2"
  shift 2
  for suffix in "$@"; do
    cmp -s "$work/$first$suffix" "$work/$name$suffix" || fail "$name$suffix differs from $first$suffix"
  done
}
