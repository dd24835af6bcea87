#!/usr/bin/env bash
# Installs the Debian packages Tessaroon needs, through sudo when not root.
# Idempotent: does nothing when everything is already there.
# Usage: scripts/install-deps.sh [play|package|test]
#   play     (default) what building the game and playing it need
#   package  that, and what turning the build into a .deb needs
#   test     that, and the test tools: GoogleTest, Google Benchmark, libmpg123
#            (the tests decode the MP3 files as the game does), Xvfb,
#            xdotool, the Tiled editor (maps saved by it must compile), clang
#            for the sanitizers and fuzzers, the metadata checkers
set -euo pipefail

PLAY=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfontconfig-dev fontconfig fonts-ipafont-gothic
  nlohmann-json3-dev libpugixml-dev zlib1g-dev libmp3lame-dev
)
PACKAGE=(dpkg-dev file)
TEST=(
  libgtest-dev libgmock-dev libbenchmark-dev liblz4-dev zlib1g-dev libmpg123-dev
  xvfb xauth xdotool python3 tiled
  desktop-file-utils appstream man-db groff-base
  clang libclang-rt-14-dev
)

case "${1:-play}" in
  play) wanted=("${PLAY[@]}") ;;
  package) wanted=("${PLAY[@]}" "${PACKAGE[@]}") ;;
  test) wanted=("${PLAY[@]}" "${PACKAGE[@]}" "${TEST[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [play|package|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
