#!/usr/bin/env bash
# The game in both languages, chosen with the runner's --lang, on every game
# tree given. Japanese shows the very screens the game showed before it spoke
# English (japanese/*.png; the page and the dialogue taken again when their
# words were edited): the stage select, a story page and the opening
# dialogue pixel for pixel, the options screen but for its heading (the word
# picture, now in Japanese) and the rows below save and cancel (the language
# row, the hint the game writes, the panel grown to hold them). English shows
# the same screens in English. A language saved in Settings.json is used when
# the command line names none.
# Usage: languages.sh TESSAROON_HEADLESS TREE...
set -euo pipefail
headless="$(realpath "$1")"
shift
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/proof_helpers.sh"
story="$here/story_stage1.txt"
dialogueFrame=$(( $(header_value "$story" "first play frame") + 40 ))

# shots TREE NAME [runner arguments...]: the four screens as $work/NAME-*.png.
shots() {
  local tree="$1" name="$2"
  shift 2
  local game
  game="$(scratch_tree "$tree" "$name")"
  "$headless" --game "$game" --frames 70 --input "$here/options_screen.txt" --shot "60:$work/$name-options.png" "$@" \
    || fail "$name: options screen"
  game="$(scratch_tree "$tree" "$name")"
  "$headless" --game "$game" --frames $((dialogueFrame + 1)) --input "$story" \
    --shot "80:$work/$name-page.png" --shot "$dialogueFrame:$work/$name-dialogue.png" "$@" || fail "$name: story"
  game="$(scratch_tree "$tree" "$name")"
  printf '\002\000\000\000' > "$game/SaveData.dat"   # two stages cleared: the stage select shows
  "$headless" --game "$game" --frames 70 --input "$here/stage_select.txt" --shot "60:$work/$name-select.png" "$@" \
    || fail "$name: stage select"
}

for tree in "$@"; do
  name="$(basename "$tree")"
  shots "$tree" "$name-ja" --lang ja
  shots "$tree" "$name-en" --lang en
  for screen in select page dialogue; do
    screens same "$here/japanese/$screen.png" "$work/$name-ja-$screen.png"
  done
  # Heading box; everything from the language row down.
  screens same "$here/japanese/options.png" "$work/$name-ja-options.png" 24 20 616 92 24 412 616 480
  screens picture "$work/$name-en-"*.png
  # The words are English where the Japanese were: rows, prompt, story page, dialogue.
  screens differ "$work/$name-ja-options.png" "$work/$name-en-options.png" 80 100 600 330 0.05
  screens differ "$work/$name-ja-select.png" "$work/$name-en-select.png" 96 64 600 84 0.02
  screens differ "$work/$name-ja-page.png" "$work/$name-en-page.png" 132 360 600 420 0.05
  screens differ "$work/$name-ja-dialogue.png" "$work/$name-en-dialogue.png" 132 90 600 130 0.05

  # No --lang: the saved choice.
  game="$(scratch_tree "$tree" "$name-saved")"
  printf '{"language": "en"}\n' > "$game/Settings.json"
  "$headless" --game "$game" --frames 70 --input "$here/options_screen.txt" --shot "60:$work/$name-saved.png" \
    || fail "$name: saved language"
  screens same "$work/$name-en-options.png" "$work/$name-saved.png"
  if [ -n "${TESSAROON_KEEP_SCREENS:-}" ]; then cp "$work/$name-"{ja,en}-*.png "$TESSAROON_KEEP_SCREENS/"; fi
  echo "$name: Japanese as it always was, English on the same screens, the saved choice followed"
done
