#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh BUILD_DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
jobs="${TESSAROON_JOBS:-$(nproc)}"
# A new tree is made for Ninja, which keeps every core busy across the targets'
# boundaries; a tree made before keeps the generator it was made with.
if command -v ninja >/dev/null; then export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"; fi
cmake -S . -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
