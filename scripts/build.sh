#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh BUILD_DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
jobs="${TESSAROON_JOBS:-$(nproc)}"
cmake -S . -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
