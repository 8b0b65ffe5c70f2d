#!/usr/bin/env bash
# Starts the current program on a virtual display and writes a picture of its window
# at start to out/screenshot-start.png. Builds first unless BUILD_DIR points to a build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/setup.sh --screenshot
build=${BUILD_DIR:-build}
if [ -z "${BUILD_DIR:-}" ]; then bash scripts/build.sh; fi
mkdir -p out
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # the program reads and writes config.txt here
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q "Tallyquill 2"; then break; fi
    sleep 0.1
  done
  sleep 1.5
  import -window root "$2"
  kill "$pid"; wait "$pid" 2>/dev/null || true
' _ "$root/$build/v2/tallyquill" "$root/out/screenshot-start.png"
echo "wrote out/screenshot-start.png"
