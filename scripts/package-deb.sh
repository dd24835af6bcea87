#!/usr/bin/env bash
# Builds the release and turns it into a Debian package in build/; prints its path.
# Install it with: sudo apt-get install ./build/tessaroon_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
scripts/build-release.sh
rm -f build/tessaroon_*.deb
(cd build && cpack -G DEB >/dev/null)
realpath build/tessaroon_*.deb
