#!/usr/bin/env bash
# The browser build's tests, after scripts/build-web.sh: Shift-JIS converts and
# songs decode as on the desktop, and the page plays in headless Chromium
# (browser_test.mjs) against the headless runner's screens of the same moments,
# and loads whole from scripts/serve-web.sh, the server the README names.
# Usage: tests/web/run.sh [NATIVE_BUILD_DIR]   (default build/, as the test command leaves it)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
for package in chromium nodejs npm; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
     && ! command -v "${package/nodejs/node}" >/dev/null; then
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$package"
  fi
done
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)

echo "== Shift-JIS in the browser"
"$root/tests/web/sjis_compare.sh" "$work/sjis"

echo "== songs in the browser"
"$root/tests/web/song_compare.sh" "$work/songs" "$build/game/sound/music"

echo "== the page in headless Chromium"
# The headless runner's screens, in English as the browser is: the title, and
# stage 1 standing in play after Z on the title's first item; and the title in
# Japanese, for a Japanese browser.
cp -r "$build/game-pac" "$work/game"
mkdir -p "$work/screens"
printf '0 -\n125 a\n131 -\n' > "$work/session.txt"
"$build/tools/headless/tessaroon-headless" --game "$work/game" --frames 601 --lang en \
  --input "$work/session.txt" --shot 120:"$work/screens/title.png" --shot 600:"$work/screens/stage.png"
"$build/tools/headless/tessaroon-headless" --game "$work/game" --frames 121 --lang ja \
  --shot 120:"$work/screens/title-ja.png"
node "$root/tests/web/browser_test.mjs" "$root/build-web" "$work/screens" "${TESSAROON_KEEP_SCREENS:-$work}"

echo "== the page as scripts/serve-web.sh serves it"
# The README's own server: the page, its program, its data and its music load from it.
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
"$root/scripts/serve-web.sh" "$port" > "$work/serve.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=1)' "http://127.0.0.1:$port/" \
    2>/dev/null && break
  sleep 0.1
done
node "$root/tests/web/load_time.mjs" "http://127.0.0.1:$port/" 1 || { cat "$work/serve.log"; exit 1; }
