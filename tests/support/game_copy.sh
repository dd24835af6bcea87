# Copies of a game tree without the files the game writes where it plays, so a
# test neither reads what a player (or a benchmark, or another test) left in
# build/game or build/game-pac, nor writes there itself. Sourced.

# The player's saved files (Settings.json is where the game's own settings are
# to go) and the screenshot.png that F12 saved in the game's folder before
# screenshots went to the player's data directory. Each saved file is first written as
# NAME.tmp-PID, which a game killed mid-save leaves behind.
player_files=(Config.dat SaveData.dat RankData.dat Settings.json StageBests.json screenshot.png)

# is_player_file NAME: true for one of the player's files or a temporary of one.
is_player_file() {
  local file
  for file in "${player_files[@]}"; do
    case "$1" in "$file" | "$file".tmp-*) return 0 ;; esac
  done
  return 1
}

# game_copy TREE DEST copy|link: DEST (made here) holds every entry of TREE but
# the player's files, copied, or linked where the game only reads them.
game_copy() {
  local tree="$1" dest="$2" how="$3" part
  mkdir -p "$dest"
  for part in "$tree"/*; do
    is_player_file "$(basename "$part")" && continue
    case "$how" in
      copy) cp -r "$part" "$dest/" ;;
      link) ln -s "$(realpath "$part")" "$dest/" ;;
      *) echo "game_copy: copy or link, not \"$how\"" >&2; return 1 ;;
    esac
  done
}
