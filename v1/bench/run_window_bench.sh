#!/usr/bin/env bash
# Runs the earlier program's window benchmark on the French Debian reference (about a
# million characters) and on a dense text of its own, on a virtual display.
#   v1/bench/run_window_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
exec bash v1/bench/with_reference_text.sh xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$build/v1/bench/tq1_window_bench"
