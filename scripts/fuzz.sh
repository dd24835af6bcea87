#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
if [ -z "$(ls fuzz/*_fuzz.cpp 2>/dev/null)" ]; then
  echo "no fuzz targets"
  exit 0
fi
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAROON_FUZZ=ON -DTESSAROON_WERROR=ON
mkdir -p build-fuzz/corpus
for source in fuzz/*_fuzz.cpp; do
  name="$(basename "$source" .cpp)"
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  if [ -d "fuzz/corpus/$name" ]; then seeds=("fuzz/corpus/$name"); fi
  echo "-- $name (${seconds}s)"
  "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=0 "$corpus" "${seeds[@]}" 2>"build-fuzz/$name.log" || {
      tail -n 40 "build-fuzz/$name.log"
      echo "fuzzer $name found a problem"
      exit 1
    }
done
