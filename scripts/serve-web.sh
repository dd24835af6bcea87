#!/usr/bin/env bash
# Serves the browser build (build-web/, made by scripts/build-web.sh) on this
# machine only, and prints the address to open. Ctrl+C stops it.
# Usage: scripts/serve-web.sh [PORT]   (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
case "$port" in
  ''|*[!0-9]*) echo "usage: scripts/serve-web.sh [PORT]" >&2; exit 2 ;;
esac
if [ ! -f build-web/index.html ] || [ ! -f build-web/tessaroon.wasm ]; then
  echo "serve-web: build-web/ holds no browser build; run scripts/build-web.sh first" >&2
  exit 1
fi
echo "Tessaroon: open http://localhost:$port/ in a browser (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
