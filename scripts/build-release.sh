#!/usr/bin/env bash
# The one build that players, packagers and the tests share: build/, Release,
# the game, its tools and the bundled game. The play command, the install
# instructions, the .deb and the test command all go through here, so what the
# tests prove is what a player runs.
# Usage: scripts/build-release.sh [cmake options...]
#   (the test command adds -DTESSAROON_TESTS=ON -DTESSAROON_BENCH=ON -DTESSAROON_WERROR=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/build.sh build -DCMAKE_BUILD_TYPE=Release "$@"
