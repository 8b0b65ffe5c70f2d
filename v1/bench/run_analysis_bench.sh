#!/usr/bin/env bash
# Times the earlier program's analysis on the French Debian reference (about
# 1,000,000 characters) and on a generated adversarial text, under a virtual display.
#   v1/bench/run_analysis_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
exec bash v1/bench/with_reference_text.sh xvfb-run -a "$build/v1/bench/tq1_analysis_bench"
