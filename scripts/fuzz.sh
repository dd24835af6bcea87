#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# as many side by side as there are cores (each fuzzer is one process on one
# core, so the short runs CI makes take a share of the wall time, not the sum).
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
#   TESSAROON_JOBS sets how many run at once (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
jobs="${TESSAROON_JOBS:-$(nproc)}"
if [ -z "$(ls fuzz/*_fuzz.cpp 2>/dev/null)" ]; then
  echo "no fuzz targets"
  exit 0
fi
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAROON_FUZZ=ON -DTESSAROON_WERROR=ON
mkdir -p build-fuzz/corpus

# One target: its own corpus folder seeded from fuzz/corpus/NAME, its log in
# build-fuzz/NAME.log, and the log's tail on a finding.
run_target() {
  local name="$1" seconds="$2"
  local corpus="build-fuzz/corpus/$name"
  local seeds=()
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then seeds=("fuzz/corpus/$name"); fi
  if "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="build-fuzz/$name-" \
       -print_final_stats=0 "$corpus" "${seeds[@]}" 2>"build-fuzz/$name.log"; then
    echo "-- $name: ${seconds}s, no finding"
  else
    tail -n 40 "build-fuzz/$name.log"
    echo "fuzzer $name found a problem (build-fuzz/$name.log)"
    return 1
  fi
}
export -f run_target

# xargs exits non-zero when any run did; every run still goes to its end.
for source in fuzz/*_fuzz.cpp; do basename "$source" .cpp; done |
  xargs -P "$jobs" -I{} bash -c 'run_target "$1" "$2"' _ {} "$seconds"
