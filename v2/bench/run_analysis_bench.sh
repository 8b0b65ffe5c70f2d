#!/usr/bin/env bash
# Times the analysis on the French Debian reference and on a generated
# adversarial text, on a virtual display.
#   v2/bench/run_analysis_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
exec bash v2/bench/with_reference_text.sh xvfb-run -a "$build/v2/bench/tq2_analysis_bench"
