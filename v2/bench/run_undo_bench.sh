#!/usr/bin/env bash
# Runs the undo benchmark on the French Debian reference on a virtual display.
#   v2/bench/run_undo_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
# Slices through malloc, so that the heap figures see what the buffer frees.
export G_SLICE=always-malloc
exec bash v2/bench/with_reference_text.sh xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$build/v2/bench/tq2_undo_bench"
