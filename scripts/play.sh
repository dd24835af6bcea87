#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and starts playing.
# The game built beside the program (build/game) is played; the saved files
# live in the player's data directory, as an installed game's do. Arguments go
# to the game (see `build/tessaroon --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
scripts/build-release.sh
exec build/tessaroon "$@"
