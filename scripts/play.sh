#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and starts playing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTESSAROON_TESTS=OFF -DTESSAROON_BENCH=OFF
cd build/game
exec ../tessaroon
