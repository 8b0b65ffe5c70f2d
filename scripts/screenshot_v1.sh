#!/usr/bin/env bash
# Pictures of the earlier program on a virtual display, into out/:
#   v1-start.png    the window as it opens (the program itself, started in a fresh directory)
#   v1-processed.png, v1-about.png, v1-help.png, v1-statistics.png
#                   the window after processing its sample text, its two dialogs and its
#                   statistics box
#   v1-kept-aside.png  the box that names a skip list word too long to show, at start
# Builds first unless BUILD_DIR points to a build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/setup.sh --screenshot
build=${BUILD_DIR:-build}
if [ -z "${BUILD_DIR:-}" ]; then bash scripts/build.sh; fi
mkdir -p out
bash scripts/picture_at_start.sh "$build/v1/tallyquill-v1" '"Tallyquill"' out/v1-start.png

# The processed window and the dialogs, through the real window and real input.
TQ_SCREENSHOT_DIR="$root/out" xvfb-run -a -s "-screen 0 1280x900x24" \
  "$root/$build/v1/tq1_screenshots" 2>&1 | grep -E "^wrote|FAILED|Failure" || true
