#!/usr/bin/env bash
# Times the earlier program's analysis on the French Debian reference (about
# 1,000,000 characters) and on a generated adversarial text, under a virtual display.
#   v1/bench/run_analysis_bench.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
source=/usr/share/debian-reference/debian-reference.fr.txt.gz
text=/tmp/debian-reference.fr.txt
if [ ! -f "$text" ]; then
  if [ ! -f "$source" ]; then
    echo "missing $source (package debian-reference-fr)" >&2
    exit 1
  fi
  gunzip -c "$source" > "$text"
fi
xvfb-run -a "$build/v1/bench/tq1_analysis_bench" "$text"
