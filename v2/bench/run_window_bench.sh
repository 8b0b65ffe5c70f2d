#!/usr/bin/env bash
# Runs the window benchmark on the French Debian reference on a virtual display.
#   v2/bench/run_window_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
exec bash v2/bench/with_reference_text.sh xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$build/v2/bench/tq2_window_bench"
