#!/usr/bin/env bash
# Starts the current program on a virtual display and writes a picture of its window
# at start to out/screenshot-start.png. Builds first unless BUILD_DIR points to a build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --screenshot
build=${BUILD_DIR:-build}
if [ -z "${BUILD_DIR:-}" ]; then bash scripts/build.sh; fi
mkdir -p out
bash scripts/picture_at_start.sh "$build/v2/tallyquill" "Tallyquill 2" out/screenshot-start.png
