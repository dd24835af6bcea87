#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the release build that players and packagers use (build/), with the
#      tests, the benchmarks and warnings as errors, and its test suite (unit,
#      end-to-end, real window under Xvfb, install, the bundled game's proofs),
#   2. the README's own commands: the play command in a window under Xvfb, the
#      .deb built, checked and installed,
#   3. the browser build (build-web/) and its tests: Shift-JIS as on the
#      desktop, the page played in headless Chromium,
#   4. the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer
#      (built with clang), and beside them the monkey soak on the bundled game,
#   5. every fuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs="${TESSAROON_JOBS:-$(nproc)}"
# New trees are made for Ninja, as scripts/build.sh makes them.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
export CTEST_OUTPUT_ON_FAILURE=1
# Each stage says when it began, so a slow run shows where its time went.
stage() { printf '== %s (at %d:%02d)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }

stage "build and test"
scripts/build-release.sh -DTESSAROON_TESTS=ON -DTESSAROON_BENCH=ON -DTESSAROON_WERROR=ON
ctest --test-dir build -j "$jobs" --timeout 600

stage "the README's commands"
tests/e2e/readme_commands.sh

stage "the browser build"
scripts/build-web.sh
tests/web/run.sh build

stage "unit tests and the monkey soak under ASan+UBSan"
# Only the test programs it runs: the tools, the game program and the fixture
# makers stay out of the sanitizer tree. It is built with clang, which the
# fuzzers need anyway: a second compiler's warnings, and little more than half
# gcc's time for an unoptimised build.
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTESSAROON_SANITIZE=ON -DTESSAROON_TESTS=ON \
  -DTESSAROON_GAME=OFF -DTESSAROON_TESTS_WHOLE_PROGRAMS=ON -DTESSAROON_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs" --target unit_tests
# The soak plays the bundled game, which the sanitizer tree leaves out: it plays
# the one built above, beside the unit tests (it is the longest, so it starts
# first, on a core of its own).
TESSAROON_SOAK_GAME="$PWD/build/game" TESSAROON_SOAK_FRAMES="${TESSAROON_SOAK_FRAMES:-50000}" \
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$jobs" -L unit -E '^window_backend_unit$' --timeout 900
# The window backend's tests open a real window under Xvfb: the X and GL
# driver libraries SDL loads keep blocks past their unloading, which the leak
# check can neither name nor tell from ours. Every other check stays on.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -R '^window_backend_unit$' --timeout 900

stage "fuzzers"
scripts/fuzz.sh "${TESSAROON_FUZZ_SECONDS:-20}"

echo "All tests passed in $((SECONDS / 60)):$(printf %02d $((SECONDS % 60)))."
