#!/usr/bin/env bash
# Runs a command on a display of its own: an Xvfb started for it alone, gone
# when the command ends. The command's exit code is this script's.
# Usage: with_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
. "$here/window_helpers.sh"
trap cleanup EXIT
start_xvfb
"$@"
